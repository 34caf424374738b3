/*
 * Drives the module from outside, through its entry point, its commands and a few functions called
 * directly, and checks the registry, commands, assertions and messages left behind. Each test
 * starts with a new host and a new modal watcher. A command blocks while its dialog is open, so a
 * test first queues an action on the watcher, then runs the command, and reads what the action
 * recorded after the command has returned. m_loaded remembers a direct load for cleanup, which has
 * to unload while the host still exists.
 */
#include "RerAvurApp.h"

#include "../support/TestHost.h"
#include "FrameTesting.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <ZuxUiDialog.h>
#include <zurxapi.h>

#include <memory>

using namespace frametest;

namespace {

const QString kSource = QStringLiteral("RerAvur/Source/RerAvurApp");
const QString kDefaultProfile = QStringLiteral("Default");
const QString kBundle = QStringLiteral("RerAvur.bundle");
int appIdToken = 0;

bool hasAssertion(const zutest::TestHost& host, const QString& condition)
{
    for (const zutest::Assertion& assertion : host.assertions()) {
        if (assertion.condition == condition && assertion.source == kSource)
            return true;
    }
    return false;
}

} // namespace

class tst_RerAvurApp : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void entryPointIgnoresOtherMessages_data();
    void entryPointIgnoresOtherMessages();
    void loadAddsCommandsAndServiceAndUnloadTakesThemAway();
    void loadKeepsAServiceThatIsAlreadyRegistered();
    void unloadWithoutTheServiceEntryStillRemovesTheCommands();
    void aMissingRegistryEntryIsReportedAndItsStepSkipped_data();
    void aMissingRegistryEntryIsReportedAndItsStepSkipped();
    void secondLoadReplacesTheTranslator();
    void hostLoadsAndUnloadsTheBundleTwice();

    void tabCommandOpensThePageTyped_data();
    void tabCommandOpensThePageTyped();
    void tabCreateHelperRemapsThePage_data();
    void tabCreateHelperRemapsThePage();
    void dsettingsOpensTheRememberedPage_data();
    void dsettingsOpensTheRememberedPage();
    void zurxCommandOpensTheRememberedPage();
    void dialogIsAChildOfTheHostMainWindowAndGoneAfterTheCommand();
    void okStoresThePageWhereTheProfileAllows_data();
    void okStoresThePageWhereTheProfileAllows();
    void pageConfirmedInTheReducedEditionOpensNextTimeInTheFull();
    void failedDialogConstructionIsReportedNotThrown_data();
    void failedDialogConstructionIsReportedNotThrown();

private:
    void startHost(bool reduced);
    void loadDirectly();
    // Queues a watcher action that records the page the next dialog shows and closes it.
    void recordPageAndClose(int* page);

    std::unique_ptr<zutest::TestHost> m_host;
    std::unique_ptr<zutest::ModalWatcher> m_watcher;
    // Tells cleanup to send an unload message. A bundle loaded through the host leaves it false,
    // since that test unloads through the host as well.
    bool m_loaded = false;
};

void tst_RerAvurApp::init()
{
    // A connect by name that fails only logs a warning at run time. The pattern turns it into a
    // test failure and is set here because it lasts for one test function.
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
    startHost(false);
    m_watcher = std::make_unique<zutest::ModalWatcher>();
}

