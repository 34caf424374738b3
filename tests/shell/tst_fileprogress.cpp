#include "MainWindowTesting.h"

#include "DrawingView.h"
#include "DxfReader.h"
#include "FileProgress.h"

#include <QProgressBar>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

// Steps as a slow disk or a huge file makes them: the first few take longer than the half
// second after which a bar shows; between steps the test looks at the window or acts on it.
class SlowProgress : public FileProgress {
public:
    using Between = std::function<void(int step, qint64 done, qint64 total)>;
    SlowProgress(FileProgress* shown, Between between)
        : m_shown(shown)
        , m_between(std::move(between))
    {
    }
    void begin(Work work) override { m_shown->begin(work); }
    bool step(qint64 done, qint64 total) override
    {
        if (++m_steps <= 3)
            QThread::msleep(DelayedProgress::kDelayMs / 2);
        const bool goOn = m_shown->step(done, total);
        m_between(m_steps, done, total);
        return goOn;
    }
    void end() override { m_shown->end(); }

private:
    FileProgress* m_shown;
    Between m_between;
    int m_steps = 0;
};

// The phase of an open a step falls in: the file read, its bytes parsed, the drawing built.
int phaseOf(qint64 done)
{
    using zu::drafting::DxfReader;
    return done < DxfReader::kOpenRead ? 0 : done < DxfReader::kOpenParsed ? 1 : 2;
}

// Enough lines for eight steps of a read (some 1.1 MB) and six of a write.
QByteArray manyLines()
{
    QByteArray bytes = "  0\nSECTION\n  2\nENTITIES\n";
    for (int i = 0; i < 25000; ++i)
        bytes += "  0\nLINE\n  8\n0\n 10\n" + QByteArray::number(i) + "\n 20\n0\n 11\n"
            + QByteArray::number(i) + "\n 21\n1\n";
    return bytes + "  0\nENDSEC\n  0\nEOF\n";
}

} // namespace

class tst_FileProgress : public QObject, zutest::MainWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aSlowOpenShowsItsProgressAndTheWindowPaintsButTakesNoInput();
    void escapeCancelsAnOpenAndLeavesTheDrawingAsItWas_data();
    void escapeCancelsAnOpenAndLeavesTheDrawingAsItWas();
    void aSlowSaveShowsItsProgressAndEscapeDoesNotStopIt();
    void batchModeSaysTheProgressAtEveryTenth();

private:
    QString path(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    FileCommands& files() const { return m_interpreter->fileCommands(); }
    QProgressBar* bar() const { return m_window->findChild<QProgressBar*>("fileProgress"); }
    QString transcript() const { return m_window->commandLine()->transcript(); }

    QTemporaryDir m_dir;
};

