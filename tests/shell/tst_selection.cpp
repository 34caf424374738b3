// Choosing objects in the drawing with the mouse, grips, and the undo keys, on the real
// window with real mouse and key events.

#include "CommandInterpreter.h"
#include "CommandLine.h"
#include "DrawingView.h"
#include "MainWindow.h"
#include "SelectionPainter.h"

#include "DrawingTesting.h"
#include "MainWindowTesting.h"

#include <TestHost.h>

#include <QImage>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

namespace dr = zu::drafting;
using Ids = std::vector<dr::EntityId>;
using zutest::linesOf;
using zutest::Steps;

// QObject has to be the first base for moc. The fixture, inherited privately, supplies the host,
// window and interpreter and the type() helper that enters text at the command line. The tests add
// objects straight to the drawing, send events to the view, and then read the selection, the
// drawing or the transcript.
class tst_Selection : public QObject, zutest::MainWindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aClickChoosesAndShiftClickTakesOut();
    void aDragToTheRightTakesWhatLiesInsideToTheLeftWhatItTouches_data();
    void aDragToTheRightTakesWhatLiesInsideToTheLeftWhatItTouches();
    void theChosenAreDrawnDashedWithTheirGrips();
    void aGripPutDownOnAnEndpointSnapStretchesTheLine();
    void escapePutsAGripBackThenDropsTheSelection();
    void aGripPutDownWhereNoObjectCanBeChangesNothing();
    void aPointTypedPutsTheGripDown_data();
    void aPointTypedPutsTheGripDown();
    void aDragAtSelectObjectsAnswersAsTypedCornersWould();
    void shiftAtSelectObjectsTakesOut();
    void aDragWherePromptTakesNoWindowPicksNothing();
    void aCommandActsOnWhatWasChosenBeforeIt();
    void theUndoKeysRunUAndRedoAtTheCommandPromptOnly();
    void shiftAtTrimsPickExtendsInstead();
    void whatAnEditCarriesFollowsTheCursor_data();
    void whatAnEditCarriesFollowsTheCursor();

private:
    // These accessors ask the fixture anew on each call, so they are valid only between
    // openWindow() in init() and closeWindow() in cleanup().
    DrawingView* view() const { return m_window->drawingView(); }
    QPoint pixelOf(const QPointF& point) const;
    dr::Drawing& drawing() const { return m_interpreter->drawingCommands().drawing(); }
    const Ids& selection() const { return m_interpreter->drawingCommands().selection(); }
    void drag(const QPointF& from, const QPointF& to, Qt::KeyboardModifiers modifiers = {});
    // The view as it is painted at this moment, for checks on single pixels.
    QImage shown() const;
};

void tst_Selection::init()
{
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
    newHost();
    // Planted before the window opens, so that no grid shows among the pixels the tests sample.
    m_host->plant("GRIDMODE", 0);
    QVERIFY(openWindow());
}

void tst_Selection::cleanup()
{
    closeWindow();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

QPoint tst_Selection::pixelOf(const QPointF& point) const
{
    // Takes drawing units to view pixels with the view's own transform. The result is rounded to a
    // whole pixel, so a click can miss the exact drawing point by a fraction of a unit.
    return view()->transform().toScreen(point, ViewTransform::pixelArea(view()->rect())).toPoint();
}

// Press, move in steps as a hand does, release.
void tst_Selection::drag(const QPointF& from, const QPointF& to, Qt::KeyboardModifiers modifiers)
{
    // The modifiers go with both press and release. The first move stops halfway: from 1,1 to 6,4
    // it passes 3.5,2.5.
    QTest::mousePress(view(), Qt::LeftButton, modifiers, pixelOf(from));
    QTest::mouseMove(view(), pixelOf((from + to) / 2.0));
    QTest::mouseMove(view(), pixelOf(to));
    QTest::mouseRelease(view(), Qt::LeftButton, modifiers, pixelOf(to));
}

QImage tst_Selection::shown() const
{
    // A fixed format without alpha lets colours from two pictures be compared directly.
    return view()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void tst_Selection::aClickChoosesAndShiftClickTakesOut()
{
    const dr::EntityId a = drawing().add(dr::Line { QPointF(1, 1), QPointF(5, 1) });
    const dr::EntityId b = drawing().add(dr::Line { QPointF(1, 3), QPointF(5, 3) });

    // Hovering over the middle of the line is harmless here, since a move picks up no grip. At 3,2
    // the cursor is a unit from both lines and nothing is highlighted.
    QTest::mouseMove(view(), pixelOf(QPointF(3, 1)));
    QCOMPARE(view()->hovered(), std::optional(a)); // highlighted before the click
    QTest::mouseMove(view(), pixelOf(QPointF(3, 2)));
    QCOMPARE(view()->hovered(), std::nullopt);

    // Away from the grips, which a click on a chosen object would pick up.
    QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(QPointF(2, 1)));
    QCOMPARE(selection(), Ids({ a }));
    QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(QPointF(2, 3)));
    QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(QPointF(4, 3))); // once is enough
    // The second click on b adds no duplicate, and the ids stand in the order they were chosen.
    QCOMPARE(selection(), Ids({ a, b }));
    QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, pixelOf(QPointF(2, 1)));
    QCOMPARE(selection(), Ids({ b }));
    // A click on empty space keeps the selection; Escape is what drops it.
    QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(QPointF(3, 2))); // nothing there
    QCOMPARE(selection(), Ids({ b }));
    QTest::keyClick(view(), Qt::Key_Escape);
    QCOMPARE(selection(), Ids());
}

