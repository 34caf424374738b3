/*
 * Runs the zuhost program as a separate process and judges it from outside: exit code, transcript
 * on standard output, and files left in the profile folder. Most tests go through the helper
 * zuhost(), which turns script lines into --run options, waits for the end and returns a Run.
 * Profiles are temporary folders, so tests share no stored state; a test that needs memory between
 * runs passes the same folder twice. The help and version tests and the kill test start the
 * process themselves.
 */
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The result of one process. The defaults describe a failure, so a Run that was not filled in
// cannot pass for a good one. status and exitCode mean something only when finished is true.
struct Run {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QString out;
};

// Each line gets its own --run, in order. An empty line still becomes an argument, since it counts
// as input, such as Enter at a prompt.
QStringList batchArguments(const QString& profileDir, const QStringList& lines)
{
    QStringList arguments { "--batch", "--profile", profileDir };
    for (const QString& line : lines)
        arguments << "--run" << line;
    return arguments;
}

// zuhost in batch mode on the given profile, one --run per line; on the test's Qt
// platform and in the test's language unless others are named.
Run zuhost(const QString& profileDir, const QStringList& lines, const QStringList& extra = {},
    const QString& platform = {}, const QString& language = {})
{
    QProcess process;
    // The child's error output goes straight to the test's own, so out holds only the transcript.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An empty name leaves the inherited variable as it is, rather than setting it to nothing.
    if (!platform.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platform);
    if (!language.isEmpty())
        environment.insert("LANGUAGE", language);
    process.setProcessEnvironment(environment);
    // extra comes after the --run options, so callers can add options such as --module-dir but not
    // put them before the script.
    process.start(ZU_BIN_DIR "/zuhost", batchArguments(profileDir, lines) + extra);
    Run run;
    // False when two minutes pass or when the program could not be started. In the first case the
    // QProcess destructor kills the child on return, so no process is left behind.
    run.finished = process.waitForFinished(120000);
    run.status = process.exitStatus();
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    return run;
}

// Sorted by name, so the result can be compared with a fixed list. Subfolders are left out and,
// without QDir::Hidden, so are hidden files.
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
    void versionIsTheProjects();
    void helpNamesTheArgumentsInGerman();
    void aModalDialogWithoutADisplayIsCancelled_data();
    void aModalDialogWithoutADisplayIsCancelled();
    void aKilledRunKeepsAWholeRecentProfile();
    void keywordsAreTakenInThePromptsLanguageAndInEnglish_data();
    void keywordsAreTakenInThePromptsLanguageAndInEnglish();
};

// The two runs are separate processes, so the value can pass from one to the other only through
// the profile folder.
void tst_ZuhostBatch::aValueSetInOneRunIsThereInTheNext()
{
    QTemporaryDir profile;

    const Run first = zuhost(profile.path(), { "OSMODE 1025" });
    const Run second = zuhost(profile.path(), { "OSMODE" });

    QVERIFY(first.finished && second.finished);
    QCOMPARE(first.exitCode, 0);
    // A variable named without a value prompts and shows the current one in angle brackets. The
    // script ends there, and that still gives exit code 0.
    QVERIFY2(second.out.contains("Enter new value for OSMODE <1025>:"), qPrintable(second.out));
    QCOMPARE(second.exitCode, 0);
}

