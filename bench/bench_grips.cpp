// A cursor move in zuhost's drawing view at "Command:" with 10,000 lines chosen (30,000
// grips shown), run by hand (CTest does not run it): the move with nothing chosen, with
// everything chosen, and with a grip picked up and following the aids; each row the mean
// and the 99th percentile of one move with its repaint, and a full repaint (after a pan
// or zoom, the drawing, the selection and its grips painted again). The exit status is 1
// when a move misses the goal of 2 ms at the 99th percentile.
//
//   cmake --build <build> --target bench_grips && <build>/bench/bench_grips

#include "BenchHost.h"
#include "DrawingCommands.h"
#include "DrawingView.h"
#include "ViewTiming.h"

#include <QApplication>
#include <QMouseEvent>

#include <cstdio>
#include <functional>
#include <vector>

namespace dr = zu::drafting;

namespace {

constexpr int kLines = 10000;
constexpr double kSide = 1000.0;
constexpr int kMoves = 400;
constexpr double kGoalMilliseconds = 2.0;
const QSize kViewSize(1000, 700);

void click(DrawingView& view, const QPointF& pixel)
{
    for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
        QMouseEvent event(type, pixel, view.mapToGlobal(pixel), Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }
}

bool report(const char* what, DrawingView& view, const QRectF& shown,
    const std::function<void()>& ready = {})
{
    const bench::ViewFigures f = bench::timeMoves(view, shown, kMoves, ready);
    const bool met = f.move.p99 <= kGoalMilliseconds;
    std::printf("%-44s move %5.2f ms (p99 %5.2f)  full repaint %6.2f ms  (goal p99 %.0f ms)%s\n",
        what, f.move.mean, f.move.p99, f.full.mean, kGoalMilliseconds, met ? "" : "  MISSED");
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
    host.vars().setValue(QStringLiteral("GRIDMODE"), 1);

    DrawingCommands::Prompter prompter;
    prompter.ask = [](const QString&, QString&) { return false; };
    prompter.say = prompter.fail = [](const QString&) {};
    DrawingCommands commands(prompter, host.vars());
    bench::fillLines(commands.drawing(), kLines, kSide);
    DrawingView view(host.vars());
    view.resize(kViewSize);
    view.setCommands(&commands);
    view.refresh();

    const QRectF whole(0, 0, kSide, kSide);
    const QRectF tenth(450, 450, 100, 70);
    bool met = report("nothing chosen, whole drawing in view", view, whole);
    std::vector<dr::EntityId> all;
    for (const auto& [id, entity] : commands.drawing().entities())
        all.push_back(id);
    commands.setSelection(all);
    met = report("10,000 chosen, whole drawing in view", view, whole) && met;
    met = report("10,000 chosen, a tenth of its width in view", view, tenth) && met;
    // The grip of the first line's start, picked up: the moves drag it with the aids.
    const QPointF grip
        = std::get<dr::Line>(commands.drawing().entities().begin()->second.shape).start;
    met = report("a grip dragged, 10,000 chosen, whole in view", view, whole, [&] {
        click(view, view.transform().toScreen(grip, ViewTransform::pixelArea(view.rect())));
    }) && met;
    std::printf("grip picked up: %s\n", view.hotGrip() ? "yes" : "NO");
    return met && view.hotGrip() ? 0 : 1;
}