void tst_RerAvurApp::cleanup()
{
    // A failed check returns from the test function early, so the unload is made here as well. It
    // has to come before the host is destroyed.
    if (m_loaded)
        zurxEntryPoint(kZuUnloadModuleMsg, &appIdToken);
    m_loaded = false;
    m_watcher.reset();
    m_host.reset();
    // Processes events until no window is left, which gives deferred deletions time to run; a
    // dialog that survives its test fails here.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_RerAvurApp::startHost(bool reduced)
{
    // Plain assignment would build the new host before destroying the old one; resetting first
    // keeps two hosts from existing at once.
    m_host.reset();
    m_host = std::make_unique<zutest::TestHost>(reduced);
}

void tst_RerAvurApp::loadDirectly()
{
    QCOMPARE(zurxEntryPoint(kZuLoadModuleMsg, &appIdToken), 0);
    m_loaded = true;
}

// The pointer is written while the dialog is open, so its target has to live until the command
// returns. Rejecting ends the modal loop and lets the command go on. If no dialog appears the
// target keeps its starting value, which is why callers begin with -1.
void tst_RerAvurApp::recordPageAndClose(int* page)
{
    m_watcher->onNextDialog([page](QWidget* dialog) {
        *page = tabsOf(dialog)->currentIndex();
        static_cast<QDialog*>(dialog)->reject();
    });
}

// Numbers for which the entry point must still return 0 but add no command, no service and no
// assertion.
void tst_RerAvurApp::entryPointIgnoresOtherMessages_data()
{
    QTest::addColumn<int>("message");
    QTest::newRow("0") << 0;
    QTest::newRow("3") << 3;
    QTest::newRow("-1") << -1;
}

void tst_RerAvurApp::entryPointIgnoresOtherMessages()
{
    QFETCH(int, message);
    QCOMPARE(zurxEntryPoint(message, &appIdToken), 0);
    QVERIFY(!m_host->host().hasCommand("DSETTINGS"));
    QVERIFY(!zurxServiceIsRegistered(L"MirlRerAvur"));
    QVERIFY(m_host->assertions().isEmpty());
}

void tst_RerAvurApp::loadAddsCommandsAndServiceAndUnloadTakesThemAway()
{
    loadDirectly();
    QVERIFY(m_host->host().hasCommand("DSETTINGS"));
    QVERIFY(m_host->host().hasCommand("+DSETTINGS"));
    QVERIFY(zurxServiceIsRegistered(L"MirlRerAvur"));
    // Outside a load by the host there is no resource instance: reported, and the
    // load goes on.
    QCOMPARE(m_host->assertions().size(), 1);
    QVERIFY(hasAssertion(*m_host, "zuedGetMirlResourceInstance() != NULL"));

    QCOMPARE(zurxEntryPoint(kZuUnloadModuleMsg, &appIdToken), 0);
    m_loaded = false;
    QVERIFY(!m_host->host().hasCommand("DSETTINGS"));
    QVERIFY(!m_host->host().hasCommand("+DSETTINGS"));
    QVERIFY(!zurxServiceIsRegistered(L"MirlRerAvur"));
}

void tst_RerAvurApp::loadKeepsAServiceThatIsAlreadyRegistered()
{
    // Registered ahead of the load, so the load finds the entry in place. The unchanged count
    // shows that nothing was added, and the same pointer shows that the object was not replaced.
    ZuRxObject* service = zurxRegisterService(L"MirlRerAvur");
    ZuRxDictionary* services = ZuRxDictionary::cast(zurxSysRegistry()->at(L"ServiceDictionary"));
    QVERIFY(services);
    const int count = services->count();

    loadDirectly();
    QCOMPARE(services->count(), count);
    QCOMPARE(services->at(L"MirlRerAvur"), service);
    QVERIFY(m_host->host().hasCommand("DSETTINGS"));
    QVERIFY(m_host->host().hasCommand("+DSETTINGS"));
}

void tst_RerAvurApp::unloadWithoutTheServiceEntryStillRemovesTheCommands()
{
    loadDirectly();
    ZuRxDictionary* services = ZuRxDictionary::cast(zurxSysRegistry()->at(L"ServiceDictionary"));
    // remove hands the object back to the caller, so it is deleted here. The count is taken
    // afterwards: the unload must leave the remaining services as they are.
    delete services->remove(L"MirlRerAvur");
    const int count = services->count();

    QCOMPARE(zurxEntryPoint(kZuUnloadModuleMsg, &appIdToken), 0);
    m_loaded = false;
    QCOMPARE(services->count(), count);
    QVERIFY(!m_host->host().hasCommand("DSETTINGS"));
    QVERIFY(!m_host->host().hasCommand("+DSETTINGS"));
}

void tst_RerAvurApp::aMissingRegistryEntryIsReportedAndItsStepSkipped_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("message");
    QTest::addColumn<bool>("commandsAfter");
    QTest::newRow("load without linker") << "DynamicLinker" << int(kZuLoadModuleMsg) << true;
    QTest::newRow("load without command stack")
        << "MIRL_REGISTERED_COMMANDS" << int(kZuLoadModuleMsg) << false;
    // The steps are independent: without the service dictionary an unload still removes the
    // commands. Without the command stack it cannot, so they are there again once the stack is put
    // back.
    QTest::newRow("unload without services")
        << "ServiceDictionary" << int(kZuUnloadModuleMsg) << false;
    QTest::newRow("unload without command stack")
        << "MIRL_REGISTERED_COMMANDS" << int(kZuUnloadModuleMsg) << true;
}