// Each row gives the script, the exit code and pieces the transcript must contain. One input that
// is not taken makes the code 1, even when later lines succeed; a prompt cancelled by the end of
// the script does not.
void tst_ZuhostBatch::theExitStatusSaysWhetherEveryInputWasTaken_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("shown");

    // The second prompt shows <10> where the first showed <5>, which proves that the first line
    // took effect within the run.
    QTest::newRow("all taken") << QStringList { "GRIDMAJOR 10", "GRIDMAJOR" } << 0
                               << QStringList { "Command: GRIDMAJOR",
                                      "Enter new value for GRIDMAJOR <5>: 10",
                                      "Enter new value for GRIDMAJOR <10>: *Cancel*" };
    QTest::newRow("unknown command, next line runs")
        << QStringList { "FOO", "GRIDMAJOR 10", "GRIDMAJOR" } << 1
        << QStringList { "Unknown command \"FOO\".", "Enter new value for GRIDMAJOR <10>:" };
    QTest::newRow("refused value")
        << QStringList { "GRIDMAJOR 0" } << 1 << QStringList { "Value must be between 1 and 100." };
    // Named by the page's title, the section's first, not by the topic asked for.
    QTest::newRow("help stays a line naming the page")
        << QStringList { "HELP osmode", "? DraftingSettingsDialog_PolarTrackingTab", "HELP NOSUCH" }
        << 0
        << QStringList { "Command: HELP\nHelp: OSMODE (System variables)",
               "Command: ?\nHelp: Polar Tracking", "(there is no page for \"NOSUCH\")" };
    // The typed points are 1,1, then 2 units at 90 degrees to 1,3, then 3 to the right to 4,3, and
    // c closes the figure. Close is offered only once there is enough to close, so the two prompts
    // differ.
    QTest::newRow("drawing from typed points")
        << QStringList { "LINE 1,1 @2<90 @3,0 c", "ERASE", "", "U" } << 0
        << QStringList { "Specify next point or [Undo]: @2<90",
               "Specify next point or [Close/Undo]: c", "1 object erased." };
    // After the bad point the same prompt must come again and take 2,2. The exit code still
    // remembers the refusal.
    QTest::newRow("a point the prompt cannot read")
        << QStringList { "LINE 1,1 1;1 2,2", "" } << 1
        << QStringList { "Invalid point: \"1;1\".", "Specify next point or [Undo]: 2,2" };
    QTest::newRow("module name with a path")
        << QStringList { "LOADMODULE ../RerAvur.bundle" } << 1
        << QStringList { "Module file name: ../RerAvur.bundle" };

    QString garbage;
    // 7919 is no multiple of the prime 127, so any 127 steps in a row give each value from 1 to
    // 127 once: i = 0 gives 1, i = 1 gives 46. NUL is left out because it would end a process
    // argument. The largest product, about 792 million, fits in an int.
    for (int i = 0; i < 100000; ++i)
        garbage += QChar(char16_t(1 + (i * 7919) % 0x7f)); // every ASCII character but NUL
    QTest::newRow("garbage, then a line that runs") << QStringList { garbage, "GRIDMAJOR 10",
        "GRIDMAJOR" } << 1 << QStringList { "Enter new value for GRIDMAJOR <10>:" };
}

void tst_ZuhostBatch::keywordsAreTakenInThePromptsLanguageAndInEnglish_data()
{
    QTest::addColumn<QString>("close");
    QTest::newRow("German") << "S";
    QTest::newRow("English, as scripts type it") << "C";
}

// The same figure is closed once with the German letter and once with the English one. Both must
// be taken at a prompt shown in German.
void tst_ZuhostBatch::keywordsAreTakenInThePromptsLanguageAndInEnglish()
{
    QFETCH(QString, close);
    QTemporaryDir profile;

    // The two empty braces keep the default extra options and platform, so only the language is
    // changed.
    const Run run = zuhost(profile.path(), { "LINE 0,0 4,0 4,3 " + close, "ZOOM G" }, {}, {}, "de");

    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains("[Schließen/Zurück]: " + close), qPrintable(run.out));
    QVERIFY2(!run.out.contains("Ungültig"), qPrintable(run.out));
}

void tst_ZuhostBatch::theExitStatusSaysWhetherEveryInputWasTaken()
{
    QFETCH(QStringList, lines);
    QFETCH(int, exitCode);
    QFETCH(QStringList, shown);
    QTemporaryDir profile;

    const Run run = zuhost(profile.path(), lines);

    QVERIFY(run.finished);
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, exitCode);
    // On failure only the last 2000 characters are printed, as the garbage row can make the
    // transcript very long.
    for (const QString& line : shown)
        QVERIFY2(run.out.contains(line), qPrintable(line + "\n---\n" + run.out.right(2000)));
    // The garbage row contains the escape character, 27, so this check has something to catch.
    QVERIFY(!run.out.contains(QChar(0x1b))); // no terminal escape reaches the transcript
}

