/*
 * Loads and unloads fixture bundles through a fresh zutest::TestHost in each test and checks what
 * the host keeps of them: the module list, commands, services, handles and messages. The fixtures
 * leave notes in the string variable POLARADDANG, which the tests read to learn which load and
 * unload messages ran and in what order. The module folder must be in the environment before a
 * host is built, which initTestCase sees to. Several fixtures unload themselves or others while
 * their own entry point is still running.
 */
#include <TestHost.h>

#include <winapi.h>
#include <zuedapi.h>
#include <zurxapi.h>

#include <QtTest>

class tst_ModuleLoader : public QObject {
    Q_OBJECT

private slots:
    // Runs once, ahead of the other slots, so the hosts they build find the fixture folder.
    void initTestCase();
    void init() { QTest::failOnWarning(QRegularExpression("QObject::connect")); }

    void goodBundleLoadsAndRegistersItsCommand();
    void loadingTwiceLoadsOnce();
    void unloadTakesTheModuleAway();
    void bundlesThatCannotLoadAreRefusedWithAMessage_data();
    void bundlesThatCannotLoadAreRefusedWithAMessage();
    void namesThatAreNotPlainFileNamesAreRefused_data();
    void namesThatAreNotPlainFileNamesAreRefused();
    void anEntryPointThatThrowsLeavesNothingBehind();
    void aModuleThatUnloadsItselfIsClosedOnceItsCodeHasReturned();
    void entryPointsThatLoadAndUnloadModulesSeeOnlyLiveRecords_data();
    void entryPointsThatLoadAndUnloadModulesSeeOnlyLiveRecords();
    void hostUnloadsInReverseOrderThenSaves();
    void procAddressIsNullSafe();
};

void tst_ModuleLoader::initTestCase()
{
    // The test host takes its module folder from here.
    qputenv("ZU_BIN_DIR", FIXTURE_MODULE_DIR);
}

