/*
 * Feeds typed command input to the interpreter and checks what it leaves behind: the lines in the
 * drawing, the transcript, the variables written to the host and the signals sent. Each test
 * starts from a fresh script, since init() opens one and cleanup() ends it around every test
 * function and every data row. Input goes in through run(), mostly as one string holding several
 * commands, so blanks and line feeds in it act as the keys between answers. State such as the
 * interpreter, the host and the transcript comes from the ScriptFixture base.
 */
#include "ScriptTesting.h"

#include "DrawingTesting.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>
#include <variant>

namespace dr = zu::drafting;
using zutest::linesOf;

namespace {

// Compares by distance, because polar input goes through sine and cosine: 2<180 should give y = 0
// but may come out near 1e-16. The tolerance is absolute, in drawing units.
bool near(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y()) < 1e-9;
}

} // namespace

// QObject has to stay the first base, as moc requires it; the fixture follows and is inherited
// privately.
class tst_DrawingCommands : public QObject, ScriptFixture {
    Q_OBJECT

private slots:
    // Qt Test finds tests by their being private slots. A slot ending in _data fills the rows for
    // the slot of the same name and is not run as a test itself.
    void init();
    void cleanup();

    void typedPointsLandWhereTheySay_data();
    void typedPointsLandWhereTheySay();
    void lineTakesBackAndClosesAtItsPrompt();
    void badInputIsSaidAndChangesNothing_data();
    void badInputIsSaidAndChangesNothing();
    void circleTakesARadiusOrAPoint();
    void eraseTakesTheLastOrThePickedObject();
    void eraseDoesNotPickWhatAHiddenLayerHolds();
    void undoTakesBackWholeCommands();
    void aDistanceAloneFollowsTheCursor();
    void zoomShowsTheExtentsOrAll();
    void zoomAllShowsTheLimits();
    void limitsSetsTheCornersAndTheCheck_data();
    void limitsSetsTheCornersAndTheCheck();
    void aPointOutsideTheCheckedLimitsIsRefused();
    void aReplacedDrawingHasNothingToUndo_data();
    void aReplacedDrawingHasNothingToUndo();

private:
    void run(const QString& input);
};

void tst_DrawingCommands::init()
{
    // A connect() that fails at run time merely prints a warning, so this turns such a warning
    // into a failure. It is set before startScript() so that connections made during the setup
    // count too, and again for each test because the setting lasts for one test only.
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
    startScript(this);
}

void tst_DrawingCommands::cleanup()
{
    endScript();
}

// The text is passed on unchanged, with no line feed added. Input that stops in the middle of a
// command leaves the command unanswered, which the LIMITS row for a cancelled command relies on.
void tst_DrawingCommands::run(const QString& input)
{
    m_interpreter->enter(input);
}

