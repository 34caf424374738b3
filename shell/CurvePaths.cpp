/*
 * Cuts arcs, ellipses, splines and wide polyline segments into points whose chords pass for the
 * curve at a given scale. The chord count comes from segmentsFor, by the allowed error, or for
 * splines from splineSegments, by the polygon's length. For widths, endsOf reduces a segment to
 * its ends, included angle and chord length, and tangent gets directions from these.
 * segmentOutline and jointWedge build their polygons on both and pass them through
 * counterClockwise, so that they share one orientation. No state is kept between calls.
 */
#include "CurvePaths.h"

#include "Geometry.h"
#include "SplineCurve.h"

#include <algorithm>
#include <cmath>

namespace dr = zu::drafting;

int segmentsFor(double sweep, double pixels)
{
    // Written as a negation so that NaN also ends here. Beyond this point the argument of acos
    // lies between 0 and 1.
    if (!(pixels > kChordError))
        return 1;
    // A chord over the angle a strays r * (1 - cos(a / 2)) from its arc; this is the a at which
    // that equals kChordError. For a radius of 100 pixels it is about 0.1415, so a full circle
    // takes 45 segments.
    const double step = 2.0 * std::acos(1.0 - kChordError / pixels);
    return std::clamp(int(std::ceil(std::fabs(sweep) / step)), 2, 4096);
}

int splineSegments(const std::vector<QPointF>& polygon, double pixelsPerUnit)
{
    double reach = 0.0;
    for (std::size_t i = 1; i < polygon.size(); ++i)
        reach += dr::distance(polygon[i - 1], polygon[i]) * pixelsPerUnit;
    // A polygon 300 pixels long gives 100 segments; a tiny one still gets 8.
    return std::clamp(int(reach / 3.0), 8, 4096);
}

std::vector<QPointF> screenArc(const QPointF& centre, double radius, double start, double sweep)
{
    int n = segmentsFor(sweep, radius);
    // Compared exactly: only a full turn that starts at angle 0 has its quadrants where the
    // mirroring below expects them.
    const bool whole = sweep == dr::kTwoPi && start == 0.0 && n >= 4;
    // Rounded up to a multiple of four, 45 to 48 for instance, so that a point falls on each
    // quadrant's end.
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
        // Held apart because the new y still needs the old x.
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
            // The turning leaves a tiny rest where the offset should be zero; it is set to exactly
            // zero at both ends of the quadrant. With n = 48, point 5 is then mirrored to points
            // 19, 29 and 43.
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
    // The longer vector stands in for the radius, so the step suits the widest part of the
    // ellipse.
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

namespace {

struct SegmentEnds {
    QPointF from, to;
    double included = 0.0; // an arc's, counter-clockwise positive; 0 for a straight one
    double length = 0.0; // of the chord
};

SegmentEnds endsOf(const dr::Polyline& polyline, int index)
{
    const dr::Vertex& from = polyline.vertices[std::size_t(index)];
    const dr::Vertex& to = polyline.vertices[std::size_t(index + 1) % polyline.vertices.size()];
    // A bulge is the tangent of a quarter of the included angle: 1 gives a half circle. Vertices
    // that coincide count as straight whatever their bulge, and callers must test the length
    // before they ask for a tangent. The modulo above leads the closing segment back to the first
    // vertex.
    const double length = dr::distance(from.point, to.point);
    return { from.point, to.point, length > 0.0 ? 4.0 * std::atan(from.bulge) : 0.0, length };
}

QPointF turned(const QPointF& v, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    return { v.x() * c - v.y() * s, v.x() * s + v.y() * c };
}

// The unit direction the segment runs in at its start (`atEnd` false) or its end: the
// chord's, turned by half the included angle for an arc.
QPointF tangent(const SegmentEnds& ends, bool atEnd)
{
    // Divides by the length, so it must not be zero. For a half circle over a chord along +X, the
    // start direction is turned by -90 degrees and the end direction by +90.
    const QPointF chord = (ends.to - ends.from) / ends.length;
    return turned(chord, (atEnd ? 0.5 : -0.5) * ends.included);
}

QPointF leftOf(const QPointF& v)
{
    return { -v.y(), v.x() };
}

QPolygonF counterClockwise(QPolygonF polygon)
{
    // The shoelace sum: negative for a clockwise polygon, which reversing the points turns round.
    double twiceArea = 0.0;
    for (int i = 0; i < polygon.size(); ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % polygon.size()];
        twiceArea += a.x() * b.y() - b.x() * a.y();
    }
    if (twiceArea < 0.0)
        std::reverse(polygon.begin(), polygon.end());
    return polygon;
}

} // namespace

