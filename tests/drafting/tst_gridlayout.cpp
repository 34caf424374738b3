/*
 * Checks what a drawing grid shows at a given zoom: how far apart its lines stand, which of them
 * are major and how far they reach. One test asks gridStep() for the bare spacing; the others hand
 * a GridGeometry to layoutGrid() and measure the lines or dots that come back. Lines are told
 * apart as columns and rows by their end points, and gaps are compared in pixels or in drawing
 * units. The tests share no state, so each can run alone.
 */
#include "GridLayout.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace zu::drafting;

class tst_GridLayout : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its _data() twin by name alone and runs it once per row, so the
    // two must be renamed together.
    void theSpacingShownFollowsTheDisplayBits_data();
    void theSpacingShownFollowsTheDisplayBits();
    void noLinesAreCloserThanTheAdaptiveGap_data();
    void noLinesAreCloserThanTheAdaptiveGap();
    void withoutBeyondLimitsTheGridCoversOnlyTheLimits_data();
    void withoutBeyondLimitsTheGridCoversOnlyTheLimits();
    void everyNthLineIsMajor_data();
    void everyNthLineIsMajor();
    void dotsKeepTheLinesSpacing();
};

namespace {

// Leaves the limits at their preset; a test that depends on them sets them on the returned value.
GridGeometry grid(double spacing, int major, int display, bool isometric = false)
{
    GridGeometry g;
    g.spacing = QPointF(spacing, spacing);
    g.major = major;
    g.display = display;
    g.isometric = isometric;
    return g;
}

// The comparison is exact, so a column counts only if the layout gives both its ends the same x,
// to the last bit.
bool isVertical(const GridLine& l)
{
    return l.line.x1() == l.line.x2();
}

} // namespace

void tst_GridLayout::theSpacingShownFollowsTheDisplayBits_data()
{
    QTest::addColumn<double>("spacing");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("display");
    QTest::addColumn<double>("pixelsPerUnit");
    QTest::addColumn<double>("shown"); // 0: nothing
    QTest::addColumn<int>("every");

    QTest::newRow("far enough apart: as set") << 0.5 << 5 << 0 << 40.0 << 0.5 << 1;
    // Half-unit lines stand 1 pixel apart at this zoom, but every fifth one stands 5 pixels from
    // the next. The spacing stays 0.5 and every = 5 says which lines are left. One row further on
    // even those are 1.25 pixels apart, and nothing is shown.
    QTest::newRow("fixed, dense: major lines only") << 0.5 << 5 << 0 << 2.0 << 0.5 << 5;
    QTest::newRow("fixed, denser: nothing") << 0.5 << 5 << 0 << 0.5 << 0.0 << 1;
    // Coarsening multiplies by the major interval until the gap is wide enough: 0.5 gives 1 pixel,
    // 2.5 gives 5, 12.5 gives 25.
    QTest::newRow("adaptive, dense: by the major interval")
        << 0.5 << 5 << int(GridAdaptive) << 2.0 << 12.5 << 1;
    QTest::newRow("adaptive, far out: as often as needed")
        << 0.5 << 5 << int(GridAdaptive) << 0.02 << 1562.5 << 1;
    // Multiplying by a major interval of 1 would not change the spacing and so could not end; the
    // step doubles instead: 1, 2, 4, 8, then 16 pixels.
    QTest::newRow("adaptive, major every line: doubles")
        << 1.0 << 1 << int(GridAdaptive) << 1.0 << 16.0 << 1;
    QTest::newRow("adaptive, zoomed in: as set")
        << 0.5 << 5 << int(GridAdaptive) << 1000.0 << 0.5 << 1;
    // Dividing by 5 twice gives 0.5, 0.1, 0.02, which is still 20 pixels; a third division would
    // leave 4.
    QTest::newRow("subdivided, zoomed in")
        << 0.5 << 5 << int(GridAdaptive | GridSubdivide) << 1000.0 << 0.02 << 1;
    // The next finer step, 0.1, would be 10 pixels wide here and is refused.
    QTest::newRow("subdivided only while wide enough")
        << 0.5 << 5 << int(GridAdaptive | GridSubdivide) << 100.0 << 0.5 << 1;
    QTest::newRow("subdivision needs the adaptive grid")
        << 0.5 << 5 << int(GridSubdivide) << 1000.0 << 0.5 << 1;
    QTest::newRow("no spacing") << 0.0 << 5 << int(GridAdaptive) << 40.0 << 0.0 << 1;
}