void tst_DrawingCommands::typedPointsLandWhereTheySay_data()
{
    QTest::addColumn<QStringList>("settings"); // variable assignments run first
    QTest::addColumn<QString>("typed"); // the second point of a line from 1,2
    QTest::addColumn<QPointF>("expected");

    QTest::newRow("absolute") << QStringList() << "4,-3.5" << QPointF(4, -3.5);
    // Counted from the line's first point: 1 + 2 = 3 and 2 + 3 = 5.
    QTest::newRow("relative") << QStringList() << "@2,3" << QPointF(3, 5);
    QTest::newRow("polar relative") << QStringList() << "@2<90" << QPointF(1, 4);
    // Without the @ the distance is measured from the origin, so 1,2 plays no part.
    QTest::newRow("polar absolute") << QStringList() << "2<180" << QPointF(-2, 0);
    // One foot, three inches and a half are 12 + 3 + 0.5 = 15.5 units, a unit being an inch here.
    QTest::newRow("architectural")
        << QStringList { "LUNITS 4" } << "1'-3-1/2\",0\"" << QPointF(15.5, 0);
    // A full circle has 400 grads, so 100 of them point straight up, from 1,2 to 1,3.
    QTest::newRow("grads") << QStringList { "AUNITS 2" } << "@1<100" << QPointF(1, 3);
    // Angle 0 points north, angles turn clockwise: 90 is east.
    QTest::newRow("base 90, clockwise")
        << QStringList { "ANGBASE 90", "ANGDIR 1" } << "@2<90" << QPointF(3, 2);
    // At angle 0 the turning direction makes no difference, so this row tests the base angle by
    // itself.
    QTest::newRow("base 90, clockwise, 0 is north")
        << QStringList { "ANGBASE 90", "ANGDIR 1" } << "@2<0" << QPointF(1, 4);
    // The offset counts from the base point 5,5 and not from the line's start: 5 + 1 = 6 and 5 - 1
    // = 4.
    QTest::newRow("from a base point, an offset")
        << QStringList() << "FROM 5,5 @1,-1" << QPointF(6, 4);
    QTest::newRow("from, as typed in any case")
        << QStringList() << "_from 5,5 @0,2" << QPointF(5, 7);
    // An offset typed without @ is a plain point, so the base 5,5 drops out.
    QTest::newRow("from, the offset absolute") << QStringList() << "FROM 5,5 7,7" << QPointF(7, 7);
    QTest::newRow("midpoint between two points") << QStringList() << "M2P 0,0 4,6" << QPointF(2, 3);
    QTest::newRow("midpoint, its other name") << QStringList() << "mtp -2,0 2,2" << QPointF(0, 1);
    // The modifiers nest: the midpoint 2,2 becomes the base and @1,0 moves it to 3,2.
    QTest::newRow("from a midpoint") << QStringList() << "FROM M2P 0,0 4,4 @1,0" << QPointF(3, 2);
    // A typed point is taken as typed: the one-off snap is the click's.
    QTest::newRow("one-off snap, then a typed point")
        << QStringList() << "END 4,-3.5" << QPointF(4, -3.5);
    QTest::newRow("none, then a typed point") << QStringList() << "NON 4,-3.5" << QPointF(4, -3.5);
}

void tst_DrawingCommands::typedPointsLandWhereTheySay()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, typed);
    QFETCH(QPointF, expected);
    // The settings must go in before the line, since they decide how its typed point is read.
    for (const QString& setting : settings)
        run(setting);

    run("LINE 1,2 " + typed + "\n");

    const QList<QLineF> lines = linesOf(drawing());
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.at(0).p1(), QPointF(1, 2));
    // Just the second point needs the tolerance; the first one is typed outright. On failure the
    // point actually reached is printed.
    QVERIFY2(near(lines.at(0).p2(), expected),
        qPrintable(QString("%1,%2").arg(lines.at(0).p2().x()).arg(lines.at(0).p2().y())));
    QVERIFY(!m_interpreter->hadErrors());
}

void tst_DrawingCommands::lineTakesBackAndClosesAtItsPrompt()
{
    // U removes the segment to 9,9 and puts the pen back at 4,3, so c closes from there to 0,0.
    // Closing also ends the command, as the prompt below shows.
    run("LINE 0,0 4,0 4,3 9,9 U c");

    QCOMPARE(linesOf(drawing()),
        QList<QLineF>({ QLineF(0, 0, 4, 0), QLineF(4, 0, 4, 3), QLineF(4, 3, 0, 0) }));
    QCOMPARE(m_interpreter->prompt(), CommandInterpreter::commandPrompt());

    // Undo back past the first segment is refused and the command goes on.
    run("LINE 1,1 U 2,2\n");
    // Three segments remain from the first LINE, and the refused U must keep the start 1,1 for the
    // fourth.
    QCOMPARE(linesOf(drawing()).size(), 4);
    QCOMPARE(linesOf(drawing()).constLast(), QLineF(1, 1, 2, 2));
    QVERIFY(m_transcript.contains("All segments are already undone."));
}

void tst_DrawingCommands::badInputIsSaidAndChangesNothing_data()
{
    QTest::addColumn<QString>("input");
    // Searched for as a part of the transcript, so a row may give just the telling piece of a
    // message.
    QTest::addColumn<QString>("said");

    QTest::newRow("unreadable point") << "LINE 0,0 x,1\n"
                                      << "Invalid point: \"x,1\"";
    QTest::newRow("a third coordinate") << "LINE 0,0 1,2,3\n"
                                        << "Invalid point";
    QTest::newRow("no angle") << "LINE 0,0 @2<\n"
                              << "Invalid point";
    QTest::newRow("zero-length segment") << "LINE 0,0 0,0\n"
                                         << "no segment drawn";
    QTest::newRow("zero radius") << "CIRCLE 1,1 0\n"
                                 << "The radius must be greater than zero.";
    // A point given for the radius counts by its distance from the centre, which is zero here.
    QTest::newRow("radius to the centre") << "CIRCLE 1,1 1,1\n"
                                          << "greater than zero";
    QTest::newRow("negative radius") << "CIRCLE 1,1 -2\n"
                                     << "greater than zero";
    QTest::newRow("undo with nothing to undo") << "U"
                                               << "Nothing to undo.";
    QTest::newRow("erase in an empty drawing") << "ERASE"
                                               << "Nothing to erase.";
    // Batch input has no cursor to give the direction.
    QTest::newRow("distance without a direction") << "LINE 0,0 5\n"
                                                  << "needs a direction";
    QTest::newRow("zoom option") << "ZOOM W\n"
                                 << "Invalid option \"W\"";
}

