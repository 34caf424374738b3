// Lines one pixel wide: set straight into an image against QPainter::drawLines of the
// same segments (best of 15 each; the images must come out the same), and zuhost's full
// repaint at extents of 100,000 and 1,000,000 lines whose lengths follow a part
// drawing's (slowest of 15; goals 16 ms and 100 ms). Run by hand (CTest does not run it);
// the exit status is 1 when a goal is missed.
//
//   cmake --build <build> --target bench_lines && taskset -c 7 <build>/bench/bench_lines

#include "BenchDrawing.h"
#include "BenchTiming.h"
#include "DrawingCommands.h"
#include "DrawingView.h"
#include "Host.h"
#include "PixelLines.h"
#include "ViewTransform.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace dr = zu::drafting;

namespace {

constexpr double kSide = 1000.0; // the drawing's extent, drawing units
const QSize kViewSize(1000, 700);
constexpr int kRepaints = 15;

// The same screen segments through the painter and straight into the pixels; both images
// must come out the same.
bool compareWithPainter(const std::vector<QLineF>& lines, const ViewTransform& transform)
{
    const QRectF area = ViewTransform::pixelArea(QRect(QPoint(), kViewSize));
    QList<QLineF> screen;
    screen.reserve(qsizetype(lines.size()));
    for (const QLineF& line : lines)
        screen.append(
            QLineF(transform.toScreen(line.p1(), area), transform.toScreen(line.p2(), area)));
    const QRgb ink = 0xff000000;
    QImage byPainter(kViewSize, QImage::Format_ARGB32_Premultiplied);
    QImage straight(kViewSize, QImage::Format_ARGB32_Premultiplied);
    const auto painter = bench::millisecondsEach(kRepaints, [&] {
        byPainter.fill(Qt::white);
        QPainter p(&byPainter);
        p.setPen(QPen(QColor::fromRgba(ink), 1));
        p.drawLines(screen);
    });
    const auto direct = bench::millisecondsEach(kRepaints, [&] {
        straight.fill(Qt::white);
        PixelLines pixels(straight, ink);
        for (const QLineF& line : screen)
            pixels.draw(line);
    });
    // The painter's lines are the floor to beat; the images must be the same.
    const double ratio = painter.front() / direct.front();
    std::printf("  QPainter::drawLines %8.2f ms, straight into the image %8.2f ms: %.1f times "
                "faster%s\n",
        painter.front(), direct.front(), ratio,
        ratio > 1.0 && byPainter == straight ? "" : "  MISSED");
    if (byPainter != straight)
        std::printf("  the images differ\n");
    return ratio > 1.0 && byPainter == straight;
}

bool repaintAtExtents(zu::SysVars& vars, const std::vector<QLineF>& lines, double goalMilliseconds)
{
    DrawingCommands::Prompter prompter;
    prompter.ask = [](const QString&, QString&) { return false; };
    prompter.say = [](const QString&) {};
    prompter.fail = [](const QString&) {};
    DrawingCommands commands(prompter, vars);
    std::vector<dr::Entity> entities;
    entities.reserve(lines.size());
    for (const QLineF& line : lines)
        entities.push_back({ 0, dr::Line { line.p1(), line.p2() }, {}, {} });
    commands.drawing().addAll(std::move(entities));

    DrawingView view(vars);
    view.resize(kViewSize);
    view.setCommands(&commands);
    ViewTransform transform;
    transform.fit(QRectF(0, 0, kSide, kSide), ViewTransform::pixelArea(QRect(QPoint(), kViewSize)));
    view.setTransform(transform);
    bench::printMakeUp(lines, transform.scale());
    const bool straightMet = compareWithPainter(lines, transform);

    QImage image(kViewSize, QImage::Format_ARGB32_Premultiplied);
    const auto repaint = bench::millisecondsEach(kRepaints, [&] {
        view.refresh(); // the scene painted whole
        view.render(&image);
    });
    const bool met = repaint.back() < goalMilliseconds;
    std::printf("  full repaint at extents %8.2f ms median, slowest %.2f ms (goal %.0f ms)%s\n",
        repaint[repaint.size() / 2], repaint.back(), goalMilliseconds, met ? "" : "  MISSED");
    return met && straightMet;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    zu::HostOptions options;
    options.profileDir = dir.filePath(QStringLiteral("profile"));
    zu::Host host(options); // its settings as a new user's: the grid off
    bool met = repaintAtExtents(host.vars(), bench::partDrawingLines(100000, kSide, 23), 16.0);
    met = repaintAtExtents(host.vars(), bench::partDrawingLines(1000000, kSide, 23), 100.0) && met;
    return met ? 0 : 1;
}
