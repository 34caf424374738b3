/*
 * Makes a parallel copy of one shape at a given distance, or refuses with a reason. `offset`
 * checks the distance, then visits the shape with `Offsetter`, whose overloads turn the side point
 * into a sign: left or right of a direction for straight shapes, outward or inward for round ones.
 * Polylines take three steps: segments are moved one by one, neighbours are joined at their
 * corners, and the segments are rebuilt on their new ends. `offsetDistance` goes from a point to a
 * distance, which can be passed to `offset` with the same point as side.
 */
#include "Offset.h"

#include "Segments.h"

#include <cmath>
#include <limits>

namespace zu::drafting {

namespace {

double cross(const QPointF& a, const QPointF& b)
{
    return a.x() * b.y() - a.y() * b.x();
}

// +1 when the point lies left of the line from `from` along `direction`, -1 right, 0 on it.
double sideOf(const QPointF& from, const QPointF& direction, const QPointF& point)
{
    const double c = cross(direction, point - from);
    // Compared with exact zero, no tolerance: only a point whose cross product comes out as 0
    // counts as on the line, and the callers refuse that case.
    return c > 0 ? 1.0 : (c < 0 ? -1.0 : 0.0);
}

// The segment moved `distance` to its left (negative: to its right); none where an arc
// would shrink to nothing.
std::optional<Segment> offsetSegment(const Segment& s, double distance)
{
    if (s.bulge == 0.0) {
        const QPointF shift = leftNormal(s, 0.0) * distance;
        return Segment { s.from + shift, s.to + shift, 0.0 };
    }
    // A non-zero bulge means the piece is an arc; the straight case has to return first, or
    // std::get would throw.
    const Arc arc = std::get<Arc>(pieceOf(s));
    // The centre lies left of a segment that turns left: moving left shrinks it.
    const double radius = arc.radius - (s.bulge > 0 ? distance : -distance);
    // Written as a negated test so that a NaN radius is turned away too.
    if (!(radius > 0.0))
        return std::nullopt;
    // Scaling both ends about the centre keeps the swept angle, so the bulge stays valid. A
    // left-turning arc of radius 5 moved 2 to its left gets radius 3 and k = 0.6; a right-turning
    // one gets 7 and k = 1.4.
    const double k = radius / arc.radius;
    return Segment { arc.center + (s.from - arc.center) * k, arc.center + (s.to - arc.center) * k,
        s.bulge };
}

std::optional<Carrier> carrierOfSegment(const Segment& s)
{
    return carrierOf(pieceOf(s));
}

// Where two offset neighbours meet: their own end and start where they touch, else the
// crossing of their lines or circles nearest to the corner they came from, else none
// (the gap is closed by a straight piece).
std::optional<QPointF> joint(const Segment& before, const Segment& after, const QPointF& corner)
{
    if (samePoint(before.to, after.from))
        return before.to;
    const auto a = carrierOfSegment(before);
    const auto b = carrierOfSegment(after);
    if (!a || !b)
        return std::nullopt;
    std::optional<QPointF> best;
    // Circles can cross twice, so the crossing nearest the old corner is kept. With no crossing at
    // all, best stays empty and the caller bridges the gap.
    for (const QPointF& p : crossings(*a, *b)) {
        if (!best || distance(p, corner) < distance(*best, corner))
            best = p;
    }
    return best;
}

// The segment with new ends on its own line or circle, turning the way it turned.
Segment withEnds(const Segment& s, const QPointF& from, const QPointF& to)
{
    if (s.bulge == 0.0)
        return { from, to, 0.0 };
    const Arc arc = std::get<Arc>(pieceOf(s));
    const double a = angleOf(arc.center, from);
    const double b = angleOf(arc.center, to);
    // The difference is taken in the direction of the turn before normalizing, so a wrap past zero
    // does no harm: from 350 to 10 degrees turning left gives 20, not -340. The bulge is the
    // tangent of a quarter of that angle.
    const double turned = s.bulge > 0 ? normalizedAngle(b - a) : -normalizedAngle(a - b);
    return { from, to, std::tan(turned / 4.0) };
}

EditResult offsetPolyline(const Polyline& polyline, double distance, const QPointF& side)
{
    const std::vector<Segment> segments = segmentsOf(polyline);
    if (segments.empty())
        return EditResult::refused(EditRefusal::KindNotEdited);
    // The side is that of the segment nearest to the point.
    std::size_t nearest = 0;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // Qualified because the parameter `distance` hides the function of that name.
        const double d = zu::drafting::distance(nearestOnPiece(pieceOf(segments[i]), side), side);
        // Strictly less, so on a tie, as at a shared corner, the earlier segment decides the side.
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = i;
        }
    }
    const Segment& near = segments[nearest];
    // Clamped so that a point beyond the segment's end is compared with the normal at that end,
    // not with one off the segment.
    const double t = std::clamp(parameterOf(near, side), 0.0, 1.0);
    const QPointF onIt = pointAtParameter(near, t);
    // The sign of the dot product with the left normal. One sign serves the whole polyline, so all
    // segments move to the same hand; a point exactly on the segment counts as right.
    const double left = (side.x() - onIt.x()) * leftNormal(near, t).x()
                + (side.y() - onIt.y()) * leftNormal(near, t).y()
            > 0
        ? 1.0
        : -1.0;

