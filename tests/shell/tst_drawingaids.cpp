#include "CommandInterpreter.h"
#include "CommandLine.h"
#include "DrawingView.h"
#include "MainWindow.h"
#include "StatusAids.h"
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
#include <QtTest>

#include <deque>
#include <functional>
#include <memory>
#include <variant>

namespace dr = zu::drafting;
using zutest::linesOf;
using zutest::Steps;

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

private:
    DrawingView* view() const;
    QPoint pixelOf(const QPointF& point) const;
    const dr::Drawing& drawing() const;
};

void tst_DrawingAids::init()
{
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
    newHost();
    m_host->plant("GRIDMODE", 0);
    QVERIFY(openWindow());
}

void tst_DrawingAids::cleanup()
{
    closeWindow();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

DrawingView* tst_DrawingAids::view() const
{
    return m_window->drawingView();
}

QPoint tst_DrawingAids::pixelOf(const QPointF& point) const
{
    return view()->transform().toScreen(point, ViewTransform::pixelArea(view()->rect())).toPoint();
}

const dr::Drawing& tst_DrawingAids::drawing() const
{
    return m_interpreter->drawingCommands().drawing();
}

void tst_DrawingAids::theStatusBarShowsTheCursorInTheDrawingsUnits()
{
    m_host->plant("LUNITS", 4);
    m_host->plant("LUPREC", 1);
    auto* coordinates = m_window->findChild<QLabel*>("coordinates");
    QVERIFY(coordinates);

    QTest::mouseMove(view(), pixelOf(QPointF(15.5, 2)));
    QCOMPARE(coordinates->text(), QString("1'-3 1/2\", 2\""));
    QTest::mouseMove(view(), pixelOf(QPointF(3, 0.5)));
    QCOMPARE(coordinates->text(), QString("3\", 1/2\""));
}

void tst_DrawingAids::aClickNearAnEndpointLandsExactlyOnIt()
{
    m_host->plant("OSMODE", 1);
    m_host->plant("AUTOSNAP", 7); // no tracking
    view()->refresh();
    m_interpreter->drawingCommands().drawing().add(dr::Line { QPointF(1, 2), QPointF(3, 2) });
    // 0.1 units is 4 pixels at the view's first scale: inside the aperture.
    const QPoint near = pixelOf(QPointF(3.1, 2.1)) + QPoint(1, -1);
    Steps again(*m_interpreter);
    again.add("Specify first point:", [&] { QTest::mouseClick(view(), Qt::LeftButton, {}, near); });
    again.add("Specify next point", [&] { type("5,5"); });
    again.add("Specify next point", [&] { type(""); });
    type("LINE");

    QTRY_VERIFY(again.done() && !m_interpreter->isBusy());
    const QList<QLineF> lines = linesOf(drawing());
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(1).p1(), QPointF(3, 2)); // exactly, not near
    QVERIFY(m_window->commandLine()->transcript().contains("Specify first point: 3,2"));
}

void tst_DrawingAids::aClickNearFortyFiveDegreesLandsOnTheRay()
{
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
    QVERIFY(end.x() > 4.0 && end.x() < 4.1);
}

void tst_DrawingAids::keysTypedInTheDrawingGoToTheCommandLine()
{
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
        QTest::mouseMove(view(), pixelOf(QPointF(4, 2)));
        QTest::keyClicks(view(), "2.5");
        QTest::keyClick(view(), Qt::Key_Tab);
        QTest::keyClicks(view(), "270"); // east, under ANGBASE 90
        QTest::keyClick(view(), Qt::Key_Return);
    });
    steps.add("Specify next point", [&] {
        QTest::mouseMove(view(), pixelOf(QPointF(3.5, 3)));
        QTest::keyClicks(view(), "2"); // the angle as the cursor shows it: north
        QTest::keyClick(view(), Qt::Key_Return);
    });
    steps.add("Specify next point", [&] { QTest::keyClick(view(), Qt::Key_Return); });
    type("LINE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    const QList<QLineF> lines = linesOf(drawing());
    QCOMPARE(lines.size(), 2);
    QVERIFY(QLineF(lines.at(0).p2(), QPointF(3.5, 1)).length() < 1e-9);
    QVERIFY(QLineF(lines.at(1).p2(), QPointF(3.5, 3)).length() < 1e-9);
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
        QVERIFY(input->text().isEmpty());
        QTest::keyClicks(view(), after);
        QTest::keyClick(view(), Qt::Key_Return);
    });
    steps.add("Specify next point", [&] { QTest::keyClick(view(), Qt::Key_Escape); });
    type("LINE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    const QList<QLineF> lines = linesOf(drawing());
    QCOMPARE(lines.size(), 1);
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
        QTest::mouseMove(view(), centre + QPoint(3, 2));
        snap = view()->snapResult();
        picture = view()->grab().toImage();
        QTest::keyClick(m_window->commandLine()->input(), Qt::Key_Escape);
    });
    type("LINE");
    QTRY_VERIFY(line.done() && !m_interpreter->isBusy());

    QVERIFY(snap && snap->mode == dr::SnapMode::Center && snap->showMarker);
    QCOMPARE(AidOverlay::markerKind(snap->mode), std::optional<int>(2));
    // The marker's colour around the circle's centre, and nowhere else.
    const QColor marker = AidOverlay::markerColor();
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
    QCOMPARE(outside, 0);
    QCOMPARE(
        AidOverlay::tooltipText(*snap, UnitText(m_host->host().vars()), {}), QString("Center"));
}

