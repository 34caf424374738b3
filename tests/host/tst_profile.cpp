#include <TestHost.h>

#include <winapi.h>
#include <zuedapi.h>
#include <zurxapi.h>

#include <QtTest>

#include <sys/stat.h>

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The file's identity: an atomic save puts a new file in place.
ino_t inode(const QString& path)
{
    struct stat info { };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

void setShort(const wchar_t* name, short value)
{
    ResultBuffer buffer;
    buffer.restype = RTSHORT;
    buffer.resval.rint = value;
    QCOMPARE(zuedSetVar(name, &buffer), int(RTNORM));
}

// State seen by the test command while it runs.
QString g_variablesFile;
bool g_savedDuringCommand = false;

void writeTwoVariables()
{
    setShort(L"GRIDMAJOR", 10);
    setShort(L"SNAPMODE", 1);
    g_savedDuringCommand = readFile(g_variablesFile).contains("GRIDMAJOR");
}

void writeNothing() { }

void addCommand(const wchar_t* name, ZuRxFunctionPtr handler)
{
    ZuEdCommandStack* commands
        = ZuEdCommandStack::cast(zurxSysRegistry()->at(L"MIRL_REGISTERED_COMMANDS"));
    QCOMPARE(commands->addCommand(L"PROFILETEST", name, name, 0, handler), int(RTNORM));
}

} // namespace

class tst_Profile : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression("QObject::connect")); }

    void changedValuesSurviveARestart();
    void variablesAreSavedWhenACommandEnds();
    void nothingIsWrittenWhenNothingChanged();
    void damagedFilesAreSetAsideAndReportedOnce_data();
    void damagedFilesAreSetAsideAndReportedOnce();
    void storedValuesOfTheWrongKindAreKeptButNotUsed();
};

void tst_Profile::changedValuesSurviveARestart()
{
    QTemporaryDir profile;
    {
        zutest::TestHost host(profile.path(), false);
        setShort(L"OSMODE", short(0x8001));
        host.host().vars().setValue("SNAPUNIT", QPointF(0.1, 2.0 / 3.0));
        host.host().vars().setValue("POLARANG", 0.3);
        host.host().vars().setValue("POLARADDANG", QString("15;30"));
        host.plant("GRIDMAJOR", 500);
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
    QTest::addColumn<QByteArray>("content"); // empty with a null array: a folder in its place
    const QByteArray good = R"({"OSMODE": 1025, "GRIDMAJOR": 7})";
    QTest::newRow("variables: garbage") << "variables.json" << QByteArray("\x01\xff garbage");
    QTest::newRow("variables: truncated") << "variables.json" << good.left(good.size() / 2);
    QTest::newRow("variables: empty") << "variables.json" << QByteArray("");
    QTest::newRow("variables: an array") << "variables.json" << QByteArray("[1, 2]");
    QTest::newRow("variables: unreadable") << "variables.json" << QByteArray();
    QTest::newRow("registry: truncated") << "registry.json" << QByteArray(R"({"format": 1, "HKEY)");
    QTest::newRow("registry: wrong shape")
        << "registry.json" << QByteArray(R"({"HKEY_CURRENT_USER": {"values": 3}})");
    QTest::newRow("registry: unreadable") << "registry.json" << QByteArray();
}

void tst_Profile::damagedFilesAreSetAsideAndReportedOnce()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QTemporaryDir profile;
    const QString path = profile.path() + "/" + file;
    if (content.isNull())
        QVERIFY(QDir().mkpath(path));
    else
        writeFile(path, content);

    zutest::TestHost host(profile.path(), false);
    QCOMPARE(host.messages().size(), 1);
    QVERIFY2(host.messages().first().contains(file), qPrintable(host.messages().first()));
    QCOMPARE(host.shortValue("OSMODE"), short(4133));

    const QStringList aside = QDir(profile.path()).entryList({ file + ".damaged-*" });
    QCOMPARE(aside.size(), 1);
    if (!content.isNull())
        QCOMPARE(readFile(profile.path() + "/" + aside.first()), content);

    // The host goes on: the registry has its first-start keys, and writes are saved.
    CRegKey key;
    QCOMPARE(key.Open(HKEY_CURRENT_USER, L"Software\\Zu\\Drafting\\R1\\Profiles\\Default"),
        ERROR_SUCCESS);
    setShort(L"OSMODE", 1);
    QVERIFY(host.host().save());
    QVERIFY(readFile(profile.path() + "/variables.json").contains("OSMODE"));
}

void tst_Profile::storedValuesOfTheWrongKindAreKeptButNotUsed()
{
    QTemporaryDir profile;
    const QString path = profile.path() + "/variables.json";
    writeFile(path, R"({"OSMODE": "many", "GRIDMAJOR": 500, "NEWERVAR": 3, "snapmode": 1})");
    {
        zutest::TestHost host(profile.path(), false);
        QCOMPARE(host.shortValue("OSMODE"), short(4133));
        QCOMPARE(host.shortValue("GRIDMAJOR"), short(500));
        QCOMPARE(host.shortValue("SNAPMODE"), short(1));
        QCOMPARE(host.messages().size(), 1);
        QVERIFY(host.messages().first().contains("OSMODE"));
        setShort(L"GRIDMODE", 0);
    }
    const QJsonObject saved = QJsonDocument::fromJson(readFile(path)).object();
    QCOMPARE(saved.value("OSMODE").toString(), QString("many"));
    QCOMPARE(saved.value("NEWERVAR").toInt(), 3);
    QCOMPARE(saved.value("GRIDMODE").toInt(), 0);
    QCOMPARE(saved.value("GRIDMAJOR").toInt(), 500);
}

QTEST_GUILESS_MAIN(tst_Profile)
#include "tst_profile.moc"
