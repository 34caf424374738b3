/*
 * Drives the preferences bundle from outside, through its exported command and the named widgets
 * of the dialog it opens, and judges it by what reaches the host. init() builds a new host and
 * loads the bundle for each test, and cleanup() tears the host down and waits for the widgets to
 * go. In between, a test plants values or failures in the host, hands runPreferences() a lambda
 * that works the dialog and closes it, and then checks the recorded writes, values and help
 * topics. Planting must come before runPreferences(), because that call returns after the dialog
 * is closed.
 */
#include <TestHost.h>

#include <winapi.h>
#include <zurxapi.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

const double kPi = std::acos(-1.0);
// The order matters: tests compare this list with the order of the writes and cut it with mid(),
// so mid(1) means all but LUNITS and mid(0, 2) means LUNITS and LUPREC.
const QStringList kUnitNames { "LUNITS", "LUPREC", "AUNITS", "AUPREC", "ANGBASE", "ANGDIR" };

// Looks the widget up by type and object name together, so a control of another class under the
// same name counts as missing. The result is then null, and init() has made the warning a test
// failure.
template <class T> T* control(QWidget* dialog, const char* name)
{
    T* widget = dialog->findChild<T*>(QLatin1String(name));
    if (!widget)
        qWarning("no control %s", name);
    return widget;
}

// Finds the button by its standard role, so the tests do not depend on its label or language.
QPushButton* button(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox*>()->button(which);
}

} // namespace

class tst_Preferences : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadingRegistersTheServiceAndUnloadingRemovesIt();
    void theCommandOpensTheDialogOnTheMainWindow();
    void okWritesTheSixUnitVariables();
    void cancelWritesNothing();
    void helpAndF1OpenItsPageAndLeaveItOpen();
    void anUntouchedBaseAngleIsWrittenBackExactly();
    void aBaseAngleThatIsNoNumberDisablesOk();
    void aStoredKindOutOfRangeIsKept();
    void aRefusedWriteIsReportedAndKeepsTheDialogOpen();
    void aValueThatCouldNotBeReadIsWrittenOnlyOnceChanged_data();
    void aValueThatCouldNotBeReadIsWrittenOnlyOnceChanged();
    void theSamplesFollowTheChosenForms_data();
    void theSamplesFollowTheChosenForms();

private:
    // Runs the bundle's command; `action` gets the dialog it opens, and the message boxes
    // shown meanwhile must be `boxes`.
    void runPreferences(std::function<void(QWidget*)> action, const QStringList& boxes = {});

    std::unique_ptr<zutest::TestHost> m_host;
    // Copied while the dialog is open, so that a test can compare it after the command has
    // returned.
    QString m_title;
};

void tst_Preferences::init()
{
    // Both patterns are set before the bundle is loaded, so a bad connection made during loading
    // fails the test too.
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
    QTest::failOnWarning(QRegularExpression("no control"));
    m_host = std::make_unique<zutest::TestHost>();
    QVERIFY(m_host->host().loadModule("ZuPreferencesUi.bundle"));
}

