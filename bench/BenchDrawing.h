#pragma once

// Drawings for the benchmarks whose lines are as long as a part drawing's: many short
// details, some edges across a good part of the sheet. No real drawings are read; the
// lengths follow a model, and each benchmark prints what it drew.

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace bench {

// `count` lines over a square of `side` units, each handed to `take` as it is made: each
// starts anywhere, runs in any direction and ends within the square. Lengths are
// log-normal: the median a fiftieth of the side, one line in ten longer than a tenth of it,
// none longer than half.
template <class Take> void forEachPartDrawingLine(int count, double side, unsigned seed, Take take)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> where(0.0, side);
    std::uniform_real_distribution<double> turn(0.0, 2.0 * M_PI);
    std::lognormal_distribution<double> share(std::log(0.02), 1.26);
    for (int i = 0; i < count; ++i) {
        const QPointF start(where(random), where(random));
        const double angle = turn(random);
        const double reach = std::min(0.5, share(random)) * side;
        QPointF end = start + QPointF(std::cos(angle), std::sin(angle)) * reach;
        end = QPointF(std::clamp(end.x(), 0.0, side), std::clamp(end.y(), 0.0, side));
        take(QLineF(start, end));
    }
}

// The same lines in a list.
inline std::vector<QLineF> partDrawingLines(int count, double side, unsigned seed)
{
    std::vector<QLineF> lines;
    lines.reserve(std::size_t(count));
    forEachPartDrawingLine(count, side, seed, [&](const QLineF& line) { lines.push_back(line); });
    return lines;
}

// The make-up of the drawing, printed beside the figures: line lengths in pixels as the
// view shows them at `pixelsPerUnit`.
inline void printMakeUp(const std::vector<QLineF>& lines, double pixelsPerUnit)
{
    std::vector<double> pixels;
    pixels.reserve(lines.size());
    double total = 0.0;
    for (const QLineF& line : lines) {
        pixels.push_back(line.length() * pixelsPerUnit);
        total += pixels.back();
    }
    std::sort(pixels.begin(), pixels.end());
    const auto at
        = [&](double share) { return pixels[std::size_t(share * double(pixels.size() - 1))]; };
    const auto shorter = std::lower_bound(pixels.begin(), pixels.end(), 4.0) - pixels.begin();
    std::printf("drawing: %zu lines; length in pixels at %.3g pixels a unit: 10%% %.1f, median "
                "%.1f, 90%% %.1f, 99%% %.1f, longest %.0f; %.0f%% under 4 pixels; %.1f million "
                "pixels of ink\n",
        lines.size(), pixelsPerUnit, at(0.1), at(0.5), at(0.9), at(0.99), pixels.back(),
        100.0 * double(shorter) / double(pixels.size()), total / 1e6);
}

} // namespace bench