void tst_RerAvurApp::aMissingRegistryEntryIsReportedAndItsStepSkipped()
{
    QFETCH(QString, entry);
    QFETCH(int, message);
    QFETCH(bool, commandsAfter);
    // An unload needs something loaded. That load raises an assertion of its own, so the records
    // are cleared before the message under test.
    if (message == kZuUnloadModuleMsg)
        loadDirectly();
    m_host->clearRecords();

    const std::wstring name = entry.toStdWString();
    ZuRxObject* held = zurxSysRegistry()->remove(name.c_str());
    QVERIFY(held);
    // Puts the entry back if the next check returns early. On the normal path it is dismissed and
    // the entry goes back at once, so that hasCommand and the unload in cleanup meet the whole
    // registry.
    auto restore = qScopeGuard([&] { zurxSysRegistry()->atPut(name.c_str(), held); });
    QCOMPARE(zurxEntryPoint(message, &appIdToken), 0);
    // Set after an unload message too: in the row without a command stack the commands are still
    // there, and cleanup then sends another unload.
    m_loaded = true;
    restore.dismiss();
    zurxSysRegistry()->atPut(name.c_str(), held);

    QVERIFY(hasAssertion(*m_host, entry + " != NULL"));
    QCOMPARE(m_host->host().hasCommand("DSETTINGS"), commandsAfter);
}

void tst_RerAvurApp::secondLoadReplacesTheTranslator()
{
    QVERIFY2(QFile::exists(ZU_BIN_DIR "/translations/RerAvur_de.qm"), "build RerAvur first");
    // A default-constructed QLocale copies the current default, which the guard puts back. The
    // change comes before the load, as the German title is expected right after it.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto restore = qScopeGuard([&] { QLocale::setDefault(previous); });
    const auto title
        = [] { return QCoreApplication::translate("RerAvurDialog", "Drafting Settings"); };

    loadDirectly();
    QCOMPARE(title(), QStringLiteral("Zeichnungshilfen"));
    loadDirectly();
    QCOMPARE(title(), QStringLiteral("Zeichnungshilfen"));
    // A registerer left over from the first load would keep the German texts.
    zurxEntryPoint(kZuUnloadModuleMsg, &appIdToken);
    m_loaded = false;
    QCOMPARE(title(), QStringLiteral("Drafting Settings"));
}

void tst_RerAvurApp::hostLoadsAndUnloadsTheBundleTwice()
{
    for (int round = 1; round <= 2; ++round) {
        QString error;
        QVERIFY2(m_host->host().loadModule(kBundle, &error), qPrintable(error));
        QVERIFY(m_host->host().hasCommand("DSETTINGS"));
        QVERIFY(m_host->host().hasCommand("+DSETTINGS"));
        // Loaded by the host, the module raises no assertion, whereas a direct load raises the one
        // about the resource instance.
        QVERIFY(m_host->assertions().isEmpty());

        QString title;
        m_watcher->onNextDialog([&title](QWidget* dialog) {
            title = dialog->windowTitle();
            static_cast<QDialog*>(dialog)->reject();
        });
        QVERIFY(m_host->host().runCommand("DSETTINGS"));
        QCOMPARE(title, QStringLiteral("Drafting Settings"));

        QVERIFY(m_host->host().unloadModule(kBundle));
        QVERIFY(!m_host->host().hasCommand("DSETTINGS"));
        QVERIFY(!m_host->host().hasCommand("+DSETTINGS"));
        QVERIFY(!zurxServiceIsRegistered(L"MirlRerAvur"));
        QVERIFY(!m_host->host().loadedModules().contains(kBundle));
    }
}

