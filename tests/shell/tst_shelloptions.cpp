/*
 * Checks that a command line parsed by ShellOptions::fromArguments gives the right values in both
 * places they end up: profile folder, module folder and reduced flag in the HostOptions built from
 * it, batch flag and input text in ShellOptions itself. The one test function runs once per data
 * row.
 */
#include "ShellOptions.h"

#include "Host.h"

#include <QtTest>

class tst_ShellOptions : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression("QObject::connect")); }
    void theOptionsReachTheHost_data();
    void theOptionsReachTheHost();
};

void tst_ShellOptions::theOptionsReachTheHost_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("profileDir");
    QTest::addColumn<QString>("moduleDir"); // empty: left to the host
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<bool>("batch");
    QTest::addColumn<QString>("input");

    QTest::newRow("none") << QStringList() << QString() << QString() << false << false << QString();
    QTest::newRow("every option") << QStringList { "--profile", "/tmp/p", "--reduced",
        "--module-dir", "/tmp/m", "--batch", "--run", "OSMODE 1025" }
                                  << "/tmp/p"
                                  << "/tmp/m" << true << true << "OSMODE 1025";
    // The lines are joined with a newline between them, so three lines give two newlines: the
    // empty last line shows only as the newline after "+DSETTINGS 2".
    QTest::newRow("run lines keep their order")
        << QStringList { "--run", "FOO", "--run", "+DSETTINGS 2", "--run", "" } << QString()
        << QString() << false << false << "FOO\n+DSETTINGS 2\n";
}

void tst_ShellOptions::theOptionsReachTheHost()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, profileDir);
    QFETCH(QString, moduleDir);
    QFETCH(bool, reduced);
    QFETCH(bool, batch);
    QFETCH(QString, input);

    // The program name goes first, as in argv, so one is put before the row's arguments.
    const ShellOptions options = ShellOptions::fromArguments(QStringList("zuhost") + arguments);
    const zu::HostOptions host = options.hostOptions();

    QCOMPARE(host.profileDir, profileDir);
    QCOMPARE(host.moduleDir, moduleDir);
    QCOMPARE(host.reduced, reduced);
    QCOMPARE(options.batch, batch);
    QCOMPARE(options.input(), input);
}

QTEST_GUILESS_MAIN(tst_ShellOptions)
#include "tst_shelloptions.moc"
