/*
 * Drives the main window with synthetic mouse and key events and checks what snapping, tracking,
 * ortho, the grid and the typed-input fields make of them. A typical test plants system variables,
 * refreshes the view so that it works with them, queues one answer per expected prompt in a Steps
 * object and only then types the command. The answers run from the event loop, so assertions on
 * the result wait until the queue is done and the interpreter is idle. They then look at the
 * finished geometry, the transcript, the variables or the pixels of a grabbed image. State that
 * lasts only while a prompt is open has to be captured inside a step.
 */
#include "CommandInterpreter.h"
#include "CommandLine.h"
#include "DrawingView.h"
#include "MainWindow.h"
#include "StatusAids.h"
#include "TypedPoint.h"
#include "UnitText.h"

#include "DrawingTesting.h"
#include "MainWindowTesting.h"

#include <TestHost.h>

#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

#include <deque>
#include <functional>
#include <memory>
#include <variant>

namespace dr = zu::drafting;
using zutest::linesOf;
using zutest::Steps;

// QObject has to stay the first base, as moc requires. The window, host, interpreter and type()
// come from the privately inherited fixture. Qt Test runs the private slots in the order declared
// and takes the rows for a test from the slot of the same name ending in _data; the helpers sit in
// a plain private section so that they are not run as tests.
class tst_DrawingAids : public QObject, zutest::MainWindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theStatusBarShowsTheCursorInTheDrawingsUnits();
    void aClickNearAnEndpointLandsExactlyOnIt();
    void aClickNearFortyFiveDegreesLandsOnTheRay();
    void keysTypedInTheDrawingGoToTheCommandLine();
    void dimensionInputTakesLengthAndAngle();
    void tabAtTheCommandLineMovesIntoTheDimensionFields_data();
    void tabAtTheCommandLineMovesIntoTheDimensionFields();
    void theMarkerIsTheModesFigureAndTheTooltipNamesIt();
    void restingOnASnapPointAcquiresIt();
    void extensionAcquiresWithoutTracking();
    void aRightClickEndsTheCommand();
    void eraseTakesTheObjectUnderTheCursorNotASnapPoint();
    void theDrawingShowsEachChange();
    void functionKeysSwitchTheAids_data();
    void functionKeysSwitchTheAids();
    void settingsInTheMenuOpensTheAidsPage();
    void theToolsMenuOpensDraftingSettings();
    void aOneOffSnapHoldsForTheNextPointOnly_data();
    void aOneOffSnapHoldsForTheNextPointOnly();
    void shiftAndARightClickOfferTheOneOffSnaps();
    void fromTakesAClickedBaseAndAnOffset();
    void orthoConstrainsTheClickAndShiftInvertsIt_data();
    void orthoConstrainsTheClickAndShiftInvertsIt();
    void fFiveCyclesTheIsometricPlanesAndTheCrosshairFollows();
    void zoomedOutTheGridNeverFillsTheView();
    void theGridCoversTheLimitsThatLimitsSets();
    void zoomedInTheGridSubdividesWhenAllowed_data();
    void zoomedInTheGridSubdividesWhenAllowed();
    void everyNthGridLineIsMajor_data();
    void everyNthGridLineIsMajor();
    void apparentIntersectionAloneCrossesTwoRestedLines();
    void trackingLinesCrossExactlyAtTheAcquiredCoordinates();

    void tabNeverLeavesTheDrawingAndTheCommandLine_data();
    void tabNeverLeavesTheDrawingAndTheCommandLine();
    void tabMovesBetweenThePointerInputsXAndY_data();
    void tabMovesBetweenThePointerInputsXAndY();
    void aRadiusIsTypedAsADistanceWhateverThePointerFormat();
    void aValueTypedInTheDrawingIsTheValue_data();
    void aValueTypedInTheDrawingIsTheValue();
    void aKeywordTypedInTheDrawingIsTheKeyword();
    void aPointTypedAfterAClickGoesWholeToTheCommandLine_data();
    void aPointTypedAfterAClickGoesWholeToTheCommandLine();
    void aLengthTypedAtTheCommandLineShowsInItsFieldAndLocksTheBand();
    void osnapWithNoModeShowsOffAndOpensItsPage();
    void transparentCommandsRunInsideAPointPrompt_data();
    void transparentCommandsRunInsideAPointPrompt();
    void settingsInTheMenuRunsInsideACommand();
    void newBringsBackTheStartView();
    void spaceEndsAnInputAndRepeatsTheLastCommand();
    void aRightClickAtCommandRepeatsTheLastCommand();
    void downOpensThePromptsOptions();
    void transparencyFadesTheBoxesNotTheText();
    void theCursorsTooltipsCoverNoneOfEachOther_data();
    void theCursorsTooltipsCoverNoneOfEachOther();

private:
    DrawingView* view() const;
    QPoint pixelOf(const QPointF& point) const;
    const dr::Drawing& drawing() const;
    // The mouse rests on each point until the view acquires something there.
    bool restOn(std::initializer_list<QPointF> points) const;
};

// Runs before each test and before each row of a data-driven one, so nothing planted by one row
// reaches the next. The warning filter lasts for a single test function, which is why it is set
// here and not once for the class.
void tst_DrawingAids::init()
{
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
    newHost();
    // Planted before the window opens, so the view starts without a grid. Tests that look for
    // single pixels rely on this, and the grid tests switch it on again for themselves.
    m_host->plant("GRIDMODE", 0);
    QVERIFY(openWindow());
}

