/*
 * Runs the zuhost program as a separate process and judges it from outside, by its transcript, its
 * exit code and the files in its profile. The tests of input make a fresh temporary profile, pass
 * it to the zuhost() helper with the input lines and search the returned output. Tests that need
 * stored state call the helper twice on one folder; the first process has ended before the second
 * starts, as the helper waits for it.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Check finished first: without it the other fields say nothing about how the host ended.
struct Run {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QString out;
};

// zuhost in batch mode on the given profile, one --run per line.
Run zuhost(const QString& profileDir, const QStringList& lines, const QStringList& extra = {})
{
    QStringList arguments { "--batch", "--profile", profileDir };
    // An empty line is passed on as an empty argument, so a prompt can be given an empty answer.
    for (const QString& line : lines)
        arguments << "--run" << line;
    QProcess process;
    // Errors go to the test's own stderr, which keeps them out of the transcript searched by the
    // tests.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(ZU_BIN_DIR "/zuhost", arguments + extra);
    Run run;
    // False after two minutes, and also when the program cannot be started.
    run.finished = process.waitForFinished(120000);
    run.status = process.exitStatus();
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    return run;
}

QStringList filesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files, QDir::Name);
}

} // namespace

class tst_ZuhostBatch : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression("QObject::connect")); }
    void aValueSetInOneRunIsThereInTheNext();
    void theExitStatusSaysWhetherEveryInputWasTaken_data();
    void theExitStatusSaysWhetherEveryInputWasTaken();
    void aDamagedProfileIsReportedKeptAsideAndTheHostAnswers();
    void theStartModuleComesFromTheModuleFolder_data();
    void theStartModuleComesFromTheModuleFolder();
    void aModuleThatFailsToLoadIsOnlyATranscriptLine();
    void helpListsTheOptions();
};

void tst_ZuhostBatch::aValueSetInOneRunIsThereInTheNext()
{
    QTemporaryDir profile;

    const Run first = zuhost(profile.path(), { "OSMODE 1025" });
    // The bare name stops at the prompt, which shows the stored value. Running out of input there
    // cancels the command and does not count as a failure.
    const Run second = zuhost(profile.path(), { "OSMODE" });

    QVERIFY(first.finished && second.finished);
    QCOMPARE(first.exitCode, 0);
    QVERIFY2(second.out.contains("Enter new value for OSMODE <1025>:"), qPrintable(second.out));
    QCOMPARE(second.exitCode, 0);
}

void tst_ZuhostBatch::theExitStatusSaysWhetherEveryInputWasTaken_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("shown");

    // The space ends the name, and 10 answers the prompt. The last line brings no answer, so its
    // prompt shows the new 10 and is cancelled, still with exit code 0.
    QTest::newRow("all taken") << QStringList { "GRIDMAJOR 10", "GRIDMAJOR" } << 0
                               << QStringList { "Command: GRIDMAJOR",
                                      "Enter new value for GRIDMAJOR <5>: 10",
                                      "Enter new value for GRIDMAJOR <10>: *Cancel*" };
    // One bad line sets the exit code to 1 but does not stop the lines after it.
    QTest::newRow("unknown command, next line runs")
        << QStringList { "FOO", "GRIDMAJOR 10", "GRIDMAJOR" } << 1
        << QStringList { "Unknown command \"FOO\".", "Enter new value for GRIDMAJOR <10>:" };
    QTest::newRow("refused value")
        << QStringList { "GRIDMAJOR 0" } << 1 << QStringList { "Value must be between 1 and 100." };
    // From 1,1 the entry @2<90 leads two units straight up to 1,3, and @3,0 from there to 4,3; c
    // closes the triangle. By then two segments exist, so the prompt offers Close.
    QTest::newRow("drawing from typed points")
        << QStringList { "LINE 1,1 @2<90 @3,0 c", "ERASE", "", "U" } << 0
        << QStringList { "Specify next point or [Undo]: @2<90",
               "Specify next point or [Close/Undo]: c", "1 object erased." };
    // The bad point is refused and asked for again, so 2,2 still goes to the same LINE. The exit
    // code is 1 all the same.
    QTest::newRow("a point the prompt cannot read")
        << QStringList { "LINE 1,1 1;1 2,2", "" } << 1
        << QStringList { "Invalid point: \"1;1\".", "Specify next point or [Undo]: 2,2" };
    QTest::newRow("module name with a path")
        << QStringList { "LOADMODULE ../RerAvur.bundle" } << 1
        << QStringList { "Module file name: ../RerAvur.bundle" };

    QString garbage;
    // 127 is prime and does not divide 7919, so 127 steps in a row give each code from 1 to 127
    // once, in scrambled order: 1, 46, 91 and so on. Line ends and the escape character are among
    // them.
    for (int i = 0; i < 100000; ++i)
        garbage += QChar(char16_t(1 + (i * 7919) % 0x7f)); // every ASCII character but NUL
    QTest::newRow("garbage, then a line that runs") << QStringList { garbage, "GRIDMAJOR 10",
        "GRIDMAJOR" } << 1 << QStringList { "Enter new value for GRIDMAJOR <10>:" };
}

void tst_ZuhostBatch::theExitStatusSaysWhetherEveryInputWasTaken()
{
    QFETCH(QStringList, lines);
    QFETCH(int, exitCode);
    QFETCH(QStringList, shown);
    QTemporaryDir profile;

    const Run run = zuhost(profile.path(), lines);

    QVERIFY(run.finished);
    // After a crash the exit code means nothing, so this is checked before it.
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, exitCode);
    for (const QString& line : shown)
        QVERIFY2(run.out.contains(line), qPrintable(line + "\n---\n" + run.out.right(2000)));
    QVERIFY(!run.out.contains(QChar(0x1b))); // no terminal escape reaches the transcript
}

void tst_ZuhostBatch::aDamagedProfileIsReportedKeptAsideAndTheHostAnswers()
{
    QTemporaryDir profile;
    QCOMPARE(zuhost(profile.path(), { "OSMODE 1025" }).exitCode, 0);
    const QStringList stored = filesIn(profile.path());
    // Without a file nothing would be damaged, and stored.first() below would have no element to
    // return.
    QVERIFY(!stored.isEmpty());
    // A JSON object without its closing brace, as a write cut short would leave it.
    const QByteArray damage = "{ \"OSMODE\": 10";
    for (const QString& name : stored) {
        QFile file(profile.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damage);
    }

    const Run run = zuhost(profile.path(), { "OSMODE" });

    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    // Back to the default, and a transcript line before the input's that names the file.
    QVERIFY2(run.out.contains("Enter new value for OSMODE <4133>:"), qPrintable(run.out));
    // indexOf() gives -1 when the name is missing, which would pass the order check by itself,
    // hence the lower bound.
    const qsizetype report = run.out.indexOf(stored.first());
    QVERIFY2(report >= 0 && report < run.out.indexOf("Command: OSMODE"), qPrintable(run.out));
    // Every damaged file is still there, under another name.
    int keptAside = 0;
    for (const QString& name : filesIn(profile.path())) {
        QFile file(profile.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A kept file has a name that was not there before and exactly the damaged bytes; a new
        // profile under the old name does not count.
        if (!stored.contains(name) && file.readAll() == damage)
            ++keptAside;
    }
    QCOMPARE(keptAside, stored.size());
}

void tst_ZuhostBatch::theStartModuleComesFromTheModuleFolder_data()
{
    QTest::addColumn<bool>("emptyModuleDir"); // else the default: the program's own folder
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("shown");

    // A cancelled page prompt opens no dialog, so the command ends in batch mode.
    QTest::newRow("beside the program") << false << 0 << "Tab Index <0>: *Cancel*";
    QTest::newRow("--module-dir without it") << true << 1 << "Unknown command \"+DSETTINGS\".";
}

void tst_ZuhostBatch::theStartModuleComesFromTheModuleFolder()
{
    QFETCH(bool, emptyModuleDir);
    QFETCH(int, exitCode);
    QFETCH(QString, shown);
    QTemporaryDir profile;
    QTemporaryDir modules;
    const QStringList extra
        = emptyModuleDir ? QStringList { "--module-dir", modules.path() } : QStringList();

    const Run run = zuhost(profile.path(), { "+DSETTINGS" }, extra);

    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.out.contains(shown), qPrintable(run.out));
}

void tst_ZuhostBatch::aModuleThatFailsToLoadIsOnlyATranscriptLine()
{
    QTemporaryDir profile;
    QTemporaryDir modules;
    QFile broken(modules.filePath("RerAvur.bundle"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a library");
    // Closed so that the bytes are written out before the host looks for the module.
    broken.close();

    const Run run = zuhost(profile.path(), { "OSMODE" }, { "--module-dir", modules.path() });

    QVERIFY(run.finished);
    // Loading the start module is not an input line, so its failure leaves the exit code at 0.
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains("RerAvur.bundle"), qPrintable(run.out));
    QVERIFY(run.out.contains("Enter new value for OSMODE <4133>:"));
}

void tst_ZuhostBatch::helpListsTheOptions()
{
    QProcess process;
    // No batch or profile option here: --help has to print and end the program by itself.
    process.start(ZU_BIN_DIR "/zuhost", { "--help" });
    QVERIFY(process.waitForFinished(60000));
    const QString help = QString::fromUtf8(process.readAllStandardOutput());

    for (const char* option :
        { "--profile <dir>", "--reduced", "--module-dir <dir>", "--run <line>", "--batch" })
        QVERIFY2(help.contains(QLatin1String(option)), option);
    QCOMPARE(process.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_ZuhostBatch)
#include "tst_zuhostbatch.moc"
