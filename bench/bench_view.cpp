// A cursor move in zuhost's drawing view with 10,000 lines, run by hand (CTest does not
// run it): the aids' answer and the repaint it asks for, beside a bare repaint of the same
// view. Each row shows the mean and the 99th percentile of one move, the bare repaint's
// mean, the move against the bare repaint, and a full repaint (after a pan or zoom, the
// grid and the drawing painted again); the exit status is 1 when a move misses the goal
// of 2 ms at the 99th percentile.
//
//   cmake --build <build> --target bench_view && <build>/bench/bench_view

#include "DrawingCommands.h"
#include "DrawingView.h"
#include "Host.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace dr = zu::drafting;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLines = 10000;
constexpr double kSide = 1000.0; // the drawing's extent, drawing units
constexpr int kMoves = 400;
constexpr double kGoalMilliseconds = 2.0;
const QSize kViewSize(1000, 700);

struct Timing {
    double mean = 0.0;
    double p99 = 0.0;
};

Timing summary(std::vector<double> each)
{
    Timing t;
    for (const double e : each)
        t.mean += e;
    t.mean /= double(each.size());
    std::sort(each.begin(), each.end());
    t.p99 = each[each.size() * 99 / 100];
    return t;
}

template <typename Step> Timing time(int count, Step step)
{
    std::vector<double> each;
    each.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        step(i);
        each.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return summary(std::move(each));
}

void fill(dr::Drawing& drawing)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> where(0.0, kSide);
    std::uniform_real_distribution<double> reach(-30.0, 30.0);
    std::vector<dr::Entity> lines;
    lines.reserve(kLines);
    for (int i = 0; i < kLines; ++i) {
        const QPointF start(where(random), where(random));
        lines.push_back(dr::Entity {
            0, dr::Line { start, start + QPointF(reach(random), reach(random)) }, {} });
    }
    drawing.addAll(std::move(lines));
}

// One row: the view shows `shown` of the drawing; moves go over random pixels.
bool report(const char* what, DrawingView& view, const QRectF& shown)
{
    ViewTransform transform;
    transform.fit(shown, ViewTransform::pixelArea(QRect(QPoint(), kViewSize)));
    view.setTransform(transform);
    QImage image(kViewSize, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(5);
    std::uniform_real_distribution<double> x(0.0, kViewSize.width() - 1);
    std::uniform_real_distribution<double> y(0.0, kViewSize.height() - 1);
    std::vector<QPointF> pixels(kMoves);
    std::generate(pixels.begin(), pixels.end(), [&] { return QPointF(x(random), y(random)); });

    const Timing bare = time(kMoves, [&](int) { view.render(&image); });
    // After a pan or zoom the grid and the drawing are painted again.
    const Timing full = time(kMoves / 4, [&](int) {
        view.setTransform(view.transform());
        view.render(&image);
    });
    const Timing move = time(kMoves, [&](int i) {
        view.hover(pixels[std::size_t(i)]);
        view.render(&image);
    });
    const bool met = move.p99 <= kGoalMilliseconds;
    std::printf("%-30s move %5.2f ms (p99 %5.2f)  bare repaint %5.2f ms  x%5.2f  full repaint "
                "%5.2f ms  (goal p99 %.0f ms)%s\n",
        what, move.mean, move.p99, bare.mean, move.mean / bare.mean, full.mean, kGoalMilliseconds,
        met ? "" : "  MISSED");
    return met;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir profile;
    zu::HostOptions options;
    options.profileDir = profile.path();
    zu::Host host(options);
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
