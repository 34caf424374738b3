#include "SplineCurve.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zu::drafting {

namespace {

bool wellFormed(const Spline& s)
{
    const std::size_t n = s.controlPoints.size();
    if (s.degree < 1 || n < std::size_t(s.degree) + 1 || s.knots.size() != n + s.degree + 1)
        return false;
    if (!s.weights.empty() && s.weights.size() != n)
        return false;
    for (std::size_t i = 1; i < s.knots.size(); ++i) {
        if (!(s.knots[i] >= s.knots[i - 1]))
            return false;
    }
    return s.knots[n] > s.knots[std::size_t(s.degree)];
}

// The span the curve is defined on: from knot p to knot n.
std::pair<double, double> domain(const Spline& s)
{
    return { s.knots[std::size_t(s.degree)], s.knots[s.controlPoints.size()] };
}

QPointF evaluate(const Spline& s, double t)
{
    const int p = s.degree;
    const int n = int(s.controlPoints.size());
    // The knot span k with knots[k] <= t < knots[k + 1], within p .. n - 1.
    int k = int(std::upper_bound(s.knots.begin(), s.knots.end(), t) - s.knots.begin()) - 1;
    k = std::clamp(k, p, n - 1);
    while (k > p && s.knots[std::size_t(k)] == s.knots[std::size_t(k) + 1])
        --k;
    // Homogeneous points: x * w, y * w, w.
    std::vector<std::array<double, 3>> d(std::size_t(p) + 1);
    for (int j = 0; j <= p; ++j) {
        const Point3& c = s.controlPoints[std::size_t(j + k - p)];
        const double w = s.weights.empty() ? 1.0 : s.weights[std::size_t(j + k - p)];
        d[std::size_t(j)] = { c.x * w, c.y * w, w };
    }
    for (int r = 1; r <= p; ++r) {
        for (int j = p; j >= r; --j) {
            const double left = s.knots[std::size_t(j + k - p)];
            const double right = s.knots[std::size_t(j + 1 + k - r)];
            const double alpha = right > left ? (t - left) / (right - left) : 0.0;
            for (int c = 0; c < 3; ++c)
                d[std::size_t(j)][std::size_t(c)]
                    = (1.0 - alpha) * d[std::size_t(j) - 1][std::size_t(c)]
                    + alpha * d[std::size_t(j)][std::size_t(c)];
        }
    }
    const auto& h = d[std::size_t(p)];
    return h[2] != 0.0 ? QPointF(h[0] / h[2], h[1] / h[2]) : QPointF(h[0], h[1]);
}

// A smooth curve through the fit points: between each two, a cubic whose tangents are
// the chords' (Catmull-Rom with the chords' lengths as its parameter), so that it runs
// through every point without the overshoot of a uniform parameter.
std::vector<QPointF> throughFitPoints(const std::vector<Point3>& fit, int count)
{
    std::vector<QPointF> path;
    if (fit.size() < 3) {
        for (const Point3& p : fit)
            path.push_back(p.plan());
        return path;
    }
    const std::size_t n = fit.size();
    const int each = std::max(4, count / int(n - 1));
    const auto tangent = [&](std::size_t i) {
        const QPointF before = fit[i == 0 ? 0 : i - 1].plan();
        const QPointF after = fit[i + 1 == n ? n - 1 : i + 1].plan();
        const double span = std::hypot(after.x() - before.x(), after.y() - before.y());
        return span > 0.0 ? (after - before) / span : QPointF();
    };
    path.push_back(fit[0].plan());
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const QPointF a = fit[i].plan();
        const QPointF b = fit[i + 1].plan();
        const double chord = std::hypot(b.x() - a.x(), b.y() - a.y());
        const QPointF ta = tangent(i) * chord;
        const QPointF tb = tangent(i + 1) * chord;
        for (int k = 1; k <= each; ++k) {
            const double t = double(k) / each;
            const double t2 = t * t, t3 = t2 * t;
            // The cubic Hermite basis.
            path.push_back(a * (2 * t3 - 3 * t2 + 1) + ta * (t3 - 2 * t2 + t)
                + b * (-2 * t3 + 3 * t2) + tb * (t3 - t2));
        }
    }
    return path;
}

} // namespace

std::optional<QPointF> splinePoint(const Spline& spline, double t)
{
    if (!wellFormed(spline))
        return std::nullopt;
    const auto [from, to] = domain(spline);
    return evaluate(spline, std::clamp(t, from, to));
}

std::vector<QPointF> splinePath(const Spline& spline, int count)
{
    std::vector<QPointF> path;
    if (spline.controlPoints.empty())
        return throughFitPoints(spline.fitPoints, count);
    if (!wellFormed(spline) || count < 1)
        return path;
    const auto [from, to] = domain(spline);
    path.reserve(std::size_t(count) + 1);
    for (int i = 0; i <= count; ++i)
        path.push_back(evaluate(spline, from + (to - from) * i / count));
    return path;
}

} // namespace zu::drafting