QPolygonF segmentOutline(const dr::Polyline& polyline, int index, double pixelsPerUnit)
{
    const SegmentEnds ends = endsOf(polyline, index);
    if (!(ends.length > 0.0))
        return {};
    const auto [startWidth, endWidth] = segmentWidths(polyline, index);
    const double h0 = startWidth / 2.0, h1 = endWidth / 2.0;
    if (ends.included == 0.0) {
        const QPointF left = leftOf(tangent(ends, false));
        return counterClockwise(QPolygonF({ ends.from + left * h0, ends.to + left * h1,
            ends.to - left * h1, ends.from - left * h0 }));
    }
    // A non-zero included angle means a bulge and a length, so the segment has to be an arc here;
    // std::get throws for any other shape.
    const dr::Arc arc = std::get<dr::Arc>(dr::segment(polyline, index));
    // Walked from the segment's first vertex, so that the width runs from start to end.
    const double sweep = ends.included > 0.0 ? dr::arcSweep(arc) : -dr::arcSweep(arc);
    // The arc's own angles run counter-clockwise, so a segment with a negative bulge starts at the
    // arc's end angle and sweeps backwards.
    const double start = ends.included > 0.0 ? arc.startAngle : arc.endAngle;
    // Counted for the outer edge, the larger radius, where chords stray most.
    const int n = segmentsFor(sweep, (arc.radius + std::max(h0, h1)) * pixelsPerUnit);
    QPolygonF outline(2 * (n + 1));
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        const double half = h0 + (h1 - h0) * t;
        const QPointF radial = turned(QPointF(1.0, 0.0), start + sweep * t);
        outline[i] = arc.center + radial * (arc.radius + half);
        // The inner edge is filled in from the back, so that the ring runs out along one edge and
        // home along the other. With n = 2 the outer points are 0, 1, 2 and the inner ones 5, 4,
        // 3.
        outline[2 * n + 1 - i] = arc.center + radial * (arc.radius - half);
    }
    return counterClockwise(std::move(outline));
}

QPolygonF jointWedge(const dr::Polyline& polyline, int index)
{
    const int count = dr::segmentCount(polyline);
    // The last segment has a successor only in a closed polyline; a closed one with a single
    // segment would meet itself and is turned away below.
    const int next = index + 1 < count ? index + 1 : (polyline.closed ? 0 : -1);
    if (next < 0 || next == index)
        return {};
    const SegmentEnds a = endsOf(polyline, index), b = endsOf(polyline, next);
    const double half = segmentWidths(polyline, index).second / 2.0;
    if (!(a.length > 0.0 && b.length > 0.0 && half > 0.0)
        || segmentWidths(polyline, next).first / 2.0 != half)
        return {};
    const QPointF ta = tangent(a, true), tb = tangent(b, false);
    const double cross = ta.x() * tb.y() - ta.y() * tb.x();
    const double dot = QPointF::dotProduct(ta, tb);
    if (std::fabs(cross) < 1e-12 && dot > 0.0)
        return {}; // straight on: the outlines meet edge to edge
    // The outer side: the right of a left turn.
    const double side = cross > 0.0 ? -1.0 : 1.0;
    const QPointF na = leftOf(ta) * side, nb = leftOf(tb) * side;
    const QPointF& vertex = a.to;
    const QPointF pa = vertex + na * half, pb = vertex + nb * half;
    // The mitre lies along the bisector, 1 / cos(half the turn) half widths out.
    const QPointF bisector = na + nb;
    // The sum of the two unit normals is 2 * cos(half the turn) long, so this is the mitre's reach
    // in half widths: 1.41 for a right angle. At a full turn back the sum is about zero and the
    // reach huge or infinite, which leads to the bevel. The limit of 4 is passed at a turn of
    // about 151 degrees.
    const double reach = 2.0 / std::hypot(bisector.x(), bisector.y());
    if (!(reach <= kMitreLimit))
        return counterClockwise(QPolygonF({ vertex, pa, pb }));
    // The squared length of the bisector is 2 * (1 + dot), so this factor brings it to half /
    // cos(half the turn) without another root. At a right angle dot is 0 and the tip is vertex +
    // (na + nb) * half.
    return counterClockwise(
        QPolygonF({ vertex, pa, vertex + bisector * (half / (1.0 + dot)), pb }));
}
