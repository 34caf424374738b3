#pragma once

// Helpers of the tests that run the Drafting Settings dialog through its command and
// compare the host's store, value for value, with what was planted.

#include "FrameTesting.h"

#include <TestHost.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointF>
#include <QTest>
#include <QVariantMap>

#include <functional>

namespace settingstest {

// Every digit of a value, so that comparing the texts compares the doubles exactly
// (QCOMPARE on doubles and QPointF is fuzzy).
inline QString exact(const QVariant& value)
{
    if (value.typeId() == QMetaType::QPointF) {
        const QPointF point = value.toPointF();
        return QStringLiteral("(%1, %2)")
            .arg(QString::number(point.x(), 'g', 17), QString::number(point.y(), 'g', 17));
    }
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 17);
    return value.toString();
}

inline void plantAll(zutest::TestHost& host, const QVariantMap& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        host.plant(it.key(), it.value());
}

// The stored values of `names`, each as exact.
inline QStringList storedTexts(const zutest::TestHost& host, const QStringList& names)
{
    QStringList texts;
    for (const QString& name : names)
        texts << name + QLatin1Char('=') + exact(host.value(name));
    return texts;
}

inline QAbstractButton* buttonOfText(QWidget* root, const QString& text)
{
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// The field a label with that text names as its buddy.
inline QLineEdit* fieldOfLabel(QWidget* root, const QString& text)
{
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->text() == text)
            return qobject_cast<QLineEdit*>(label->buddy());
    }
    return nullptr;
}

// Replaces the field's text by typing, then leaves it with Tab as a user does.
inline void typeInto(QLineEdit* field, const QString& text)
{
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

// Loads the module into the host and runs DSETTINGS; `steps` drive the dialog once
// it shows, and OK ends it unless the steps closed it. The dialog's result.
inline int runDraftingSettings(zutest::TestHost& host, zutest::ModalWatcher& watcher,
    const std::function<void(QDialog*)>& steps = {})
{
    QString error;
    if (!host.host().hasCommand(QStringLiteral("DSETTINGS"))
        && !host.host().loadModule(QStringLiteral("RerAvur.bundle"), &error))
        return -1;
    int result = -1;
    watcher.onNextDialog([&](QWidget* widget) {
        auto* dialog = static_cast<QDialog*>(widget);
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog))
            qWarning("The Drafting Settings dialog did not become active");
        if (steps)
            steps(dialog);
        if (dialog->isVisible())
            frametest::buttonOf(dialog, QDialogButtonBox::Ok)->click();
        if (dialog->isVisible())
            dialog->reject();
        else
            result = dialog->result();
    });
    if (!host.host().runCommand(QStringLiteral("DSETTINGS")))
        return -1;
    return result;
}

// The same with the read of `name` failing while the dialog is built; the read works
// again once it shows, before `steps` run.
inline int runWithReadFailingWhileBuilt(zutest::TestHost& host, zutest::ModalWatcher& watcher,
    const QString& name, const std::function<void(QDialog*)>& steps = {})
{
    host.failRead(name);
    return runDraftingSettings(host, watcher, [&](QDialog* dialog) {
        host.failRead(name, false);
        if (steps)
            steps(dialog);
    });
}

// The assertion reports made from `source`.
inline int reportsFrom(const zutest::TestHost& host, const QString& source)
{
    int count = 0;
    for (const zutest::Assertion& report : host.assertions()) {
        if (report.source == source)
            ++count;
    }
    return count;
}

// Runs DSETTINGS and, from the Dynamic Input page, the settings dialog behind the
// button `buttonText`: `steps` drive it and OK confirms it; then OK ends Drafting
// Settings. A non-empty `unreadWhileBuilt` fails its read until the dialog shows.
inline int runSettingsDialog(zutest::TestHost& host, zutest::ModalWatcher& watcher,
    const QString& buttonText, const QString& unreadWhileBuilt = {},
    const std::function<void(QDialog*)>& steps = {})
{
    return runDraftingSettings(host, watcher, [&](QDialog* frame) {
        watcher.onNextDialog([&](QWidget* widget) {
            auto* dialog = static_cast<QDialog*>(widget);
            if (!unreadWhileBuilt.isEmpty())
                host.failRead(unreadWhileBuilt, false);
            if (steps)
                steps(dialog);
            if (dialog->isVisible())
                frametest::buttonOf(dialog, QDialogButtonBox::Ok)->click();
        });
        if (!unreadWhileBuilt.isEmpty())
            host.failRead(unreadWhileBuilt);
        QAbstractButton* opener = buttonOfText(frame, buttonText);
        QVERIFY(opener);
        opener->click();
    });
}

// Chooses a linear unit kind (1 to 5) in the host's Preferences dialog and confirms it.
inline void choosePreferencesLinearKind(QDialog* preferences, int kind)
{
    auto* box = preferences->findChild<QComboBox*>(QStringLiteral("linearKind"));
    QVERIFY(box);
    box->setCurrentIndex(kind - 1);
    frametest::buttonOf(preferences, QDialogButtonBox::Ok)->click();
}

inline void clickPreferences(QDialog* dialog)
{
    for (QAbstractButton* button : frametest::buttonBoxOf(dialog)->buttons()) {
        if (button->text() == QStringLiteral("Preferences..."))
            button->click();
    }
}

} // namespace settingstest
