#pragma once

// Helpers of the Dynamic Input tests: controls found by their texts, the host's
// writes in a form a table can list, OK pressed as the page then uses it, a class's
// own slots, the one assertion report a failure leaves, and a settings dialog
// confirmed through the command over stored settings.

#include "SettingsTesting.h"

#include <TestHost.h>
#include <ZuxUiDialog.h>
#include <ZuxUiWidget.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QMetaMethod>
#include <QMetaObject>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QVariantMap>

namespace dyntest {

inline QAbstractButton* button(QWidget* root, const QString& text)
{
    for (QAbstractButton* candidate : root->findChildren<QAbstractButton*>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

inline void clickAll(QWidget* root, const QStringList& texts)
{
    for (const QString& text : texts)
        button(root, text)->click();
}

// The host refuses the next reads, or the next writes, of `name`.
inline void refuse(zutest::TestHost& host, bool read, const QString& name)
{
    if (read)
        host.failRead(name);
    else
        host.failWrite(name);
}

// From the dialog's own button row, not from a page's.
inline QPushButton* standardButton(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    auto* box = dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    return box ? box->button(which) : nullptr;
}

inline void plantAll(zutest::TestHost& host, const QVariantMap& planted)
{
    for (auto it = planted.cbegin(); it != planted.cend(); ++it)
        host.plant(it.key(), it.value());
}

// "NAME=value" for each variable of `planted`, as planted and as the host holds it now.
inline QStringList asPlanted(const QVariantMap& planted)
{
    QStringList list;
    for (auto it = planted.cbegin(); it != planted.cend(); ++it)
        list << QStringLiteral("%1=%2").arg(it.key()).arg(it.value().toInt());
    return list;
}

inline QStringList asHeld(const zutest::TestHost& host, const QVariantMap& planted)
{
    QStringList list;
    for (const QString& name : planted.keys())
        list << QStringLiteral("%1=%2").arg(name).arg(host.shortValue(name));
    return list;
}

// The settings dialog behind `buttonText`, opened through DSETTINGS over `planted` (with
// the read of `unreadWhileBuilt` failing until it shows) and confirmed untouched, leaves
// every variable as stored.
inline void verifyUntouchedOkKeepsAsStored(zutest::TestHost& host, const QVariantMap& planted,
    const QString& buttonText, const QString& unreadWhileBuilt = {})
{
    zutest::ModalWatcher watcher;
    plantAll(host, planted);
    QCOMPARE(settingstest::runSettingsDialog(host, watcher, buttonText, unreadWhileBuilt),
        int(QDialog::Accepted));
    QCOMPARE(asHeld(host, planted), asPlanted(planted));
}

// "NAME=value" for each successful write, in order.
inline QStringList writes(const zutest::TestHost& host)
{
    QStringList list;
    for (const zutest::VarWrite& write : host.writes())
        list << QStringLiteral("%1=%2").arg(write.name).arg(write.value.toInt());
    return list;
}

// OK as the user presses it, then the write that the page asks for after it.
inline void confirm(ZuxUiDialog& dialog)
{
    QPushButton* ok = standardButton(&dialog, QDialogButtonBox::Ok);
    QVERIFY(ok);
    ok->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.updateDwgState());
}

// The signals and slots a class declares itself, in meta-object order, each as
// "name(type parameter, ...)".
inline QStringList ownMethods(const QMetaObject& meta)
{
    QStringList methods;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        QStringList parameters;
        for (int p = 0; p < method.parameterCount(); ++p) {
            parameters << QStringLiteral("%1 %2").arg(
                QString::fromLatin1(method.parameterTypeName(p)),
                QString::fromLatin1(method.parameterNames().at(p)));
        }
        methods << QStringLiteral("%1(%2)").arg(
            QString::fromLatin1(method.name()), parameters.join(QStringLiteral(", ")));
    }
    return methods;
}

// The source line at which `Dialog` reports the refused read (or write) of `name`
// after `clicks` and OK; 0 unless there is exactly one report.
template <class Dialog>
int lineOfReport(const QVariantMap& planted, const QStringList& clicks, bool read,
    const QString& name)
{
    zutest::TestHost host;
    plantAll(host, planted);
    ZuxUiWidget page;
    Dialog dialog(&page);
    clickAll(&dialog, clicks);
    refuse(host, read, name);
    standardButton(&dialog, QDialogButtonBox::Ok)->click();
    dialog.updateDwgState();
    return host.assertions().size() == 1 ? host.assertions().first().line : 0;
}

// A refused read and a refused write of `name` are reported at different lines.
template <class Dialog>
void verifyReadAndWriteReportedApart(
    const QVariantMap& planted, const QString& click, const QString& name)
{
    const int readLine = lineOfReport<Dialog>(planted, { click }, true, name);
    const int writeLine = lineOfReport<Dialog>(planted, { click }, false, name);
    QVERIFY(readLine > 0);
    QVERIFY(writeLine > 0);
    QVERIFY(readLine != writeLine);
}

inline void verifyLoggedOnce(
    const zutest::TestHost& host, const QString& condition, const QString& source)
{
    QCOMPARE(host.assertions().size(), 1);
    const zutest::Assertion assertion = host.assertions().first();
    QCOMPARE(assertion.condition, condition);
    QCOMPARE(assertion.source, source);
    QVERIFY(assertion.line > 0);
    QVERIFY(assertion.message.isEmpty());
}

} // namespace dyntest