void tst_Selection::aDragToTheRightTakesWhatLiesInsideToTheLeftWhatItTouches_data()
{
    QTest::addColumn<bool>("leftward");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("chosen"); // bits: 1 the line inside, 2 the line across the edge
    QTest::addColumn<QColor>("edge"); // the hue of the window while it is drawn
    // Dragging rightward takes the enclosed line alone (bit 1), leftward takes the crossed one as
    // well (1 + 2 = 3). With Shift both were chosen beforehand, and the crossing leaves 0.
    QTest::newRow("window") << false << false << 1 << QColor(Qt::blue);
    QTest::newRow("crossing") << true << false << 3 << QColor(Qt::green);
    QTest::newRow("Shift takes out what a crossing touches")
        << true << true << 0 << QColor(Qt::green);
}

void tst_Selection::aDragToTheRightTakesWhatLiesInsideToTheLeftWhatItTouches()
{
    QFETCH(bool, leftward);
    QFETCH(bool, shift);
    QFETCH(int, chosen);
    QFETCH(QColor, edge);
    const dr::EntityId inside = drawing().add(dr::Line { QPointF(2, 2), QPointF(4, 2) });
    // Runs from x = 3 to x = 8 and so leaves the rectangle through its right edge at x = 6.
    const dr::EntityId across = drawing().add(dr::Line { QPointF(3, 3), QPointF(8, 3) });
    drawing().add(dr::Line { QPointF(2, 7), QPointF(4, 7) }); // outside
    if (shift)
        m_interpreter->drawingCommands().setSelection({ inside, across });
    const QPointF left(1, 1);
    const QPointF right(6, 4);
    const QPointF from = leftward ? right : left;
    const QPointF to = leftward ? left : right;
    const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;

    // Done step by step instead of with drag(), because the window has to be looked at while the
    // button is still down.
    QTest::mousePress(view(), Qt::LeftButton, modifiers, pixelOf(from));
    QTest::mouseMove(view(), pixelOf(to));
    // Inside the rectangle, away from every line: the window's own colour over the background.
    const QColor tint = shown().pixelColor(pixelOf(QPointF(1.5, 3.5)));
    // 9,8 is outside the rectangle and off all three lines, so it shows the bare background in the
    // same state of the view.
    const QColor background = shown().pixelColor(pixelOf(QPointF(9, 8)));
    // The fill is compared by its dominant channel with a margin of 20, not by an exact colour.
    QVERIFY2(edge == QColor(Qt::blue) ? tint.blue() > background.blue() + 20
                                      : tint.green() > background.green() + 20,
        qPrintable(tint.name()));
    QTest::mouseRelease(view(), Qt::LeftButton, modifiers, pixelOf(to));

    // Built in the order inside, across, because comparing the vectors compares the order too.
    Ids expected;
    if (chosen & 1)
        expected.push_back(inside);
    if (chosen & 2)
        expected.push_back(across);
    QCOMPARE(selection(), expected);
    // The window is gone with the release.
    QCOMPARE(shown().pixelColor(pixelOf(QPointF(1.5, 3.5))), background);
}