void tst_DrawingCommands::badInputIsSaidAndChangesNothing()
{
    QFETCH(QString, input);
    QFETCH(QString, said);
    // The change counter covers any kind of object, where a list of lines would miss a circle.
    // Reading it first gives the value that must still hold afterwards.
    const std::uint64_t changes = drawing().changeCount();

    run(input);

    QVERIFY2(m_transcript.join('\n').contains(said), qPrintable(m_transcript.join('\n')));
    QCOMPARE(drawing().changeCount(), changes);
    QVERIFY(m_interpreter->hadErrors());
    QVERIFY(m_host->writes().isEmpty());
}

void tst_DrawingCommands::circleTakesARadiusOrAPoint()
{
    // The second radius is given by a point: @3,4 from the centre 1,1 lies sqrt(9 + 16) = 5 away.
    run("CIRCLE 1,1 2.5 CIRCLE 1,1 @3,4");

    QList<double> radii;
    // std::get throws if an entity is not a circle, so the loop checks the kind of each object as
    // well.
    for (const auto& [id, entity] : drawing().entities())
        radii << std::get<dr::Circle>(entity.shape).radius;
    QCOMPARE(radii, QList<double>({ 2.5, 5.0 }));
}

void tst_DrawingCommands::eraseTakesTheLastOrThePickedObject()
{
    // An empty line ends each LINE.
    run("LINE 0,0 4,0\n\nLINE 0,1 4,1\n\nLINE 0,2 4,2\n");

    // The point lies 0.05 above the line at y = 1, and 0.95 below the one at y = 2.
    run("ERASE 2,1.05"); // within the pick radius of the middle line
    run("ERASE\n"); // Enter: the last one
    QCOMPARE(linesOf(drawing()), QList<QLineF>({ QLineF(0, 0, 4, 0) }));

    // 2,0.5 is half a unit from the one line left and misses it. The miss does not end ERASE, so L
    // is still taken as its next answer and removes the last object.
    run("ERASE 2,0.5 L");
    QVERIFY(m_transcript.contains("No object at that point."));
    QVERIFY(drawing().isEmpty());
}

void tst_DrawingCommands::eraseDoesNotPickWhatAHiddenLayerHolds()
{
    namespace dr = zu::drafting;
    // The table lists just the two hidden layers; layer "0", used by the third line, is not in it.
    dr::DrawingTables tables;
    tables.layers.resize(2);
    tables.layers[0].name = "off";
    tables.layers[0].on = false;
    tables.layers[1].name = "frozen";
    tables.layers[1].frozen = true;
    m_interpreter->drawingCommands().replaceDrawing(
        dr::Drawing::fromEntities(
            { dr::Entity { 0, dr::Line { { 0, 0 }, { 4, 0 } }, "off", {} },
                dr::Entity { 0, dr::Line { { 0, 1 }, { 4, 1 } }, "frozen", {} },
                dr::Entity { 0, dr::Line { { 0, 2 }, { 4, 2 } }, "0", {} } },
            tables),
        DrawingCommands::Framing::Kept);
    // Each point lies exactly on a line, so the first two can miss only because of their layers.
    // The third shows that picking still works after two misses.
    run("ERASE 2,0 2,1 2,2");
    QCOMPARE(m_transcript.count("No object at that point."), 2);
    QCOMPARE(linesOf(drawing()), QList<QLineF>({ QLineF(0, 0, 4, 0), QLineF(0, 1, 4, 1) }));
}