void tst_Preferences::cleanup()
{
    // The host goes first; the check then keeps processing events, since widgets released with
    // deleteLater() vanish only when the event loop runs.
    m_host.reset();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_Preferences::runPreferences(std::function<void(QWidget*)> action, const QStringList& boxes)
{
    using Command = int (*)();
    // The command is fetched by its exported name from the module init() loaded. GetModuleHandle
    // neither loads a module nor adds a reference, so this does not keep the bundle in memory.
    const auto command = reinterpret_cast<Command>(
        GetProcAddress(GetModuleHandle(L"ZuPreferencesUi.bundle"), "zurxCommand"));
    QVERIFY(command);
    zutest::ModalWatcher watcher;
    // Registered before the command is called, because the command does not return while its
    // dialog is open. The action therefore has to close the dialog itself, with OK or Cancel.
    watcher.onNextDialog([&](QWidget* dialog) {
        m_title = dialog->windowTitle();
        action(dialog);
    });
    QCOMPARE(command(), 0);
    // An action still pending would mean that no dialog appeared and that the lambda's checks were
    // skipped unnoticed.
    QCOMPARE(watcher.pendingActions(), 0);
    QCOMPARE(watcher.texts(), boxes);
}

void tst_Preferences::loadingRegistersTheServiceAndUnloadingRemovesIt()
{
    QVERIFY(zurxServiceIsRegistered(L"PREFERENCESUI"));

    QVERIFY(m_host->host().unloadModule("ZuPreferencesUi.bundle"));

    // Two separate effects are checked: the service is gone from the registry, and the module
    // itself is no longer mapped into the process.
    QVERIFY(!zurxServiceIsRegistered(L"PREFERENCESUI"));
    QVERIFY(!GetModuleHandle(L"ZuPreferencesUi.bundle"));
}

void tst_Preferences::theCommandOpensTheDialogOnTheMainWindow()
{
    QWidget mainWindow;
    // Creates the native window without showing it, so the host is given a window that already has
    // a handle.
    mainWindow.winId();
    m_host->host().setMainWindow(&mainWindow);
    QWidget* parent = nullptr;
    bool modal = false;

    runPreferences([&](QWidget* dialog) {
        parent = dialog->parentWidget();
        modal = dialog->isModal();
        button(dialog, QDialogButtonBox::Cancel)->click();
    });

    QCOMPARE(m_title, QString("Preferences"));
    QCOMPARE(parent, &mainWindow);
    QVERIFY(modal);
    // The host lives until cleanup() but mainWindow is local, so the pointer is taken back before
    // the window is destroyed.
    m_host->host().setMainWindow(nullptr);
}

void tst_Preferences::okWritesTheSixUnitVariables()
{
    runPreferences([](QWidget* dialog) {
        // The linear box counts from 0 and LUNITS from 1, so index 3 is stored as 4. The angular
        // box and AUNITS both count from 0, so index 1 stays 1.
        control<QComboBox>(dialog, "linearKind")->setCurrentIndex(3);
        control<QSpinBox>(dialog, "linearPrecision")->setValue(3);
        control<QComboBox>(dialog, "angularKind")->setCurrentIndex(1);
        control<QSpinBox>(dialog, "angularPrecision")->setValue(2);
        // Typed in degrees and stored in radians: 90 becomes pi / 2.
        control<QLineEdit>(dialog, "baseAngle")->setText("90");
        control<QCheckBox>(dialog, "clockwise")->setChecked(true);
        button(dialog, QDialogButtonBox::Ok)->click();
    });

    QCOMPARE(m_host->writtenNames(), kUnitNames);
    QCOMPARE(m_host->shortValue("LUNITS"), short(4));
    QCOMPARE(m_host->shortValue("LUPREC"), short(3));
    QCOMPARE(m_host->shortValue("AUNITS"), short(1));
    QCOMPARE(m_host->shortValue("AUPREC"), short(2));
    QCOMPARE(m_host->realValue("ANGBASE"), kPi / 2);
    QCOMPARE(m_host->shortValue("ANGDIR"), short(1));
}

void tst_Preferences::cancelWritesNothing()
{
    runPreferences([](QWidget* dialog) {
        control<QComboBox>(dialog, "linearKind")->setCurrentIndex(0);
        control<QLineEdit>(dialog, "baseAngle")->setText("45");
        control<QCheckBox>(dialog, "clockwise")->setChecked(true);
        button(dialog, QDialogButtonBox::Cancel)->click();
    });

    QVERIFY(m_host->writes().isEmpty());
    // 2 is the host's value before the dialog opens; index 0, chosen above, would have stored 1.
    QCOMPARE(m_host->shortValue("LUNITS"), short(2));
}

void tst_Preferences::helpAndF1OpenItsPageAndLeaveItOpen()
{
    bool stillOpen = false;
    runPreferences([&](QWidget* dialog) {
        button(dialog, QDialogButtonBox::Help)->click();
        // F1 is sent to a field inside the dialog, so help has to work from where the user is
        // typing.
        QTest::keyClick(control<QLineEdit>(dialog, "baseAngle"), Qt::Key_F1);
        stillOpen = dialog->isVisible();
        button(dialog, QDialogButtonBox::Cancel)->click();
    });

    QVERIFY(stillOpen);
    QCOMPARE(m_host->helpTopics(), QStringList({ "PreferencesDialog", "PreferencesDialog" }));
    QVERIFY(m_host->writes().isEmpty());
}

void tst_Preferences::anUntouchedBaseAngleIsWrittenBackExactly()
{
    // 0.1 radians has no short text in degrees that reads back to the same double.
    m_host->plant("ANGBASE", 0.1);

    // Nothing is edited. 0.1 radians is 5.72957795... degrees, so converting a rounded display
    // text back would give another number.
    runPreferences([](QWidget* dialog) { button(dialog, QDialogButtonBox::Ok)->click(); });

    QCOMPARE(m_host->writtenNames(), kUnitNames);
    QCOMPARE(m_host->realValue("ANGBASE"), 0.1);
}

void tst_Preferences::aBaseAngleThatIsNoNumberDisablesOk()
{
    // Both flags start at the opposite of what is expected, so a lambda that did not run cannot
    // pass.
    bool enabledWhenWrong = true;
    bool enabledWhenRight = false;

    runPreferences([&](QWidget* dialog) {
        auto* base = control<QLineEdit>(dialog, "baseAngle");
        QPushButton* ok = button(dialog, QDialogButtonBox::Ok);
        base->setText("east");
        enabledWhenWrong = ok->isEnabled();
        base->setText("22.5");
        enabledWhenRight = ok->isEnabled();
        ok->click();
    });

    QVERIFY(!enabledWhenWrong);
    QVERIFY(enabledWhenRight);
    QCOMPARE(m_host->realValue("ANGBASE"), 22.5 * kPi / 180.0);
}

void tst_Preferences::aStoredKindOutOfRangeIsKept()
{
    // The box offers LUNITS 1 to 5 as indexes 0 to 4; 9 has no entry, so no item is selected and
    // OK must leave the variable out.
    m_host->plant("LUNITS", 9);
    int shownIndex = 0;

    runPreferences([&](QWidget* dialog) {
        shownIndex = control<QComboBox>(dialog, "linearKind")->currentIndex();
        button(dialog, QDialogButtonBox::Ok)->click();
    });

    QCOMPARE(shownIndex, -1);
    QCOMPARE(m_host->shortValue("LUNITS"), short(9));
    QCOMPARE(m_host->writtenNames(), kUnitNames.mid(1));
}

void tst_Preferences::aRefusedWriteIsReportedAndKeepsTheDialogOpen()
{
    // AUNITS is third in the writing order, so the refusal falls between writes that succeed and
    // writes that must not happen.
    m_host->failWrite("AUNITS");
    bool openAfterOk = false;

    runPreferences(
        [&](QWidget* dialog) {
            control<QComboBox>(dialog, "linearKind")->setCurrentIndex(3);
            button(dialog, QDialogButtonBox::Ok)->click();
            openAfterOk = dialog->isVisible();
            // The dialog stayed open after the refusal, so it is closed here; cancelling does not
            // undo LUNITS and LUPREC.
            button(dialog, QDialogButtonBox::Cancel)->click();
        },
        { "Unable to set AUNITS." });

    QVERIFY(openAfterOk);
    // What was written before the refusal stays; nothing after it is written.
    QCOMPARE(m_host->writtenNames(), kUnitNames.mid(0, 2));
    QCOMPARE(m_host->shortValue("LUNITS"), short(4));
}

void tst_Preferences::aValueThatCouldNotBeReadIsWrittenOnlyOnceChanged_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("change");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("LUPREC kept") << "LUPREC" << QVariant(6) << false << QVariant(6);
    // The one row that edits: the test's change is made in the linear precision box, which belongs
    // to LUPREC.
    QTest::newRow("LUPREC changed") << "LUPREC" << QVariant(6) << true << QVariant(2);
    QTest::newRow("AUPREC kept") << "AUPREC" << QVariant(3) << false << QVariant(3);
    QTest::newRow("ANGDIR kept") << "ANGDIR" << QVariant(1) << false << QVariant(1);
    QTest::newRow("ANGBASE kept") << "ANGBASE" << QVariant(1.25) << false << QVariant(1.25);
}