void tst_Selection::theChosenAreDrawnDashedWithTheirGrips()
{
    const dr::EntityId id = drawing().add(dr::Line { QPointF(1, 1), QPointF(7, 1) });
    view()->refresh(); // drawn behind the commands' back
    // Moves the cursor well off the line, so the reference picture shows it neither hovered nor
    // under the crosshair.
    QTest::mouseMove(view(), pixelOf(QPointF(4, 5)));
    const QImage before = shown();
    QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(QPointF(2, 1)));
    QCOMPARE(selection(), Ids({ id }));
    QTest::mouseMove(view(), pixelOf(QPointF(5, 6))); // the crosshair off the line
    const QImage after = shown();

    // Each grip is a filled square of the grip colour, on both sides of its point.
    for (const QPointF& grip : { QPointF(1, 1), QPointF(4, 1), QPointF(7, 1) }) {
        // Probing two opposite corners shows that the square is filled and centred on its point,
        // which one pixel could not tell.
        for (const QPoint& off : { QPoint(-2, -2), QPoint(2, 2) })
            QCOMPARE(after.pixelColor(pixelOf(grip) + off), SelectionPainter::gripColor());
    }
    // Between the grips the line is dashed: highlight and gaps, where it was solid.
    const QColor gap = before.pixelColor(pixelOf(QPointF(8, 8)));
    int dashes = 0;
    int gaps = 0;
    // The line is horizontal, so one row of pixels covers it. The scan runs from 1.5 to 3.5, clear
    // of the grips at 1 and 4.
    const int y = pixelOf(QPointF(0, 1)).y();
    for (int x = pixelOf(QPointF(1.5, 1)).x(); x < pixelOf(QPointF(3.5, 1)).x(); ++x) {
        // Each pixel was drawn before the choice, so a gap found afterwards comes from the dashes.
        QVERIFY(before.pixelColor(x, y) != gap);
        // The comparisons add 0 or 1, so these are counts of pixels, not of dashes.
        dashes += after.pixelColor(x, y) == SelectionPainter::highlightColor();
        gaps += after.pixelColor(x, y) == gap;
    }
    QVERIFY(dashes > 0 && gaps > 0);
}

void tst_Selection::aGripPutDownOnAnEndpointSnapStretchesTheLine()
{
    // Leaves the endpoint snap as the one that can answer, which the check on the snap's mode
    // confirms.
    m_host->plant("OSMODE", 1);
    m_host->plant("AUTOSNAP", 7); // markers, no tracking
    view()->refresh();
    const dr::EntityId id = drawing().add(dr::Line { QPointF(1, 1), QPointF(4, 1) });
    drawing().add(dr::Line { QPointF(6, 3), QPointF(8, 5) });
    QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(QPointF(2, 1)));
    QCOMPARE(selection(), Ids({ id }));

    // One pixel off the grip in each direction: a click close to it must pick it up as well.
    QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(QPointF(4, 1)) + QPoint(1, 1));
    QVERIFY(view()->hotGrip());
    // Deliberately beside the endpoint. The line can end at exactly 6,3 only if the snapped point
    // is used instead of the cursor's.
    const QPoint near = pixelOf(QPointF(6, 3)) + QPoint(2, -1);
    QTest::mouseMove(view(), near);
    QVERIFY(view()->snapResult() && view()->snapResult()->mode == dr::SnapMode::Endpoint);
    QTest::mouseClick(view(), Qt::LeftButton, {}, near);

    QVERIFY(!view()->hotGrip());
    // The stretched line now comes last in the drawing, behind the one that was not touched. After
    // the undo below it is first again.
    QCOMPARE(linesOf(drawing()), QList<QLineF>({ QLineF(6, 3, 8, 5), QLineF(1, 1, 6, 3) }));
    QCOMPARE(selection().size(), std::size_t(1)); // still chosen, with its new grips
    // Looked up through the selection rather than by the old id, so the check holds whether or not
    // the edit kept that id.
    QCOMPARE(std::get<dr::Line>(drawing().find(selection().front())->shape).end, QPointF(6, 3));

    // One step: Ctrl+Z in the drawing gives the line back as it was.
    QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(linesOf(drawing()), QList<QLineF>({ QLineF(1, 1, 4, 1), QLineF(6, 3, 8, 5) }));
}