void tst_RerAvurApp::tabCommandOpensThePageTyped_data()
{
    QTest::addColumn<QString>("reply"); // null: the prompt is cancelled
    QTest::addColumn<int>("page"); // -1: no dialog
    // An empty string is not a null one, so this row sends an empty reply and gets the default 0.
    // Text that is no number, a negative number and one past the last page lead to page 0 as well.
    QTest::newRow("Enter") << "" << 0;
    QTest::newRow("2") << "2" << 2;
    QTest::newRow("abc") << "abc" << 0;
    QTest::newRow("-1") << "-1" << 0;
    QTest::newRow("9") << "9" << 0;
    QTest::newRow("cancelled") << QString() << -1;
}

void tst_RerAvurApp::tabCommandOpensThePageTyped()
{
    QFETCH(QString, reply);
    QFETCH(int, page);
    QVERIFY(setActiveTab(kDefaultProfile, 1)); // neither read nor changed by +DSETTINGS
    loadDirectly();
    if (reply.isNull())
        m_host->queueCancel();
    else
        m_host->queueReply(reply);
    int shown = -1;
    recordPageAndClose(&shown);

    QVERIFY(m_host->host().runCommand("+DSETTINGS"));
    QCOMPARE(m_host->prompts(), QStringList { "Tab Index <0>:" });
    QCOMPARE(shown, page);
    // With the prompt cancelled no dialog opens, so the queued action is still waiting: one
    // pending action for page -1, none otherwise.
    QCOMPARE(m_watcher->pendingActions(), page < 0 ? 1 : 0);
    QCOMPARE(activeTab(kDefaultProfile), std::optional<DWORD>(1));
}

void tst_RerAvurApp::tabCreateHelperRemapsThePage_data()
{
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<QString>("arg"); // null: a null pointer
    QTest::addColumn<int>("page");
    QTest::newRow("null") << false << QString() << 0;
    QTest::newRow("empty") << false << "" << 0;
    QTest::newRow("2 passes") << false << "2" << 2;
    QTest::newRow("3 stays") << false << "3" << 3;
    // In the full edition the pages run from 0 to 4. An argument of 4 is turned into 5, which is
    // past the end and falls back to 0, while 5 becomes 3 and 6 becomes 4.
    QTest::newRow("4 asks for 5") << false << "4" << 0;
    QTest::newRow("5 is 3") << false << "5" << 3;
    QTest::newRow("6 is 4") << false << "6" << 4;
    QTest::newRow("reduced 5 is 3") << true << "5" << 3;
    // The reduced edition ends at page 3, so the 4 made from 6 is out of range and page 0 opens.
    QTest::newRow("reduced 6 is 4") << true << "6" << 0;
}

void tst_RerAvurApp::tabCreateHelperRemapsThePage()
{
    QFETCH(bool, reduced);
    QFETCH(QString, arg);
    QFETCH(int, page);
    startHost(reduced);
    int shown = -1;
    recordPageAndClose(&shown);

    const std::wstring text = arg.toStdWString();
    RerAvurTabCreateHelper(arg.isNull() ? nullptr : text.c_str());
    QCOMPARE(shown, page);
}