void tst_Preferences::aValueThatCouldNotBeReadIsWrittenOnlyOnceChanged()
{
    QFETCH(QString, name);
    QFETCH(QVariant, stored);
    QFETCH(bool, change);
    QFETCH(QVariant, expected);
    m_host->plant(name, stored);
    // The value is planted first, so the host holds something real that the dialog cannot read and
    // must not overwrite with a default.
    m_host->failRead(name);

    runPreferences([&](QWidget* dialog) {
        if (change)
            control<QSpinBox>(dialog, "linearPrecision")->setValue(2);
        button(dialog, QDialogButtonBox::Ok)->click();
    });

    m_host->failRead(name, false);
    // Equality covers both cases: a changed variable must be among the writes, an untouched one
    // must not.
    QCOMPARE(m_host->writtenNames().contains(name), change);
    QCOMPARE(m_host->value(name), expected);
}

void tst_Preferences::theSamplesFollowTheChosenForms_data()
{
    QTest::addColumn<int>("linearKind"); // index in the box: LUNITS - 1
    QTest::addColumn<int>("linearPrecision");
    QTest::addColumn<int>("angularKind"); // AUNITS
    QTest::addColumn<int>("angularPrecision");
    QTest::addColumn<QString>("linearSample");
    QTest::addColumn<QString>("angularSample");

    // The rows show one length, 15.5, and one angle, 45 degrees 30 minutes 15 seconds, in each
    // form. 45.5042 degrees is 50.5602 grads or 0.7942 radians.
    QTest::newRow("scientific, decimal degrees") << 0 << 4 << 0 << 4 << "1.5500E+01"
                                                 << "45.5042";
    QTest::newRow("decimal, deg/min/sec") << 1 << 2 << 1 << 4 << "15.50"
                                          << "45d30'15.00\"";
    QTest::newRow("engineering, grads") << 2 << 4 << 2 << 4 << "1'-3.5000\""
                                        << "50.5602g";
    QTest::newRow("architectural, radians") << 3 << 4 << 3 << 4 << "1'-3 1/2\""
                                            << "0.7942r";
    // The surveyor's form measures from north: 90 degrees less 45d30'15" is 44d29'45" toward east.
    QTest::newRow("fractional, surveyor's") << 4 << 4 << 4 << 4 << "15 1/2"
                                            << "N 44d29'45.00\" E";
    // At precision 0 both round upward: 15.5 to 16, and 45d30'15", just past the half degree, to
    // 46d.
    QTest::newRow("rounded at 0") << 1 << 0 << 1 << 0 << "16"
                                  << "46d";
}

