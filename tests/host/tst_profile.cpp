/*
 * Starts hosts on temporary profile folders and checks what reaches variables.json and
 * registry.json, when it is written, and what happens to files that are damaged or cannot be
 * opened. Files are prepared before a host starts, because the host reads them then; changes go in
 * through the module API, the registry classes or a command, and are checked on disk or by a
 * second host on the same folder. Commands are plain functions without arguments, so tests hand
 * them paths through globals, set before the command runs.
 */
#include "FileTesting.h"
#include <TestHost.h>

#include <winapi.h>
#include <zuedapi.h>
#include <zurxapi.h>

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using zutest::readFile;
using zutest::writeFile;

// The file's identity: an atomic save puts a new file in place.
ino_t inode(const QString& path)
{
    // Gives 0 when stat fails. Two different numbers show that the file was replaced, even if its
    // bytes are the same.
    struct stat info { };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

void setShort(const wchar_t* name, short value)
{
    // The type tag says which member of resval holds the value. A failed QCOMPARE leaves only this
    // function, so the test around it runs on.
    ResultBuffer buffer;
    buffer.restype = RTSHORT;
    buffer.resval.rint = value;
    QCOMPARE(zuedSetVar(name, &buffer), int(RTNORM));
}

// State seen by the test command while it runs.
QString g_variablesFile;
QString g_registryFile;
bool g_savedDuringCommand = false;

void writeTwoVariables()
{
    setShort(L"GRIDMAJOR", 10);
    setShort(L"SNAPMODE", 1);
    // Read after both writes but before the command returns, so a save made at once for either
    // variable would show here.
    g_savedDuringCommand = readFile(g_variablesFile).contains("GRIDMAJOR");
}

void writeNothing() { }

// A first OK on a new profile: the dialog's key is created, then a value is set in it.
QByteArray g_registryDuringCommand;
void createKeyAndSetValue()
{
    // The file as it is before the two changes; the comparison at the end shows that neither
    // creating the key nor setting the value wrote it while the command ran.
    g_registryDuringCommand = readFile(g_registryFile);
    CRegKey key;
    QCOMPARE(
        key.Create(HKEY_CURRENT_USER, L"Software\\Zu\\Drafting\\R1\\Profiles\\Default\\Dialogs"),
        ERROR_SUCCESS);
    QCOMPARE(key.SetDWORDValue(L"ActiveTab", 3), ERROR_SUCCESS);
    QCOMPARE(readFile(g_registryFile), g_registryDuringCommand);
}

void setActiveTab()
{
    CRegKey key;
    QCOMPARE(key.Create(HKEY_CURRENT_USER, L"Software\\Zu\\Drafting\\R1\\Profiles\\Default"),
        ERROR_SUCCESS);
    QCOMPARE(key.SetDWORDValue(L"ActiveTab", 2), ERROR_SUCCESS);
}

void setGridMajor(short value)
{
    setShort(L"GRIDMAJOR", value);
}
void gridMajorTwelve()
{
    setGridMajor(12);
}
void gridMajorThirteen()
{
    setGridMajor(13);
}

// Reads the file, not the host. A name that is not stored gives 0, which is neither of the values
// the test waits for.
int storedGridMajor()
{
    return QJsonDocument::fromJson(readFile(g_variablesFile)).object().value("GRIDMAJOR").toInt();
}

void addCommand(const wchar_t* name, ZuRxFunctionPtr handler)
{
    // The command stack is looked up in the system registry, so tests call this once they have
    // made a host, and again for a second host.
    ZuEdCommandStack* commands
        = ZuEdCommandStack::cast(zurxSysRegistry()->at(L"MIRL_REGISTERED_COMMANDS"));
    QCOMPARE(commands->addCommand(L"PROFILETEST", name, name, 0, handler), int(RTNORM));
}

} // namespace

