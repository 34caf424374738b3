#pragma once

// Timing of cursor moves in the drawing view, for the view's benchmarks: each move timed
// alone, as a mean and a 99th percentile, over a drawing of random lines.

#include "Drawing.h"

#include <algorithm>
#include <chrono>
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

} // namespace bench