// Waiting for the list of top-level widgets to empty keeps a dialog, menu or window left over from
// one test out of the next, where a search for a visible menu or the active window could find it.
// The QTRY form keeps the event loop turning, so deferred deletions still get done.
void tst_DrawingAids::cleanup()
{
    closeWindow();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

DrawingView* tst_DrawingAids::view() const
{
    return m_window->drawingView();
}

// Goes through the transform the view has now, so a pixel computed before a zoom is stale
// afterwards. The result is rounded to a whole pixel: at the first scale of 40 pixels a unit, a
// click can miss the wanted point by up to 0.0125 units on each axis. Tests that need exact
// coordinates therefore snap, type them, or pick points that fall on whole pixels.
QPoint tst_DrawingAids::pixelOf(const QPointF& point) const
{
    return view()->transform().toScreen(point, ViewTransform::pixelArea(view()->rect())).toPoint();
}

// A read-only reference to the live drawing, so it shows the state at the moment of each call.
// Tests that place entities directly go through the interpreter's own non-const access instead.
const dr::Drawing& tst_DrawingAids::drawing() const
{
    return m_interpreter->drawingCommands().drawing();
}

// Each point has to add to what is already acquired. Resting again on something acquired earlier
// leaves the count as it was, so the wait runs out and the result is false. It is meant to be
// called from within a step, while a prompt for a point is open.
bool tst_DrawingAids::restOn(std::initializer_list<QPointF> points) const
{
    for (const QPointF& rest : points) {
        // Counted before the mouse moves, because the move is what starts the acquisition;
        // counting afterwards could already include the new point and wait in vain for another.
        const std::size_t before = view()->snapEngine().acquired().size();
        QTest::mouseMove(view(), pixelOf(rest));
        if (!QTest::qWaitFor([&] { return view()->snapEngine().acquired().size() > before; }))
            return false;
    }
    return true;
}

void tst_DrawingAids::theStatusBarShowsTheCursorInTheDrawingsUnits()
{
    m_host->plant("LUNITS", 4);
    m_host->plant("LUPREC", 1);
    auto* coordinates = m_window->findChild<QLabel*>("coordinates");
    QVERIFY(coordinates);

    // 15.5 units are one foot of 12 and 3 1/2 inches. The second position shows that zero feet are
    // dropped, and so are zero whole inches before a fraction. With fractions shown to the half,
    // the small error of rounding to a pixel cannot change the text.
    QTest::mouseMove(view(), pixelOf(QPointF(15.5, 2)));
    QCOMPARE(coordinates->text(), QString("1'-3 1/2\", 2\""));
    QTest::mouseMove(view(), pixelOf(QPointF(3, 0.5)));
    QCOMPARE(coordinates->text(), QString("3\", 1/2\""));
}

void tst_DrawingAids::aClickNearAnEndpointLandsExactlyOnIt()
{
    m_host->plant("OSMODE", 1);
    m_host->plant("AUTOSNAP", 7); // no tracking
    // plant() sets the variables on the host's side, so the refresh has to follow the plants; in
    // the other order the view would go on with the old snap settings.
    view()->refresh();
    m_interpreter->drawingCommands().drawing().add(dr::Line { QPointF(1, 2), QPointF(3, 2) });
    // 0.1 units is 4 pixels at the view's first scale: inside the aperture.
    const QPoint near = pixelOf(QPointF(3.1, 2.1)) + QPoint(1, -1);
    // The queue is filled before LINE is typed, since the command starts to ask at once. Each step
    // pairs the beginning of a prompt with the action that answers it, and the last one gives an
    // empty input to end the command.
    Steps again(*m_interpreter);
    again.add("Specify first point:", [&] { QTest::mouseClick(view(), Qt::LeftButton, {}, near); });
    again.add("Specify next point", [&] { type("5,5"); });
    again.add("Specify next point", [&] { type(""); });
    type("LINE");

    // Both conditions are needed: done() tells that the last answer was given, isBusy() that the
    // command has finished working on it. The drawing is read only after both.
    QTRY_VERIFY(again.done() && !m_interpreter->isBusy());
    const QList<QLineF> lines = linesOf(drawing());
    QCOMPARE(lines.size(), 2);
    // Comparing QPointF allows for a tiny relative rounding error only. The click lies five pixels
    // off on each axis, about 0.125 units, so a point taken from the cursor could not pass.
    QCOMPARE(lines.at(1).p1(), QPointF(3, 2)); // exactly, not near
    // The history shows it as the drawing's units show coordinates.
    QVERIFY(m_window->commandLine()->transcript().contains("Specify first point: 3.0000,2.0000"));
}

void tst_DrawingAids::aClickNearFortyFiveDegreesLandsOnTheRay()
{
    // The 0x4000 bit switches object snap off while the chosen modes stay stored beside it. With
    // it set only the polar ray is left to attract the click.
    m_host->plant("OSMODE", 0x4000 | 1);
    m_host->plant("AUTOSNAP", 8);
    m_host->plant("POLARANG", M_PI / 4);
    view()->refresh();
    Steps steps(*m_interpreter);
    // Three pixels off the 45 degree ray from (1, 1).
    const QPoint off = pixelOf(QPointF(4, 4)) + QPoint(3, 0);
    std::optional<dr::SnapResult> snap;
    steps.add("Specify first point:", [&] { type("1,1"); });
    steps.add("Specify next point", [&] {
        QTest::mouseMove(view(), off);
        // Read before the click, because the click answers the prompt and the result for this
        // point is then gone.
        snap = view()->snapResult();
        QTest::mouseClick(view(), Qt::LeftButton, {}, off);
    });
    steps.add("Specify next point", [&] { type(""); });
    type("LINE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    QVERIFY(snap && snap->mode == dr::SnapMode::PolarTracking);
    const QList<QLineF> lines = linesOf(drawing());
    QCOMPARE(lines.size(), 1);
    const QPointF end = lines.at(0).p2();
    QCOMPARE(end.x() - 1, end.y() - 1); // on the ray
    // Three pixels are 0.075 units, so the cursor is at about (4.075, 4). Dropped squarely onto
    // the ray that becomes (4.0375, 4.0375), which lies inside this range; the end has moved along
    // the ray and is not simply (4, 4).
    QVERIFY(end.x() > 4.0 && end.x() < 4.1);
}

void tst_DrawingAids::keysTypedInTheDrawingGoToTheCommandLine()
{
    // With every aid off the click gives the cursor's own position. (2, 3) falls on a whole pixel
    // at 40 pixels a unit, which is why the exact comparison at the end holds; a point such as
    // (2.01, 3) would come back slightly changed.
    m_host->plant("OSMODE", 0x4000);
    m_host->plant("AUTOSNAP", 0);
    view()->refresh();
    Steps steps(*m_interpreter);
    steps.add("Specify first point:",
        [&] { QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(QPointF(2, 3))); });
    steps.add("Specify next point", [&] {
        QTest::keyClicks(view(), "@0,5");
        QTest::keyClick(view(), Qt::Key_Return);
    });
    // Escape ends LINE but keeps the segment already drawn, so the drawing is left with the line
    // from (2, 3) to (2, 8).
    steps.add("Specify next point", [&] { QTest::keyClick(view(), Qt::Key_Escape); });
    type("LINE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    QCOMPARE(linesOf(drawing()), QList<QLineF>({ QLineF(2, 3, 2, 8) }));
}

void tst_DrawingAids::dimensionInputTakesLengthAndAngle()
{
    m_host->plant("DYNMODE", 2);
    m_host->plant("OSMODE", 0x4000);
    m_host->plant("AUTOSNAP", 0);
    m_host->plant("ANGBASE", M_PI / 2); // angles typed are the user's: 0 is north here
    view()->refresh();
    Steps steps(*m_interpreter);
    steps.add("Specify first point:", [&] { type("1,1"); });
    steps.add("Specify next point", [&] {
        // The cursor's direction is neither of the typed values, so the end point can come out
        // right only if both fields are used. From (1, 1), a length of 2.5 and a direction of 90 +
        // 270 = 360 degrees, that is east, give (3.5, 1).
        QTest::mouseMove(view(), pixelOf(QPointF(4, 2)));
        QTest::keyClicks(view(), "2.5");
        QTest::keyClick(view(), Qt::Key_Tab);
        QTest::keyClicks(view(), "270"); // east, under ANGBASE 90
        QTest::keyClick(view(), Qt::Key_Return);
    });
    steps.add("Specify next point", [&] {
        // Directly above the last point (3.5, 1), so the angle field, left untouched, holds north.
        // Typing fills the length field first, and Return takes both fields together.
        QTest::mouseMove(view(), pixelOf(QPointF(3.5, 3)));
        QTest::keyClicks(view(), "2"); // the angle as the cursor shows it: north
        QTest::keyClick(view(), Qt::Key_Return);
    });
    steps.add("Specify next point", [&] { QTest::keyClick(view(), Qt::Key_Return); });
    type("LINE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    const QList<QLineF> lines = linesOf(drawing());
    QCOMPARE(lines.size(), 2);
    // The end point is worked out from a length and an angle, so sine and cosine leave errors in
    // the last digits and the comparison needs a tolerance.
    QVERIFY(QLineF(lines.at(0).p2(), QPointF(3.5, 1)).length() < 1e-9);
    QVERIFY(QLineF(lines.at(1).p2(), QPointF(3.5, 3)).length() < 1e-9);
    // The history shows the composed point with the angle as it was typed, measured from ANGBASE,
    // and not as the drawing's own direction of 0 degrees.
    QVERIFY(
        m_window->commandLine()->transcript().contains("Specify next point or [Undo]: @2.5<270"));
}

void tst_DrawingAids::tabAtTheCommandLineMovesIntoTheDimensionFields_data()
{
    QTest::addColumn<QString>("typed"); // at the command line before Tab
    QTest::addColumn<QString>("after"); // in the drawing after Tab
    QTest::newRow("nothing typed: Tab gives the angle field") << QString() << "0";
    QTest::newRow("a length typed goes into its field") << "2.5"
                                                        << "0";
}

// The command line holds the focus after a command was typed there: Tab must reach the
// fields the drawing shows, not the status bar.
void tst_DrawingAids::tabAtTheCommandLineMovesIntoTheDimensionFields()
{
    QFETCH(QString, typed);
    QFETCH(QString, after);
    // Dimension input without pointer input: a length and an angle field appear at the second
    // point.
    m_host->plant("DYNMODE", 2);
    m_host->plant("OSMODE", 0x4000);
    m_host->plant("AUTOSNAP", 0);
    view()->refresh();
    QLineEdit* input = m_window->commandLine()->input();
    Steps steps(*m_interpreter);
    steps.add("Specify first point:", [&] { type("1,1"); });
    steps.add("Specify next point", [&] {
        QTest::mouseMove(view(), pixelOf(QPointF(1, 4))); // 3 north: the length shown
        QTest::keyClicks(input, typed);
        QTest::keyClick(input, Qt::Key_Tab);
        // Tab has to carry the typed length over into its field, leaving the command line empty;
        // text left behind would be sent as well or mixed with the next input. A failing QVERIFY
        // in a lambda leaves the lambda only, so the prompt then stays unanswered and the wait
        // below runs out.
        QVERIFY(input->text().isEmpty());
        QTest::keyClicks(view(), after);
        QTest::keyClick(view(), Qt::Key_Return);
    });
    steps.add("Specify next point", [&] { QTest::keyClick(view(), Qt::Key_Escape); });
    type("LINE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    const QList<QLineF> lines = linesOf(drawing());
    QCOMPARE(lines.size(), 1);
    // With nothing typed, the length is the cursor's distance of 3, which gives (4, 1); with 2.5
    // typed it is (3.5, 1). The angle of 0 typed after Tab turns both to the east, away from the
    // cursor's north.
    const double length = typed.isEmpty() ? 3.0 : typed.toDouble();
    QVERIFY(QLineF(lines.at(0).p2(), QPointF(1 + length, 1)).length() < 1e-9);
}

void tst_DrawingAids::theMarkerIsTheModesFigureAndTheTooltipNamesIt()
{
    m_host->plant("OSMODE", 4); // centre: a circle as marker
    m_host->plant("AUTOSNAP", 3);
    view()->refresh();
    QImage picture;
    std::optional<dr::SnapResult> snap;
    m_interpreter->drawingCommands().drawing().add(dr::Circle { QPointF(5, 5), 2 });

    const QPoint centre = pixelOf(QPointF(5, 5));
    Steps line(*m_interpreter);
    line.add("Specify first point:", [&] {
        // A few pixels off the centre, so a marker drawn at the cursor and one drawn at the snap
        // point can be told apart.
        QTest::mouseMove(view(), centre + QPoint(3, 2));
        snap = view()->snapResult();
        // The picture has to be taken while the prompt is open, since Escape ends the snap and its
        // marker goes with it.
        picture = view()->grab().toImage();
        QTest::keyClick(m_window->commandLine()->input(), Qt::Key_Escape);
    });
    type("LINE");
    QTRY_VERIFY(line.done() && !m_interpreter->isBusy());

    QVERIFY(snap && snap->mode == dr::SnapMode::Center && snap->showMarker);
    QCOMPARE(AidOverlay::markerKind(snap->mode), std::optional<int>(2));
    // The marker's colour around the circle's centre, and nowhere else.
    const QColor marker = AidOverlay::markerColor();
    // The two extra pixels leave room for the width of the pen and for rounding. The test area is
    // a square, hence the larger of the two offsets and not the distance.
    const int reach = int(AidOverlay::kMarkerHalfSize) + 2;
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) != marker)
                continue;
            const QPoint offset = QPoint(x, y) - centre;
            ++(std::max(std::abs(offset.x()), std::abs(offset.y())) <= reach ? inside : outside);
        }
    }
    QVERIFY(inside > 0);
    // The circle itself is drawn 80 pixels from its centre. It would count here if it had the
    // marker's colour, so this also shows that the marker can be told from the drawing.
    QCOMPARE(outside, 0);
    QCOMPARE(
        AidOverlay::tooltipText(*snap, UnitText(m_host->host().vars()), {}), QString("Center"));
}

