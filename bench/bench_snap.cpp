// The snap under the cursor in a drawing of 10,000 lines, run by hand (CTest does not
// run it): the engine over its R-tree against the same engine over a scan of every
// object's box. Each line shows the mean and the 99th percentile of one cursor move and
// the scan's mean against the tree's; the exit status is 1 when a goal is missed.
//
//   cmake --build <build> --target bench_snap && <build>/bench/bench_snap

#include "Drawing.h"
#include "SnapEngine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

using namespace zu::drafting;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLines = 10000;
constexpr double kSide = 1000.0; // the drawing's extent, drawing units
constexpr double kViewPixels = 1000; // the view's width
// Half the 2 ms a move may take: the other half is the repaint's.
constexpr double kGoalMicroseconds = 1000.0;

volatile double g_sink = 0.0;

Drawing fill(Drawing drawing)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> where(0.0, kSide);
    std::uniform_real_distribution<double> reach(-30.0, 30.0);
    std::vector<Entity> lines;
    lines.reserve(kLines);
    for (int i = 0; i < kLines; ++i) {
        const QPointF start(where(random), where(random));
        lines.push_back(
            Entity { 0, Line { start, start + QPointF(reach(random), reach(random)) }, {} });
    }
    drawing.addAll(std::move(lines));
    return drawing;
}

// The same number of lines drawn by 1,000 inserts of one block of ten, each turned and
// scaled its own way.
Drawing fillInserts(Drawing drawing)
{
    std::mt19937 random(13);
    std::uniform_real_distribution<double> where(0.0, kSide);
    std::uniform_real_distribution<double> reach(-15.0, 15.0);
    std::uniform_real_distribution<double> turn(0.0, 6.283);
    Block block;
    block.name = QStringLiteral("ten");
    for (int i = 0; i < 10; ++i) {
        const QPointF start(reach(random), reach(random));
        block.entities.push_back(
            Entity { 0, Line { start, start + QPointF(reach(random), reach(random)) }, {}, {} });
    }
    DrawingTables tables;
    tables.blocks.push_back(block);
    drawing.setTables(std::move(tables));
    std::vector<Entity> inserts;
    for (int i = 0; i < kLines / 10; ++i) {
        Insert insert;
        insert.block = block.name;
        insert.position = QPointF(where(random), where(random));
        insert.rotation = turn(random);
        insert.xScale = i % 2 ? -1.0 : 1.5;
        insert.yScale = 1.5;
        inserts.push_back(Entity { 0, insert, {}, {} });
    }
    drawing.addAll(std::move(inserts));
    return drawing;
}

// Curves with no closed form: 1,000 ellipses and 1,000 cubic splines of 12 points.
Drawing fillCurves(Drawing drawing)
{
    std::mt19937 random(17);
    std::uniform_real_distribution<double> where(0.0, kSide);
    std::uniform_real_distribution<double> reach(-15.0, 15.0);
    std::vector<Entity> curves;
    for (int i = 0; i < 1000; ++i) {
        const QPointF centre(where(random), where(random));
        curves.push_back(Entity { 0,
            Ellipse { centre, QPointF(reach(random), reach(random)), 0.4, 0.0, kTwoPi, 0.0 }, {},
            {} });
        Spline spline;
        spline.knots = { 0, 0, 0, 0 };
        QPointF at(where(random), where(random));
        for (int k = 0; k < 12; ++k) {
            spline.controlPoints.push_back({ at.x(), at.y(), 0.0 });
            at += QPointF(reach(random), reach(random)) / 3.0;
        }
        for (int k = 1; k <= 8; ++k)
            spline.knots.push_back(k);
        spline.knots.insert(spline.knots.end(), { 9, 9, 9, 9 });
        curves.push_back(Entity { 0, spline, {}, {} });
    }
    drawing.addAll(std::move(curves));
    return drawing;
}