// Follows one good bundle through the list, its service, its handle and its command.
void tst_ModuleLoader::goodBundleLoadsAndRegistersItsCommand()
{
    zutest::TestHost host;
    QString error;
    QVERIFY(host.host().loadModule("FixtureA.bundle", &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(host.host().loadedModules(), QStringList { "FixtureA.bundle" });
    QVERIFY(zurxServiceIsRegistered(L"FixtureServiceA"));

    HMODULE module = GetModuleHandle(L"FixtureA.bundle");
    QVERIFY(module);
    auto sawInstance
        = reinterpret_cast<bool (*)()>(GetProcAddress(module, "fixtureSawResourceInstance"));
    QVERIFY(sawInstance);
    QVERIFY(sawInstance());
    // The fixture saw a resource instance during its load message, yet none may remain set once
    // loading has ended.
    QVERIFY(!zuedGetMirlResourceInstance());

    QVERIFY(host.host().runCommand("fixa"));
    // The value 42 is the trace that the command's code in the bundle really ran.
    QCOMPARE(host.shortValue("GRIDMAJOR"), short(42));
}

void tst_ModuleLoader::loadingTwiceLoadsOnce()
{
    zutest::TestHost host;
    QVERIFY(host.host().loadModule("FixtureA.bundle"));
    // Asking again through the module interface succeeds, but the load count of 1 shows that the
    // entry point did not get a second load message.
    QVERIFY(zurxLoadModule(L"FixtureA.bundle", false, true));
    auto loadCount = reinterpret_cast<int (*)()>(
        GetProcAddress(GetModuleHandle(L"FixtureA.bundle"), "fixtureLoadCount"));
    QVERIFY(loadCount);
    QCOMPARE(loadCount(), 1);
    QCOMPARE(host.host().loadedModules().size(), 1);
}

void tst_ModuleLoader::unloadTakesTheModuleAway()
{
    zutest::TestHost host;
    QVERIFY(host.host().loadModule("FixtureA.bundle"));
    // Taken before the unload on purpose, to be used once the module is gone.
    HMODULE stale = GetModuleHandle(L"FixtureA.bundle");
    QVERIFY(host.host().unloadModule("FixtureA.bundle"));

    QVERIFY(!host.host().hasCommand("FIXTUREA"));
    QVERIFY(!zurxServiceIsRegistered(L"FixtureServiceA"));
    QVERIFY(!GetModuleHandle(L"FixtureA.bundle"));
    // A handle kept from before is not looked into once its image is gone.
    QVERIFY(!GetProcAddress(stale, "fixtureLoadCount"));
    // One note means one unload message. The second unload, on the next line, finds no such module
    // and must report failure.
    QCOMPARE(host.stringValue("POLARADDANG"), QString("A;"));
    QVERIFY(!host.host().unloadModule("FixtureA.bundle"));
}

// The last row holds an escape character and a line break. Each comes out as "?", so the name
// reads "Missing?[2J?.bundle" in the message.
void tst_ModuleLoader::bundlesThatCannotLoadAreRefusedWithAMessage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("said");
    QTest::newRow("no entry point") << "FixtureNoEntry.bundle"
                                    << "no entry point";
    QTest::newRow("not a bundle") << "NotABundle.bundle"
                                  << "Cannot load module NotABundle.bundle";
    QTest::newRow("missing") << "Missing.bundle"
                             << "Cannot load module Missing.bundle";
    QTest::newRow("missing, control characters in the name")
        << "Missing\x1b[2J\n.bundle"
        << "Cannot load module Missing?[2J?.bundle";
}

void tst_ModuleLoader::bundlesThatCannotLoadAreRefusedWithAMessage()
{
    QFETCH(QString, name);
    QFETCH(QString, said);
    zutest::TestHost host;
    QString error;
    QVERIFY(!host.host().loadModule(name, &error));
    QVERIFY2(error.contains(said), qPrintable(error));
    QVERIFY(std::all_of(error.begin(), error.end(), [](QChar c) { return c.isPrint(); }));
    // The caller's error and the command line must carry the same text, and it must be said just
    // once.
    QCOMPARE(host.messages(), QStringList { error });
    QVERIFY(host.host().loadedModules().isEmpty());
    QVERIFY(!GetModuleHandle(name.toStdWString().c_str()));
}

// The absolute path names the same FixtureA.bundle that loads by its plain name in other tests, so
// it is the form of the name that is refused, not the file.
void tst_ModuleLoader::namesThatAreNotPlainFileNamesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent folder") << "../modules/FixtureA.bundle";
    QTest::newRow("absolute") << FIXTURE_MODULE_DIR "/FixtureA.bundle";
    QTest::newRow("sub-folder") << "modules/FixtureA.bundle";
    QTest::newRow("backslash") << "modules\\FixtureA.bundle";
    QTest::newRow("dot") << ".";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("empty") << "";
    QTest::newRow("NUL inside") << QString("FixtureA.bundle") + QChar(0) + "x";
}

void tst_ModuleLoader::namesThatAreNotPlainFileNamesAreRefused()
{
    QFETCH(QString, name);
    zutest::TestHost host;
    QString error;
    QVERIFY(!host.host().loadModule(name, &error));
    QVERIFY(error.contains("plain file names"));
    // What the command line shows holds no control characters.
    QVERIFY(!error.contains(QChar(0)));
    // As a C string the name with a NUL would end early and read "FixtureA.bundle", a bundle that
    // does load, so that row is left out of the wide-character call.
    if (!name.contains(QChar(0)))
        QVERIFY(!zurxLoadModule(name.toStdWString().c_str(), true, true));
    QVERIFY(host.host().loadedModules().isEmpty());
}

void tst_ModuleLoader::anEntryPointThatThrowsLeavesNothingBehind()
{
    zutest::TestHost host;
    QString error;
    QVERIFY(!host.host().loadModule("FixtureThrows.bundle", &error));
    QVERIFY(host.host().loadedModules().isEmpty());
    // The command it registered before throwing cannot outlive its code.
    QVERIFY(!host.host().hasCommand("FIXTURETHROWS"));
    // The exception is caught by the host and recorded as one assertion with the exception's text,
    // which also reaches the command line.
    QCOMPARE(host.assertions().size(), 1);
    QCOMPARE(host.assertions().first().message, QString("fixture load failed"));
    QVERIFY(host.messages().join('\n').contains("fixture load failed"));
    // The failed load must not keep the host from loading a good module afterwards.
    QVERIFY(host.host().loadModule("FixtureA.bundle"));
}

