/*
 * Runs the zuhost program as a child process in batch mode and judges it from outside, by its
 * standard output, its exit code and the files it leaves. Each test fetches the columns that its
 * _data function fills. Each row gets a new temporary folder for its drawings and profile, so no
 * row sees another's files. One test checks which command sequences end in exit code 0 or 1; the
 * other makes a save fail and looks for the cause in the output.
 */
#include "FileTesting.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

using zutest::readFile;
using zutest::writeFile;

// One LINE on layer 0 from (1, 2) to (3, 4): group codes 10 and 20 hold the start, 11 and 21 the
// end.
const QByteArray kOneLine = "  0\nSECTION\n  2\nENTITIES\n"
                            "  0\nLINE\n  8\n0\n 10\n1\n 20\n2\n 11\n3\n 21\n4\n"
                            "  0\nENDSEC\n  0\nEOF\n";
// A drawing with an object the host neither shows nor keeps: SAVE asks before it drops it.
const QByteArray kWithMline = "  0\nSECTION\n  2\nENTITIES\n"
                              "  0\nMLINE\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n"
                              "  0\nENDSEC\n  0\nEOF\n";

} // namespace

// zuhost as a process, in batch mode, on drawing files.
class tst_ZuhostFiles : public QObject {
    Q_OBJECT

private slots:
    void theExitStatusSaysWhetherTheFilesWereHandled_data();
    void theExitStatusSaysWhetherTheFilesWereHandled();
    void aFailedSaveNamesItsCause_data();
    void aFailedSaveNamesItsCause();
};

void tst_ZuhostFiles::theExitStatusSaysWhetherTheFilesWereHandled_data()
{
    QTest::addColumn<QStringList>("arguments"); // after --batch --profile
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("saved"); // out.dxf written

    QTest::newRow("opened at start, saved under another name")
        << QStringList { "one.dxf", "--run", "SAVEAS out.dxf" } << 0 << "Opened " << true;
    // The bad start drawing does not stop the run: SAVEAS still writes out.dxf, yet the exit code
    // stays 1.
    QTest::newRow("a start drawing that cannot be read")
        << QStringList { "empty.dxf", "--run", "SAVEAS out.dxf" } << 1 << "empty.dxf: it is empty."
        << true;
    QTest::newRow("quit with unsaved changes")
        << QStringList { "--run", "LINE 0,0 1,1", "--run", "", "--run", "QUIT" } << 1
        << "Untitled has unsaved changes, which QUIT does not discard in batch mode" << false;
    // empty.dxf already exists, so SAVEAS asks before it replaces it, and no --run entry answers.
    QTest::newRow("replacing a file left unanswered")
        << QStringList { "one.dxf", "--run", "SAVEAS empty.dxf" } << 1
        << "The question was not answered: nothing was saved." << false;
    QTest::newRow("dropping objects left unanswered")
        << QStringList { "mline.dxf", "--run", "SAVE" } << 1
        << "The question was not answered: nothing was saved." << false;
    // SAVEAS comes after QUIT and must not run, so out.dxf stays absent although the exit code is
    // 0.
    QTest::newRow("quit ends the input")
        << QStringList { "one.dxf", "--run", "QUIT", "--run", "SAVEAS out.dxf" } << 0
        << "Command: QUIT" << false;
}

void tst_ZuhostFiles::theExitStatusSaysWhetherTheFilesWereHandled()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, shown);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    writeFile(dir.filePath("one.dxf"), kOneLine);
    writeFile(dir.filePath("empty.dxf"), {});
    writeFile(dir.filePath("mline.dxf"), kWithMline);

    QProcess zuhost;
    zuhost.setWorkingDirectory(dir.path());
    // Standard error goes straight to the test's own log, so out holds standard output alone.
    zuhost.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    zuhost.start(ZU_BIN_DIR "/zuhost",
        QStringList { "--batch", "--profile", dir.filePath("profile") } + arguments);
    QVERIFY(zuhost.waitForFinished(120000));
    const QString out = QString::fromUtf8(zuhost.readAllStandardOutput());

    QCOMPARE(zuhost.exitStatus(), QProcess::NormalExit);
    QVERIFY2(out.contains(shown), qPrintable(out));
    QCOMPARE(zuhost.exitCode(), exitCode);
    QCOMPARE(QFile::exists(dir.filePath("out.dxf")), saved);
    // No row may alter its input: the unanswered SAVE and SAVEAS must leave mline.dxf and
    // empty.dxf as they were written.
    QCOMPARE(readFile(dir.filePath("one.dxf")), kOneLine);
    QCOMPARE(readFile(dir.filePath("empty.dxf")), QByteArray());
    QCOMPARE(readFile(dir.filePath("mline.dxf")), kWithMline);
}