void tst_Selection::escapePutsAGripBackThenDropsTheSelection()
{
    const dr::EntityId id = drawing().add(dr::Circle { QPointF(4, 4), 1 });
    // Compared at the end: equal counts show that no change was made, not even one that was
    // reverted afterwards.
    const std::uint64_t changes = drawing().changeCount();
    // 5,4 is a quadrant of the circle, but an object not yet chosen has no grips, so this click
    // chooses.
    QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(QPointF(5, 4)));
    QCOMPARE(selection(), Ids({ id }));
    QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(QPointF(4, 4))); // the centre
    QVERIFY(view()->hotGrip());
    QTest::mouseMove(view(), pixelOf(QPointF(6, 6)));

    QTest::keyClick(view(), Qt::Key_Escape);
    QVERIFY(!view()->hotGrip());
    QCOMPARE(selection(), Ids({ id }));
    QCOMPARE(std::get<dr::Circle>(drawing().find(id)->shape).center, QPointF(4, 4));
    QCOMPARE(drawing().changeCount(), changes);

    // The first Escape went to the view and put the grip back; this one goes to the command line
    // and must reach the selection from there.
    QTest::keyClick(m_window->commandLine()->input(), Qt::Key_Escape);
    QCOMPARE(selection(), Ids());
}

void tst_Selection::aGripPutDownWhereNoObjectCanBeChangesNothing()
{
    m_host->plant("OSMODE", 0);
    view()->refresh();
    const dr::EntityId id = drawing().add(dr::Circle { QPointF(4, 4), 1 });
    const std::uint64_t changes = drawing().changeCount();
    // About 0.99 from the centre, so the click hits the circle of radius 1 between two quadrants,
    // away from its grips.
    QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(QPointF(3.3, 4.7)) + QPoint(0, 1));
    QCOMPARE(selection(), Ids({ id }));
    QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(QPointF(5, 4))); // a quadrant
    QVERIFY(view()->hotGrip());
    // On the centre: a radius of nothing.
    QTest::mouseMove(view(), pixelOf(QPointF(4.5, 4)));
    // Dropping the quadrant on the centre asks for radius 0. The grip is let go, and the circle
    // and the selection stay as they were.
    QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(QPointF(4, 4)));

    QVERIFY(!view()->hotGrip());
    QCOMPARE(drawing().changeCount(), changes);
    QCOMPARE(std::get<dr::Circle>(drawing().find(id)->shape).radius, 1.0);
    QCOMPARE(selection(), Ids({ id }));
}

void tst_Selection::aPointTypedPutsTheGripDown_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QPointF>("end");
    // The grip is the line's end at 4,1, so @0,2 gives 4,3.
    QTest::newRow("relative to the grip") << "@0,2" << QPointF(4, 3);
    QTest::newRow("absolute") << "6,5" << QPointF(6, 5);
    // The cursor stands straight above the grip, so 3 units along that direction lead from 4,1 to
    // 4,4.
    QTest::newRow("a distance along the cursor's direction") << "3" << QPointF(4, 4);
    QTest::newRow("no point: the grip goes back") << "FOO" << QPointF(4, 1);
}

void tst_Selection::aPointTypedPutsTheGripDown()
{
    QFETCH(QString, typed);
    QFETCH(QPointF, end);
    // Snaps, tracking and polar are switched off, so the direction used for a bare distance is
    // exactly that of the mouse.
    m_host->plant("OSMODE", 0);
    m_host->plant("AUTOSNAP", 0);
    m_host->plant("POLARMODE", 0);
    view()->refresh();
    const dr::EntityId id = drawing().add(dr::Line { QPointF(1, 1), QPointF(4, 1) });
    QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(QPointF(2, 1)));
    QCOMPARE(selection(), Ids({ id }));
    QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(QPointF(4, 1)));
    QVERIFY(view()->hotGrip());
    // North of the grip; a move to where the last row left the mouse would not be sent.
    QTest::mouseMove(view(), pixelOf(QPointF(4, 2.5)));
    QTest::mouseMove(view(), pixelOf(QPointF(4, 3)));
    type(typed);

    // Typed text is handled through the event loop, so the test waits for the grip to be released
    // and the interpreter to be idle before it reads the drawing.
    QTRY_VERIFY(!view()->hotGrip());
    QTRY_VERIFY(!m_interpreter->isBusy());
    // The start stays at 1,1 in each row. For text that is no point the expected end is the old
    // one, so the line is unchanged.
    QCOMPARE(linesOf(drawing()), QList<QLineF>({ QLineF(QPointF(1, 1), end) }));
}