void tst_RerAvurApp::dsettingsOpensTheRememberedPage_data()
{
    QTest::addColumn<bool>("profilesKey");
    QTest::addColumn<QString>("profile"); // null: no default value
    // Wider than DWORD, so that -1 can mean no value while 4294967295, the largest DWORD, remains
    // a value of its own.
    QTest::addColumn<qint64>("stored"); // -1: no ActiveTab value
    QTest::addColumn<int>("page");
    QTest::newRow("stored 2") << true << kDefaultProfile << qint64(2) << 2;
    QTest::newRow("stored 3") << true << kDefaultProfile << qint64(3) << 3;
    QTest::newRow("no value") << true << kDefaultProfile << qint64(-1) << 0;
    QTest::newRow("4294967295") << true << kDefaultProfile << qint64(4294967295) << 0;
    QTest::newRow("other profile") << true << "Other" << qint64(-1) << 0;
    QTest::newRow("no profile name") << true << QString() << qint64(-1) << 0;
    QTest::newRow("no Profiles key") << false << QString() << qint64(-1) << 0;
}

void tst_RerAvurApp::dsettingsOpensTheRememberedPage()
{
    QFETCH(bool, profilesKey);
    QFETCH(QString, profile);
    QFETCH(qint64, stored);
    QFETCH(int, page);
    // Page 1, which no row expects, shows only if the value is read from the wrong place.
    QVERIFY(setActiveTab(kDefaultProfile, 1));
    // For another profile the 1 planted under Default stays, so falling back to Default would show
    // as page 1. For Default itself the value is overwritten or removed.
    if (profile == kDefaultProfile)
        QVERIFY(stored >= 0 ? setActiveTab(profile, DWORD(stored)) : removeActiveTab(profile));
    if (profilesKey)
        QVERIFY(setProfileName(profile));
    else
        QVERIFY(removeProfilesKey());
    loadDirectly();
    int shown = -1;
    recordPageAndClose(&shown);

    QVERIFY(m_host->host().runCommand("DSETTINGS"));
    QCOMPARE(shown, page);
}

void tst_RerAvurApp::zurxCommandOpensTheRememberedPage()
{
    QVERIFY(setActiveTab(kDefaultProfile, 2));
    int shown = -1;
    recordPageAndClose(&shown);
    QCOMPARE(zurxCommand(), 0);
    QCOMPARE(shown, 2);
}

void tst_RerAvurApp::dialogIsAChildOfTheHostMainWindowAndGoneAfterTheCommand()
{
    QWidget mainWindow;
    m_host->host().setMainWindow(&mainWindow);
    loadDirectly();
    QWidget* parent = nullptr;
    m_watcher->onNextDialog([&parent](QWidget* dialog) {
        parent = dialog->parentWidget();
        static_cast<QDialog*>(dialog)->reject();
    });
    QVERIFY(m_host->host().runCommand("DSETTINGS"));
    QCOMPARE(parent, &mainWindow);
    QVERIFY(mainWindow.findChildren<QDialog*>().isEmpty());
    // Unset before mainWindow goes out of scope, so the host is not left with a dangling pointer.
    m_host->host().setMainWindow(nullptr);
}

void tst_RerAvurApp::okStoresThePageWhereTheProfileAllows_data()
{
    QTest::addColumn<bool>("profilesKey");
    QTest::addColumn<QString>("profile"); // null: no default value
    QTest::addColumn<bool>("dialogKey");
    QTest::addColumn<bool>("stores");
    QTest::newRow("dialog key present") << true << kDefaultProfile << true << true;
    // A usable profile without a dialog key gets one created; without a name, or with one that is
    // empty or holds a separator, nothing may be written.
    QTest::newRow("dialog key created") << true << "Fresh" << false << true;
    QTest::newRow("no profile name") << true << QString() << false << false;
    QTest::newRow("empty profile name") << true << "" << false << false;
    QTest::newRow("profile name with separator") << true << "a\\b" << false << false;
    QTest::newRow("no Profiles key") << false << QString() << false << false;
}

