#include "Corners.h"

#include "Geometry.h"

#include <cmath>
#include <optional>

namespace zu::drafting {

namespace {

double cross(const QPointF& a, const QPointF& b)
{
    return a.x() * b.y() - a.y() * b.x();
}

double dot(const QPointF& a, const QPointF& b)
{
    return a.x() * b.x() + a.y() * b.y();
}

// One line of the corner: the direction from the corner into the part that is kept, and
// how far that part reaches.
struct Leg {
    Line line;
    QPointF along; // unit, from the corner
    double reach = 0.0;

    // The line kept from its far end to `at`, running the way it ran.
    Line to(const QPointF& at) const
    {
        Line out = line;
        const bool startIsFar = dot(line.start - at, along) >= dot(line.end - at, along);
        (startIsFar ? out.end : out.start) = at;
        return out;
    }
};

struct Corner {
    QPointF at;
    Leg first;
    Leg second;
    double cosine = 0.0; // of the angle between the legs
    double sine = 0.0; // positive: the second leg turns counter-clockwise from the first
};

std::optional<Leg> legOf(const Line& line, const QPointF& pick, const QPointF& corner)
{
    const QPointF d = line.end - line.start;
    const double length = distance(line.start, line.end);
    if (length == 0.0)
        return std::nullopt;
    QPointF along = d / length;
    // The picked side of the corner; a pick on the corner itself keeps the longer part.
    double side = dot(pick - corner, along);
    if (side == 0.0)
        side = dot(line.start - corner, along) + dot(line.end - corner, along);
    if (side < 0.0)
        along = -along;
    const double reach = std::max(dot(line.start - corner, along), dot(line.end - corner, along));
    return Leg { line, along, reach };
}

std::optional<Corner> cornerOf(const CornerPick& a, const CornerPick& b, EditRefusal& why)
{
    const auto* la = std::get_if<Line>(&a.shape);
    const auto* lb = std::get_if<Line>(&b.shape);
    why = EditRefusal::KindNotEdited;
    if (!la || !lb)
        return std::nullopt;
    const auto ca = carrierOf(*la);
    const auto cb = carrierOf(*lb);
    why = EditRefusal::NoSize;
    if (!ca || !cb)
        return std::nullopt;
    const std::vector<QPointF> meet = crossings(*ca, *cb);
    why = EditRefusal::Parallel;
    if (meet.empty())
        return std::nullopt;
    const auto first = legOf(*la, a.pick, meet.front());
    const auto second = legOf(*lb, b.pick, meet.front());
    Corner c { meet.front(), *first, *second, dot(first->along, second->along),
        cross(first->along, second->along) };
    if (c.sine == 0.0)
        return std::nullopt;
    return c;
}

// A unit normal of the first leg toward the second.
QPointF inward(const Corner& c)
{
    const QPointF left(-c.first.along.y(), c.first.along.x());
    return c.sine > 0 ? left : -left;
}

EditResult bevel(const Corner& c, double firstDistance, double secondDistance, bool trim)
{
    if (firstDistance > c.first.reach || secondDistance > c.second.reach)
        return EditResult::refused(EditRefusal::TooLarge);
    const QPointF a = c.at + c.first.along * firstDistance;
    const QPointF b = c.at + c.second.along * secondDistance;
    EditResult r;
    r.shapes.push_back(trim ? c.first.to(a) : c.first.line);
    r.shapes.push_back(trim ? c.second.to(b) : c.second.line);
    if (a != b)
        r.shapes.push_back(Line { a, b });
    return r;
}

} // namespace

namespace {

// A line's or an arc's carrier, and the carriers the centre of a rounding of `radius`
// lies on: the lines beside a line, the circles around an arc's circle.
std::optional<Carrier> curveCarrier(const Shape& shape)
{
    if (const auto* l = std::get_if<Line>(&shape))
        return carrierOf(*l);
    if (const auto* a = std::get_if<Arc>(&shape))
        return carrierOf(*a);
    if (const auto* c = std::get_if<Circle>(&shape))
        return carrierOf(*c);
    return std::nullopt;
}

std::vector<Carrier> centreCarriers(const Carrier& c, double radius)
{
    if (!c.isCircle) {
        const QPointF normal(-c.direction.y(), c.direction.x());
        return { { false, c.origin + normal * radius, c.direction, 0.0 },
            { false, c.origin - normal * radius, c.direction, 0.0 } };
    }
    std::vector<Carrier> out { { true, c.origin, {}, c.radius + radius } };
    if (std::fabs(c.radius - radius) > 0.0)
        out.push_back({ true, c.origin, {}, std::fabs(c.radius - radius) });
    return out;
}

// Where a circle about `center` touches the carrier.
QPointF touching(const Carrier& c, const QPointF& center)
{
    if (!c.isCircle)
        return projection(c, center);
    const double d = distance(c.origin, center);
    return c.origin + (center - c.origin) * (c.radius / d);
}

// The object shortened or lengthened to end at `at`, keeping the part on the side of the
// pick; a circle stays whole.
std::optional<Shape> endingAt(const Shape& shape, const QPointF& at, const QPointF& pick)
{
    if (const auto* l = std::get_if<Line>(&shape)) {
        const QPointF d = l->end - l->start;
        const double side = dot(pick - at, d);
        Line out = *l;
        // The end on the pick's side stays; the other moves to `at`.
        const bool keepEnd = side > 0 ? dot(l->end - at, d) >= dot(l->start - at, d)
                                      : dot(l->end - at, d) <= dot(l->start - at, d);
        (keepEnd ? out.start : out.end) = at;
        if (dot(out.end - out.start, d) <= 0.0)
            return std::nullopt; // the kept part would turn round
        return out;
    }
    if (const auto* a = std::get_if<Arc>(&shape)) {
        const double angle = angleOf(a->center, at);
        const double picked = angleOf(a->center, pick);
        Arc fromHere = *a;
        fromHere.startAngle = angle;
        Arc toHere = *a;
        toHere.endAngle = angle;
        return arcContains(fromHere, picked) && !arcContains(toHere, picked) ? fromHere : toHere;
    }
    return shape;
}

EditResult filletCurves(const CornerPick& first, const CornerPick& second, double radius, bool trim)
{
    const auto ca = curveCarrier(first.shape);
    const auto cb = curveCarrier(second.shape);
    if (!ca || !cb)
        return EditResult::refused(EditRefusal::KindNotEdited);
    // Every circle of the radius touching both, the one whose touching points lie nearest
    // to the picks; radius 0: the crossing nearest to them.
    std::optional<QPointF> best;
    double bestScore = 0.0;
    const std::vector<Carrier> as = radius > 0 ? centreCarriers(*ca, radius) : std::vector { *ca };
    const std::vector<Carrier> bs = radius > 0 ? centreCarriers(*cb, radius) : std::vector { *cb };
    for (const Carrier& a : as) {
        for (const Carrier& b : bs) {
            for (const QPointF& centre : crossings(a, b)) {
                const double score = distance(touching(*ca, centre), first.pick)
                    + distance(touching(*cb, centre), second.pick);
                if (!best || score < bestScore) {
                    best = centre;
                    bestScore = score;
                }
            }
        }
    }
    if (!best)
        return EditResult::refused(radius > 0 ? EditRefusal::TooLarge : EditRefusal::Parallel);
    const QPointF ta = radius > 0 ? touching(*ca, *best) : *best;
    const QPointF tb = radius > 0 ? touching(*cb, *best) : *best;
    const auto kept = trim ? endingAt(first.shape, ta, first.pick) : first.shape;
    const auto other = trim ? endingAt(second.shape, tb, second.pick) : second.shape;
    if (!kept || !other)
        return EditResult::refused(EditRefusal::TooLarge);
    EditResult r { { *kept, *other } };
    if (radius > 0) {
        const bool fromFirst = cross(ta - *best, tb - *best) > 0;
        r.shapes.push_back(Arc { *best, radius, angleOf(*best, fromFirst ? ta : tb),
            angleOf(*best, fromFirst ? tb : ta) });
    }
    return r;
}

} // namespace

EditResult fillet(const CornerPick& first, const CornerPick& second, double radius, bool trim)
{
    if (!std::holds_alternative<Line>(first.shape) || !std::holds_alternative<Line>(second.shape)) {
        if (!(radius >= 0.0) || !std::isfinite(radius))
            return EditResult::refused(EditRefusal::NoSize);
        return filletCurves(first, second, radius, trim);
    }
    EditRefusal why = EditRefusal::None;
    const auto c = cornerOf(first, second, why);
    if (!c)
        return EditResult::refused(why);
    if (!(radius >= 0.0) || !std::isfinite(radius))
        return EditResult::refused(EditRefusal::NoSize);
    if (radius == 0.0)
        return bevel(*c, 0.0, 0.0, trim);
    // The tangent points lie r * tan(half the turn) = r (1 + cos) / sin from the corner:
    // exact for legs at right angles, where tan(pi/4) in doubles is not 1.
    const double tangent = radius * (1.0 + c->cosine) / std::fabs(c->sine);
    if (tangent > c->first.reach || tangent > c->second.reach)
        return EditResult::refused(EditRefusal::TooLarge);
    const QPointF a = c->at + c->first.along * tangent;
    const QPointF b = c->at + c->second.along * tangent;
    const QPointF center = a + inward(*c) * radius;
    EditResult r;
    r.shapes.push_back(trim ? c->first.to(a) : c->first.line);
    r.shapes.push_back(trim ? c->second.to(b) : c->second.line);
    // The short way round: counter-clockwise from whichever end that way starts at.
    const bool fromFirst = cross(a - center, b - center) > 0;
    r.shapes.push_back(Arc {
        center, radius, angleOf(center, fromFirst ? a : b), angleOf(center, fromFirst ? b : a) });
    return r;
}

EditResult chamfer(const CornerPick& first, const CornerPick& second, double firstDistance,
    double secondDistance, bool trim)
{
    EditRefusal why = EditRefusal::None;
    const auto c = cornerOf(first, second, why);
    if (!c)
        return EditResult::refused(why);
    if (!(firstDistance >= 0.0) || !(secondDistance >= 0.0))
        return EditResult::refused(EditRefusal::NoSize);
    return bevel(*c, firstDistance, secondDistance, trim);
}

EditResult chamferByAngle(const CornerPick& first, const CornerPick& second, double firstDistance,
    double angle, bool trim)
{
    EditRefusal why = EditRefusal::None;
    const auto c = cornerOf(first, second, why);
    if (!c)
        return EditResult::refused(why);
    // In the triangle corner, a, b: the angle at the corner is the legs', at a the bevel's;
    // by the law of sines the second distance is d sin(angle) / sin(corner + angle).
    const double corner = std::atan2(std::fabs(c->sine), c->cosine);
    const double across = std::sin(corner + angle);
    if (!(firstDistance >= 0.0) || !(angle > 0.0) || across <= 0.0)
        return EditResult::refused(EditRefusal::NoSize);
    return bevel(*c, firstDistance, firstDistance * std::sin(angle) / across, trim);
}

namespace {

// Each corner of the polyline between two straight segments: how far back along both the
// corner gives way (radius * tan(turn / 2) for a fillet, the distance for a chamfer), and
// the bulge of what stands in for it.
EditResult cutCorners(const Polyline& polyline, bool rounded, double size)
{
    const std::size_t n = polyline.vertices.size();
    if (segmentCount(polyline) < 2)
        return EditResult::refused(EditRefusal::KindNotEdited);
    if (!(size >= 0.0) || !std::isfinite(size))
        return EditResult::refused(EditRefusal::NoSize);
    struct Cut {
        double back = 0.0; // along both segments, from the corner
        double bulge = 0.0;
    };
    std::vector<Cut> cuts(n);
    const auto vertex = [&](std::size_t i) { return polyline.vertices[i % n]; };
    for (std::size_t i = 0; i < n; ++i) {
        const bool inner = polyline.closed || (i > 0 && i + 1 < n);
        const Vertex& before = vertex(i + n - 1);
        const Vertex& at = vertex(i);
        if (!inner || before.bulge != 0.0 || at.bulge != 0.0)
            continue;
        const QPointF a = at.point - before.point;
        const QPointF b = vertex(i + 1).point - at.point;
        const double la = distance(before.point, at.point);
        const double lb = distance(at.point, vertex(i + 1).point);
        const double turn = std::atan2(cross(a, b), dot(a, b));
        if (la == 0.0 || lb == 0.0 || turn == 0.0)
            continue;
        // tan(turn / 2) as |a x b| / (|a||b| + a.b): exact for right angles.
        cuts[i].back = rounded ? size * std::fabs(cross(a, b)) / (la * lb + dot(a, b)) : size;
        cuts[i].bulge = rounded ? std::tan(turn / 4.0) : 0.0;
    }
    // What two corners take of one segment must fit in it.
    for (std::size_t i = 0; i < n; ++i) {
        if (!polyline.closed && i + 1 >= n)
            break;
        const double length = distance(vertex(i).point, vertex(i + 1).point);
        if (cuts[i].back + cuts[(i + 1) % n].back > length * (1.0 + 1e-12))
            return EditResult::refused(EditRefusal::TooLarge);
    }
    Polyline out = polyline;
    out.vertices.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const Vertex& at = vertex(i);
        if (cuts[i].back == 0.0) {
            out.vertices.push_back(at);
            continue;
        }
        const QPointF from = vertex(i + n - 1).point;
        const QPointF to = vertex(i + 1).point;
        Vertex enter = at;
        enter.point = at.point + (from - at.point) * (cuts[i].back / distance(from, at.point));
        enter.bulge = cuts[i].bulge;
        Vertex leave = at;
        leave.point = at.point + (to - at.point) * (cuts[i].back / distance(at.point, to));
        out.vertices.push_back(enter);
        out.vertices.push_back(leave);
    }
    return { { out } };
}

} // namespace

EditResult filletPolyline(const Polyline& polyline, double radius)
{
    return cutCorners(polyline, true, radius);
}

EditResult chamferPolyline(const Polyline& polyline, double distance)
{
    return cutCorners(polyline, false, distance);
}

} // namespace zu::drafting
