// Repaints of a drawing of 100,000 objects mixed as a part drawing holds them: lines of a
// part drawing's lengths, circles and arcs, texts, a few hatches and inserts of a few small
// blocks. Full repaints with the drawing at extents, at half and at a tenth of its width,
// and pans by arrow-key steps and by a few pixels, each the slowest and the median of its
// runs; beside them the floor, QPainter::drawLines of the segments the view draws (the
// lines, the chords of the circles and arcs, the blocks' lines), in the same run. Goals:
// the slowest full repaint at extents under 16 ms, pans under a quarter of that. Run by
// hand (CTest does not run it); the exit status is 1 when a goal is missed.
//
//   cmake --build <build> --target bench_mix && taskset -c 14 <build>/bench/bench_mix

#include "BenchDrawing.h"
#include "BenchHost.h"
#include "BenchTiming.h"
#include "CurvePaths.h"
#include "DrawingCommands.h"
#include "DrawingView.h"
#include "ViewTransform.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <vector>

namespace dr = zu::drafting;

namespace {

constexpr double kSide = 1000.0; // the drawing's extent, drawing units
const QSize kViewSize(1000, 700);
constexpr int kRepaints = 15;
constexpr int kPans = 40;
constexpr double kFullGoal = 16.0; // milliseconds
constexpr double kPanGoal = 4.0;

// What the drawing holds, kind by kind.
struct MakeUp {
    std::map<const char*, int> kinds;
    std::vector<QLineF> lines; // the drawing's own
    std::vector<double> radii; // of circles and arcs
    std::vector<double> heights; // of texts
};

dr::Entity entity(dr::Shape shape, int colour)
{
    dr::EntityProperties looks;
    looks.colour = dr::Colour::indexed(colour);
    return dr::Entity { 0, std::move(shape), QStringLiteral("0"), looks };
}

// Four small blocks as a part drawing's symbols: a bolt hole with its centre lines, a
// hexagon nut, a surface mark with its text, a datum flag.
std::vector<dr::Block> symbols()
{
    const auto block = [](const char* name, std::vector<dr::Entity> entities) {
        dr::Block b;
        b.name = QLatin1String(name);
        b.entities = std::move(entities);
        return b;
    };
    std::vector<dr::Entity> nut;
    for (int i = 0; i < 6; ++i) {
        const double a = dr::kPi / 3.0 * i, b = dr::kPi / 3.0 * (i + 1);
        nut.push_back(entity(
            dr::Line { { 4 * std::cos(a), 4 * std::sin(a) }, { 4 * std::cos(b), 4 * std::sin(b) } },
            256));
    }
    nut.push_back(entity(dr::Circle { { 0, 0 }, 2.2 }, 256));
    dr::Text roughness;
    roughness.text = QStringLiteral("Ra 3.2");
    roughness.position = QPointF(2, 3);
    roughness.height = 1.8;
    dr::Text datum;
    datum.text = QStringLiteral("A");
    datum.position = QPointF(-0.8, 1.2);
    datum.height = 2.5;
    return { block("HOLE",
                 { entity(dr::Circle { { 0, 0 }, 3 }, 256),
                     entity(dr::Line { { -4.5, 0 }, { 4.5, 0 } }, 256),
                     entity(dr::Line { { 0, -4.5 }, { 0, 4.5 } }, 256) }),
        block("NUT", nut),
        block("SURFACE",
            { entity(dr::Line { { -2, 2 }, { 0, -1 } }, 256),
                entity(dr::Line { { 0, -1 }, { 4, 5 } }, 256), entity(roughness, 256) }),
        block("DATUM",
            { entity(dr::Line { { -2, 0 }, { 2, 0 } }, 256),
                entity(dr::Line { { -2, 0 }, { -2, 4 } }, 256),
                entity(dr::Line { { -2, 4 }, { 2, 4 } }, 256),
                entity(dr::Line { { 2, 4 }, { 2, 0 } }, 256), entity(datum, 256) }) };
}

// 100,000 objects over a square of kSide units: 61,000 lines of a part drawing's lengths,
// 8,000 circles and 12,000 arcs (radii log-normal, the median half a percent of the
// side), 11,000 texts 1.8 to 5 units high, 100 hatches (a third solid) and 7,900 inserts
// of the four symbols, turned and scaled by up to a half.
std::vector<dr::Entity> partDrawing(MakeUp& makeUp)
{
    std::mt19937 random(31);
    std::uniform_real_distribution<double> where(0.0, kSide);
    std::uniform_real_distribution<double> turn(0.0, dr::kTwoPi);
    std::uniform_real_distribution<double> share(0.0, 1.0);
    std::lognormal_distribution<double> radius(std::log(0.005 * kSide), 0.8);
    std::uniform_int_distribution<int> colour(1, 7);
    std::vector<dr::Entity> all;
    makeUp.lines = bench::partDrawingLines(61000, kSide, 23);
    for (const QLineF& line : makeUp.lines)
        all.push_back(entity(dr::Line { line.p1(), line.p2() }, colour(random)));
    makeUp.kinds["lines"] = 61000;
    for (int i = 0; i < 20000; ++i) {
        const double r = std::min(radius(random), 0.1 * kSide);
        makeUp.radii.push_back(r);
        const QPointF centre(where(random), where(random));
        if (i < 8000)
            all.push_back(entity(dr::Circle { centre, r }, colour(random)));
        else
            all.push_back(
                entity(dr::Arc { centre, r, turn(random), turn(random) }, colour(random)));
    }
    makeUp.kinds["circles"] = 8000;
    makeUp.kinds["arcs"] = 12000;
    const QString words[] = { QStringLiteral("M8x1.25"), QStringLiteral("R12"),
        QStringLiteral("%%c20 H7"), QStringLiteral("DETAIL A"), QStringLiteral("4x 45%%d"),
        QStringLiteral("SECTION B-B"), QStringLiteral("0.02 A"), QStringLiteral("Part 17") };
    for (int i = 0; i < 11000; ++i) {
        dr::Text text;
        text.text = words[i % 8];
        text.position = QPointF(where(random), where(random));
        text.height = 1.8 + 3.2 * share(random);
        text.rotation = i % 5 == 0 ? dr::kPi / 2 : 0.0;
        text.horizontalAlignment = i % 3;
        text.alignPoint = text.position;
        makeUp.heights.push_back(text.height);
        all.push_back(entity(text, colour(random)));
    }
    makeUp.kinds["texts"] = 11000;
    for (int i = 0; i < 100; ++i) {
        dr::Hatch hatch;
        hatch.solid = i % 3 == 0;
        const QPointF at(where(random), where(random));
        const double size = 10 + 50 * share(random);
        dr::HatchLoop loop;
        loop.flags = 2;
        loop.polyline.vertices = { { at }, { at + QPointF(size, 0) },
            { at + QPointF(size, size * 0.6) }, { at + QPointF(0, size * 0.6), 0.3 } };
        hatch.loops = { loop };
        if (!hatch.solid)
            hatch.patternLines
                = { dr::HatchPatternLine { dr::kPi / 4, at, { -2.245, 2.245 }, {} } };
        all.push_back(entity(hatch, colour(random)));
    }
    makeUp.kinds["hatches"] = 100;
    const char* names[] = { "HOLE", "NUT", "SURFACE", "DATUM" };
    for (int i = 0; i < 7900; ++i) {
        dr::Insert insert;
        insert.block = QLatin1String(names[i % 4]);
        insert.position = QPointF(where(random), where(random));
        insert.rotation = turn(random);
        insert.xScale = insert.yScale = 0.75 + 0.5 * share(random);
        all.push_back(entity(insert, colour(random)));
    }
    makeUp.kinds["inserts"] = 7900;
    return all;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void printMakeUp(const MakeUp& makeUp, double pixelsPerUnit)
{
    std::printf("drawing:");
    for (const auto& [kind, count] : makeUp.kinds)
        std::printf(" %d %s", count, kind);
    std::printf("; blocks of 3 to 7 objects\n");
    bench::printMakeUp(makeUp.lines, pixelsPerUnit);
    std::printf(
        "circles and arcs: radius in pixels, median %.1f, 90%% %.1f; texts: height in "
        "pixels, median %.1f, tallest %.1f\n",
        median(makeUp.radii) * pixelsPerUnit,
        [&] {
            std::vector<double> r = makeUp.radii;
            std::sort(r.begin(), r.end());
            return r[r.size() * 9 / 10] * pixelsPerUnit;
        }(),
        median(makeUp.heights) * pixelsPerUnit,
        *std::max_element(makeUp.heights.begin(), makeUp.heights.end()) * pixelsPerUnit);
}

// The segments the view draws of lines, circles, arcs and the blocks' lines, in pixels.
QList<QLineF> segments(const dr::Drawing& drawing, const ViewTransform& view, const QRectF& area)
{
    QList<QLineF> out;
    const auto line = [&](const QTransform& t, const dr::Line& l) {
        out.append(QLineF(t.map(l.start), t.map(l.end)));
    };
    const auto arc
        = [&](const QTransform& t, const QPointF& c, double r, double from, double sweep) {
              const double s = std::sqrt(std::fabs(t.determinant()));
              const std::vector<QPointF> points = screenArc(t.map(c), r * s, from, sweep);
              for (std::size_t i = 1; i < points.size(); ++i)
                  out.append(QLineF(points[i - 1], points[i]));
          };
    const QTransform toScreen(view.scale(), 0, 0, -view.scale(),
        area.left() - view.origin().x() * view.scale(),
        area.bottom() + view.origin().y() * view.scale());
    for (const auto& [id, entity] : drawing.entities()) {
        if (const auto* l = dr::shapeAs<dr::Line>(entity.shape))
            line(toScreen, *l);
        else if (const auto* c = dr::shapeAs<dr::Circle>(entity.shape))
            arc(toScreen, c->center, c->radius, 0.0, dr::kTwoPi);
        else if (const auto* a = dr::shapeAs<dr::Arc>(entity.shape))
            arc(toScreen, a->center, a->radius, a->startAngle, dr::arcSweep(*a));
        else if (const auto* insert = dr::shapeAs<dr::Insert>(entity.shape)) {
            const dr::Block* block = drawing.block(insert->block);
            const QTransform t = dr::insertTransform(*insert, *block) * toScreen;
            for (const dr::Entity& inner : block->entities) {
                if (const auto* l = dr::shapeAs<dr::Line>(inner.shape))
                    line(t, *l);
                else if (const auto* c = dr::shapeAs<dr::Circle>(inner.shape))
                    arc(t, c->center, c->radius, 0.0, dr::kTwoPi);
            }
        }
    }
    return out;
}

struct Figures {
    double median = 0.0;
    double slowest = 0.0;
};

Figures figuresOf(std::vector<double> each)
{
    std::sort(each.begin(), each.end());
    return { each[each.size() / 2], each.back() };
}

// One view of the drawing: full repaints, pans, and the floor.
bool measure(const char* what, DrawingView& view, const dr::Drawing& drawing, double shownWidth,
    bool atExtents)
{
    const QRectF area = ViewTransform::pixelArea(view.rect());
    ViewTransform transform;
    const double height = shownWidth * kViewSize.height() / kViewSize.width();
    transform.fit(
        QRectF(kSide / 2 - shownWidth / 2, kSide / 2 - height / 2, shownWidth, height), area);
    view.setTransform(transform);
    QImage image(kViewSize, QImage::Format_ARGB32_Premultiplied);
    view.render(&image);
    // refresh() has the next repaint paint the scene whole.
    const Figures full = figuresOf(bench::millisecondsEach(kRepaints, [&] {
        view.refresh();
        view.render(&image);
    }));
    const int wholeBefore = view.wholeRepaints();
    int turn = 0;
    const Figures arrows = figuresOf(bench::millisecondsEach(kPans, [&] {
        // Right, down, left, up: the view comes back where it was every four.
        static const Qt::Key keys[] = { Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up };
        QKeyEvent key(QEvent::KeyPress, keys[turn++ % 4], Qt::NoModifier);
        QApplication::sendEvent(&view, &key);
        view.render(&image);
    }));
    const Figures nudges = figuresOf(bench::millisecondsEach(kPans, [&] {
        ViewTransform moved = view.transform();
        moved.pan(turn++ % 2 ? QPointF(-3, 2) : QPointF(3, -2));
        view.setTransform(moved);
        view.render(&image);
    }));
    const bool scrolled = view.wholeRepaints() == wholeBefore;
    const QList<QLineF> floorLines = segments(drawing, view.transform(), area);
    QImage floorImage(kViewSize, QImage::Format_ARGB32_Premultiplied);
    const Figures floor = figuresOf(bench::millisecondsEach(kRepaints, [&] {
        floorImage.fill(Qt::black);
        QPainter p(&floorImage);
        p.setPen(QPen(Qt::white, 1));
        p.drawLines(floorLines);
    }));
    const bool met = !atExtents || full.slowest < kFullGoal;
    const bool pansMet = arrows.slowest < kPanGoal && nudges.slowest < kPanGoal && scrolled;
    std::printf("%s (%.3g pixels a unit):\n", what, transform.scale());
    std::printf("  full repaint  %7.2f ms median, slowest %7.2f ms%s%s\n", full.median,
        full.slowest, atExtents ? " (goal 16 ms)" : "", met ? "" : "  MISSED");
    std::printf("  arrow-key pan %7.2f ms median, slowest %7.2f ms; 3-pixel pan %5.2f ms median, "
                "slowest %5.2f ms (goal %.0f ms)%s\n",
        arrows.median, arrows.slowest, nudges.median, nudges.slowest, kPanGoal,
        pansMet ? "" : "  MISSED");
    std::printf("  floor: QPainter::drawLines of the %lld segments %7.2f ms median; full repaint "
                "/ floor %.2f\n",
        static_cast<long long>(floorLines.size()), floor.median, full.median / floor.median);
    return met && pansMet;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::ScratchHost scratch; // its settings as a new user's: the grid off
    zu::Host& host = scratch.host;
    // The benchmark changes the drawing itself: no command asks or says anything.
    DrawingCommands::Prompter prompter;
    prompter.ask = [](const QString&, QString&) { return false; };
    prompter.say = prompter.fail = [](const QString&) {};
    DrawingCommands commands(prompter, host.vars());
    MakeUp makeUp;
    dr::DrawingTables tables;
    tables.blocks = symbols();
    commands.drawing() = dr::Drawing::fromEntities(partDrawing(makeUp), tables);

    DrawingView view(host.vars());
    view.resize(kViewSize);
    view.setCommands(&commands);
    ViewTransform whole;
    whole.fit(QRectF(0, 0, kSide, kSide), ViewTransform::pixelArea(view.rect()));
    printMakeUp(makeUp, whole.scale());
    bool met = measure("at extents", view, commands.drawing(), kSide * 1.43, true);
    met = measure("half the width", view, commands.drawing(), kSide / 2, false) && met;
    met = measure("a tenth of the width", view, commands.drawing(), kSide / 10, false) && met;
    return met ? 0 : 1;
}