void tst_RerAvurApp::okStoresThePageWhereTheProfileAllows()
{
    QFETCH(bool, profilesKey);
    QFETCH(QString, profile);
    QFETCH(bool, dialogKey);
    QFETCH(bool, stores);
    if (profilesKey)
        QVERIFY(setProfileName(profile));
    else
        QVERIFY(removeProfilesKey());
    if (dialogKey)
        QVERIFY(setActiveTab(profile, 1));
    // The registry is one file of the profile: nothing stored leaves it as it was.
    QFile registry(m_host->profileDir() + "/registry.json");
    QVERIFY(registry.open(QIODevice::ReadOnly));
    const QByteArray before = registry.readAll();
    registry.close();
    loadDirectly();

    bool accepted = false;
    m_watcher->onNextDialog([&accepted](QWidget* dialog) {
        clickTab(dialog, 2);
        buttonOf(dialog, QDialogButtonBox::Ok)->click();
        accepted = static_cast<QDialog*>(dialog)->result() == QDialog::Accepted;
    });
    QVERIFY(m_host->host().runCommand("DSETTINGS"));
    QVERIFY(accepted);
    // OK sets this in each row, also where the page cannot be stored.
    QCOMPARE(m_host->shortValue("DIASTAT"), short(1));
    if (stores) {
        QCOMPARE(activeTab(profile), std::optional<DWORD>(2));
    } else {
        QVERIFY(registry.open(QIODevice::ReadOnly));
        QCOMPARE(registry.readAll(), before);
    }
}

void tst_RerAvurApp::pageConfirmedInTheReducedEditionOpensNextTimeInTheFull()
{
    // Both hosts get this directory as their profile, so the page number written under the first
    // is read under the second.
    QTemporaryDir profileDir;
    m_host.reset();
    m_host = std::make_unique<zutest::TestHost>(profileDir.path(), true);
    loadDirectly();
    m_watcher->onNextDialog([](QWidget* dialog) {
        QCOMPARE(tabsOf(dialog)->tabText(3), QStringLiteral("Dynamic Input"));
        clickTab(dialog, 3);
        buttonOf(dialog, QDialogButtonBox::Ok)->click();
    });
    QVERIFY(m_host->host().runCommand("DSETTINGS"));
    QCOMPARE(activeTab(kDefaultProfile), std::optional<DWORD>(3));
    zurxEntryPoint(kZuUnloadModuleMsg, &appIdToken);

    m_host.reset();
    m_host = std::make_unique<zutest::TestHost>(profileDir.path(), false);
    loadDirectly();
    QString label;
    m_watcher->onNextDialog([&label](QWidget* dialog) {
        QTabWidget* tabs = tabsOf(dialog);
        label = tabs->tabText(tabs->currentIndex());
        static_cast<QDialog*>(dialog)->reject();
    });
    QVERIFY(m_host->host().runCommand("DSETTINGS"));
    // Only the number 3 is stored. It means Dynamic Input among the four pages of the reduced
    // edition and 3D Object Snap among the five of the full one.
    QCOMPARE(label, QStringLiteral("3D Object Snap"));
}

void tst_RerAvurApp::failedDialogConstructionIsReportedNotThrown_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("DSETTINGS") << "DSETTINGS";
    QTest::newRow("+DSETTINGS") << "+DSETTINGS";
}

void tst_RerAvurApp::failedDialogConstructionIsReportedNotThrown()
{
    QFETCH(QString, command);
    loadDirectly();
    m_host->clearRecords();
    m_host->queueReply("2");
    // The switch is static and outlasts this test, so the guard turns it off on every way out.
    ZuxUiDialog::setCreateControlsFails(true);
    auto restore = qScopeGuard([] { ZuxUiDialog::setCreateControlsFails(false); });
    int shown = -1;
    recordPageAndClose(&shown);

    QVERIFY(m_host->host().runCommand(command));
    // The action never ran, so no dialog was shown, yet runCommand still succeeds: the failure is
    // caught inside the command and reported under its name.
    QCOMPARE(shown, -1);
    QCOMPARE(m_host->assertions().size(), 1);
    QVERIFY(hasAssertion(*m_host, "RerAvurDialog::createControls() failed"));
    QCOMPARE(m_host->messages(),
        QStringList { command + ": the Drafting Settings dialog could not be opened." });
}

QTEST_MAIN(tst_RerAvurApp)
#include "tst_reravurapp.moc"