void tst_GridLayout::theSpacingShownFollowsTheDisplayBits()
{
    QFETCH(double, spacing);
    QFETCH(int, major);
    QFETCH(int, display);
    QFETCH(double, pixelsPerUnit);
    QFETCH(double, shown);
    QFETCH(int, every);

    const GridStep step = gridStep(spacing, major, display, pixelsPerUnit);
    // An expected 0 matches only an exact 0, since the tolerance of this comparison is relative.
    // With nothing shown, every has no meaning and is not compared.
    QCOMPARE(step.spacing, shown);
    if (shown > 0)
        QCOMPARE(step.every, every);
}

void tst_GridLayout::noLinesAreCloserThanTheAdaptiveGap_data()
{
    QTest::addColumn<bool>("isometric");
    QTest::addColumn<double>("pixelsPerUnit");

    // Zoomed out notch by notch of the view's wheel from 40 pixels a unit.
    for (const bool isometric : { false, true }) {
        for (int notches = 0; notches <= 30; notches += 3) {
            QTest::addRow("%s, %d notches out", isometric ? "isometric" : "rectangular", notches)
                << isometric << 40.0 / std::pow(1.25, notches);
        }
    }
}

// The adaptive grid always shows lines, never a mesh.
void tst_GridLayout::noLinesAreCloserThanTheAdaptiveGap()
{
    QFETCH(bool, isometric);
    QFETCH(double, pixelsPerUnit);
    // Dividing by the scale keeps the view at 800 by 500 pixels in every row, so zooming out
    // brings in more drawing, not a smaller window.
    const QRectF visible(-3.0, -2.0, 800.0 / pixelsPerUnit, 500.0 / pixelsPerUnit);

    const GridLayout layout = layoutGrid(
        grid(0.5, 5, GridAdaptive | GridBeyondLimits, isometric), visible, pixelsPerUnit, false);
    std::vector<double> columns;
    for (const GridLine& l : layout.lines) {
        if (isVertical(l))
            columns.push_back(l.line.x1());
    }
    std::sort(columns.begin(), columns.end());
    // Without two columns the loop below would check nothing and the test would pass on an empty
    // grid.
    QVERIFY(columns.size() >= 2);
    for (std::size_t i = 1; i < columns.size(); ++i)
        QVERIFY((columns[i] - columns[i - 1]) * pixelsPerUnit >= kAdaptiveGap - 1e-9);
}

void tst_GridLayout::withoutBeyondLimitsTheGridCoversOnlyTheLimits_data()
{
    QTest::addColumn<bool>("isometric");
    QTest::addColumn<bool>("dots");
    QTest::newRow("lines") << false << false;
    QTest::newRow("dots") << false << true;
    QTest::newRow("isometric lines") << true << false;
    QTest::newRow("isometric dots") << true << true;
}

void tst_GridLayout::withoutBeyondLimitsTheGridCoversOnlyTheLimits()
{
    QFETCH(bool, isometric);
    QFETCH(bool, dots);
    // The view reaches past the limits on all four sides, so lines or dots outside them would show
    // up if they were laid out.
    const QRectF visible(-10, -10, 40, 40);
    const QRectF limits(0, 0, 12, 9);
    const auto inside = [&](const QPointF& p) {
        return p.x() >= limits.left() - 1e-9 && p.x() <= limits.right() + 1e-9
            && p.y() >= limits.top() - 1e-9 && p.y() <= limits.bottom() + 1e-9;
    };
    GridGeometry within = grid(0.5, 5, GridAdaptive, isometric);
    within.limits = limits;
    // Copied after the limits are set, so the two geometries differ in one display bit and nothing
    // else.
    GridGeometry beyond = within;
    beyond.display |= GridBeyondLimits;

    const GridLayout in = layoutGrid(within, visible, 20, dots);
    const GridLayout out = layoutGrid(beyond, visible, 20, dots);
    QVERIFY(!(dots ? in.dots.empty() : in.lines.empty()));
    for (const GridLine& l : in.lines)
        QVERIFY(inside(l.line.p1()) && inside(l.line.p2()));
    for (const QPointF& p : in.dots)
        QVERIFY(inside(p));
    // Beyond the limits the same lattice goes on over the whole view.
    const auto reachesOut = [&](const GridLayout& g) {
        return std::any_of(g.lines.begin(), g.lines.end(),
                   [&](const GridLine& l) { return !inside(l.line.p1()); })
            || std::any_of(
                g.dots.begin(), g.dots.end(), [&](const QPointF& p) { return !inside(p); });
    };
    QVERIFY(reachesOut(out));
    if (!isometric && !dots) {
        // Columns 0 to 12 and rows 0 to 9, every half unit.
        QCOMPARE(in.lines.size(), std::size_t(25 + 19));
    }
}