    std::vector<Segment> moved;
    for (const Segment& s : segments) {
        // A segment without length has no direction to move along, so it is dropped and its
        // neighbours become adjacent.
        if (segmentLength(s) == 0.0)
            continue;
        const auto m = offsetSegment(s, left * distance);
        // One arc that cannot shrink far enough refuses the whole polyline; no segment is left out
        // to save the rest.
        if (!m)
            return EditResult::refused(EditRefusal::NoSize);
        moved.push_back(*m);
    }
    if (moved.empty())
        return EditResult::refused(EditRefusal::NoSize);

    // Each corner: the neighbours meet at their joint, or a straight piece bridges them.
    std::vector<Segment> out;
    const std::size_t n = moved.size();
    // Kept apart from `moved` so that each joint is worked out from the untouched offset segments,
    // not from ends already trimmed at another corner.
    std::vector<QPointF> starts(n), ends(n);
    for (std::size_t i = 0; i < n; ++i) {
        starts[i] = moved[i].from;
        ends[i] = moved[i].to;
    }
    std::vector<bool> bridged(n, false); // after segment i
    const std::size_t corners = polyline.closed ? n : n - 1;
    for (std::size_t i = 0; i < corners; ++i) {
        const std::size_t j = (i + 1) % n;
        // The original corner can be looked up by index only while no segment was dropped;
        // otherwise the moved end serves as the reference.
        const QPointF corner = segments.size() == n ? segments[i].to : moved[i].to;
        if (const auto p = joint(moved[i], moved[j], corner)) {
            // Both neighbours are trimmed or extended to the same point. For (0,0)-(10,0)-(10,10)
            // moved 2 to the left, the lines y = 2 and x = 8 meet at (8,2); moved to the right
            // they meet at (12,-2).
            ends[i] = *p;
            starts[j] = *p;
        } else {
            bridged[i] = true;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(withEnds(moved[i], starts[i], ends[i]));
        if (bridged[i] && (polyline.closed || i + 1 < n))
            out.push_back({ ends[i], starts[(i + 1) % n], 0.0 });
    }
    Polyline result = polylineOf(out, polyline.closed);
    result.form = polyline.form;
    result.elevation = polyline.elevation;
    result.constantWidth = polyline.constantWidth;
    return { { result } };
}

// An ellipse's offset, the true curve through this many points: close enough to draw and
// to snap to at any zoom a drafter uses on it.
constexpr int kEllipseOffsetPoints = 128;

EditResult offsetEllipse(const Ellipse& e, double distance, const QPointF& side)
{
    const QPointF major = e.majorAxis;
    // The major axis turned a quarter left and scaled by the ratio.
    const QPointF minor(-major.y() * e.ratio, major.x() * e.ratio);
    const auto at = [&](double t) { return e.center + major * std::cos(t) + minor * std::sin(t); };
    const auto outward = [&](double t) {
        // The derivative turned right is the outward normal for a counter-clockwise curve.
        const QPointF d = -major * std::sin(t) + minor * std::cos(t);
        const double length = std::sqrt(d.x() * d.x() + d.y() * d.y());
        return QPointF(d.y() / length, -d.x() / length);
    };
    // Outside when the point lies further from the centre than the curve in its direction.
    const QPointF relative = side - e.center;
    const double a = std::sqrt(major.x() * major.x() + major.y() * major.y());
    // The point in the ellipse's own axes, put into its equation. With a = 10 and b = 5, a point 6
    // along the minor axis gives 36/25 = 1.44, which is outside.
    const double u = (relative.x() * major.x() + relative.y() * major.y()) / a;
    const double v = (relative.x() * -major.y() + relative.y() * major.x()) / a;
    const double b = a * e.ratio;
    const double sign = (u * u) / (a * a) + (v * v) / (b * b) > 1.0 ? 1.0 : -1.0;
    // Moving inward by b or more would carry the ends of the minor axis to the centre or past it.
    if (sign < 0 && distance >= b)
        return EditResult::refused(EditRefusal::NoSize);

    const bool full = e.endParam - e.startParam >= kTwoPi;
    double sweep = normalizedAngle(e.endParam - e.startParam);
    // Normalizing a whole turn leaves no sweep, so it is set back to a full one.
    if (full || sweep == 0.0)
        sweep = kTwoPi;
    Polyline p;
    p.closed = full;
    // A closed curve joins its last point to the first, so it needs no repeated point; an open one
    // needs one more to reach its end parameter. Both are cut into 128 steps.
    const int points = full ? kEllipseOffsetPoints : kEllipseOffsetPoints + 1;
    const int steps = kEllipseOffsetPoints;
    for (int i = 0; i < points; ++i) {
        const double t = e.startParam + sweep * i / steps;
        p.vertices.push_back({ at(t) + outward(t) * (sign * distance), 0.0 });
    }
    p.elevation = e.elevation;
    return { { p } };
}

struct Offsetter {
    double distance;
    const QPointF& side;