void tst_FileProgress::initTestCase()
{
    QFile file(path("many.dxf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(manyLines()) > 0);
}

void tst_FileProgress::init()
{
    newHost();
    QVERIFY(openWindow());
    QVERIFY(bar());
}

void tst_FileProgress::cleanup()
{
    closeWindow();
}

void tst_FileProgress::aSlowOpenShowsItsProgressAndTheWindowPaintsButTakesNoInput()
{
    QVERIFY(!bar()->isVisible());
    int paints = 0;
    struct PaintCounter : QObject {
        int& count;
        explicit PaintCounter(int& c)
            : count(c)
        {
        }
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Paint;
            return false;
        }
    } counter(paints);
    m_window->drawingView()->installEventFilter(&counter);

    QStringList shown;
    QList<int> values;
    int paintedBetween = 0; // by the window's progress alone, before the test's input
    int inPhase[3] = {}; // steps told while the file is read, parsed, and the drawing built
    SlowProgress slow(files().progress(), [&](int step, qint64 done, qint64) {
        shown << (bar()->isVisible() ? bar()->text() : QString());
        values << bar()->value();
        ++inPhase[phaseOf(done)];
        if (step == 3)
            m_window->drawingView()->update(); // as an expose from the window system
        if (step == 4) {
            paintedBetween = paints;
            QTest::keyClicks(m_window->commandLine()->input(), "LINE");
            QTest::mouseClick(m_window->drawingView(), Qt::LeftButton);
        }
    });
    files().setProgress(&slow);
    m_interpreter->enter("OPEN " + path("many.dxf"));

    QVERIFY2(shown.size() >= 6, qPrintable(shown.join('|')));
    QCOMPARE(shown.first(), QString()); // not before half a second
    QVERIFY2(shown.last().startsWith("Opening: ") && shown.last().endsWith('%'),
        qPrintable(shown.last()));
    QVERIFY(paintedBetween > 0);
    QVERIFY(inPhase[0] >= 6);
    QVERIFY(inPhase[1] >= 6);
    QVERIFY(inPhase[2] >= 3);
    QVERIFY2(std::is_sorted(values.begin(), values.end()), qPrintable(shown.join('|')));
    QCOMPARE(values.last(), 100);
    QVERIFY(!bar()->isVisible());
    QCOMPARE(m_interpreter->drawingCommands().drawing().size(), std::size_t(25000));
    QCOMPARE(m_window->commandLine()->input()->text(), QString()); // the keys were not taken
    QVERIFY(!transcript().contains("LINE"));
    QVERIFY(!m_window->isWindowModified());
}

// While the file is read, while its bytes are parsed, and while the drawing is built.
void tst_FileProgress::escapeCancelsAnOpenAndLeavesTheDrawingAsItWas_data()
{
    QTest::addColumn<int>("phase");
    QTest::newRow("read") << 0;
    QTest::newRow("parse") << 1;
    QTest::newRow("build") << 2;
}

void tst_FileProgress::escapeCancelsAnOpenAndLeavesTheDrawingAsItWas()
{
    QFETCH(int, phase);
    m_interpreter->enter("LINE 0,0 3,4 ");
    m_interpreter->enter("CIRCLE 1,1 2");
    const auto& drawing = m_interpreter->drawingCommands().drawing();
    QCOMPARE(drawing.size(), std::size_t(2));
    const auto change = drawing.changeCount();
    const QString title = m_window->windowTitle();

    bool pressed = false;
    SlowProgress slow(files().progress(), [&](int step, qint64 done, qint64) {
        // Once the bar shows (after the slow first steps), in the phase of the row.
        if (pressed || step < 4 || phaseOf(done) < phase)
            return;
        pressed = true;
        // Queued, as the window system delivers it: only a running event loop sees it.
        QCoreApplication::postEvent(m_window->commandLine()->input(),
            new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    });
    files().setProgress(&slow);
    m_interpreter->enter("OPEN " + path("many.dxf"));

    QVERIFY2(transcript().contains("was cancelled: the drawing is as it was."),
        qPrintable(transcript()));
    QCOMPARE(drawing.size(), std::size_t(2));
    QCOMPARE(drawing.changeCount(), change);
    QCOMPARE(files().path(), QString());
    QCOMPARE(m_window->windowTitle(), title);
    QVERIFY(m_window->isWindowModified());
    QVERIFY(!bar()->isVisible());
    m_interpreter->enter("U"); // its undo is kept too
    QCOMPARE(drawing.size(), std::size_t(1));
}

void tst_FileProgress::aSlowSaveShowsItsProgressAndEscapeDoesNotStopIt()
{
    m_interpreter->enter("OPEN " + path("many.dxf"));
    QString shown;
    SlowProgress slow(files().progress(), [&](int step, qint64, qint64) {
        if (bar()->isVisible())
            shown = bar()->text();
        if (step == 4)
            QTest::keyClick(m_window->commandLine()->input(), Qt::Key_Escape);
    });
    files().setProgress(&slow);
    m_interpreter->enter("SAVEAS " + path("saved.dxf"));

    QVERIFY2(shown.startsWith("Saving: "), qPrintable(shown));
    QVERIFY(transcript().contains("Saved "));
    QCOMPARE(
        zu::drafting::DxfReader::read(path("saved.dxf")).content.model.size(), std::size_t(25000));
}

void tst_FileProgress::batchModeSaysTheProgressAtEveryTenth()
{
    CommandInterpreter batch(m_host->host(), CommandInterpreter::Mode::Script);
    QStringList lines;
    TranscriptProgress told([&](const QString& line) { lines << line; });
    SlowProgress slow(&told, [](int, qint64, qint64) {});
    batch.fileCommands().setProgress(&slow);
    batch.enter("OPEN " + path("many.dxf"));

    QVERIFY2(!lines.isEmpty(), "nothing said");
    QStringList expected;
    for (const QString& line : lines) {
        QVERIFY2(line.startsWith("Opening: ") && line.endsWith("0%"), qPrintable(line));
        QVERIFY2(!expected.contains(line), qPrintable(lines.join('|'))); // each tenth once
        expected << line;
    }
    QCOMPARE(batch.drawingCommands().drawing().size(), std::size_t(25000));
}

QTEST_MAIN(tst_FileProgress)
#include "tst_fileprogress.moc"