void tst_GridLayout::everyNthLineIsMajor_data()
{
    QTest::addColumn<bool>("isometric");
    QTest::addColumn<int>("display");
    QTest::addColumn<double>("pixelsPerUnit");
    QTest::addColumn<double>("majorGap"); // drawing units between major columns

    // Isometric columns stand spacing times half the root of 3, times 2 for lines that cross on
    // them, apart; with 0.5 the test takes 0.866. Adapted at 2 pixels a unit the spacing grows
    // 25-fold, and five such columns make 125.
    const double column = 0.5 * std::sqrt(3.0);
    QTest::newRow("lines") << false << int(GridBeyondLimits) << 40.0 << 2.5;
    QTest::newRow("lines, adapted") << false << int(GridBeyondLimits | GridAdaptive) << 2.0 << 62.5;
    QTest::newRow("isometric") << true << int(GridBeyondLimits) << 40.0 << 5 * column;
    QTest::newRow("isometric, adapted")
        << true << int(GridBeyondLimits | GridAdaptive) << 2.0 << 125 * column;
}

void tst_GridLayout::everyNthLineIsMajor()
{
    QFETCH(bool, isometric);
    QFETCH(int, display);
    QFETCH(double, pixelsPerUnit);
    QFETCH(double, majorGap);
    const QRectF visible(-1.3, -1.1, 600 / pixelsPerUnit, 400 / pixelsPerUnit);

    const GridLayout layout
        = layoutGrid(grid(0.5, 5, display, isometric), visible, pixelsPerUnit, false);
    // Unlike the gap test this one does not sort, so it also requires the columns to come from
    // left to right; otherwise the differences and front() and back() below would be wrong.
    std::vector<double> majors;
    std::vector<double> minors;
    int slantedMajors = 0;
    for (const GridLine& l : layout.lines) {
        if (isVertical(l))
            (l.major ? majors : minors).push_back(l.line.x1());
        else if (l.major && l.line.y1() != l.line.y2())
            ++slantedMajors;
    }
    QVERIFY(majors.size() >= 2);
    for (std::size_t i = 1; i < majors.size(); ++i)
        QVERIFY(std::fabs(majors[i] - majors[i - 1] - majorGap) < 1e-9);
    // Counted from the origin, with four minor lines between two major ones.
    QVERIFY(std::fabs(std::remainder(majors.front(), majorGap)) < 1e-9);
    // Minor lines outside the outermost majors are left out, because the view cuts those groups
    // short.
    const auto between = std::count_if(minors.begin(), minors.end(),
        [&](double x) { return x > majors.front() && x < majors.back(); });
    QCOMPARE(int(between), 4 * (int(majors.size()) - 1));
    // Horizontal rows were not counted above, so a rectangular grid must give zero here and an
    // isometric one at least one slanted major line.
    QCOMPARE(slantedMajors > 0, isometric);
}

// A dot grid far out keeps to the adapted spacing, as the lines do.
void tst_GridLayout::dotsKeepTheLinesSpacing()
{
    const GridGeometry g = grid(0.5, 5, GridAdaptive | GridBeyondLimits);
    const QRectF visible(0, 0, 400, 300);
    const GridLayout dots = layoutGrid(g, visible, 2.0, true);
    const GridLayout lines = layoutGrid(g, visible, 2.0, false);
    QVERIFY(!dots.dots.empty());
    std::size_t columns = 0;
    std::size_t rows = 0;
    for (const GridLine& l : lines.lines)
        ++(isVertical(l) ? columns : rows);
    // A dot belongs on each crossing, so the line layout of the same view gives the count without
    // fixing a number here.
    QCOMPARE(dots.dots.size(), columns * rows);
    for (const QPointF& p : dots.dots) {
        // Multiples of 12.5 are exact in binary, so the remainder can be compared with a plain 0.
        QCOMPARE(std::remainder(p.x(), 12.5), 0.0);
        QCOMPARE(std::remainder(p.y(), 12.5), 0.0);
    }
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(tst_GridLayout)
#include "tst_gridlayout.moc"
