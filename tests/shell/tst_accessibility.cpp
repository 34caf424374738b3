#include "CommandInterpreter.h"
#include "HelpWindow.h"
#include "MainWindow.h"
#include "MainWindowTesting.h"
#include "ShellTranslations.h"

#include <TestHost.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A widget a person reaches or reads as one thing: what takes the keyboard, a button, a
// view. Its parts (a spin box's field, a view's viewport, a field's clear button) are
// not, and a tab bar is named by its tabs.
bool isControl(const QWidget* widget)
{
    if (widget->isWindow() || !widget->isVisible())
        return false;
    if (qobject_cast<const QScrollBar*>(widget) || qobject_cast<const QTabBar*>(widget)
        || qobject_cast<const QTabWidget*>(widget) || qobject_cast<const QMenuBar*>(widget))
        return false;
    return widget->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton*>(widget)
        || qobject_cast<const QAbstractScrollArea*>(widget);
}

bool isPartOfAControl(const QWidget* widget)
{
    for (const QWidget* up = widget->parentWidget(); up && !up->isWindow();
         up = up->parentWidget()) {
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up)
            || qobject_cast<const QLineEdit*>(up) || qobject_cast<const QAbstractScrollArea*>(up))
            return true;
    }
    return false;
}

// What a screen reader announces a control by. A combo box's own name is its value on
// this platform: it is announced by the label that labels it.
QString announcedName(QWidget* widget, QAccessibleInterface* iface)
{
    if (!qobject_cast<QComboBox*>(widget))
        return iface->text(QAccessible::Name).trimmed();
    const auto labels = iface->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name).trimmed();
}

QString describe(const QWidget* widget)
{
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        text += " \"" + widget->objectName() + '"';
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text += " [" + button->text() + ']';
    return text;
}

// What is wrong with the visible controls of a window, one line each: a control without a
// name, two sharing one, a radio button not exposed as one, a tab without a name.
QStringList faultsIn(QWidget* window, const QString& where)
{
    QStringList faults;
    QMultiHash<QString, QString> byName;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() != window || !widget->isVisible())
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        if (!iface) {
            faults << where + ": " + describe(widget) + " has no accessible interface";
            continue;
        }
        if (auto* bar = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < iface->childCount(); ++i) {
                if (iface->child(i)->text(QAccessible::Name).isEmpty())
                    faults << where + ": a tab of " + describe(bar) + " has no name";
            }
        }
        if (!isControl(widget) || isPartOfAControl(widget))
            continue;
        if (qobject_cast<QRadioButton*>(widget) && iface->role() != QAccessible::RadioButton)
            faults << where + ": " + describe(widget) + " is not exposed as a radio button";
        const QString name = announcedName(widget, iface);
        if (name.isEmpty())
            faults << where + ": " + describe(widget) + " has no name";
        else
            byName.insert(name, describe(widget));
    }
    for (const QString& name : byName.uniqueKeys()) {
        const QStringList sharing = byName.values(name);
        if (sharing.size() > 1)
            faults << where + ": \"" + name + "\" names " + sharing.join(", ");
    }
    return faults;
}

// Each page of each tab widget in turn, as the user sees it.
QStringList faultsInEveryPage(QWidget* window, const QString& where)
{
    QStringList faults;
    const QList<QTabWidget*> tabWidgets = window->findChildren<QTabWidget*>();
    if (tabWidgets.isEmpty())
        return faultsIn(window, where);
    for (QTabWidget* tabs : tabWidgets) {
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            faults << faultsIn(window, where + " / " + tabs->tabText(page).remove('&'));
        }
    }
    return faults;
}

} // namespace

class tst_Accessibility : public QObject, zutest::MainWindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theMainWindowAndTheHelpWindowNameEveryControl_data() { languages(); }
    void theMainWindowAndTheHelpWindowNameEveryControl();
    void preferencesNameEveryControl_data() { languages(); }
    void preferencesNameEveryControl();
    void draftingSettingsAndItsDialogsNameEveryControl_data() { languages(); }
    void draftingSettingsAndItsDialogsNameEveryControl();
    void theCommandInputIsNamedByItsPrompt();