// The host saves into a disk with no room (a small file system of its own, where the
// system lets a test mount one) and into a folder it may not write in (as another user
// when the test runs as the superuser, whom no folder stops).
void tst_ZuhostFiles::aFailedSaveNamesItsCause_data()
{
    QTest::addColumn<QString>("target"); // in the test's folder
    QTest::addColumn<QString>("cause");
    QTest::newRow("full disk") << "full/out.dxf"
                               << "the disk is full";
    QTest::newRow("folder without write permission")
        << "locked/out.dxf"
        << "there is no permission to write in its folder";
}

void tst_ZuhostFiles::aFailedSaveNamesItsCause()
{
    QFETCH(QString, target);
    QFETCH(QString, cause);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("full") && QDir(dir.path()).mkpath("locked"));
    // QTemporaryDir makes a folder that only its owner can enter; the unprivileged user below must
    // also reach many.dxf and create the profile here.
    QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
    // No write bit for owner or others, so the save fails for the user who runs the test as well
    // as for the one the host is switched to.
    QFile::setPermissions(dir.filePath("locked"),
        QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
            | QFileDevice::ExeOther);
    // 2000 lines of about 41 bytes make some 83 kB, far more than the 16 kB file system of the
    // full disk row holds.
    QByteArray many = "  0\nSECTION\n  2\nENTITIES\n";
    for (int i = 0; i < 2000; ++i)
        many += "  0\nLINE\n  8\n0\n 10\n" + QByteArray::number(i) + "\n 20\n2\n 11\n3\n 21\n4\n";
    writeFile(dir.filePath("many.dxf"), many + "  0\nENDSEC\n  0\nEOF\n");

    const QStringList zuhost { ZU_BIN_DIR "/zuhost", "--batch", "--profile",
        dir.filePath("profile"), dir.filePath("many.dxf"), "--run",
        "SAVEAS " + dir.filePath(target) };
    QStringList command;
    if (target.startsWith("full")) {
        // Tries the namespaces on a command that does nothing: where they are forbidden, or
        // unshare is absent, the row is skipped and not failed.
        if (QProcess::execute("unshare", { "-r", "-m", "true" }) != 0)
            QSKIP("no file system of its own can be mounted here");
        // $1 is the folder to mount on; shift drops it, and exec replaces the shell with the host,
        // so the exit code read below is the host's own. The mount lives in the child's mount
        // namespace and ends with it.
        const QString script = "mount -t tmpfs -o size=16k none \"$1\" && shift && exec \"$@\"";
        command
            = QStringList { "unshare", "-r", "-m", "sh", "-c", script, "sh", dir.filePath("full") }
            + zuhost;
    } else if (::geteuid() == 0) {
        // Root writes anywhere: the host runs as nobody, who must reach the build's folder.
        const QStringList nobody { "--reuid=65534", "--regid=65534", "--clear-groups" };
        if (QProcess::execute("setpriv", nobody + QStringList { ZU_BIN_DIR "/zuhost", "--version" })
            != 0)
            QSKIP("the unprivileged user cannot run the host from this build folder");
        command = QStringList { "setpriv" } + nobody + zuhost;
    } else {
        command = zuhost;
    }

    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(command.first(), command.mid(1));
    QVERIFY(process.waitForFinished(120000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());

    // The whole target path and the cause must appear, so a save that fails for another reason
    // does not pass.
    QVERIFY2(out.contains("Cannot save " + dir.filePath(target) + ": " + cause), qPrintable(out));
    QCOMPARE(process.exitCode(), 1);
    QVERIFY(!QFile::exists(dir.filePath(target)));
}

QTEST_GUILESS_MAIN(tst_ZuhostFiles)
#include "tst_zuhostfiles.moc"
