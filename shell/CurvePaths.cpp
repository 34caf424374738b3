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
    const bool whole = sweep == dr::kTwoPi && start == 0.0 && n >= 4;
    if (whole)
        n = (n + 3) / 4 * 4;
    // Each point the last turned by one step: two products instead of a cosine and a sine.
    const double step = sweep / n;
    const double c = std::cos(step), s = std::sin(step);
    std::vector<QPointF> points;
    points.reserve(std::size_t(n) + 1);
    double x = radius * std::cos(start), y = radius * std::sin(start);
    for (int i = 0; i <= n; ++i) {
        points.emplace_back(centre.x() + x, centre.y() - y);
        const double turned = x * c - y * s;
        y = x * s + y * c;
        x = turned;
    }
    if (whole) {
        // A whole circle from its first quadrant mirrored: its four extremes on exact
        // offsets, and the same on every side.
        const int quarter = n / 4;
        for (int i = 0; i <= quarter; ++i) {
            const QPointF q = points[std::size_t(i)] - centre;
            const double qx = i == quarter ? 0.0 : q.x(), qy = i == 0 ? 0.0 : q.y();
            points[std::size_t(i)] = centre + QPointF(qx, qy);
            points[std::size_t(2 * quarter - i)] = centre + QPointF(-qx, qy);
            points[std::size_t(2 * quarter + i)] = centre + QPointF(-qx, -qy);
            points[std::size_t(4 * quarter - i)] = centre + QPointF(qx, -qy);
        }
    }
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
