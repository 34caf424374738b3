#include "CurvePaths.h"

#include "Geometry.h"
#include "SplineCurve.h"

#include <algorithm>
#include <cmath>

namespace dr = zu::drafting;

int segmentsFor(double sweep, double pixels)
{
    if (!(pixels > kChordError))
        return 1;
    const double step = 2.0 * std::acos(1.0 - kChordError / pixels);
    return std::clamp(int(std::ceil(std::fabs(sweep) / step)), 2, 4096);
}

int splineSegments(const std::vector<QPointF>& polygon, double pixelsPerUnit)
{
    double reach = 0.0;
    for (std::size_t i = 1; i < polygon.size(); ++i)
        reach += dr::distance(polygon[i - 1], polygon[i]) * pixelsPerUnit;
    return std::clamp(int(reach / 3.0), 8, 4096);
}

std::vector<QPointF> screenArc(const QPointF& centre, double radius, double start, double sweep)
{
    int n = segmentsFor(sweep, radius);
    std::vector<QPointF> points;
    if (sweep != dr::kTwoPi || start != 0.0 || n < 4) {
        points.reserve(std::size_t(n) + 1);
        for (int i = 0; i <= n; ++i) {
            const double t = start + sweep * i / n;
            points.emplace_back(
                centre.x() + radius * std::cos(t), centre.y() - radius * std::sin(t));
        }
        return points;
    }
    // A whole circle from one quadrant mirrored: its four extremes on exact offsets, and
    // the same on every side.
    const int quarter = (n + 3) / 4;
    std::vector<QPointF> q(std::size_t(quarter) + 1);
    for (int i = 0; i <= quarter; ++i) {
        const double t = dr::kPi / 2.0 * i / quarter;
        q[std::size_t(i)] = i == 0 ? QPointF(radius, 0.0)
            : i == quarter         ? QPointF(0.0, radius)
                                   : QPointF(radius * std::cos(t), radius * std::sin(t));
    }
    points.reserve(std::size_t(4 * quarter) + 1);
    const auto add
        = [&](double x, double y) { points.emplace_back(centre.x() + x, centre.y() - y); };
    for (int i = 0; i < quarter; ++i)
        add(q[std::size_t(i)].x(), q[std::size_t(i)].y());
    for (int i = 0; i < quarter; ++i)
        add(-q[std::size_t(quarter - i)].x(), q[std::size_t(quarter - i)].y());
    for (int i = 0; i < quarter; ++i)
        add(-q[std::size_t(i)].x(), -q[std::size_t(i)].y());
    for (int i = 0; i < quarter; ++i)
        add(q[std::size_t(quarter - i)].x(), -q[std::size_t(quarter - i)].y());
    points.push_back(points.front());
    return points;
}

std::vector<QPointF> ellipticPath(const dr::EllipticArc& arc, double pixelsPerUnit)
{
    const double sweep = arc.end - arc.start;
    const double radius
        = std::max(std::hypot(arc.u.x(), arc.u.y()), std::hypot(arc.v.x(), arc.v.y()));
    const int n = segmentsFor(sweep, radius * pixelsPerUnit);
    std::vector<QPointF> points;
    points.reserve(std::size_t(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double t = arc.start + sweep * i / n;
        points.push_back(arc.center + arc.u * std::cos(t) + arc.v * std::sin(t));
    }
    return points;
}

std::vector<QPointF> nurbsPath(const dr::NurbsCurve& curve, double pixelsPerUnit)
{
    return dr::curvePath(curve, splineSegments(curve.points, pixelsPerUnit));
}