private:
    // Names that differ in English can meet in a translation.
    static void languages();
    // The host and its window in the row's language.
    void openInLanguage();

    std::unique_ptr<ShellTranslations> m_translations;
};

void tst_Accessibility::init()
{
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
}

void tst_Accessibility::cleanup()
{
    closeWindow();
    m_translations.reset();
    QLocale::setDefault(QLocale::c());
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_Accessibility::languages()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
}

void tst_Accessibility::openInLanguage()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    m_translations = std::make_unique<ShellTranslations>(ZU_BIN_DIR "/translations");
    newHost();
    QVERIFY(openWindow());
    MainWindow* window = m_window.get();
    m_host->host().setHelpHandler(
        [window](const QString& file, const QString& topic) { window->showHelp(file, topic); });
}

void tst_Accessibility::theMainWindowAndTheHelpWindowNameEveryControl()
{
    openInLanguage();
    if (QTest::currentTestFailed())
        return;
    QStringList faults = faultsIn(m_window.get(), "main window");

    m_window->showHelp(QString(), QString());
    HelpWindow* help = m_window->helpWindow();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    faults << faultsInEveryPage(help, "help");

    QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join('\n')));
}

void tst_Accessibility::preferencesNameEveryControl()
{
    openInLanguage();
    if (QTest::currentTestFailed())
        return;
    zutest::ModalWatcher watcher;
    QStringList faults;
    watcher.onNextDialog([&](QWidget* dialog) {
        faults << faultsIn(dialog, dialog->windowTitle());
        dialog->close();
    });

    type("PREFERENCES");

    QTRY_COMPARE(watcher.pendingActions(), 0);
    QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join('\n')));
}

void tst_Accessibility::draftingSettingsAndItsDialogsNameEveryControl()
{
    openInLanguage();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_host->host().loadModule("RerAvur.bundle"));
    zutest::ModalWatcher watcher;
    QStringList faults;
    QStringList seen;
    // Each secondary dialog through its button: the first on Polar Tracking (New), all
    // three on Dynamic Input.
    const auto openEach = [&](const QList<QPushButton*>& buttons) {
        for (QPushButton* button : buttons) {
            watcher.onNextDialog([&](QWidget* dialog) {
                seen << dialog->windowTitle();
                faults << faultsIn(dialog, dialog->windowTitle());
                dialog->close();
            });
            button->click();
        }
    };
    watcher.onNextDialog([&](QWidget* dialog) {
        faults << faultsInEveryPage(dialog, dialog->windowTitle());
        auto* tabs = dialog->findChild<QTabWidget*>();
        tabs->setCurrentIndex(1);
        openEach({ tabs->widget(1)->findChildren<QPushButton*>().value(0) });
        tabs->setCurrentIndex(4);
        openEach(tabs->widget(4)->findChildren<QPushButton*>());
        dialog->close();
    });

    type("DSETTINGS");

    QTRY_COMPARE(watcher.pendingActions(), 0);
    QCOMPARE(seen.size(), 4);
    // In the row's language, so that its names were the ones checked.
    QVERIFY2(
        seen.contains(QLocale().language() == QLocale::German ? "Einstellungen der Zeigereingabe"
                                                              : "Pointer Input Settings"),
        qPrintable(seen.join(", ")));
    QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join('\n')));
}

// The prompt is the input's label, so that the name says what the input answers.
void tst_Accessibility::theCommandInputIsNamedByItsPrompt()
{
    newHost();
    QVERIFY(openWindow());
    QLineEdit* input = m_window->commandLine()->input();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(input);
    QCOMPARE(iface->text(QAccessible::Name), QString("Command:"));
    QString asking;
    QTimer::singleShot(50, m_window.get(), [&] {
        asking = iface->text(QAccessible::Name);
        QTest::keyClick(input, Qt::Key_Escape);
    });

    type("GRIDMAJOR");

    QTRY_COMPARE(asking, QString("Enter new value for GRIDMAJOR <5>:"));
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