void tst_Selection::aDragAtSelectObjectsAnswersAsTypedCornersWould()
{
    drawing().add(dr::Line { QPointF(2, 2), QPointF(4, 2) });
    drawing().add(dr::Line { QPointF(3, 3), QPointF(8, 3) });
    // Each step pairs a prompt with the answer to give when it appears. They are queued before the
    // command is typed, since its prompts come up while it runs.
    Steps steps(*m_interpreter);
    steps.add("Select objects:", [&] { drag(QPointF(1, 1), QPointF(6, 4)); });
    // An empty answer ends the selection and lets MOVE go on to its base point.
    steps.add("Select objects:", [&] { type(""); });
    steps.add("Specify base point", [&] { type("0,0"); });
    steps.add("Specify second point", [&] { type("@0,-1"); });
    type("MOVE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    // The rightward drag encloses only the first line, which moves down by 1 from y = 2 to y = 1
    // and is listed last.
    QCOMPARE(linesOf(drawing()), QList<QLineF>({ QLineF(3, 3, 8, 3), QLineF(2, 1, 4, 1) }));
    // The drag must leave the same lines in the transcript as typing W and the two corners would.
    const QString transcript = m_window->commandLine()->transcript();
    QVERIFY2(transcript.contains("Select objects: W\nSpecify first corner: 1,1\n"
                                 "Specify opposite corner: 6,4"),
        qPrintable(transcript));
}

void tst_Selection::shiftAtSelectObjectsTakesOut()
{
    drawing().add(dr::Line { QPointF(1, 1), QPointF(3, 1) });
    drawing().add(dr::Line { QPointF(1, 3), QPointF(3, 3) });
    drawing().add(dr::Line { QPointF(6, 1), QPointF(8, 1) });
    Steps steps(*m_interpreter);
    // Takes all three lines, so the two Shift steps have something to take out: the click the line
    // at y = 3, the drag the one at x = 6 to 8.
    steps.add("Select objects:", [&] { drag(QPointF(0, 0), QPointF(9, 4)); });
    steps.add("Select objects:", [&] {
        QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, pixelOf(QPointF(2, 3)));
    });
    steps.add("Select objects:", [&] { drag(QPointF(5, 0), QPointF(9, 2), Qt::ShiftModifier); });
    steps.add("Select objects:", [&] { type(""); });
    steps.add("Specify base point", [&] { type("0,0"); });
    // Only the first line is left to move, from y = 1 to y = -9; the long way makes a wrongly
    // moved line easy to tell.
    steps.add("Specify second point", [&] { type("@0,-10"); });
    type("MOVE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    QCOMPARE(linesOf(drawing()),
        QList<QLineF>({ QLineF(1, 3, 3, 3), QLineF(6, 1, 8, 1), QLineF(1, -9, 3, -9) }));
    QVERIFY2(m_window->commandLine()->transcript().contains("1 removed"),
        qPrintable(m_window->commandLine()->transcript()));
}