void tst_DrawingCommands::undoTakesBackWholeCommands()
{
    // Two segments and a circle are drawn, then Enter at ERASE takes the last object, the circle,
    // which leaves two.
    run("LINE 0,0 1,0 1,1\n\nCIRCLE 0,0 1\nERASE\n");
    QCOMPARE(drawing().size(), std::size_t(2));

    run("U");
    QCOMPARE(drawing().size(), std::size_t(3)); // the circle is back
    // One U undoes one command however many objects it made: the first takes the circle away
    // again, the second both segments.
    run("U U");
    QVERIFY(drawing().isEmpty()); // the circle, then both segments of the line
    QVERIFY(!m_interpreter->hadErrors());
}

void tst_DrawingCommands::aDistanceAloneFollowsTheCursor()
{
    DrawingCommands& commands = m_interpreter->drawingCommands();
    // The cursor supplies the direction only; its distance of 4 from 1,1 is ignored and the typed
    // 2.5 gives 1,3.5. Without this call the input would be refused for lack of a direction.
    commands.setCursorPoint(QPointF(1, 5)); // straight up from the first point

    run("LINE 1,1 2.5\n");

    QCOMPARE(linesOf(drawing()), QList<QLineF>({ QLineF(1, 1, 1, 3.5) }));
}

void tst_DrawingCommands::zoomShowsTheExtentsOrAll()
{
    QSignalSpy zoomed(&m_interpreter->drawingCommands(), &DrawingCommands::zoomRequested);
    run("LINE 20,20 30,25\n");

    run("ZOOM E ZOOM A ZOOM\n");

    QCOMPARE(zoomed.count(), 3);
    QCOMPARE(zoomed.at(0).at(0).toRectF(), QRectF(20, 20, 10, 5));
    // All joins the limits, by default 0,0 to 12,9, with the extents 20,20 to 30,25.
    QCOMPARE(zoomed.at(1).at(0).toRectF(), QRectF(0, 0, 30, 25));
    QCOMPARE(zoomed.at(2).at(0).toRectF(), QRectF(20, 20, 10, 5)); // Extents, the default
}

void tst_DrawingCommands::zoomAllShowsTheLimits()
{
    QSignalSpy zoomed(&m_interpreter->drawingCommands(), &DrawingCommands::zoomRequested);
    m_host->plant("LIMMIN", QPointF(-10, -5));
    m_host->plant("LIMMAX", QPointF(40, 20));

    // The first zoom meets an empty drawing and shows the limits alone, 50 by 25. The line then
    // reaches y = 25, above the upper limit of 20, so the height grows to 25 + 5 = 30 while the
    // width stays.
    run("ZOOM A LINE 20,20 30,25\n\nZOOM A\n");

    QCOMPARE(zoomed.count(), 2);
    QCOMPARE(zoomed.at(0).at(0).toRectF(), QRectF(-10, -5, 50, 25));
    QCOMPARE(zoomed.at(1).at(0).toRectF(), QRectF(-10, -5, 50, 30));
}

void tst_DrawingCommands::limitsSetsTheCornersAndTheCheck_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QPointF>("lower");
    QTest::addColumn<QPointF>("upper");
    QTest::addColumn<int>("check");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("said"); // the last line, when it matters

    // The limits a fresh host starts with, expected wherever a row leaves a corner alone.
    const QPointF min(0, 0);
    const QPointF max(12, 9);
    QTest::newRow("both corners") << "LIMITS 1,2 20.5,10\n"
                                  << QPointF(1, 2) << QPointF(20.5, 10) << 0
                                  << QStringList { "LIMMIN", "LIMMAX" } << QString();
    // The first line feed starts the command and the second keeps the lower corner, so LIMMIN is
    // not written at all.
    QTest::newRow("Enter keeps a corner")
        << "LIMITS\n\n30,30\n"
        << min << QPointF(30, 30) << 0 << QStringList { "LIMMAX" } << QString();
    QTest::newRow("Enter twice writes nothing") << "LIMITS\n\n\n"
                                                << min << max << 0 << QStringList() << QString();
    QTest::newRow("on") << "LIMITS ON\n"
                        << min << max << 1 << QStringList { "LIMCHECK" } << QString();
    // Two writes are expected: the assignment LIMCHECK 1 makes the first and the command the
    // second.
    QTest::newRow("off, any case")
        << "LIMCHECK 1 LIMITS off\n"
        << min << max << 0 << QStringList { "LIMCHECK", "LIMCHECK" } << QString();
    QTest::newRow("corners the wrong way round")
        << "LIMITS 5,5 1,1\n"
        << min << max << 0 << QStringList()
        << "Invalid limits: the upper right corner must lie above and to the right of the lower "
           "left one.";
    QTest::newRow("a bad corner is asked again")
        << "LIMITS x 1,1 5,5\n"
        << QPointF(1, 1) << QPointF(5, 5) << 0 << QStringList { "LIMMIN", "LIMMAX" } << QString();
    // The input ends at the second prompt. Nothing is written, not even the good first corner, so
    // the corners are stored only once both are known.
    QTest::newRow("cancelled before the second")
        << "LIMITS 1,1" << min << max << 0 << QStringList() << QString();
}