class tst_Profile : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and data row. A connect that fails at run time only prints a warning,
    // which would otherwise leave the test passing.
    void init() { QTest::failOnWarning(QRegularExpression("QObject::connect")); }

    void changedValuesSurviveARestart();
    void variablesAreSavedWhenACommandEnds();
    void nothingIsWrittenWhenNothingChanged();
    void damagedFilesAreSetAsideAndReportedOnce_data();
    void damagedFilesAreSetAsideAndReportedOnce();
    void filesThatCannotBeOpenedAreLeftAloneAndNeverWrittenOver_data();
    void filesThatCannotBeOpenedAreLeftAloneAndNeverWrittenOver();
    void damagedFilesThatCannotBeSetAsideAreNeverWrittenOver_data();
    void damagedFilesThatCannotBeSetAsideAreNeverWrittenOver();
    void storedValuesOfTheWrongKindAreKeptButNotUsed();
    void temporaryFilesOfAnInterruptedSaveAreRemovedAtStart();
    void aCommandsRegistryChangesAreWrittenOnce();
    void commandsInQuickSuccessionShareASync();
    void aRegistryWriteThatFailsWhenTheCommandEndsIsReportedAndTriedAgain();
};

void tst_Profile::changedValuesSurviveARestart()
{
    QTemporaryDir profile;
    {
        // Nothing here calls save(): the values have to be on disk once this host is destroyed at
        // the end of the block, before the next one starts.
        zutest::TestHost host(profile.path(), false);
        // The top bit is set, so as a signed short this is -32767; the sign has to survive the
        // file.
        setShort(L"OSMODE", short(0x8001));
        host.host().vars().setValue("SNAPUNIT", QPointF(0.1, 2.0 / 3.0));
        host.host().vars().setValue("POLARANG", 0.3);
        host.host().vars().setValue("POLARADDANG", QString("15;30"));
        host.plant("GRIDMAJOR", 500);
        // Set to 1 so that the 0 found after the restart shows it was not stored.
        QCOMPARE(SetDiastat(1), int(RTNORM));
    }
    zutest::TestHost host(profile.path(), false);
    QCOMPARE(host.shortValue("OSMODE"), short(0x8001));
    QCOMPARE(host.pointValue("SNAPUNIT").y(), 2.0 / 3.0);
    QCOMPARE(host.realValue("POLARANG"), 0.3);
    QCOMPARE(host.stringValue("POLARADDANG"), QString("15;30"));
    QCOMPARE(host.shortValue("GRIDMAJOR"), short(500));
    // The exit status of a dialog belongs to the session.
    QCOMPARE(host.shortValue("DIASTAT"), short(0));
    QVERIFY(host.messages().isEmpty());
}

void tst_Profile::variablesAreSavedWhenACommandEnds()
{
    zutest::TestHost host;
    g_variablesFile = host.profileDir() + "/variables.json";
    addCommand(L"WRITETWO", writeTwoVariables);

    QVERIFY(host.host().runCommand("writetwo"));
    QVERIFY(!g_savedDuringCommand);
    const QJsonObject saved = QJsonDocument::fromJson(readFile(g_variablesFile)).object();
    QCOMPARE(saved.value("GRIDMAJOR").toInt(), 10);
    QCOMPARE(saved.value("SNAPMODE").toInt(), 1);
}

void tst_Profile::nothingIsWrittenWhenNothingChanged()
{
    QTemporaryDir profile;
    const QString file = profile.path() + "/variables.json";
    {
        zutest::TestHost host(profile.path(), false);
        addCommand(L"WRITENOTHING", writeNothing);
        QVERIFY(host.host().runCommand("WRITENOTHING"));
        QVERIFY(!QFile::exists(file));
        setShort(L"OSMODE", 1);
        QVERIFY(host.host().save());
    }
    // Taken after the first host is gone, so a write at its shutdown cannot be mistaken for one by
    // the second.
    const ino_t written = inode(file);
    QVERIFY(written != 0);
    zutest::TestHost host(profile.path(), false);
    addCommand(L"WRITENOTHING", writeNothing);
    QVERIFY(host.host().runCommand("WRITENOTHING"));
    // The same value written again changes nothing either.
    setShort(L"OSMODE", 1);
    QVERIFY(host.host().save());
    QCOMPARE(inode(file), written);
}