void tst_Selection::aDragWherePromptTakesNoWindowPicksNothing()
{
    // Objects at both corners of the drag: taken as points, the corners would pick them.
    drawing().add(dr::Line { QPointF(1, 1), QPointF(1, 3) });
    drawing().add(dr::Line { QPointF(6, 4), QPointF(9, 4) });
    Steps steps(*m_interpreter);
    steps.add("Select object or [Last]", [&] { drag(QPointF(1, 1), QPointF(6, 4)); });
    // Ends ERASE without a pick, so both lines must still be there.
    steps.add("Select object or [Last]", [&] { QTest::keyClick(view(), Qt::Key_Escape); });
    type("ERASE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    QCOMPARE(drawing().size(), std::size_t(2));
    // The corner of the drag must not have been entered as a typed point either.
    QVERIFY(!m_window->commandLine()->transcript().contains("1,1"));
}

void tst_Selection::aCommandActsOnWhatWasChosenBeforeIt()
{
    drawing().add(dr::Line { QPointF(2, 2), QPointF(4, 2) });
    drawing().add(dr::Line { QPointF(2, 5), QPointF(4, 5) });
    // This line is not chosen yet, so a click on its middle chooses it instead of picking up a
    // grip.
    QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(QPointF(3, 5)));
    Steps steps(*m_interpreter);
    // There is no step for "Select objects:", because MOVE must take the existing selection and
    // start with the base point.
    steps.add("Specify base point", [&] { type("0,0"); });
    steps.add("Specify second point", [&] { type("@1,0"); });
    type("MOVE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    QCOMPARE(linesOf(drawing()), QList<QLineF>({ QLineF(2, 2, 4, 2), QLineF(3, 5, 5, 5) }));
    QVERIFY(!m_window->commandLine()->transcript().contains("Select objects:"));
}

void tst_Selection::theUndoKeysRunUAndRedoAtTheCommandPromptOnly()
{
    QLineEdit* input = m_window->commandLine()->input();
    type("LINE 1,1 2,2");
    // The empty entry ends LINE, which would otherwise ask for further points.
    type("");
    QTRY_COMPARE(drawing().size(), std::size_t(1));
    // The undo keys depend on whether a command is running, so the interpreter must be idle before
    // they are tried.
    QTRY_VERIFY(!m_interpreter->isBusy());

    // With something typed, the keys take back typing, not the drawing.
    QTest::keyClicks(input, "CIR");
    QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(drawing().size(), std::size_t(1));
    // Removes whatever the undo left of the typed text, so the next command starts from an empty
    // line.
    input->clear();

    // While a command asks, the keys are not a command of their own.
    Steps steps(*m_interpreter);
    steps.add("Specify first point:", [&] {
        QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
        // Posted for a later turn of the event loop, so Ctrl+Z has been dealt with before Escape
        // ends the command.
        QTimer::singleShot(0, [&] { QTest::keyClick(input, Qt::Key_Escape); });
    });
    type("LINE");
    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    // Still one line: Ctrl+Z did not undo it while LINE was asking, and the cancelled LINE added
    // none.
    QCOMPARE(drawing().size(), std::size_t(1));

    // Now the line is empty and no command runs, so the same key enters U, which shows up in the
    // transcript like a typed command.
    QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(drawing().size(), std::size_t(0));
    QVERIFY(m_window->commandLine()->transcript().contains("Command: U"));
    QTest::keyClick(view(), Qt::Key_Y, Qt::ControlModifier); // in the drawing, too
    QTRY_COMPARE(drawing().size(), std::size_t(1));
    QVERIFY(m_window->commandLine()->transcript().contains("Command: REDO"));
    QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(drawing().size(), std::size_t(0));
    // Ctrl+Shift+Z is a second key for redo, beside Ctrl+Y.
    QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(drawing().size(), std::size_t(1));
}

QTEST_MAIN(tst_Selection)
#include "tst_selection.moc"

void tst_Selection::whatAnEditCarriesFollowsTheCursor_data()
{
    QTest::addColumn<QString>("command"); // with its base point
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<QPointF>("carried"); // a point of the line as it would land
    QTest::addColumn<QPointF>("empty"); // beside it, where nothing is drawn
    // The line runs from 4,4 to 8,4; no probe lies on the crosshair's lines.
    QTest::newRow("move") << "MOVE 4,3" << QPointF(5, 6) << QPointF(8, 7) << QPointF(8, 8);
    // The same numbers as for move: the step from 4,3 to 5,6 is 1,3, so the line would run from
    // 5,7 to 9,7. That passes 8,7 and leaves 8,8 empty.
    QTest::newRow("copy") << "COPY 4,3" << QPointF(5, 6) << QPointF(8, 7) << QPointF(8, 8);
    // From 4,4 the cursor at 2,6 lies at 135 degrees. The probe is 2 units along that direction,
    // which is the square root of 2 each way.
    QTest::newRow("rotate toward the cursor")
        << "ROTATE 4,4" << QPointF(2, 6) << QPointF(4 - std::sqrt(2.0), 4 + std::sqrt(2.0))
        << QPointF(6, 6);
    // The cursor is the square root of 5, about 2.24, from the base, so the 4-unit line would
    // reach x = 12.94. The probe at 11 lies beyond its present end at 8.
    QTest::newRow("scale by the cursor's distance")
        << "SCALE 4,4" << QPointF(6, 5) << QPointF(11, 4) << QPointF(11, 4.5);
}

void tst_Selection::whatAnEditCarriesFollowsTheCursor()
{
    QFETCH(QString, command);
    QFETCH(QPointF, cursor);
    QFETCH(QPointF, carried);
    QFETCH(QPointF, empty);
    m_host->plant("DYNMODE", 0); // no tooltips over the picture
    m_host->plant("OSMODE", 0);
    m_host->plant("AUTOSNAP", 0);
    const dr::EntityId id = drawing().add(dr::Line { QPointF(4, 4), QPointF(8, 4) });
    view()->refresh();
    // Off the grips at 4, 6 and 8.
    QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(QPointF(7, 4)));
    QCOMPARE(selection(), Ids({ id }));
    // A default QColor is invalid, which tells the wait below that the timer has not run yet.
    QColor atCarried;
    QColor atEmpty;
    QList<QLineF> meanwhile;
    // Runs inside the second prompt's nested event loop.
    QTimer::singleShot(50, m_window.get(), [&] {
        // Comes from a slightly different place first, so the second move is a real change of
        // position and is delivered.
        QTest::mouseMove(view(), pixelOf(cursor + QPointF(0.3, 0.3)));
        QTest::mouseMove(view(), pixelOf(cursor));
        const QImage image = shown();
        atEmpty = image.pixelColor(pixelOf(empty));
        // A slanted line may pass a pixel beside the probe's.
        atCarried = atEmpty;
        // Searches the 3 by 3 pixels around the probe for any colour that differs from the empty
        // spot.
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const QColor c = image.pixelColor(pixelOf(carried) + QPoint(dx, dy));
                if (c != atEmpty)
                    atCarried = c;
            }
        }
        // Taken while the command is still asking, to show that the carried line is drawn but not
        // yet stored.
        meanwhile = linesOf(drawing());
        // Ends the edit at its prompt, so the drawing can be compared with its original state.
        QTest::keyClick(m_window->commandLine()->input(), Qt::Key_Escape);
    });
    type(command);
    QTRY_VERIFY(atCarried.isValid());
    QVERIFY(atCarried != atEmpty);
    QCOMPARE(meanwhile, QList<QLineF>({ QLineF(4, 4, 8, 4) })); // a picture only, until the edit
    QCOMPARE(linesOf(drawing()), QList<QLineF>({ QLineF(4, 4, 8, 4) })); // Escape: unchanged
}