void tst_DrawingCommands::limitsSetsTheCornersAndTheCheck()
{
    QFETCH(QString, input);
    QFETCH(QPointF, lower);
    QFETCH(QPointF, upper);
    QFETCH(int, check);
    QFETCH(QStringList, written);
    QFETCH(QString, said);

    run(input);

    QCOMPARE(m_host->pointValue("LIMMIN"), lower);
    QCOMPARE(m_host->pointValue("LIMMAX"), upper);
    QCOMPARE(int(m_host->shortValue("LIMCHECK")), check);
    // The names are compared in order and with repeats, so a needless or doubled write fails the
    // row.
    QCOMPARE(m_host->writtenNames(), written);
    if (!said.isEmpty())
        QCOMPARE(m_transcript.constLast(), said);
    QCOMPARE(m_interpreter->prompt(), CommandInterpreter::commandPrompt());
}

void tst_DrawingCommands::aPointOutsideTheCheckedLimitsIsRefused()
{
    // The default limits reach from 0,0 to 12,9, so -1,2 and 12.5,5 fall outside. A refused point
    // leaves the command at the same prompt, and the next good one joins the last point accepted.
    run("LIMITS ON LINE 0,0 -1,2 2,2 12.5,5 12,9\n\n");

    // The limits' corners are inside.
    QCOMPARE(linesOf(drawing()), QList<QLineF>({ QLineF(0, 0, 2, 2), QLineF(2, 2, 12, 9) }));
    QCOMPARE(m_transcript.count("**Outside limits"), 2);

    run("LIMITS OFF LINE -1,2 12.5,5\n\n");
    QCOMPARE(linesOf(drawing()).size(), 3);
}

void tst_DrawingCommands::aReplacedDrawingHasNothingToUndo_data()
{
    QTest::addColumn<DrawingCommands::Framing>("framing");
    // How many zoom requests the replacement is to send.
    QTest::addColumn<int>("zooms");
    QTest::newRow("kept") << DrawingCommands::Framing::Kept << 0;
    QTest::newRow("extents") << DrawingCommands::Framing::Extents << 1;
}

void tst_DrawingCommands::aReplacedDrawingHasNothingToUndo()
{
    QFETCH(DrawingCommands::Framing, framing);
    QFETCH(int, zooms);
    DrawingCommands& commands = m_interpreter->drawingCommands();
    // Gives the undo something to take back, so that the later refusal can come only from the
    // replacement.
    run("LINE 0,0 5,5\n");
    std::vector<zu::drafting::Entity> read(1);
    read[0].shape = zu::drafting::Line { { 20, 20 }, { 30, 25 } };
    // The spies are made after the LINE, so its own signals are not counted.
    QSignalSpy changed(&commands, &DrawingCommands::drawingChanged);
    QSignalSpy zoomed(&commands, &DrawingCommands::zoomRequested);

    commands.replaceDrawing(zu::drafting::Drawing::fromEntities(std::move(read)), framing);

    QCOMPARE(changed.count(), 1);
    QCOMPARE(zoomed.count(), zooms);
    if (zooms)
        QCOMPARE(zoomed.at(0).at(0).toRectF(), QRectF(20, 20, 10, 5));
    // Emptied so that the filter below sees what U says and nothing from before.
    m_transcript.clear();
    run("U");
    QCOMPARE(m_transcript.filter("undo").join('\n'), QString("Nothing to undo."));
    QCOMPARE(zutest::linesOf(drawing()), QList<QLineF>({ QLineF(20, 20, 30, 25) }));
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included after it.
QTEST_MAIN(tst_DrawingCommands)
#include "tst_drawingcommands.moc"
