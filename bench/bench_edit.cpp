// MOVE of a window's worth of a large drawing, the whole command as a script runs it:
// "Select objects:" with a window taking a tenth of the lines, then the two points. The
// drawing is 1,000,000 lines of up to 4 units over 1,000 x 1,000 units, bulk-loaded as a
// file would be; the window holds the lines of the left tenth.
//
//   cmake --build <build> --target bench_edit && <build>/bench/bench_edit [lines]

#include "BenchHost.h"

#include "CommandInterpreter.h"
#include "Selection.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <random>

namespace dr = zu::drafting;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double kSide = 1000.0;

dr::Drawing drawingOf(int lines)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> where(0.0, kSide);
    std::uniform_real_distribution<double> reach(-2.0, 2.0);
    std::vector<dr::Entity> entities;
    entities.reserve(std::size_t(lines));
    for (int i = 0; i < lines; ++i) {
        const QPointF start(where(random), where(random));
        entities.push_back(
            { 0, dr::Line { start, start + QPointF(reach(random), reach(random)) }, {}, {} });
    }
    return dr::Drawing::fromEntities(std::move(entities));
}

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    const int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;
    bench::ScratchHost scratch;
    CommandInterpreter interpreter(scratch.host, CommandInterpreter::Mode::Script);
    DrawingCommands& commands = interpreter.drawingCommands();

    auto start = Clock::now();
    commands.replaceDrawing(drawingOf(lines), DrawingCommands::Framing::Kept);
    std::printf("%d lines of up to 4 units over %.0f x %.0f units, loaded in %.3f s\n", lines,
        kSide, kSide, secondsSince(start));

    // The lines whose boxes lie wholly in the left tenth, as the window takes them.
    const QRectF window(-5.0, -5.0, kSide / 10.0 + 5.0, kSide + 10.0);
    start = Clock::now();
    const std::size_t inside = dr::inWindow(commands.drawing(), window).size();
    std::printf("window selection alone: %zu objects in %.3f s\n", inside, secondsSince(start));

    start = Clock::now();
    interpreter.enter(QStringLiteral("MOVE\nW\n-5,-5\n100,1005\n\n0,0\n2000,0\n"));
    const double whole = secondsSince(start);
    const std::size_t moved = dr::inWindow(commands.drawing(), window.translated(2000.0, 0.0)).size();
    std::printf("MOVE by window, the whole command: %zu objects moved in %.3f s (goal 1 s)%s\n",
        moved, whole, whole <= 1.0 ? "" : "  MISSED");
    return moved == inside && whole <= 1.0 ? 0 : 1;
}