void tst_Profile::damagedFilesAreSetAsideAndReportedOnce_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    const QByteArray good = R"({"OSMODE": 1025, "GRIDMAJOR": 7})";
    QTest::newRow("variables: garbage") << "variables.json" << QByteArray("\x01\xff garbage");
    // The 32 characters are cut to 16, which leaves {"OSMODE": 1025, with its first value
    // complete. The test still expects 4133, so nothing may be taken from a file that breaks off.
    QTest::newRow("variables: truncated") << "variables.json" << good.left(good.size() / 2);
    QTest::newRow("variables: empty") << "variables.json" << QByteArray("");
    QTest::newRow("variables: an array") << "variables.json" << QByteArray("[1, 2]");
    QTest::newRow("registry: truncated") << "registry.json" << QByteArray(R"({"format": 1, "HKEY)");
    QTest::newRow("registry: wrong shape")
        << "registry.json" << QByteArray(R"({"HKEY_CURRENT_USER": {"values": 3}})");
    // Numbers no DWORD holds: checked before they are converted.
    const auto dword = [](const char* number) {
        // Everything around the number is well formed, and the four closing braces match the four
        // left open, so the number alone makes the file unusable.
        return QByteArray(R"({"format": 1, "HKEY_CURRENT_USER": {"keys": {}, "values": )"
                          R"({"ActiveTab": {"dword": )")
            + number + "}}}}";
    };
    QTest::newRow("registry: dword -1") << "registry.json" << dword("-1");
    // One more than the largest DWORD, 4294967295; cut to 32 bits it would turn into 0.
    QTest::newRow("registry: dword 2^32") << "registry.json" << dword("4294967296");
    QTest::newRow("registry: dword 1e300") << "registry.json" << dword("1e300");
    QTest::newRow("registry: dword 2.5") << "registry.json" << dword("2.5");
}

void tst_Profile::damagedFilesAreSetAsideAndReportedOnce()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QTemporaryDir profile;
    writeFile(profile.path() + "/" + file, content);

    zutest::TestHost host(profile.path(), false);
    QCOMPARE(host.messages().size(), 1);
    QVERIFY2(host.messages().first().contains(file), qPrintable(host.messages().first()));
    QCOMPARE(host.shortValue("OSMODE"), short(4133));

    const QStringList aside = QDir(profile.path()).entryList({ file + ".damaged-*" });
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readFile(profile.path() + "/" + aside.first()), content);

    // The host goes on: the registry has its first-start keys, and writes are saved.
    CRegKey key;
    QCOMPARE(key.Open(HKEY_CURRENT_USER, L"Software\\Zu\\Drafting\\R1\\Profiles\\Default"),
        ERROR_SUCCESS);
    setShort(L"OSMODE", 1);
    QVERIFY(host.host().save());
    QVERIFY(readFile(profile.path() + "/variables.json").contains("OSMODE"));
}

// Both profile files, each with a flag that picks one of two ways to make the fault.
void addRowsForBothFiles(const char* flag, const char* whenSet, const char* otherwise)
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>(flag);
    for (const char* file : { "variables.json", "registry.json" }) {
        QTest::addRow("%s: %s", file, whenSet) << QString(file) << true;
        QTest::addRow("%s: %s", file, otherwise) << QString(file) << false;
    }
}