void tst_DrawingAids::restingOnASnapPointAcquiresIt()
{
    m_host->plant("OSMODE", 1);
    // Bit 16 turns on object snap tracking, the one F11 switches. The test below leaves it out and
    // still expects an acquisition, by way of the extension mode.
    m_host->plant("AUTOSNAP", 16 | 1);
    view()->refresh();
    m_interpreter->drawingCommands().drawing().add(dr::Line { QPointF(1, 1), QPointF(3, 1) });
    std::size_t whileResting = 0;
    std::size_t afterMovingOff = 0;
    Steps steps(*m_interpreter);
    steps.add("Specify first point:", [&] {
        QTest::mouseMove(view(), pixelOf(QPointF(3, 1)) + QPoint(2, 2));
        // The point is acquired only after the mouse has rested for a while, so the test has to
        // let the event loop run and cannot check straight after the move.
        const bool acquired
            = QTest::qWaitFor([&] { return !view()->snapEngine().acquired().empty(); });
        whileResting = acquired ? view()->snapEngine().acquired().size() : 0;
        // Passing over it and off again starts no second wait.
        QTest::mouseMove(view(), pixelOf(QPointF(8, 8)));
        // Waits a little longer than the delay for acquiring, so that a wait started by the move
        // would have ended and shown up in the count. Nothing lies near (8, 8), and the point
        // acquired before has to stay.
        QTest::qWait(DrawingView::kAcquireDelay + 100);
        afterMovingOff = view()->snapEngine().acquired().size();
        QTest::keyClick(m_window->commandLine()->input(), Qt::Key_Escape);
    });
    type("LINE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    QCOMPARE(whileResting, std::size_t(1));
    QCOMPARE(afterMovingOff, std::size_t(1));
    // Acquired points belong to one prompt; carried over, they would draw tracking lines into the
    // next command.
    QCOMPARE(view()->snapEngine().acquired().size(), std::size_t(0)); // the prompt is over
}

void tst_DrawingAids::extensionAcquiresWithoutTracking()
{
    // The endpoint and extension modes together. An extension starts from an endpoint the mouse
    // has rested on, so this mode needs acquired points even though AUTOSNAP lacks the tracking
    // bit.
    m_host->plant("OSMODE", 1 | 4096);
    m_host->plant("AUTOSNAP", 1);
    view()->refresh();
    m_interpreter->drawingCommands().drawing().add(dr::Line { QPointF(1, 1), QPointF(3, 1) });
    bool acquired = false;
    Steps steps(*m_interpreter);
    steps.add("Specify first point:", [&] {
        QTest::mouseMove(view(), pixelOf(QPointF(3, 1)) + QPoint(2, 2));
        acquired = QTest::qWaitFor([&] { return !view()->snapEngine().acquired().empty(); });
        QTest::keyClick(m_window->commandLine()->input(), Qt::Key_Escape);
    });
    type("LINE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    QVERIFY(acquired);
}

void tst_DrawingAids::aRightClickEndsTheCommand()
{
    Steps steps(*m_interpreter);
    steps.add("Specify first point:", [&] { type("0,0"); });
    steps.add("Specify next point", [&] { type("1,0"); });
    // The right click counts as Enter, not as a point: its position (5, 5) must not appear in the
    // drawing, and the one segment typed before it stays.
    steps.add("Specify next point",
        [&] { QTest::mouseClick(view(), Qt::RightButton, {}, pixelOf(QPointF(5, 5))); });
    type("LINE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    QCOMPARE(linesOf(drawing()), QList<QLineF>({ QLineF(0, 0, 1, 0) }));
}

// An object is picked with the raw cursor position. If the running endpoint snap applied, the
// click at (4.15, 0.05) would move to (4, 0), which lies on the first line, and the wrong one
// would go. One pick finishes the command, so no step for another prompt is queued.
void tst_DrawingAids::eraseTakesTheObjectUnderTheCursorNotASnapPoint()
{
    m_host->plant("OSMODE", 1);
    view()->refresh();
    dr::Drawing& lines = m_interpreter->drawingCommands().drawing();
    lines.add(dr::Line { QPointF(0, 0), QPointF(4, 0) });
    lines.add(dr::Line { QPointF(4.2, -2), QPointF(4.2, 2) });
    Steps steps(*m_interpreter);
    // Two pixels from the second line; the first one's endpoint is inside the aperture.
    steps.add("Select object",
        [&] { QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(QPointF(4.15, 0.05))); });
    type("ERASE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    QCOMPARE(linesOf(drawing()), QList<QLineF>({ QLineF(0, 0, 4, 0) }));
}

void tst_DrawingAids::theDrawingShowsEachChange()
{
    const QPoint onTheLine = pixelOf(QPointF(3, 1));
    const auto shown = [&] {
        return view()->grab().toImage().pixelColor(onTheLine)
            == DrawingView::drawingColor(Qt::black);
    };
    // Shows that the pixel does not have the line's colour beforehand; without this the check
    // after LINE would prove nothing.
    QVERIFY(!shown());
    Steps steps(*m_interpreter);
    steps.add("Specify first point:", [&] { type("1,1"); });
    steps.add("Specify next point", [&] { type("5,1"); });
    steps.add("Specify next point", [&] { type(""); });
    type("LINE");
    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    QVERIFY(shown());

    type("U");
    // Waits on the drawing itself, since U asks nothing and there is no queue to wait for. The
    // picture after it tells whether the view repainted on removal as well as on adding.
    QTRY_VERIFY(drawing().isEmpty());
    QVERIFY(!shown());
}

void tst_DrawingAids::functionKeysSwitchTheAids_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name");
    // Expected values follow from the ones at the start. F3 adds the off bit and keeps the modes,
    // so 4133 becomes 20517. F10 and F11 each take one bit from 63, leaving 55 and 47. F12 turns
    // the sign of DYNMODE, so the modes in its value are kept while it is off. The grid goes from
    // the 0 planted in init() to 1.
    QTest::addColumn<int>("after");

    QTest::newRow("F3 object snap") << int(Qt::Key_F3) << "OSMODE" << (4133 | 0x4000);
    QTest::newRow("F7 grid") << int(Qt::Key_F7) << "GRIDMODE" << 1;
    QTest::newRow("F8 ortho") << int(Qt::Key_F8) << "ORTHOMODE" << 1;
    QTest::newRow("F9 snap") << int(Qt::Key_F9) << "SNAPMODE" << 1;
    QTest::newRow("F10 polar") << int(Qt::Key_F10) << "AUTOSNAP" << 63 - 8;
    QTest::newRow("F11 object snap tracking") << int(Qt::Key_F11) << "AUTOSNAP" << 63 - 16;
    QTest::newRow("F12 dynamic input") << int(Qt::Key_F12) << "DYNMODE" << -3;
}

void tst_DrawingAids::functionKeysSwitchTheAids()
{
    QFETCH(int, key);
    QFETCH(QString, name);
    QFETCH(int, after);
    // Shortcuts act only in the active window, so the test has to wait for the activation before
    // it presses the key.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    QTest::keyClick(view(), Qt::Key(key)); // from the drawing, as from anywhere in the window

    QCOMPARE(int(m_host->shortValue(name)), after);
    // Exactly one write of exactly this variable. Planted values do not count as written,
    // otherwise GRIDMODE from init() would be in the list of each row.
    QCOMPARE(m_host->writtenNames(), QStringList { name });
}

void tst_DrawingAids::settingsInTheMenuOpensTheAidsPage()
{
    QVERIFY(m_host->host().loadModule("RerAvur.bundle"));
    // Set up before the dialog can open: a modal dialog holds up the code that opened it, so
    // something else has to read the page and press Cancel. The page starts at -1, which is no
    // tab's index, so the waiting check below cannot pass before the dialog was seen.
    zutest::ModalWatcher watcher;
    int page = -1;
    watcher.onNextDialog([&](QWidget* dialog) {
        page = dialog->findChild<QTabWidget*>()->currentIndex();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    QToolButton* snap = m_window->statusAids()->button(StatusAids::Snap);

    QTest::mouseClick(snap, Qt::RightButton); // a press alone opens no context menu
    QContextMenuEvent press(
        QContextMenuEvent::Mouse, QPoint(4, 4), snap->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(snap, &press);
    QMenu* menu = nullptr;
    // The menu may appear only once the event loop has run, so the search is repeated with each
    // try and the pointer assigned anew.
    QTRY_VERIFY((menu = m_window->statusAids()->findChild<QMenu*>()) && menu->isVisible());
    // The settings entry is expected to be the last one in the menu; an entry added after it would
    // be triggered in its place.
    menu->actions().constLast()->trigger();

    QTRY_COMPARE(page, 0);
    QTRY_VERIFY(!m_interpreter->isBusy());
    // The page is passed as an answer at the command line, so the menu takes the same way as a
    // typed command. The Snap button gives page 0, and other tests here find Polar on 1 and Osnap
    // on 2.
    QVERIFY(m_window->commandLine()->transcript().contains("Tab Index <0>: 0"));
}

void tst_DrawingAids::theToolsMenuOpensDraftingSettings()
{
    QVERIFY(m_host->host().loadModule("RerAvur.bundle"));
    zutest::ModalWatcher watcher;
    QString title;
    watcher.onNextDialog([&](QWidget* dialog) {
        title = dialog->windowTitle();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    QAction* entry = nullptr;
    // The search goes through all levels below the window. Should two actions carry this text, the
    // last one found is used.
    for (QAction* action : m_window->findChildren<QAction*>()) {
        if (action->text() == "Drafting Settings...")
            entry = action;
    }
    QVERIFY(entry);

    entry->trigger();

    QTRY_COMPARE(title, QString("Drafting Settings"));
}

void tst_DrawingAids::aOneOffSnapHoldsForTheNextPointOnly_data()
{
    QTest::addColumn<int>("osMode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QPointF>("click"); // twice at the same pixel: the first point, the next
    QTest::addColumn<QVariant>("first"); // where each lands; none: under the cursor
    QTest::addColumn<QVariant>("second");

    // The line runs from (1, 2) to (3, 2); 0.1 units is 4 pixels.
    const QPointF nearEnd(3.1, 2.1);
    const QVariant cursor;
    const QVariant end(QPointF(3, 2));
    QTest::newRow("endpoint with object snap off")
        << (0x4000 | 2) << "END" << nearEnd << end << cursor;
    QTest::newRow("endpoint with no mode chosen") << 0 << "end" << nearEnd << end << cursor;
    // The second click at (2.1, 2.1) is 36 pixels short of the endpoint (3, 2), so the running
    // mode does not catch it and the point stays under the cursor.
    QTest::newRow("midpoint instead of the running endpoint")
        << 1 << "MID" << QPointF(2.1, 2.1) << QVariant(QPointF(2, 2)) << cursor;
    // The opposite order of results: the one-off choice suppresses the running endpoint for the
    // first point, and the same pixel snaps again for the second.
    QTest::newRow("none instead of the running endpoint") << 1 << "NON" << nearEnd << cursor << end;
}

void tst_DrawingAids::aOneOffSnapHoldsForTheNextPointOnly()
{
    QFETCH(int, osMode);
    QFETCH(QString, typed);
    QFETCH(QPointF, click);
    QFETCH(QVariant, first);
    QFETCH(QVariant, second);
    m_host->plant("OSMODE", osMode);
    m_host->plant("AUTOSNAP", 7);
    view()->refresh();
    m_interpreter->drawingCommands().drawing().add(dr::Line { QPointF(1, 2), QPointF(3, 2) });
    const QPoint at = pixelOf(click);
    // Worked back from the rounded pixel and not taken from the row, because this is the position
    // the view sees. Comparing with the row's own coordinates could miss by a fraction of a pixel.
    const QPointF cursor
        = view()->transform().toDrawing(at, ViewTransform::pixelArea(view()->rect()));
    Steps steps(*m_interpreter);
    // A typed snap name does not answer the prompt. The same prompt is asked again, hence two
    // steps with the same text before the second point.
    steps.add("Specify first point:", [&] { type(typed); });
    steps.add("Specify first point:", [&] { QTest::mouseClick(view(), Qt::LeftButton, {}, at); });
    steps.add("Specify next point", [&] { QTest::mouseClick(view(), Qt::LeftButton, {}, at); });
    steps.add("Specify next point", [&] { type(""); });
    type("LINE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    const QList<QLineF> lines = linesOf(drawing());
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(1).p1(), first.isValid() ? first.toPointF() : cursor);
    QCOMPARE(lines.at(1).p2(), second.isValid() ? second.toPointF() : cursor);
}

void tst_DrawingAids::shiftAndARightClickOfferTheOneOffSnaps()
{
    m_host->plant("OSMODE", 0x4000);
    view()->refresh();
    m_interpreter->drawingCommands().drawing().add(dr::Line { QPointF(1, 2), QPointF(3, 2) });
    QStringList offered;
    Steps steps(*m_interpreter);
    steps.add("Specify first point:", [&] {
        QTest::mouseClick(view(), Qt::RightButton, Qt::ShiftModifier, pixelOf(QPointF(5, 5)));
        QMenu* menu = view()->findChild<QMenu*>();
        QVERIFY(menu && menu->isVisible());
        QAction* midpoint = nullptr;
        for (QAction* action : menu->actions()) {
            // Separators are left out, so the list compares the entries and their order but not
            // how they are grouped. The texts include the ampersands that mark the access keys.
            if (!action->isSeparator())
                offered << action->text();
            if (action->text() == "&Midpoint")
                midpoint = action;
        }
        QVERIFY(midpoint);
        // Choosing the entry works like typing the snap's name: the prompt comes back, and the
        // next click near the middle of the line lands on (2, 2). From there @0,1 leads to (2, 3).
        midpoint->trigger();
        menu->close();
    });
    steps.add("Specify first point:",
        [&] { QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(QPointF(2.1, 1.9))); });
    steps.add("Specify next point", [&] { type("@0,1"); });
    steps.add("Specify next point", [&] { type(""); });
    type("LINE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    QCOMPARE(offered,
        QStringList({ "&From", "Mid &Between 2 Points", "&Endpoint", "&Midpoint", "&Center",
            "&Geometric Center", "No&de", "&Quadrant", "&Intersection", "&Apparent intersection",
            "E&xtension", "In&sertion", "&Perpendicular", "&Tangent", "Nea&rest", "Para&llel",
            "N&one" }));
    QCOMPARE(linesOf(drawing()).constLast(), QLineF(2, 2, 2, 3));
    // Without Shift a right click is Enter, as before.
    QVERIFY(!m_window->commandLine()->transcript().contains("*Cancel*"));
}

// Both clicks snap to the endpoints of the existing line. The base (3, 2) with the offset (0.5,
// -1) gives (3.5, 1) as the start. The middle between (1, 2) and the typed (5, 6) gives (3, 4) as
// the end. Each request asks its own prompts and hands a single point back to LINE.
void tst_DrawingAids::fromTakesAClickedBaseAndAnOffset()
{
    m_host->plant("OSMODE", 1);
    m_host->plant("AUTOSNAP", 7);
    view()->refresh();
    m_interpreter->drawingCommands().drawing().add(dr::Line { QPointF(1, 2), QPointF(3, 2) });
    Steps steps(*m_interpreter);
    steps.add("Specify first point:", [&] { type("FROM"); });
    steps.add("Base point:",
        [&] { QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(QPointF(3.1, 2.1))); });
    steps.add("<Offset>:", [&] { type("@0.5,-1"); });
    steps.add("Specify next point", [&] { type("M2P"); });
    steps.add("First point of mid:",
        [&] { QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(QPointF(0.9, 2.1))); });
    steps.add("Second point of mid:", [&] { type("5,6"); });
    steps.add("Specify next point", [&] { type(""); });
    type("LINE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    QCOMPARE(linesOf(drawing()).constLast(), QLineF(3.5, 1, 3, 4));
}

// Shift inverts the setting for as long as it is held, so the click is constrained exactly when
// one of the two, ortho or Shift, is on and not both.
void tst_DrawingAids::orthoConstrainsTheClickAndShiftInvertsIt_data()
{
    QTest::addColumn<int>("ortho");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("constrained");
    QTest::newRow("ortho on") << 1 << false << true;
    QTest::newRow("ortho on, Shift held") << 1 << true << false;
    QTest::newRow("ortho off") << 0 << false << false;
    QTest::newRow("ortho off, Shift held") << 0 << true << true;
}

void tst_DrawingAids::orthoConstrainsTheClickAndShiftInvertsIt()
{
    QFETCH(int, ortho);
    QFETCH(bool, shift);
    QFETCH(bool, constrained);
    m_host->plant("ORTHOMODE", ortho);
    m_host->plant("OSMODE", 0x4000);
    m_host->plant("AUTOSNAP", 0);
    view()->refresh();
    // From the base (1.1, 1.3) the cursor is 3.2 units away in X but only 0.4 in Y, so ortho
    // chooses the horizontal.
    const QPoint at = pixelOf(QPointF(4.3, 1.7));
    Steps steps(*m_interpreter);
    steps.add("Specify first point:", [&] { type("1.1,1.3"); });
    steps.add("Specify next point", [&] {
        // mouseMove takes no modifiers, so the key press is what announces Shift before the move;
        // the click carries the modifier itself. The release afterwards keeps Shift from counting
        // for the next prompt.
        if (shift)
            QTest::keyPress(m_window->commandLine()->input(), Qt::Key_Shift);
        QTest::mouseMove(view(), at);
        QTest::mouseClick(view(), Qt::LeftButton, shift ? Qt::ShiftModifier : Qt::NoModifier, at);
        if (shift)
            QTest::keyRelease(m_window->commandLine()->input(), Qt::Key_Shift);
    });
    steps.add("Specify next point", [&] { type(""); });
    type("LINE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    const QList<QLineF> lines = linesOf(drawing());
    QCOMPARE(lines.size(), 1);
    // Compared with == on purpose: the constrained Y has to be the base's own number, not one
    // converted to pixels and back. Unconstrained it would be near 1.7. X follows the cursor
    // either way, to within two pixels.
    QCOMPARE(lines.at(0).p2().y() == 1.3, constrained); // exactly the base point's Y
    QVERIFY(std::fabs(lines.at(0).p2().x() - 4.3) < 0.05);
}

void tst_DrawingAids::fFiveCyclesTheIsometricPlanesAndTheCrosshairFollows()
{
    m_host->plant("SNAPSTYL", 1);
    view()->refresh();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    const QPoint centre(view()->width() / 2, view()->height() / 2);
    // The crosshair is drawn through the cursor, so the mouse has to be at the centre before the
    // lines around it are looked for.
    QTest::mouseMove(view(), centre);
    const QColor hair = DrawingView::drawingColor(Qt::black);
    // Forty pixels from the cursor along a direction, and what lies there.
    const auto drawnAt = [&](double degrees) {
        const QImage picture = view()->grab().toImage();
        // The sine is negated because Y grows downwards on the screen. At 30 degrees, for example,
        // the spot is 35 pixels to the right and 20 up after rounding.
        const QPointF along(
            std::cos(degrees * M_PI / 180) * 40, -std::sin(degrees * M_PI / 180) * 40);
        const QPoint p = (QPointF(centre) + along).toPoint();
        // One row to either side makes up for rounding on the slanted lines; the columns are not
        // widened.
        for (int dy = -1; dy <= 1; ++dy) {
            if (picture.pixelColor(p + QPoint(0, dy)) == hair)
                return true;
        }
        return false;
    };
    // Left: 90 and 150 degrees.
    QVERIFY(drawnAt(90) && drawnAt(150) && !drawnAt(30) && !drawnAt(0));

    QTest::keyClick(view(), Qt::Key_F5);
    QCOMPARE(int(m_host->shortValue("ISOPLANE")), 1);
    QVERIFY(m_window->commandLine()->transcript().endsWith("<Isoplane Top>"));
    QVERIFY(drawnAt(30) && drawnAt(150) && !drawnAt(90));

    // Two more presses complete the cycle of three planes, from 1 through 2 back to 0. The three
    // entries in the list of written names show that each press wrote the variable once and
    // touched nothing else.
    QTest::keyClick(view(), Qt::Key_F5);
    QTest::keyClick(view(), Qt::Key_F5);
    QCOMPARE(int(m_host->shortValue("ISOPLANE")), 0);
    QCOMPARE(m_host->writtenNames(), QStringList(3, "ISOPLANE"));
}

namespace {

// The columns of a row of pixels that the grid's colours paint.
QList<int> gridColumns(const QImage& picture, int y)
{
    // The row has to lie between two horizontal grid lines: on such a line nearly every pixel has
    // a grid colour and neighbouring columns would be one pixel apart. Callers therefore move a
    // few pixels off the point they care about. Colours are compared exactly, so blended pixels at
    // the edge of a line do not count.
    const QColor minor = DrawingView::minorColor(Qt::black);
    const QColor major = DrawingView::majorColor(Qt::black);
    QList<int> columns;
    for (int x = 0; x < picture.width(); ++x) {
        const QColor c = picture.pixelColor(x, y);
        if (c == minor || c == major)
            columns << x;
    }
    return columns;
}

} // namespace

// The view's own wheel, six and fifteen notches out, with the adaptive grid: no mesh of
// lines five pixels apart, and a grid all the same.
void tst_DrawingAids::zoomedOutTheGridNeverFillsTheView()
{
    m_host->plant("GRIDMODE", 1);
    m_host->plant("GRIDDISPLAY", 2 | 1); // beyond the limits, so that far out shows it too
    view()->refresh();
    const QPoint centre(view()->width() / 2, view()->height() / 2);
    int notches = 0;
    for (const int wanted : { 6, 15 }) {
        // The count carries over between the two rounds, so the second adds nine notches to the
        // six already made and does not start again from the first scale.
        for (; notches < wanted; ++notches) {
            // An angle delta of 120 is one notch of a common wheel, and the negative sign zooms
            // out. The event is sent straight to the view with its position at the centre.
            QWheelEvent wheel(centre, view()->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view(), &wheel);
        }
        const QList<int> columns = gridColumns(view()->grab().toImage(), centre.y() + 3);
        // With fewer than two columns the loop below would compare nothing, so this is what
        // catches a grid that has vanished altogether.
        QVERIFY2(columns.size() >= 2, qPrintable(QString::number(wanted)));
        for (int i = 1; i < columns.size(); ++i)
            QVERIFY2(columns.at(i) - columns.at(i - 1) >= 9, qPrintable(QString::number(wanted)));
    }
}

void tst_DrawingAids::theGridCoversTheLimitsThatLimitsSets()
{
    m_host->plant("GRIDMODE", 1);
    view()->refresh();
    // The view has to show the area past the limits, or a missing grid at 12.5 could not be seen.
    // The zoom changes the scale, which is why gridAt works out its pixel again for each call.
    type("ZOOM A"); // 12 by 9 units and more
    QTRY_VERIFY(m_window->commandLine()->transcript().contains("<Extents>: A"));
    const auto gridAt = [&](const QPointF& point) {
        const QPoint pixel = pixelOf(point);
        // One row lower than the point, because a horizontal grid line runs through Y = 4 and
        // would match in every column. The X values tested are multiples of the grid's half unit,
        // so a column is due there if the grid reaches that far.
        return gridColumns(view()->grab().toImage(), pixel.y() + 1).contains(pixel.x());
    };
    QVERIFY(gridAt(QPointF(5, 4)));
    QVERIFY(!gridAt(QPointF(12.5, 4))); // beyond the right edge of the default limits

    // The answers can be typed one after the other without queued steps. Waiting for LIMMAX tells
    // that the last one has been taken before the picture is looked at.
    type("LIMITS");
    type("-5,-5");
    type("13,9");
    QTRY_COMPARE(m_host->pointValue("LIMMAX"), QPointF(13, 9));
    QVERIFY(gridAt(QPointF(12.5, 4)));
}

void tst_DrawingAids::zoomedInTheGridSubdividesWhenAllowed_data()
{
    QTest::addColumn<int>("display");
    QTest::addColumn<int>("gap"); // pixels between neighbouring columns, eight notches in

    // 0.5 units at 40 * 1.25^8 pixels a unit are 119 pixels; a fifth of them 24.
    QTest::newRow("adaptive") << (1 | 2) << 119;
    QTest::newRow("adaptive, subdivided") << (1 | 2 | 4) << 24;
    // Without bit 2 the subdivision bit has no effect, so the gap stays that of the plain half
    // unit and does not become a fifth of it.
    QTest::newRow("subdivision needs the adaptive grid") << (1 | 4) << 119;
}

void tst_DrawingAids::zoomedInTheGridSubdividesWhenAllowed()
{
    QFETCH(int, display);
    QFETCH(int, gap);
    m_host->plant("GRIDMODE", 1);
    m_host->plant("GRIDDISPLAY", display);
    view()->refresh();
    const QPoint centre(view()->width() / 2, view()->height() / 2);
    // Eight notches multiply the scale by 1.25 each, from 40 to about 238 pixels a unit. A
    // positive delta zooms in.
    for (int notch = 0; notch < 8; ++notch) {
        QWheelEvent wheel(centre, view()->mapToGlobal(centre), QPoint(), QPoint(0, 120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view(), &wheel);
    }
    // The crosshair out of the way; a move to where the last test left the cursor is none.
    QTest::mouseMove(view(), QPoint(3, 3));
    QTest::mouseMove(view(), QPoint(2, 2));

    const QList<int> columns = gridColumns(view()->grab().toImage(), centre.y() + 7);
    QVERIFY(columns.size() >= 3);
    // Columns are rounded to whole pixels one by one, so neighbouring gaps may differ by one: a
    // fifth of 119.2 is 23.84, which shows as 23 or 24.
    for (int i = 1; i < columns.size(); ++i)
        QVERIFY2(std::abs(columns.at(i) - columns.at(i - 1) - gap) <= 1,
            qPrintable(QString::number(columns.at(i) - columns.at(i - 1))));
}

void tst_DrawingAids::everyNthGridLineIsMajor_data()
{
    QTest::addColumn<int>("style"); // SNAPSTYL
    QTest::addColumn<double>("column"); // pixels between columns at the first scale
    // Half a unit at 40 pixels a unit. The isometric grid's vertical lines stand further apart by
    // the root of three, about 34.6 pixels.
    QTest::newRow("rectangular") << 0 << 20.0;
    QTest::newRow("isometric") << 1 << 20.0 * std::sqrt(3.0);
}

void tst_DrawingAids::everyNthGridLineIsMajor()
{
    QFETCH(int, style);
    QFETCH(double, column);
    m_host->plant("GRIDMODE", 1);
    // The adaptive bit is left out, so the spacing on the screen follows from the scale alone.
    // With each third line major, the major columns have to be 60 pixels apart in the rectangular
    // grid and about 104 in the isometric one.
    m_host->plant("GRIDDISPLAY", 1);
    m_host->plant("GRIDMAJOR", 3);
    m_host->plant("SNAPSTYL", style);
    view()->refresh();
    QTest::mouseMove(view(), QPoint(3, 3));
    QTest::mouseMove(view(), QPoint(2, 2));

    // The columns in the major colour down a stretch of rows: the slanted lines cross it.
    const QImage picture = view()->grab().toImage();
    const int y = view()->height() / 2;
    const auto major = [&](int x, int row) {
        return picture.pixelColor(x, row) == DrawingView::majorColor(Qt::black);
    };
    QList<int> majors;
    for (int x = 0; x < picture.width(); ++x) {
        // Only a vertical line has the colour in the same column on all three rows. An isometric
        // line at 30 degrees moves about seven pixels sideways within four rows, and a horizontal
        // line covers only one of them.
        if (major(x, y) && major(x, y + 4) && major(x, y + 9))
            majors << x;
    }
    QVERIFY(majors.size() >= 2);
    for (int i = 1; i < majors.size(); ++i) {
        const int gap = majors.at(i) - majors.at(i - 1);
        QVERIFY2(std::abs(gap - 3 * column) <= 1.5, qPrintable(QString::number(gap)));
    }
}

// The two lines do not meet: one lies on Y = 1 and ends at X = 3, the other on X = 6 and begins at
// Y = 3. Their extensions cross at (6, 1), where the new line has to start. Each line is rested on
// along its length, two pixels off, not at an endpoint, and both have to be acquired before the
// click.
void tst_DrawingAids::apparentIntersectionAloneCrossesTwoRestedLines()
{
    m_host->plant("OSMODE", 2048);
    m_host->plant("AUTOSNAP", 3);
    view()->refresh();
    dr::Drawing& lines = m_interpreter->drawingCommands().drawing();
    lines.add(dr::Line { QPointF(1, 1), QPointF(3, 1) });
    lines.add(dr::Line { QPointF(6, 3), QPointF(6, 6) });
    Steps steps(*m_interpreter);
    steps.add("Specify first point:", [&] {
        QVERIFY(restOn({ QPointF(2, 1.05), QPointF(6.05, 4.5) }));
        QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(QPointF(6.1, 1.1)));
    });
    steps.add("Specify next point", [&] { type("@1,1"); });
    steps.add("Specify next point", [&] { type(""); });
    type("LINE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    QCOMPARE(linesOf(drawing()).constLast(), QLineF(6, 1, 7, 2));
}

void tst_DrawingAids::trackingLinesCrossExactlyAtTheAcquiredCoordinates()
{
    m_host->plant("OSMODE", 1);
    m_host->plant("AUTOSNAP", 16 | 1);
    view()->refresh();
    dr::Drawing& lines = m_interpreter->drawingCommands().drawing();
    lines.add(dr::Line { QPointF(0.2, 3.4), QPointF(1.1, 2.3) });
    lines.add(dr::Line { QPointF(4.7, 0.9), QPointF(6.1, 0.2) });
    Steps steps(*m_interpreter);
    steps.add("Specify first point:", [&] {
        // Rests on the endpoints (1.1, 2.3) and (4.7, 0.9). The vertical through the first and the
        // horizontal through the second cross at (1.1, 0.9), two pixels on each axis from the
        // click.
        QVERIFY(restOn({ QPointF(1.12, 2.28), QPointF(4.72, 0.88) }));
        QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(QPointF(1.15, 0.95)));
    });
    steps.add("Specify next point", [&] { type("@1,1"); });
    steps.add("Specify next point", [&] { type(""); });
    type("LINE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    const QPointF start = linesOf(drawing()).constLast().p1();
    // Compared with == because the crossing has to take over the X of one point and the Y of the
    // other unchanged. Neither 1.1 nor 0.9 has an exact binary form, so a result computed from the
    // two lines could differ in its last digits.
    QVERIFY2(start.x() == 1.1 && start.y() == 0.9, qPrintable(TypedPoint::text(start)));
}

void tst_DrawingAids::tabNeverLeavesTheDrawingAndTheCommandLine_data()
{
    QTest::addColumn<bool>("fromView"); // else from the command line
    QTest::newRow("Tab in the drawing") << true;
    QTest::newRow("Tab at the command line") << false;
}

// Once Tab had moved the focus to the status bar, Escape no longer cancelled.
void tst_DrawingAids::tabNeverLeavesTheDrawingAndTheCommandLine()
{
    QFETCH(bool, fromView);
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QLineEdit* input = m_window->commandLine()->input();
    QWidget* focused = nullptr;
    Steps steps(*m_interpreter);
    steps.add("Specify first point:", [&] {
        QWidget* start = fromView ? static_cast<QWidget*>(view()) : input;
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Tab);
        // Each further key goes to whatever has the focus by then, as a user's would. If Tab had
        // led to another widget, the keys would follow it there and the check on the final focus
        // would show it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        focused = QApplication::focusWidget();
        QTest::keyClick(focused, Qt::Key_Escape);
    });
    type("LINE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    QVERIFY(focused == view() || focused == input);
    // A cancelled prompt in the history proves that Escape still arrived where it works, not
    // merely that the focus looks right.
    QVERIFY(m_window->commandLine()->transcript().contains("Specify first point: *Cancel*"));
}

void tst_DrawingAids::tabMovesBetweenThePointerInputsXAndY_data()
{
    QTest::addColumn<int>("format"); // DYNPIFORMAT: 1 Cartesian for the second point too
    QTest::addColumn<QString>("first"); // typed in the drawing; \t is Tab
    QTest::addColumn<QString>("second");
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<bool>("atCommandLine"); // the keys go to the command line
    // The field left alone is the cursor's, at (6, 5).
    QTest::newRow("X, Tab, Y") << 0 << "3\t4"
                               << "@2,0" << QLineF(3, 4, 5, 4) << false;
    QTest::newRow("a comma leads to Y") << 0 << "3,4"
                                        << "@2,0" << QLineF(3, 4, 5, 4) << false;
    // Tab straight away skips X, which keeps the cursor's 6, and 2 goes to Y. The start is (6, 2)
    // and @2,0 leads to (8, 2).
    QTest::newRow("Y alone") << 0 << "\t2"
                             << "@2,0" << QLineF(6, 2, 8, 2) << false;
    // With format 1 the fields of the second point are offsets: 2 and 3 from (1, 1) give (3, 4).
    // The first point has no base, so its values are plain coordinates.
    QTest::newRow("relative X and Y") << 1 << "1,1"
                                      << "2\t3" << QLineF(1, 1, 3, 4) << false;
    QTest::newRow("typed at the command line") << 0 << "3\t4"
                                               << "@2,0" << QLineF(3, 4, 5, 4) << true;
}

// Pointer input shows X and Y: typing fills them and Tab moves between them.
void tst_DrawingAids::tabMovesBetweenThePointerInputsXAndY()
{
    QFETCH(int, format);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QLineF, line);
    QFETCH(bool, atCommandLine);
    m_host->plant("DYNMODE", 1);
    m_host->plant("DYNPIFORMAT", format);
    m_host->plant("OSMODE", 0x4000);
    m_host->plant("AUTOSNAP", 0);
    view()->refresh();
    const auto typeInView = [&](const QString& keys) {
        QTest::mouseMove(view(), pixelOf(QPointF(7, 7))); // a move to where it is is dropped
        QTest::mouseMove(view(), pixelOf(QPointF(6, 5)));
        QWidget* target
            = atCommandLine ? static_cast<QWidget*>(m_window->commandLine()->input()) : view();
        // Sent one character at a time, so that a Tab in the row's text becomes a press of the Tab
        // key between the characters around it. Return then submits both fields together.
        for (const QChar c : keys) {
            if (c == u'\t')
                QTest::keyClick(target, Qt::Key_Tab);
            else
                QTest::keyClicks(target, QString(c));
        }
        QTest::keyClick(target, Qt::Key_Return);
    };
    QWidget* focused = nullptr;
    Steps steps(*m_interpreter);
    steps.add("Specify first point:", [&] { typeInView(first); });
    steps.add("Specify next point", [&] {
        typeInView(second);
        // Taken while the command is still running; this is the place where an earlier Tab could
        // have left the focus outside the two inputs.
        focused = QApplication::focusWidget();
    });
    steps.add("Specify next point", [&] { QTest::keyClick(view(), Qt::Key_Escape); });
    type("LINE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    QCOMPARE(linesOf(drawing()), QList<QLineF>({ line }));
    QVERIFY(focused == view() || focused == m_window->commandLine()->input());
}

// Cartesian pointer input shows X and Y, but CIRCLE's radius is a distance.
void tst_DrawingAids::aRadiusIsTypedAsADistanceWhateverThePointerFormat()
{
    m_host->plant("DYNMODE", 3);
    m_host->plant("DYNPIFORMAT", 1);
    m_host->plant("OSMODE", 0x4000);
    m_host->plant("AUTOSNAP", 0);
    view()->refresh();
    Steps steps(*m_interpreter);
    steps.add("Specify center point", [&] { type("5,5"); });
    steps.add("Specify radius", [&] {
        // The cursor is 4 across and 3 up from the centre, a distance of 5. Had the typed 2 been
        // lost or read as an X, the radius would not come out as 2.
        QTest::mouseMove(view(), pixelOf(QPointF(9, 8)));
        QTest::keyClicks(view(), "2");
        QTest::keyClick(view(), Qt::Key_Return);
    });
    type("CIRCLE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    const auto& entities = drawing().entities();
    QCOMPARE(entities.size(), std::size_t(1));
    // The shape is a variant, so get_if gives null for any other kind of entity; the check before
    // the radius is read turns that into a failure and not a crash.
    const auto* circle = std::get_if<dr::Circle>(&entities.begin()->second.shape);
    QVERIFY(circle);
    QCOMPARE(circle->radius, 2.0);
}

void tst_DrawingAids::aValueTypedInTheDrawingIsTheValue_data()
{
    // The list alternates prompts and answers and ends with a prompt that has no answer: that is
    // the one at which the value is typed in the drawing.
    QTest::addColumn<QStringList>("steps"); // prompt, then what the command line takes
    QTest::addColumn<QString>("shape");
    QTest::newRow("ROTATE's angle") << QStringList { "Select objects", "L", "Select objects", "",
        "Specify base point", "1,0", "Specify rotation angle" }
                                    << "LINE 1,0 1,2";
    QTest::newRow("ARC's included angle") << QStringList { "Specify start point of arc", "1,0",
        "Specify second point", "C", "Specify center point", "0,0", "Specify end point of arc or",
        "A", "Specify included angle" } << "ARC 0 90";
    // The axis from (1, 0) to (3, 0) has a half length of 1, so the distance 0.5 is also the ratio
    // of the two axes.
    QTest::newRow("ELLIPSE's other axis") << QStringList { "Specify axis endpoint", "1,0",
        "Specify other endpoint", "3,0", "Specify distance to other axis" }
                                          << "ELLIPSE 0.5";
}

// At a prompt for a value, with the band out from a base, the digits typed in the drawing are
// the value: the dimension input composes no point of them from the cursor's direction.
void tst_DrawingAids::aValueTypedInTheDrawingIsTheValue()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, shape);
    m_host->plant("DYNMODE", 3);
    m_host->plant("OSMODE", 0x4000);
    m_host->plant("AUTOSNAP", 0);
    // The first word of the expected shape also chooses the command. LINE stands for ROTATE here,
    // which needs an existing line to turn: (1, 0) to (3, 0) by 90 degrees about its start becomes
    // (1, 0) to (1, 2).
    const QString command = shape.section(u' ', 0, 0);
    if (command == "LINE")
        m_interpreter->drawingCommands().drawing().add(dr::Line { QPointF(1, 0), QPointF(3, 0) });
    view()->refresh();
    Steps course(*m_interpreter);
    // Takes two entries at a time and stops before the unpaired last one: seven entries give three
    // pairs. The answer is captured by value, since i has moved on by the time the step runs.
    for (qsizetype i = 0; i + 1 < steps.size(); i += 2)
        course.add(steps[i], [this, typed = steps[i + 1]] { type(typed); });
    course.add(steps.back(), [&] {
        QTest::mouseMove(view(), pixelOf(QPointF(6, 7))); // a direction far from the value's
        QTest::keyClicks(view(), command == "ELLIPSE" ? "0.5" : "90");
        QTest::keyClick(view(), Qt::Key_Return);
    });
    type(command == "LINE" ? QStringLiteral("ROTATE") : command);

    QTRY_VERIFY(course.done() && !m_interpreter->isBusy());
    // A point put together by the dimension input is written with an @, as in @2.5<270. Its
    // absence shows that the digits went in as a plain value.
    QVERIFY2(!m_window->commandLine()->transcript().contains("@"),
        qPrintable(m_window->commandLine()->transcript()));
    // In each row the shape under test is the last entity. The drawing has to hold at least one,
    // or stepping back from the end would be invalid.
    const dr::Shape& made = std::prev(drawing().entities().end())->second.shape;
    // Rounds to nine decimals, so that a remainder such as 1.2e-16 from a cosine prints as 0.
    // Adding 0.0 turns a negative zero into a plain one, which would otherwise print as -0 and
    // spoil the comparison of texts.
    const auto near = [](double v) { return QString::number(std::round(v * 1e9) / 1e9 + 0.0); };
    QString shown;
    if (const auto* l = std::get_if<dr::Line>(&made))
        shown
            = QStringLiteral("LINE %1,%2 %3,%4")
                  .arg(near(l->start.x()), near(l->start.y()), near(l->end.x()), near(l->end.y()));
    else if (const auto* a = std::get_if<dr::Arc>(&made))
        shown = QStringLiteral("ARC %1 %2")
                    .arg(near(a->startAngle * 180 / dr::kPi), near(a->endAngle * 180 / dr::kPi));
    else if (const auto* e = dr::shapeAs<dr::Ellipse>(made))
        shown = QStringLiteral("ELLIPSE %1").arg(near(e->ratio));
    QCOMPARE(shown, shape);
}

// Letters that can end a number (E, R, D, W, ...) begin a keyword when typed first.
void tst_DrawingAids::aKeywordTypedInTheDrawingIsTheKeyword()
{
    m_host->plant("DYNMODE", 3);
    m_host->plant("OSMODE", 0x4000);
    m_host->plant("AUTOSNAP", 0);
    view()->refresh();
    const auto typeInView = [this](const char* keys) {
        QTest::mouseMove(view(), pixelOf(QPointF(6, 7)));
        QTest::keyClicks(view(), keys);
        QTest::keyClick(view(), Qt::Key_Return);
    };
    Steps steps(*m_interpreter);
    steps.add("Specify start point of arc", [&] { type("0,0"); });
    steps.add("Specify second point of arc", [&] { typeInView("E"); });
    steps.add("Specify end point of arc", [&] { type("8,0"); });
    // The chord from (0, 0) to (8, 0) has a half length of 4, so a radius of 5 is possible. Each
    // of the two letters has to reach the prompt as an option for the command to get as far as
    // asking for the radius.
    steps.add("Specify center point of arc or", [&] { typeInView("R"); });
    steps.add("Specify radius of arc", [&] { typeInView("5"); });
    type("ARC");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    QCOMPARE(drawing().size(), std::size_t(1));
    const auto* arc = std::get_if<dr::Arc>(&drawing().entities().begin()->second.shape);
    QVERIFY2(arc, qPrintable(m_window->commandLine()->transcript()));
    QCOMPARE(arc->radius, 5.0);
}

void tst_DrawingAids::aPointTypedAfterAClickGoesWholeToTheCommandLine_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QPointF>("end");
    QTest::newRow("x,y") << "3,4" << QPointF(3, 4);
    // Both this and the row above are absolute although there is a previous point at (2, 2): the
    // angle is taken from the origin, giving (0, 5) and not (2, 7). Only the row with the @ starts
    // from the click.
    QTest::newRow("distance<angle") << "5<90" << QPointF(0, 5);
    QTest::newRow("relative") << "@1,1" << QPointF(3, 3);
}

// The length field took the first digit and the command line the rest ("Invalid point").
void tst_DrawingAids::aPointTypedAfterAClickGoesWholeToTheCommandLine()
{
    QFETCH(QString, typed);
    QFETCH(QPointF, end);
    m_host->plant("DYNMODE", 3);
    m_host->plant("OSMODE", 0x4000);
    m_host->plant("AUTOSNAP", 0);
    view()->refresh();
    Steps steps(*m_interpreter);
    steps.add("Specify first point:",
        [&] { QTest::mouseClick(view(), Qt::LeftButton, {}, pixelOf(QPointF(2, 2))); });
    steps.add("Specify next point", [&] {
        QTest::mouseMove(view(), pixelOf(QPointF(6, 5)));
        // The first character alone may be the start of a length. Only the comma or the angle sign
        // shows that a whole point is being typed, and by then the earlier digits have to be part
        // of it too.
        QTest::keyClicks(view(), typed);
        QTest::keyClick(view(), Qt::Key_Return);
    });
    steps.add("Specify next point", [&] { QTest::keyClick(view(), Qt::Key_Escape); });
    type("LINE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    const QList<QLineF> lines = linesOf(drawing());
    QCOMPARE(lines.size(), 1);
    QVERIFY(QLineF(lines.at(0).p2(), end).length() < 1e-9);
    QVERIFY(!m_window->commandLine()->transcript().contains("Invalid point"));
}

// The rubber band ends where the typed length puts it, and the field shows the length.
void tst_DrawingAids::aLengthTypedAtTheCommandLineShowsInItsFieldAndLocksTheBand()
{
    m_host->plant("DYNMODE", 2);
    m_host->plant("DYNPROMPT", 0);
    m_host->plant("OSMODE", 0x4000);
    m_host->plant("AUTOSNAP", 0);
    view()->refresh();
    const QColor band = DrawingView::drawingColor(Qt::black);
    const QColor highlight(49, 157, 255);
    // Band pixels within two pixels of the segment between two drawing points.
    const auto bandPixels = [&](const QImage& image, const QPointF& from, const QPointF& to) {
        // Samples the segment about a hundred times with one row on either side. A pixel can be
        // counted more than once, so the result tells only whether any band is there, not how long
        // it is.
        int count = 0;
        for (double t = 0.0; t <= 1.0; t += 0.01) {
            const QPoint at = pixelOf(from + (to - from) * t);
            for (int dy = -1; dy <= 1; ++dy) {
                if (image.pixelColor(at + QPoint(0, dy)) == band)
                    ++count;
            }
        }
        return count;
    };
    // Adds the comparison's result, one for each matching pixel.
    const auto count = [](const QImage& image, const QColor& colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colour;
        }
        return n;
    };
    QImage before;
    QImage after;
    QLineEdit* input = m_window->commandLine()->input();
    Steps steps(*m_interpreter);
    steps.add("Specify first point:", [&] { type("1,1"); });
    steps.add("Specify next point", [&] {
        // Along the diagonal, 6 units out; the crosshair's lines stay off the band.
        QTest::mouseMove(view(), pixelOf(QPointF(1 + 6 / M_SQRT2, 1 + 6 / M_SQRT2)));
        before = view()->grab().toImage();
        // Typed without Return, so the prompt is still open and the second picture shows the band
        // held at the typed length while the cursor stays six units out.
        QTest::keyClicks(input, "2");
        after = view()->grab().toImage();
        QTest::keyClick(input, Qt::Key_Escape);
    });
    type("LINE");
    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());

    const QPointF base(1, 1);
    const QPointF locked(1 + 2 / M_SQRT2, 1 + 2 / M_SQRT2);
    // The stretch looked at runs from 3 to 5.5 units along the diagonal. It begins clear of the
    // locked end at 2 and stops 20 pixels short of the cursor at 6, whose crosshair has the same
    // colour as the band.
    const QPointF beyond(1 + 3 / M_SQRT2, 1 + 3 / M_SQRT2);
    const QPointF cursor(1 + 5.5 / M_SQRT2, 1 + 5.5 / M_SQRT2);
    // The band does cover this stretch before the length is typed; without that the zero after it
    // would mean nothing.
    QVERIFY(bandPixels(before, beyond, cursor) > 0);
    QVERIFY(bandPixels(after, base, locked) > 0);
    QCOMPARE(bandPixels(after, beyond, cursor), 0);
    // The highlighted length field holds "2" now, not the cursor's "6.0000".
    const int wide = count(before, highlight);
    const int narrow = count(after, highlight);
    QVERIFY(wide > 0 && narrow > 0);
    // The highlight lies behind the field's text, so fewer highlighted pixels stand for a shorter
    // text.
    QVERIFY(narrow < wide);
}

void tst_DrawingAids::osnapWithNoModeShowsOffAndOpensItsPage()
{
    QVERIFY(m_host->host().loadModule("RerAvur.bundle"));
    // No off bit here, yet no mode either: object snap has nothing to run. The button must not
    // look pressed, and a click on it asks for modes on page 2 instead of switching anything.
    m_host->plant("OSMODE", 0);
    m_window->statusAids()->refresh();
    QToolButton* osnap = m_window->statusAids()->button(StatusAids::Osnap);
    QVERIFY(!osnap->isChecked());
    zutest::ModalWatcher watcher;
    int page = -1;
    watcher.onNextDialog([&](QWidget* dialog) {
        page = dialog->findChild<QTabWidget*>()->currentIndex();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });

    QTest::mouseClick(osnap, Qt::LeftButton);

    QTRY_COMPARE(page, 2);
    QTRY_VERIFY(!m_interpreter->isBusy());
    // The dialog was cancelled, so neither the variable nor the button may have changed.
    QCOMPARE(int(m_host->shortValue("OSMODE")), 0);
    QVERIFY(!osnap->isChecked());
}

void tst_DrawingAids::transparentCommandsRunInsideAPointPrompt_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("answer"); // to the transparent command's own prompt
    QTest::addColumn<QString>("shows"); // in the history
    // The apostrophe asks for the command to run inside the one already active. The old value
    // shown in the prompt is the 0 planted in init().
    QTest::newRow("a variable") << "'GRIDMODE"
                                << "1"
                                << "Enter new value for GRIDMODE <0>: 1";
    QTest::newRow("zoom") << "'zoom"
                          << "A"
                          << "Enter an option [All/Extents] <Extents>: A";
    QTest::newRow("the module's page") << "'+DSETTINGS"
                                       << "2"
                                       << "Tab Index <0>: 2";
    QTest::newRow("not transparent")
        << "'LINE" << QString() << "LINE cannot run inside another command.";
}

void tst_DrawingAids::transparentCommandsRunInsideAPointPrompt()
{
    QFETCH(QString, request);
    QFETCH(QString, answer);
    QFETCH(QString, shows);
    QVERIFY(m_host->host().loadModule("RerAvur.bundle"));
    zutest::ModalWatcher watcher;
    int page = -1;
    // Set for each row, though only the settings command opens a dialog; in the others the page
    // stays at -1 and is not checked.
    watcher.onNextDialog([&](QWidget* dialog) {
        page = dialog->findChild<QTabWidget*>()->currentIndex();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    Steps steps(*m_interpreter);
    steps.add("Specify first point:", [&] { type("1,1"); });
    steps.add("Specify next point", [&] { type(request); });
    // The refused LINE asks nothing of its own. An answer queued for it would be given to the
    // outer prompt instead.
    if (!answer.isEmpty())
        steps.add("", [&] { type(answer); });
    // The outer prompt has to come back complete with its options, and still know its base: (4, 1)
    // must give one segment from (1, 1). This holds for the refused command as well.
    steps.add("Specify next point or [Undo]:", [&] { type("4,1"); });
    steps.add("Specify next point", [&] { type(""); });
    type("LINE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    QCOMPARE(linesOf(drawing()), QList<QLineF>({ QLineF(1, 1, 4, 1) }));
    const QString transcript = m_window->commandLine()->transcript();
    QVERIFY2(transcript.contains(shows), qPrintable(transcript));
    QVERIFY(!transcript.contains("Invalid point"));
    if (request == "'GRIDMODE")
        QCOMPARE(int(m_host->shortValue("GRIDMODE")), 1);
    if (request == "'+DSETTINGS")
        QCOMPARE(page, 2);
}

void tst_DrawingAids::settingsInTheMenuRunsInsideACommand()
{
    QVERIFY(m_host->host().loadModule("RerAvur.bundle"));
    zutest::ModalWatcher watcher;
    int page = -1;
    watcher.onNextDialog([&](QWidget* dialog) {
        page = dialog->findChild<QTabWidget*>()->currentIndex();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    bool enabled = false;
    Steps steps(*m_interpreter);
    steps.add("Specify first point:", [&] {
        // Opened directly at a given place, without a context menu event, as the test is about
        // what the entry does during a command. Whether the entry is enabled is noted before the
        // trigger, and checked at the end outside the lambda.
        QMenu* menu = m_window->statusAids()->showMenu(StatusAids::Polar, QPoint(10, 10));
        QAction* settings = menu->actions().constLast();
        enabled = settings->isEnabled();
        settings->trigger();
        menu->close();
    });
    // The same prompt again: the settings command ran inside LINE and took no point from it.
    steps.add("Specify first point:", [&] { type("1,1"); });
    steps.add("Specify next point", [&] { type(""); });
    type("LINE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    QVERIFY(enabled);
    QCOMPARE(page, 1);
    QVERIFY(m_window->commandLine()->transcript().contains("Specify first point: 1,1"));
}

void tst_DrawingAids::newBringsBackTheStartView()
{
    // A copy, so that it keeps the first scale and origin while the view's own transform changes.
    const ViewTransform start = view()->transform();
    QWheelEvent wheel(QPointF(100, 100), view()->mapToGlobal(QPointF(100, 100)), QPoint(),
        QPoint(0, 3 * 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view(), &wheel);
    // Makes sure the wheel did change the view, otherwise NEW would have nothing to bring back.
    // The event is three notches at (100, 100).
    QVERIFY(view()->transform().scale() != start.scale());

    type("NEW");

    QTRY_COMPARE(view()->transform().scale(), start.scale());
    QCOMPARE(view()->transform().origin(), start.origin());
}

void tst_DrawingAids::spaceEndsAnInputAndRepeatsTheLastCommand()
{
    m_host->plant("OSMODE", 0x4000);
    m_host->plant("AUTOSNAP", 0);
    view()->refresh();
    view()->setFocus();
    Steps steps(*m_interpreter);
    // All typed in the drawing, Space between the inputs; the third blank is at an
    // empty Command:, which repeats LINE.
    steps.add("Specify first point:", [&] { QTest::keyClicks(view(), "1,1 2,1   "); });
    // This first-point prompt belongs to the repeated LINE. The two commands counted in the
    // transcript confirm that it was started anew and not just continued.
    steps.add("Specify first point:", [&] {
        QTest::keyClicks(view(), "3,3 4,4 ");
        QTest::keyClick(view(), Qt::Key_Return);
    });
    QTest::keyClicks(view(), "LINE ");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    QCOMPARE(linesOf(drawing()), QList<QLineF>({ QLineF(1, 1, 2, 1), QLineF(3, 3, 4, 4) }));
    QCOMPARE(m_window->commandLine()->transcript().count("Command: LINE"), 2);
}

void tst_DrawingAids::aRightClickAtCommandRepeatsTheLastCommand()
{
    type("ZOOM E");
    QTRY_VERIFY(m_window->commandLine()->transcript().contains("<Extents>: E"));
    Steps steps(*m_interpreter);
    // Queued before the click, since the repeated command asks at once. Only the command is
    // repeated, not the E typed with it, so it stops at its option prompt and Escape leaves it
    // there.
    steps.add("Enter an option", [&] { QTest::keyClick(view(), Qt::Key_Escape); });

    QTest::mouseClick(view(), Qt::RightButton, {}, QPoint(50, 50));

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    QCOMPARE(m_window->commandLine()->transcript().count("Command: ZOOM"), 2);
}

// The arrows move through the menu, Enter takes the option: Undo here.
void tst_DrawingAids::downOpensThePromptsOptions()
{
    m_host->plant("DYNMODE", 3);
    m_host->plant("DYNPROMPT", 1);
    m_host->plant("OSMODE", 0x4000);
    m_host->plant("AUTOSNAP", 0);
    view()->refresh();
    QStringList offered;
    Steps steps(*m_interpreter);
    steps.add("Specify first point:", [&] { type("0,0"); });
    steps.add("Specify next point", [&] { type("1,0"); });
    steps.add("Specify next point", [&] { type("1,1"); });
    // Close is offered only from the second segment on, hence the three points before it. The step
    // names the whole prompt to be sure that the options are the expected two.
    steps.add("Specify next point or [Close/Undo]:", [&] {
        QTest::mouseMove(view(), pixelOf(QPointF(3, 3)));
        QTest::keyClick(view(), Qt::Key_Down);
        QMenu* menu = view()->findChild<QMenu*>();
        QVERIFY(menu && menu->isVisible());
        for (const QAction* action : menu->actions())
            offered << action->text();
        // The menu opens with Close as the current entry, so one Down reaches Undo. That takes
        // back the segment to (1, 1) and leaves the one from (0, 0) to (1, 0).
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    steps.add("Specify next point", [&] { type(""); });
    type("LINE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    QCOMPARE(offered, QStringList({ "Close", "Undo" }));
    QCOMPARE(linesOf(drawing()), QList<QLineF>({ QLineF(0, 0, 1, 0) }));
    QVERIFY(m_window->commandLine()->transcript().contains("[Close/Undo]: Undo"));
}

// At 80 the prompt was dark grey on grey; the preview keeps its grey box and black text.
void tst_DrawingAids::transparencyFadesTheBoxesNotTheText()
{
    m_host->plant("DYNMODE", 3);
    m_host->plant("DYNPROMPT", 1);
    m_host->plant("TOOLTIPTRANSPARENCY", 80);
    m_host->plant("OSMODE", 0x4000);
    m_host->plant("AUTOSNAP", 0);
    view()->refresh();
    QImage picture;
    std::vector<QRectF> boxes;
    Steps steps(*m_interpreter);
    steps.add("Specify first point:", [&] {
        QTest::mouseMove(view(), pixelOf(QPointF(3.3, 3.1)));
        picture = view()->grab().toImage();
        // Read after the grab, which makes the view paint and so place its boxes for the current
        // cursor.
        boxes = view()->tooltipBoxes();
        QTest::keyClick(view(), Qt::Key_Escape);
    });
    type("LINE");
    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());

    QVERIFY(!boxes.empty());
    // The prompt's box is the first in the list. A transparency of 80 leaves a fifth of the box's
    // colour, and a fifth of a grey of 190 is 38.
    const QRect prompt = boxes.front().toRect();
    // 20 % of the preview's grey over the black drawing area.
    QCOMPARE(picture.pixelColor(prompt.topLeft() + QPoint(2, 2)), QColor(38, 38, 38));
    // The drawing area is black too, but inside the box it is covered by the grey of 38, so pure
    // black there can only be text at full strength. Letters faded to a fifth would come out near
    // 30 and not be counted.
    int black = 0;
    for (int y = prompt.top() + 1; y < prompt.bottom(); ++y) {
        for (int x = prompt.left() + 1; x < prompt.right(); ++x)
            black += picture.pixelColor(x, y) == QColor(Qt::black);
    }
    QVERIFY(black > 20); // the prompt's letters
}

void tst_DrawingAids::theCursorsTooltipsCoverNoneOfEachOther_data()
{
    QTest::addColumn<QPointF>("cursor"); // the first point is (4, 4)
    QTest::addColumn<int>("osmode");
    QTest::addColumn<int>("tooltips"); // at least this many shown
    // The polar tooltip stood on the length field.
    QTest::newRow("polar, a short segment") << QPointF(4.6, 4.02) << 0x4000 << 4;
    // The length and the angle field both stood at the first point.
    QTest::newRow("zero length") << QPointF(4, 4) << 0x4000 << 3;
    // Flipped above the cursor, the snap tooltip stood on the prompt.
    QTest::newRow("a snap near the bottom") << QPointF(6.05, 0.2) << 1 << 4;
}

void tst_DrawingAids::theCursorsTooltipsCoverNoneOfEachOther()
{
    QFETCH(QPointF, cursor);
    QFETCH(int, osmode);
    QFETCH(int, tooltips);
    m_host->plant("DYNMODE", 3);
    m_host->plant("DYNPROMPT", 1);
    m_host->plant("OSMODE", osmode);
    // Polar tracking together with the marker and tooltip bits, so that the polar or snap tooltip
    // joins the prompt and the two fields around the cursor.
    m_host->plant("AUTOSNAP", 8 | 1 | 2);
    m_host->plant("POLARANG", M_PI / 4);
    view()->refresh();
    m_interpreter->drawingCommands().drawing().add(dr::Line { QPointF(2, 0.2), QPointF(6, 0.2) });
    std::vector<QRectF> boxes;
    Steps steps(*m_interpreter);
    steps.add("Specify first point:", [&] { type("4,4"); });
    steps.add("Specify next point", [&] {
        QTest::mouseMove(view(), pixelOf(cursor));
        view()->grab();
        boxes = view()->tooltipBoxes();
        QTest::keyClick(view(), Qt::Key_Escape);
    });
    type("LINE");
    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());

    // Without a minimum the loops would also pass when too few tooltips are shown, since a single
    // box cannot cover another.
    QVERIFY2(int(boxes.size()) >= tooltips, qPrintable(QString::number(boxes.size())));
    const QRectF area = ViewTransform::pixelArea(view()->rect());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        QVERIFY(area.contains(boxes[i]));
        // Compares each box with the ones before it, so each pair is tested once: four boxes make
        // six pairs. Boxes that merely touch along an edge do not count as overlapping.
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY2(
                !boxes[i].intersects(boxes[j]), qPrintable(QString("%1 and %2").arg(i).arg(j)));
    }
}

// Creates the application object, runs the slots and returns the number of failures. The class
// with Q_OBJECT is defined in a source file, so the generated moc code has to be included after
// it.
QTEST_MAIN(tst_DrawingAids)
#include "tst_drawingaids.moc"
