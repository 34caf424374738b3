// A cursor move in zuhost's drawing view with 10,000 lines, run by hand (CTest does not
// run it): the aids' answer and the repaint it asks for, beside a bare repaint of the same
// view. Each row shows the mean and the 99th percentile of one move, the bare repaint's
// mean, the move against the bare repaint, and a full repaint (after a pan or zoom, the
// grid and the drawing painted again); the exit status is 1 when a move misses the goal
// of 2 ms at the 99th percentile.
//
//   cmake --build <build> --target bench_view && <build>/bench/bench_view

#include "BenchDrawing.h"
#include "BenchHost.h"
#include "DrawingCommands.h"
#include "DrawingView.h"
#include "ViewTiming.h"
#include "ViewTransform.h"

#include <QApplication>

#include <cstdio>

namespace dr = zu::drafting;

namespace {

using bench::time;
using bench::Timing;

constexpr int kLines = 10000;
constexpr double kSide = 1000.0; // the drawing's extent, drawing units
constexpr int kMoves = 400;
constexpr double kGoalMilliseconds = 2.0;
const QSize kViewSize(1000, 700);

// Lines as long as a part drawing's; their make-up is printed at the scale of the
// whole drawing in view.
void fill(dr::Drawing& drawing)
{
    const std::vector<QLineF> shapes = bench::partDrawingLines(kLines, kSide, 11);
    ViewTransform whole;
    whole.fit(QRectF(0, 0, kSide, kSide), ViewTransform::pixelArea(QRect(QPoint(), kViewSize)));
    bench::printMakeUp(shapes, whole.scale());
    std::vector<dr::Entity> lines;
    lines.reserve(shapes.size());
    for (const QLineF& line : shapes)
        lines.push_back(dr::Entity { 0, dr::Line { line.p1(), line.p2() }, {}, {} });
    drawing.addAll(std::move(lines));
}

// One row: the view shows `shown` of the drawing; moves go over random pixels.
bool report(const char* what, DrawingView& view, const QRectF& shown)
{
    const bench::ViewFigures f = bench::timeMoves(view, shown, kMoves);
    const bool met = f.move.p99 <= kGoalMilliseconds;
    std::printf("%-30s move %5.2f ms (p99 %5.2f)  bare repaint %5.2f ms  x%5.2f  full repaint "
                "%5.2f ms  (goal p99 %.0f ms)%s\n",
        what, f.move.mean, f.move.p99, f.bare.mean, f.move.mean / f.bare.mean, f.full.mean,
        kGoalMilliseconds, met ? "" : "  MISSED");
    return met;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::ScratchHost scratch;
    zu::Host& host = scratch.host;
    // Every aid on that a move asks: the host's default object snaps, polar and object
    // snap tracking, the grid drawn.
    host.vars().setValue(QStringLiteral("GRIDMODE"), 1);

    bool met = true;
    // The moves run inside LINE's second prompt, as a person's do: with a base point.
    DrawingCommands::Prompter prompter;
    int asked = 0;
    DrawingView view(host.vars());
    view.resize(kViewSize);
    prompter.ask = [&](const QString&, QString& reply) {
        if (asked++ == 0) {
            reply = QStringLiteral("500,500");
            return true;
        }
        met = report("whole drawing in view", view, QRectF(0, 0, kSide, kSide)) && met;
        met = report("a tenth of its width in view", view, QRectF(450, 450, 100, 70)) && met;
        return false;
    };
    prompter.say = prompter.fail = [](const QString&) {};
    DrawingCommands commands(prompter, host.vars());
    fill(commands.drawing());
    view.setCommands(&commands);
    view.refresh();
    commands.line();
    return met ? 0 : 1;
}
