#pragma once

// Timing for the benchmarks: a case and its limit run in turns in the same process, and
// each keeps its best time over several rounds, so that a busy machine slows both alike.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// Keeps the optimiser from dropping work whose results go nowhere else.
inline void keep(double value)
{
    static volatile double sink = 0.0;
    sink = sink + value;
}

class Report {
public:
    // Best seconds of `rounds` runs of each, run in turns.
    static std::pair<double, double> bestTimes(
        const std::function<void()>& measured, const std::function<void()>& limit, int rounds = 15)
    {
        using Clock = std::chrono::steady_clock;
        const auto seconds = [](const std::function<void()>& run) {
            const auto start = Clock::now();
            run();
            return std::chrono::duration<double>(Clock::now() - start).count();
        };
        measured(); // warm up
        limit();
        double best = 1e9;
        double bestLimit = 1e9;
        for (int i = 0; i < rounds; ++i) {
            best = std::min(best, seconds(measured));
            bestLimit = std::min(bestLimit, seconds(limit));
        }
        return { best, bestLimit };
    }

    // The measured work runs at `ratio` of the limit's speed; met when ratio >= goal.
    void throughput(const std::string& what, const std::function<void()>& measured,
        const std::function<void()>& limit, double goal)
    {
        const auto [time, limitTime] = bestTimes(measured, limit);
        line(what, limitTime / time, goal, limitTime / time >= goal, ">=");
    }

    // The measured work takes `ratio` times the limit's time; met when ratio <= goal.
    void slowdown(const std::string& what, const std::function<void()>& measured,
        const std::function<void()>& limit, double goal)
    {
        const auto [time, limitTime] = bestTimes(measured, limit);
        line(what, time / limitTime, goal, time / limitTime <= goal, "<=");
    }

    void line(const std::string& what, double ratio, double goal, bool met, const char* sense)
    {
        m_allMet = m_allMet && met;
        std::printf("%-62s %8.3f  (goal %s %.2f)%s\n", what.c_str(), ratio, sense, goal,
            met ? "" : "  MISSED");
        std::fflush(stdout);
    }

    int finish() const
    {
        std::printf(m_allMet ? "every goal met\n" : "some goals missed\n");
        return m_allMet ? 0 : 1;
    }

private:
    bool m_allMet = true;
};

// The milliseconds of each of `count` runs of `step`, shortest first.
template <typename Step> std::vector<double> millisecondsEach(int count, Step step)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> each;
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        step();
        each.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(each.begin(), each.end());
    return each;
}

} // namespace bench