// What a host on `profileDir` does with the one file it must not write over: one
// message about it, defaults, the registry's first-start keys (in memory only for a
// registry file) and refused writes.
void checkNeverWrittenOver(const QString& profileDir, const QString& file, const QString& said)
{
    // The host lives only in this function, so callers look at the file after its shutdown as
    // well. A failed check leaves only this function, and the callers still restore the
    // permissions they took away.
    zutest::TestHost host(profileDir, false);
    // A read-only folder also refuses the other file: only this one's lines count.
    QStringList about = host.messages().filter(file);
    QCOMPARE(about.size(), 1);
    QVERIFY2(about.first().contains(said), qPrintable(about.first()));
    QCOMPARE(host.shortValue("OSMODE"), short(4133));
    QVERIFY(QDir(profileDir).entryList({ file + ".damaged-*" }).isEmpty());

    CRegKey key;
    QCOMPARE(key.Open(HKEY_CURRENT_USER, L"Software\\Zu\\Drafting\\R1\\Profiles\\Default"),
        ERROR_SUCCESS);
    if (file == "registry.json") {
        // A registry value is refused when it is set, not at a later save, so the rest, which is
        // about variables, does not apply.
        QCOMPARE(key.SetStringValue(L"Probe", L"x"), ERROR_CANTWRITE);
        return;
    }
    setShort(L"OSMODE", 1);
    host.clearRecords();
    QVERIFY(!host.host().save());
    about = host.messages().filter(file);
    QCOMPARE(about.size(), 1);
    QVERIFY2(about.first().contains("not written over"), qPrintable(about.first()));
    // Every command ends with a save: the refusal is said once a session.
    host.clearRecords();
    QVERIFY(!host.host().save());
    QVERIFY(host.messages().filter(file).isEmpty());
}

void tst_Profile::filesThatCannotBeOpenedAreLeftAloneAndNeverWrittenOver_data()
{
    addRowsForBothFiles("folder", "a folder", "no read permission");
}

void tst_Profile::filesThatCannotBeOpenedAreLeftAloneAndNeverWrittenOver()
{
    QFETCH(QString, file);
    QFETCH(bool, folder);
    // Only the permission row depends on this; the folder row works for root too.
    if (!folder && ::geteuid() == 0)
        QSKIP("Permission bits do not stop root from reading.");
    QTemporaryDir profile;
    const QString path = profile.path() + "/" + file;
    const QByteArray content = R"({"OSMODE": 1025})";
    if (folder) {
        // The folder has something inside, so the check at the end would notice if it were removed
        // or replaced.
        QVERIFY(QDir().mkpath(path + "/inside"));
    } else {
        writeFile(path, content);
        // Writing stays allowed and only reading is denied: the system would not stop the host
        // from writing, so the content survives only if the host holds back.
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    }

    checkNeverWrittenOver(profile.path(), file, "cannot be read");

    if (folder) {
        QVERIFY(QFileInfo(path + "/inside").isDir());
    } else {
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(readFile(path), content);
    }
}

void tst_Profile::damagedFilesThatCannotBeSetAsideAreNeverWrittenOver_data()
{
    addRowsForBothFiles("readOnlyFolder", "read-only folder", "aside name too long");
}