void tst_Selection::shiftAtTrimsPickExtendsInstead()
{
    drawing().add(dr::Line { QPointF(1, 1), QPointF(5, 1) });
    drawing().add(dr::Line { QPointF(8, 0), QPointF(8, 3) });
    drawing().add(dr::Line { QPointF(1, 2), QPointF(7, 2) });
    drawing().add(dr::Line { QPointF(3, 1.5), QPointF(3, 4) });
    view()->refresh();
    Steps steps(*m_interpreter);
    // An empty answer makes the objects of the drawing themselves the edges, so nothing has to be
    // picked here.
    steps.add("Select cutting edges", [&] { type(""); });
    steps.add("Select object to trim", [&] {
        // 4,1 is nearer the right end, so that end grows from x = 5 to the vertical line at x = 8.
        // The line at y = 2 is not in its way.
        QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, pixelOf(QPointF(4, 1)));
    });
    steps.add("Select object to trim", [&] {
        // Picked above the edge at y = 2, so the part from there up to y = 4 is removed.
        QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(QPointF(3, 3.5)));
    });
    steps.add("Select object to trim", [&] { type(""); });
    type("TRIM");
    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    // Shift: the line extended to the boundary; without it, trimmed at its edge.
    QVERIFY(linesOf(drawing()).contains(QLineF(1, 1, 8, 1)));
    // Searched for rather than compared as a whole list, so the order of the edited lines does not
    // matter.
    QVERIFY(linesOf(drawing()).contains(QLineF(3, 1.5, 3, 2)));
}
