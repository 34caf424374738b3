#pragma once

// Timing of cursor moves in the drawing view, for the view's benchmarks: each move timed
// alone, as a mean and a 99th percentile, over a drawing of random lines.

#include "Drawing.h"
#include "DrawingView.h"

#include <QImage>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <vector>

namespace bench {

struct Timing {
    double mean = 0.0; // milliseconds
    double p99 = 0.0;
};

inline Timing summary(std::vector<double> each)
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
    using Clock = std::chrono::steady_clock;
    std::vector<double> each;
    each.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        step(i);
        each.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return summary(std::move(each));
}

// `count` lines up to 42 units long, over `side` by `side` units.
inline void fillLines(zu::drafting::Drawing& drawing, int count, double side)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> where(0.0, side);
    std::uniform_real_distribution<double> reach(-30.0, 30.0);
    std::vector<zu::drafting::Entity> lines;
    lines.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const QPointF start(where(random), where(random));
        lines.push_back(zu::drafting::Entity { 0,
            zu::drafting::Line { start, start + QPointF(reach(random), reach(random)) }, {}, {} });
    }
    drawing.addAll(std::move(lines));
}

// A view's cursor moves to random pixels while it shows `shown`, each with its repaint
// into an image; beside them a bare repaint and a full one (after a pan or zoom, the
// drawing painted again). `ready` runs once the view shows the area.
struct ViewFigures {
    Timing move;
    Timing bare;
    Timing full;
};

inline ViewFigures timeMoves(
    DrawingView& view, const QRectF& shown, int moves, const std::function<void()>& ready = {})
{
    ViewTransform transform;
    transform.fit(shown, ViewTransform::pixelArea(view.rect()));
    view.setTransform(transform);
    if (ready)
        ready();
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(5);
    std::uniform_real_distribution<double> x(0.0, view.width() - 1);
    std::uniform_real_distribution<double> y(0.0, view.height() - 1);
    std::vector<QPointF> pixels(static_cast<std::size_t>(moves));
    std::generate(pixels.begin(), pixels.end(), [&] { return QPointF(x(random), y(random)); });

    ViewFigures figures;
    figures.bare = time(moves, [&](int) { view.render(&image); });
    figures.full = time(moves / 4, [&](int) {
        view.refresh(); // the scene painted whole
        view.render(&image);
    });
    figures.move = time(moves, [&](int i) {
        view.hover(pixels[std::size_t(i)]);
        view.render(&image);
    });
    return figures;
}

} // namespace bench