// A first run creates the profile files, each is then overwritten with broken JSON, and a second
// run must still answer. Three things are required: default values, a report before the first
// command, and every damaged file kept under a new name.
void tst_ZuhostBatch::aDamagedProfileIsReportedKeptAsideAndTheHostAnswers()
{
    QTemporaryDir profile;
    QCOMPARE(zuhost(profile.path(), { "OSMODE 1025" }).exitCode, 0);
    const QStringList stored = filesIn(profile.path());
    QVERIFY(!stored.isEmpty());
    // The object is never closed, so a JSON parser has to reject it, though the variable's name
    // and part of its value can be read.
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
    const qsizetype report = run.out.indexOf(stored.first());
    // Both positions are tested: a missing report gives -1 and fails the first half, and a missing
    // command line gives -1 and fails the second.
    QVERIFY2(report >= 0 && report < run.out.indexOf("Command: OSMODE"), qPrintable(run.out));
    // Every damaged file is still there, under another name.
    int keptAside = 0;
    for (const QString& name : filesIn(profile.path())) {
        QFile file(profile.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Files under their old names are not counted, whatever they hold. The content must equal
        // the damage byte for byte, so a file that was repaired or cut short does not count
        // either.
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

// +DSETTINGS exists only when the start module was loaded, so the answer to that command shows
// which folder was searched. An empty folder given with --module-dir must not fall back to the
// program's own.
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

// A file with the module's name but no library inside is found and refused. The transcript must
// name it, yet the exit code stays 0, because the code speaks of the inputs and the one input was
// taken.
void tst_ZuhostBatch::aModuleThatFailsToLoadIsOnlyATranscriptLine()
{
    QTemporaryDir profile;
    QTemporaryDir modules;
    QFile broken(modules.filePath("RerAvur.bundle"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a library");
    // Closed before the start, so that the buffered text is on disk when the other process reads
    // it.
    broken.close();

    const Run run = zuhost(profile.path(), { "OSMODE" }, { "--module-dir", modules.path() });

    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains("RerAvur.bundle"), qPrintable(run.out));
    QVERIFY(run.out.contains("Enter new value for OSMODE <4133>:"));
}

// Started directly, because zuhost() would add --batch and --profile to the arguments.
void tst_ZuhostBatch::helpListsTheOptions()
{
    QProcess process;
    process.start(ZU_BIN_DIR "/zuhost", { "--help" });
    QVERIFY(process.waitForFinished(60000));
    const QString help = QString::fromUtf8(process.readAllStandardOutput());

    for (const char* option :
        { "--profile <dir>", "--reduced", "--module-dir <dir>", "--run <line>", "--batch" })
        QVERIFY2(help.contains(QLatin1String(option)), option);
    QCOMPARE(process.exitCode(), 0);
}

// The version is the project's, as Help > About reads it from the application.
void tst_ZuhostBatch::versionIsTheProjects()
{
    QProcess process;
    process.start(ZU_BIN_DIR "/zuhost", { "--version" });
    QVERIFY(process.waitForFinished(60000));
    // The whole output is compared, line end included, so nothing else may be printed with the
    // version.
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), "zuhost " ZU_VERSION "\n");
    QCOMPARE(process.exitCode(), 0);
}

// Option names stay as they are typed; what stands for a value is said in German.
void tst_ZuhostBatch::helpNamesTheArgumentsInGerman()
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LANGUAGE", "de");
    process.setProcessEnvironment(environment);
    process.start(ZU_BIN_DIR "/zuhost", { "--help" });
    QVERIFY(process.waitForFinished(60000));
    const QString help = QString::fromUtf8(process.readAllStandardOutput());

    // The drawing argument is looked for twice: in the usage line, in brackets, and at the start
    // of its own row in the list of arguments.
    for (const char* shown : { "--profile <Ordner>", "--module-dir <Ordner>", "--run <Zeile>",
             "[Zeichnung.dxf]", "\n  Zeichnung " })
        QVERIFY2(help.contains(QString::fromUtf8(shown)), qPrintable(help));
    // Finding the German words is not enough, since an English placeholder could remain elsewhere
    // in the text. The word boundaries keep the pattern from matching inside longer words.
    QVERIFY2(!help.contains(QRegularExpression("<dir>|<line>|\\bdrawing\\b")), qPrintable(help));
}

void tst_ZuhostBatch::aModalDialogWithoutADisplayIsCancelled_data()
{
    QTest::addColumn<QString>("platform");
    QTest::newRow("offscreen") << "offscreen";
    QTest::newRow("minimal") << "minimal";
}

// Under either platform nobody could answer a modal dialog, and a host that waited for an answer
// would run into the helper's two-minute limit. It must cancel the dialog, say so and go on with
// the script.
void tst_ZuhostBatch::aModalDialogWithoutADisplayIsCancelled()
{
    QFETCH(QString, platform);
    QTemporaryDir profile;

    const Run run = zuhost(profile.path(), { "DSETTINGS", "GRIDMAJOR 10", "DIASTAT" }, {}, platform);

    QVERIFY(run.finished);
    QCOMPARE(run.status, QProcess::NormalExit);
    // This is the process's exit code. The 0 looked for below is the value of DIASTAT in the
    // transcript, a different thing.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.out.contains("No display to show the dialog \"Drafting Settings\" on: it was "
                              "cancelled."),
        qPrintable(run.out));
    // Cancelled as Cancel would: exit status 0, and the script goes on.
    QVERIFY2(run.out.contains("DIASTAT <0> (read only)"), qPrintable(run.out));
    // A new run on the same profile shows that the line after the cancelled dialog was carried out
    // and stored.
    QVERIFY(zuhost(profile.path(), { "GRIDMAJOR" }).out.contains("GRIDMAJOR <10>"));
}

