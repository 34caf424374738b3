/*
 * Runs zuhost in batch mode on drawing files and checks the transcript, the exit code and whether
 * out.dxf was written. Each row works in a new temporary folder holding one.dxf, a small drawing,
 * and empty.dxf, a file of no bytes; its arguments follow the fixed batch and profile options.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// DXF as pairs of lines, a group code and its value: one LINE on layer 0 from 1,2 to 3,4.
const QByteArray kOneLine = "  0\nSECTION\n  2\nENTITIES\n"
                            "  0\nLINE\n  8\n0\n 10\n1\n 20\n2\n 11\n3\n 21\n4\n"
                            "  0\nENDSEC\n  0\nEOF\n";

} // namespace

// zuhost as a process, in batch mode, on drawing files.
class tst_ZuhostFiles : public QObject {
    Q_OBJECT

private slots:
    void theExitStatusSaysWhetherTheFilesWereHandled_data();
    void theExitStatusSaysWhetherTheFilesWereHandled();
};

void tst_ZuhostFiles::theExitStatusSaysWhetherTheFilesWereHandled_data()
{
    QTest::addColumn<QStringList>("arguments"); // after --batch --profile
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("saved"); // out.dxf written

    QTest::newRow("opened at start, saved under another name")
        << QStringList { "one.dxf", "--run", "SAVEAS out.dxf" } << 0 << "Opened " << true;
    // The failed open sets the exit code, but the run goes on and SAVEAS still writes a file.
    QTest::newRow("a start drawing that cannot be read")
        << QStringList { "empty.dxf", "--run", "SAVEAS out.dxf" } << 1 << "empty.dxf: it is empty."
        << true;
    // The empty line ends LINE, so that QUIT is read as a command and not as a point.
    QTest::newRow("quit with unsaved changes")
        << QStringList { "--run", "LINE 0,0 1,1", "--run", "", "--run", "QUIT" } << 1
        << "Untitled has unsaved changes, which QUIT does not discard in batch mode" << false;
    // SAVEAS after QUIT is not run, which the missing out.dxf shows.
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
    QFile one(dir.filePath("one.dxf"));
    // A short write would otherwise look like a fault of the host.
    QVERIFY(one.open(QIODevice::WriteOnly) && one.write(kOneLine) == kOneLine.size());
    one.close();
    QFile empty(dir.filePath("empty.dxf"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();

    QProcess zuhost;
    // The rows use bare file names, which are resolved against this folder.
    zuhost.setWorkingDirectory(dir.path());
    zuhost.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    zuhost.start(ZU_BIN_DIR "/zuhost",
        QStringList { "--batch", "--profile", dir.filePath("profile") } + arguments);
    QVERIFY(zuhost.waitForFinished(120000));
    const QString out = QString::fromUtf8(zuhost.readAllStandardOutput());

    QCOMPARE(zuhost.exitStatus(), QProcess::NormalExit);
    QVERIFY2(out.contains(shown), qPrintable(out));
    QCOMPARE(zuhost.exitCode(), exitCode);
    QCOMPARE(QFile::exists(dir.filePath("out.dxf")), saved);
}

QTEST_GUILESS_MAIN(tst_ZuhostFiles)
#include "tst_zuhostfiles.moc"