    EditResult operator()(const Line& l) const
    {
        const Segment s = segmentOf(l);
        if (segmentLength(s) == 0.0)
            return EditResult::refused(EditRefusal::NoSize);
        const double left = sideOf(l.start, l.end - l.start, side);
        if (left == 0.0)
            return EditResult::refused(EditRefusal::ThroughItself);
        Line out = l;
        const QPointF shift = leftNormal(s, 0.0) * (left * distance);
        out.start = l.start + shift;
        out.end = l.end + shift;
        return { { out } };
    }
    double radiusFor(const QPointF& center, double radius) const
    {
        // Outside grows, inside or on the curve shrinks: for radius 5 and distance 2, a side point
        // 8 from the centre gives 7, one 3 away gives 3.
        return zu::drafting::distance(center, side) > radius ? radius + distance
                                                             : radius - distance;
    }
    EditResult operator()(const Circle& c) const
    {
        Circle out = c;
        out.radius = radiusFor(c.center, c.radius);
        if (!(out.radius > 0.0))
            return EditResult::refused(EditRefusal::NoSize);
        return { { out } };
    }
    EditResult operator()(const Arc& a) const
    {
        // The angles are kept, so the ends slide along their own radii.
        Arc out = a;
        out.radius = radiusFor(a.center, a.radius);
        if (!(out.radius > 0.0))
            return EditResult::refused(EditRefusal::NoSize);
        return { { out } };
    }
    EditResult operator()(const Polyline& p) const { return offsetPolyline(p, distance, side); }
    EditResult operator()(const Ellipse& e) const { return offsetEllipse(e, distance, side); }
    template <class T> EditResult operator()(const Boxed<T>& boxed) const
    {
        return (*this)(*boxed);
    }
    template <typename Unbounded> EditResult unbounded(Unbounded l) const
    {
        const QPointF direction = l.direction.plan();
        const double length = std::sqrt(QPointF::dotProduct(direction, direction));
        const double left = sideOf(l.base.plan(), direction, side);
        if (length == 0.0 || left == 0.0)
            return EditResult::refused(EditRefusal::ThroughItself);
        // Only the base moves, along the unit left normal, and its z stays. Direction (3,4) with
        // distance 10 to the left shifts it by (-8, 6).
        l.base.x -= direction.y() / length * left * distance;
        l.base.y += direction.x() / length * left * distance;
        return { { l } };
    }
    EditResult operator()(const ConstructionLine& l) const { return unbounded(l); }
    EditResult operator()(const Ray& r) const { return unbounded(r); }
    // Chosen only when no overload above fits better, so a kind without its own rule is refused
    // rather than failing to compile.
    template <typename Other> EditResult operator()(const Other&) const
    {
        return EditResult::refused(EditRefusal::KindNotEdited);
    }
};

} // namespace

EditResult offset(const Shape& shape, double distance, const QPointF& side)
{
    // The negated test catches NaN as well as zero and negative distances; the sign comes from
    // `side` alone.
    if (!(distance > 0.0) || !std::isfinite(distance))
        return EditResult::refused(EditRefusal::ThroughItself);
    return std::visit(Offsetter { distance, side }, shape);
}

std::optional<double> offsetDistance(const Shape& shape, const QPointF& through)
{
    if (const auto* l = std::get_if<Line>(&shape)) {
        if (const auto c = carrierOf(*l))
            return distanceTo(*c, through);
        return std::nullopt;
    }
    if (const auto* c = std::get_if<Circle>(&shape))
        return std::fabs(distance(c->center, through) - c->radius);
    if (const auto* a = std::get_if<Arc>(&shape))
        return std::fabs(distance(a->center, through) - a->radius);
    if (const auto* p = std::get_if<Polyline>(&shape)) {
        std::optional<double> best;
        for (const Segment& s : segmentsOf(*p)) {
            if (const auto c = carrierOf(pieceOf(s))) {
                const double d = distanceTo(*c, through);
                if (!best || d < *best)
                    best = d;
            }
        }
        return best;
    }
    // For the remaining kinds, the first piece that has a line or circle to measure from gives the
    // answer.
    for (const Piece& piece : pieces(shape)) {
        if (const auto c = carrierOf(piece))
            return distanceTo(*c, through);
    }
    return std::nullopt;
}

} // namespace zu::drafting