void tst_Preferences::theSamplesFollowTheChosenForms()
{
    QFETCH(int, linearKind);
    QFETCH(int, linearPrecision);
    QFETCH(int, angularKind);
    QFETCH(int, angularPrecision);
    QFETCH(QString, linearSample);
    QFETCH(QString, angularSample);
    // ANGBASE and ANGDIR turn directions; the sample shows only the form.
    m_host->plant("ANGBASE", 1.0);
    m_host->plant("ANGDIR", 1);
    QString linear;
    QString angular;

    runPreferences([&](QWidget* dialog) {
        control<QComboBox>(dialog, "linearKind")->setCurrentIndex(linearKind);
        control<QSpinBox>(dialog, "linearPrecision")->setValue(linearPrecision);
        control<QComboBox>(dialog, "angularKind")->setCurrentIndex(angularKind);
        control<QSpinBox>(dialog, "angularPrecision")->setValue(angularPrecision);
        // Read while the dialog is open and before any OK, so the samples must follow the controls
        // themselves and not the stored variables.
        linear = control<QLabel>(dialog, "linearSample")->text();
        angular = control<QLabel>(dialog, "angularSample")->text();
        button(dialog, QDialogButtonBox::Cancel)->click();
    });

    QCOMPARE(linear, linearSample);
    QCOMPARE(angular, angularSample);
}

QTEST_MAIN(tst_Preferences)
#include "tst_preferences.moc"