// The load counts as failed because no module is left at its end. The image has to stay in place
// until the entry point returns, since its code is still running when it asks to be unloaded.
void tst_ModuleLoader::aModuleThatUnloadsItselfIsClosedOnceItsCodeHasReturned()
{
    zutest::TestHost host;
    QString error;
    QVERIFY(!host.host().loadModule("FixtureSelf.bundle", &error));
    QVERIFY2(error.contains("was unloaded"), qPrintable(error));
    QVERIFY(host.host().loadedModules().isEmpty());
    QVERIFY(!host.host().hasCommand("FIXTURESELF"));
    // Its unload message came once, though it asked again from inside it.
    QCOMPARE(host.stringValue("POLARADDANG"), QString("SELF;SELF sees none;"));
    QVERIFY(host.host().loadModule("FixtureA.bundle"));
}

// Notes appear in the order the messages ran. In the second row the outer module loads the inner
// one, which unloads the outer: "OUTER;" is written first, the inner still sees its own instance,
// and the outer, back in its load message, sees none.
void tst_ModuleLoader::entryPointsThatLoadAndUnloadModulesSeeOnlyLiveRecords_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<QString>("notes"); // unload messages and what each load message saw last
    QTest::newRow("loads and unloads another")
        << "FixtureLoadsB.bundle" << true << QStringList { "FixtureLoadsB.bundle" }
        << "B;LOADSB sees own;";
    QTest::newRow("unloaded by the module it loads")
        << "FixtureOuter.bundle" << false << QStringList { "FixtureInner.bundle" }
        << "OUTER;INNER sees own;OUTER sees none;";
    // Another record may take the unloaded one's memory: still no success.
    QTest::newRow("unloads itself, then loads another")
        << "FixtureSelfThenA.bundle" << false << QStringList { "FixtureA.bundle" }
        << "SELFTHENA;SELFTHENA sees none;";
}

void tst_ModuleLoader::entryPointsThatLoadAndUnloadModulesSeeOnlyLiveRecords()
{
    QFETCH(QString, name);
    QFETCH(bool, loads);
    QFETCH(QStringList, loaded);
    QFETCH(QString, notes);
    zutest::TestHost host;
    QString error;
    QCOMPARE(host.host().loadModule(name, &error), loads);
    if (!loads)
        QVERIFY2(error.contains("was unloaded"), qPrintable(error));
    // A failed load can still leave a module in the list: the one that the entry point loaded
    // stays, as in the rows for FixtureInner and FixtureA.
    QCOMPARE(host.host().loadedModules(), loaded);
    QCOMPARE(host.stringValue("POLARADDANG"), notes);
    // After nested loads too, the resource instance must be back to none.
    QVERIFY(!zuedGetMirlResourceInstance());
}

void tst_ModuleLoader::hostUnloadsInReverseOrderThenSaves()
{
    // Outlives both hosts, so the second one reads what the first one saved.
    QTemporaryDir profile;
    {
        // Leaving this scope destroys the host, which unloads B before A and only then saves.
        // Saving first would lose the notes "B;A;" that the second host reads back.
        zutest::TestHost host(profile.path(), false);
        QVERIFY(host.host().loadModule("FixtureA.bundle"));
        QVERIFY(host.host().loadModule("FixtureB.bundle"));
    }
    zutest::TestHost again(profile.path(), false);
    QCOMPARE(again.stringValue("POLARADDANG"), QString("B;A;"));
    QVERIFY(again.host().loadedModules().isEmpty());
}

void tst_ModuleLoader::procAddressIsNullSafe()
{
    zutest::TestHost host;
    QVERIFY(host.host().loadModule("FixtureA.bundle"));
    QVERIFY(!GetProcAddress(nullptr, "fixtureLoadCount"));
    QVERIFY(!GetProcAddress(GetModuleHandle(L"FixtureA.bundle"), nullptr));
    QVERIFY(!GetProcAddress(GetModuleHandle(L"FixtureA.bundle"), "noSuchFunction"));
    // A non-null address that belongs to no loaded module must give null as well, so a handle has
    // to be matched against the loaded modules before it is used.
    QVERIFY(!GetProcAddress(reinterpret_cast<HMODULE>(&host), "fixtureLoadCount"));
    QVERIFY(!GetModuleHandle(nullptr));
}

// No test here makes a window, so an application object without GUI support is enough.
QTEST_GUILESS_MAIN(tst_ModuleLoader)
#include "tst_moduleloader.moc"