// A long script, killed while it runs: what the profile holds is whole, and no older
// than the host's sync interval (half a second) allows.
void tst_ZuhostBatch::aKilledRunKeepsAWholeRecentProfile()
{
    QTemporaryDir profile;
    // Each change followed by a dialog that is cancelled at once: a few milliseconds a
    // pair, so that the script is still running when it is killed.
    QStringList lines;
    for (int i = 1; i <= 3000; ++i)
        lines << QStringLiteral("POLARDIST %1").arg(i) << "DSETTINGS";
    QProcess process;
    // The script goes in as one --run holding 6000 lines joined by newlines, about 74 KB, instead
    // of 6000 separate options.
    process.start(ZU_BIN_DIR "/zuhost", batchArguments(profile.path(), { lines.join('\n') }));
    QVERIFY(process.waitForStarted());
    const QString variables = profile.filePath("variables.json");
    // Once the script has run a while, the file must follow it within the interval.
    QVERIFY(process.waitForReadyRead(60000));
    QTest::qWait(300);
    // Reads the stored value, or gives -1 when the file is missing, cannot be opened or is not
    // whole JSON. It also runs while the host is writing, so a half-written file would show up as
    // -1.
    const auto stored = [&variables] {
        QFile file(variables);
        QJsonParseError error {};
        const QJsonDocument document
            = QJsonDocument::fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : "", &error);
        return error.error == QJsonParseError::NoError ? document.object().value("POLARDIST").toDouble()
                                                       : -1.0;
    };
    const double early = stored();
    // More than two sync intervals, so the file must have been written again and hold a higher
    // number.
    QTest::qWait(1200);
    const double later = stored();
    // Checked before the kill: had the script ended by itself, the file would show an ordinary
    // save at exit and prove nothing about a kill.
    QVERIFY2(process.state() == QProcess::Running, "the script ended before the kill");
    // kill() ends the process without letting it save, so what is read afterwards had been written
    // while the script ran.
    process.kill();
    QVERIFY(process.waitForFinished(10000));

    QVERIFY2(early > 0 && later > early, qPrintable(QString("%1 then %2").arg(early).arg(later)));
    const double last = stored();
    // The script only counts upwards, so a smaller number, or -1, would mean that the kill lost or
    // broke stored data.
    QVERIFY(last >= later);
    // The next start finds a whole profile, nothing set aside, no temporary file left.
    const Run next = zuhost(profile.path(), { "POLARDIST" });
    QCOMPARE(next.exitCode, 0);
    QVERIFY2(!next.out.contains("could not be read"), qPrintable(next.out));
    // The exact list rules out both a damaged file set aside under another name and a temporary
    // file from an interrupted write.
    QCOMPARE(filesIn(profile.path()), QStringList({ "registry.json", "variables.json" }));
}

QTEST_GUILESS_MAIN(tst_ZuhostBatch)
#include "tst_zuhostbatch.moc"