void tst_Profile::damagedFilesThatCannotBeSetAsideAreNeverWrittenOver()
{
    QFETCH(QString, file);
    QFETCH(bool, readOnlyFolder);
    if (readOnlyFolder && ::geteuid() == 0)
        QSKIP("Permission bits do not stop root from renaming.");
    QTemporaryDir base;
    QString folder = base.path();
    // A piece adds a slash and up to 200 letters; the last one is cut to fit: from 4043 characters
    // it is a slash and 21 letters, 4065 in all. With /variables.json that makes 4080, a temporary
    // ending of 7 gives 4087, and .damaged- with a stamp of 15 characters gives 4104, past the
    // limit.
    if (!readOnlyFolder) {
        // 4065 characters: the profile files and their temporary files stay within the
        // system's path limit of 4095, "<file>.damaged-<stamp>" does not.
        while (folder.size() < 4064)
            folder += "/" + QString(std::min<qsizetype>(200, 4064 - folder.size()), 'p');
        QVERIFY(QDir().mkpath(folder));
    }
    const QString path = folder + "/" + file;
    const QByteArray content = "{ damaged";
    writeFile(path, content);
    // Done after the file is written. Renaming needs write permission on the folder, not on the
    // file, so the host can read the file but not move it.
    if (readOnlyFolder)
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

    checkNeverWrittenOver(folder, file, "left in place");

    QCOMPARE(readFile(path), content);
    // QTemporaryDir could not delete the file from a folder without write permission.
    if (readOnlyFolder)
        QVERIFY(
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void tst_Profile::storedValuesOfTheWrongKindAreKeptButNotUsed()
{
    QTemporaryDir profile;
    const QString path = profile.path() + "/variables.json";
    // A text with a NUL cannot reach a module whole: it would be cut at the NUL.
    writeFile(path,
        R"({"OSMODE": "many", "GRIDMAJOR": 500, "NEWERVAR": 3, "snapmode": 1, )"
        R"("POLARADDANG": "15;\u0000;30", "AUTOSNAP": "all", "GRIDUNIT": 2})");
    {
        zutest::TestHost host(profile.path(), false);
        QCOMPARE(host.shortValue("OSMODE"), short(4133));
        QCOMPARE(host.shortValue("GRIDMAJOR"), short(500));
        // Stored as snapmode: names in the file are matched without regard to case.
        QCOMPARE(host.shortValue("SNAPMODE"), short(1));
        QCOMPARE(host.stringValue("POLARADDANG"), QString());
        QCOMPARE(host.messages().size(), 1);
        QVERIFY(host.messages().first().contains("OSMODE"));
        QCOMPARE(host.messages().first().count("POLARADDANG"), 1);
        setShort(L"GRIDMODE", 0);
        // Writes of the live value change nothing; only a new value replaces what was kept.
        setShort(L"OSMODE", 4133);
        QVERIFY(host.host().vars().setValue("POLARADDANG", QString()) == RTNORM);
        setShort(L"AUTOSNAP", 63);
        setShort(L"AUTOSNAP", 7);
        QVERIFY(host.host().vars().setValue("GRIDUNIT", QPointF(0.5, 0.5)) == RTNORM);
    }
    const QJsonObject saved = QJsonDocument::fromJson(readFile(path)).object();
    // The length 7 is needed: without it the text would end at the NUL and compare as 15; alone.
    QCOMPARE(saved.value("POLARADDANG").toString(), QString::fromUtf16(u"15;\0;30", 7));
    QCOMPARE(saved.value("OSMODE").toString(), QString("many"));
    QCOMPARE(saved.value("NEWERVAR").toInt(), 3);
    QCOMPARE(saved.value("GRIDMODE").toInt(), 0);
    QCOMPARE(saved.value("GRIDMAJOR").toInt(), 500);
    QCOMPARE(saved.value("AUTOSNAP").toInt(), 7);
    QCOMPARE(saved.value("GRIDUNIT").toInt(), 2);
}

void tst_Profile::temporaryFilesOfAnInterruptedSaveAreRemovedAtStart()
{
    QTemporaryDir profile;
    // The ending is a dot and six letters or digits. Of the others, SABmN has five, x0Y9zQ1 has
    // seven and ab-cde has a hyphen.
    const QStringList leftovers = { "variables.json.SABmNa", "registry.json.x0Y9zQ" };
    // Look-alikes that no save of the host leaves: another file's, a kept damaged file,
    // names of another length or with other characters.
    const QStringList others = { "variables.json.damaged-20260101-120000", "notes.json.SABmNa",
        "variables.json.SABmN", "registry.json.x0Y9zQ1", "variables.json.ab-cde" };
    for (const QString& name : leftovers + others)
        writeFile(profile.path() + "/" + name, "{\"OSMODE\": 1");

    zutest::TestHost host(profile.path(), false);
    QStringList found = QDir(profile.path()).entryList(QDir::Files);
    // entryList has its own order, which ignores case, so both lists are sorted the same way
    // before they are compared.
    found.sort();
    QStringList expected = others;
    expected << "registry.json"; // the first start's keys
    expected.sort();
    QCOMPARE(found, expected);
    QVERIFY(host.messages().isEmpty());
}

void tst_Profile::aCommandsRegistryChangesAreWrittenOnce()
{
    zutest::TestHost host;
    g_registryFile = host.profileDir() + "/registry.json";
    const ino_t firstStart = inode(g_registryFile);
    addCommand(L"CREATEANDSET", createKeyAndSetValue);

    QVERIFY(host.host().runCommand("CREATEANDSET"));
    // A QCOMPARE that fails inside the handler only leaves the handler, so the test asks here
    // whether one did.
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(inode(g_registryFile) != firstStart);
    // The first host is still alive, so its shutdown cannot have written the value; it was there
    // when the command ended.
    zutest::TestHost again(host.profileDir(), false);
    CRegKey key;
    DWORD tab = 0;
    QCOMPARE(key.Open(HKEY_CURRENT_USER, L"Software\\Zu\\Drafting\\R1\\Profiles\\Default\\Dialogs"),
        ERROR_SUCCESS);
    QCOMPARE(key.QueryDWORDValue(L"ActiveTab", tab), ERROR_SUCCESS);
    QCOMPARE(tab, DWORD(3));
}

void tst_Profile::commandsInQuickSuccessionShareASync()
{
    zutest::TestHost host;
    g_variablesFile = host.profileDir() + "/variables.json";
    addCommand(L"GRIDTWELVE", gridMajorTwelve);
    addCommand(L"GRIDTHIRTEEN", gridMajorThirteen);

    // A command after a quiet time is saved when it ends; the next one, right after
    // it, waits for the same interval's sync, which comes within half a second.
    QVERIFY(host.host().runCommand("GRIDTWELVE"));
    QCOMPARE(storedGridMajor(), 12);
    QVERIFY(host.host().runCommand("GRIDTHIRTEEN"));
    QCOMPARE(storedGridMajor(), 12);
    // The macro keeps the event loop running while it waits, which a delayed sync needs. 1500 ms
    // is three times the half second expected.
    QTRY_COMPARE_WITH_TIMEOUT(storedGridMajor(), 13, 1500);
}

void tst_Profile::aRegistryWriteThatFailsWhenTheCommandEndsIsReportedAndTriedAgain()
{
    zutest::TestHost host;
    const QString file = host.profileDir() + "/registry.json";
    addCommand(L"SETTAB", setActiveTab);
    // A folder where the file belongs: the write at the end of the command fails.
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkpath(file));

    QVERIFY(host.host().runCommand("SETTAB"));
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(host.messages().size(), 1);
    QVERIFY2(
        host.messages().first().contains("registry.json"), qPrintable(host.messages().first()));
    // The session keeps the value, and the next save writes it once the file can be.
    CRegKey key;
    DWORD tab = 0;
    QCOMPARE(key.Open(HKEY_CURRENT_USER, L"Software\\Zu\\Drafting\\R1\\Profiles\\Default"),
        ERROR_SUCCESS);
    // A folder stands in the file's place now, so the value can only come from memory.
    QCOMPARE(key.QueryDWORDValue(L"ActiveTab", tab), ERROR_SUCCESS);
    QCOMPARE(tab, DWORD(2));
    QVERIFY(!host.host().save());
    QCOMPARE(host.messages().size(), 1); // said once
    QVERIFY(QDir(file).removeRecursively());
    // Nothing was set since the failure, so the change must still be marked as unsaved for this to
    // write it.
    QVERIFY(host.host().save());
    QVERIFY(readFile(file).contains("ActiveTab"));
}

QTEST_GUILESS_MAIN(tst_Profile)
#include "tst_profile.moc"