// The 10,000 lines and a few hundred construction lines and rays across the drawing,
// which no box holds: each query tries every one.
Drawing fillConstructionLines(Drawing drawing)
{
    drawing = fill(std::move(drawing));
    std::mt19937 random(19);
    std::uniform_real_distribution<double> where(0.0, kSide);
    std::uniform_real_distribution<double> turn(0.0, 6.283);
    std::vector<Entity> lines;
    for (int i = 0; i < 300; ++i) {
        const Point3 base { where(random), where(random), 0.0 };
        const double angle = turn(random);
        const Point3 direction { std::cos(angle), std::sin(angle), 0.0 };
        if (i % 3)
            lines.push_back(Entity { 0, ConstructionLine { base, direction }, {}, {} });
        else
            lines.push_back(Entity { 0, Ray { { base, direction } }, {}, {} });
    }
    drawing.addAll(std::move(lines));
    return drawing;
}

struct Timing {
    double mean = 0.0;
    double p99 = 0.0;
};

Timing time(const Drawing& drawing, const AidSettings& settings, const SnapEngine& engine,
    const std::vector<SnapQuery>& moves)
{
    std::vector<double> each;
    each.reserve(moves.size());
    for (const SnapQuery& q : moves) {
        const auto start = Clock::now();
        const SnapResult r = engine.snap(drawing, settings, q);
        each.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        g_sink = g_sink + r.point.x();
    }
    Timing t;
    for (double e : each)
        t.mean += e;
    t.mean /= static_cast<double>(each.size());
    std::sort(each.begin(), each.end());
    t.p99 = each[each.size() * 99 / 100];
    return t;
}

bool report(const char* what, const Drawing& tree, const Drawing& scan, const AidSettings& settings,
    const SnapEngine& engine, const std::vector<SnapQuery>& moves)
{
    const Timing fast = time(tree, settings, engine, moves);
    const Timing slow
        = time(scan, settings, engine, std::vector<SnapQuery>(moves.begin(), moves.begin() + 500));
    const bool met = fast.p99 <= kGoalMicroseconds;
    std::printf("%-44s tree %8.1f us (p99 %8.1f)  scan %9.1f us  x%6.1f  (goal p99 %6.0f us)%s\n",
        what, fast.mean, fast.p99, slow.mean, slow.mean / fast.mean, kGoalMicroseconds,
        met ? "" : "  MISSED");
    return met;
}

std::vector<SnapQuery> moves(double unitsPerPixel)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<double> where(0.0, kSide);
    std::vector<SnapQuery> out;
    for (int i = 0; i < 5000; ++i) {
        SnapQuery q;
        q.cursor = QPointF(where(random), where(random));
        q.unitsPerPixel = unitsPerPixel;
        q.aperturePixels = 10;
        q.basePoint = QPointF(500, 500);
        q.lastSegmentAngle = 0.3;
        out.push_back(q);
    }
    return out;
}

} // namespace

int main()
{
    auto start = Clock::now();
    const Drawing tree = fill(Drawing());
    std::printf("%-44s %8.1f ms\n", "bulk-load 10,000 lines into the R-tree",
        std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    const Drawing scan = fill(Drawing(makeBruteForceIndex()));

    SnapEngine engine;
    engine.acquire(QPointF(250, 250));
    engine.acquire(QPointF(700, 400));
    AidSettings usual; // the host's defaults: endpoint, centre, intersection, extension
    usual.autoSnap = 63;
    AidSettings every = usual;
    every.osMode = 0x3fff;
    every.polarMode = PolarTrackAll | PolarAdditional;
    every.polarAddAng = { 0.2, 1.1 };

    bool met = true;
    const double fits = kSide / kViewPixels;
    met &= report("default modes, drawing fills the view", tree, scan, usual, engine, moves(fits));
    met &= report("every mode, drawing fills the view", tree, scan, every, engine, moves(fits));
    met &= report(
        "every mode, drawing in a tenth of the view", tree, scan, every, engine, moves(fits * 10));
    const Drawing inserts = fillInserts(Drawing());
    met &= report("every mode, the lines in 1,000 inserts", inserts,
        fillInserts(Drawing(makeBruteForceIndex())), every, engine, moves(fits));
    const Drawing curves = fillCurves(Drawing());
    met &= report("every mode, 1,000 ellipses and 1,000 splines", curves,
        fillCurves(Drawing(makeBruteForceIndex())), every, engine, moves(fits));
    const Drawing construction = fillConstructionLines(Drawing());
    met &= report("every mode, 300 construction lines and rays", construction,
        fillConstructionLines(Drawing(makeBruteForceIndex())), every, engine, moves(fits));
    return met ? 0 : 1;
}