void tst_DrawingAids::restingOnASnapPointAcquiresIt()
{
    m_host->plant("OSMODE", 1);
    m_host->plant("AUTOSNAP", 16 | 1);
    view()->refresh();
    m_interpreter->drawingCommands().drawing().add(dr::Line { QPointF(1, 1), QPointF(3, 1) });
    std::size_t whileResting = 0;
    std::size_t afterMovingOff = 0;
    Steps steps(*m_interpreter);
    steps.add("Specify first point:", [&] {
        QTest::mouseMove(view(), pixelOf(QPointF(3, 1)) + QPoint(2, 2));
        const bool acquired
            = QTest::qWaitFor([&] { return !view()->snapEngine().acquired().empty(); });
        whileResting = acquired ? view()->snapEngine().acquired().size() : 0;
        // Passing over it and off again starts no second wait.
        QTest::mouseMove(view(), pixelOf(QPointF(8, 8)));
        QTest::qWait(DrawingView::kAcquireDelay + 100);
        afterMovingOff = view()->snapEngine().acquired().size();
        QTest::keyClick(m_window->commandLine()->input(), Qt::Key_Escape);
    });
    type("LINE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    QCOMPARE(whileResting, std::size_t(1));
    QCOMPARE(afterMovingOff, std::size_t(1));
    QCOMPARE(view()->snapEngine().acquired().size(), std::size_t(0)); // the prompt is over
}

void tst_DrawingAids::extensionAcquiresWithoutTracking()
{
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
    steps.add("Specify next point",
        [&] { QTest::mouseClick(view(), Qt::RightButton, {}, pixelOf(QPointF(5, 5))); });
    type("LINE");

    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    QCOMPARE(linesOf(drawing()), QList<QLineF>({ QLineF(0, 0, 1, 0) }));
}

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
    QVERIFY(!shown());
    Steps steps(*m_interpreter);
    steps.add("Specify first point:", [&] { type("1,1"); });
    steps.add("Specify next point", [&] { type("5,1"); });
    steps.add("Specify next point", [&] { type(""); });
    type("LINE");
    QTRY_VERIFY(steps.done() && !m_interpreter->isBusy());
    QVERIFY(shown());

    type("U");
    QTRY_VERIFY(drawing().isEmpty());
    QVERIFY(!shown());
}

void tst_DrawingAids::functionKeysSwitchTheAids_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("after");

    QTest::newRow("F3 object snap") << int(Qt::Key_F3) << "OSMODE" << (4133 | 0x4000);
    QTest::newRow("F7 grid") << int(Qt::Key_F7) << "GRIDMODE" << 1;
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
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    QTest::keyClick(view(), Qt::Key(key)); // from the drawing, as from anywhere in the window

    QCOMPARE(int(m_host->shortValue(name)), after);
    QCOMPARE(m_host->writtenNames(), QStringList { name });
}

void tst_DrawingAids::settingsInTheMenuOpensTheAidsPage()
{
    QVERIFY(m_host->host().loadModule("RerAvur.bundle"));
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
    QTRY_VERIFY((menu = m_window->statusAids()->findChild<QMenu*>()) && menu->isVisible());
    menu->actions().constLast()->trigger();

    QTRY_COMPARE(page, 0);
    QTRY_VERIFY(!m_interpreter->isBusy());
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
    for (QAction* action : m_window->findChildren<QAction*>()) {
        if (action->text() == "Drafting Settings...")
            entry = action;
    }
    QVERIFY(entry);

    entry->trigger();

    QTRY_COMPARE(title, QString("Drafting Settings"));
}

QTEST_MAIN(tst_DrawingAids)
#include "tst_drawingaids.moc"
