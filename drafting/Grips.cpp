/*
 * Lists the grips of a shape and builds the shape that results when one of them is dragged to a
 * new point. The two halves are tied together by index alone: gripMoved builds the grip list
 * again, looks up the grip at the given index, and then either shifts the whole shape or hands the
 * index to the reshaping code for that kind. The order in which a kind lists its grips is
 * therefore a contract with the code that moves them. The shape passed in is left as it was; the
 * result is a new shape, or none where the index, the target or the resulting geometry is
 * unusable.
 */
#include "Grips.h"

#include "Geometry.h"
#include "PlaneMap.h"
#include "Segments.h"

#include <cmath>
#include <type_traits>

namespace zu::drafting {

namespace {

double cross(const QPointF& a, const QPointF& b)
{
    return a.x() * b.y() - a.y() * b.x();
}

double length(const QPointF& v)
{
    return std::hypot(v.x(), v.y());
}

// Adds half the sweep to the start instead of averaging the two angles, which fails across zero:
// from 350 to 10 degrees the sweep is 20 and the middle 0, where the average would give 180.
QPointF arcMiddle(const Arc& arc)
{
    return pointAt(arc.center, arc.radius, arc.startAngle + arcSweep(arc) / 2.0);
}

// The arc through three points in the order it runs, counter-clockwise either way.
std::optional<Shape> arcThrough(
    const Arc& was, const QPointF& a, const QPointF& b, const QPointF& c)
{
    // Points off a line by rounding alone give a circle of no meaning.
    if (!(std::abs(cross(b - a, c - a)) > 1e-12 * length(b - a) * length(c - a)))
        return std::nullopt;
    // The test above in effect bounds the sine of the angle at `a`, so it doesn't depend on the
    // drawing's scale. Coinciding points fail it too, as 0 > 0 is false.
    const std::optional<Circle> circle = circleThrough(a, b, c);
    if (!circle)
        return std::nullopt;
    // A left turn at `b` means a, b, c already run counter-clockwise. Otherwise the ends are
    // swapped so that the arc still passes through `b`: (1,0), (0,-1), (-1,0) gives a cross
    // product of -2, so the arc starts at 180 degrees and ends at 0, by way of 270.
    const bool left = cross(b - a, c - b) > 0;
    // Starts from a copy so that whatever else the arc holds carries over.
    Arc arc = was;
    arc.center = circle->center;
    arc.radius = circle->radius;
    arc.startAngle = angleOf(circle->center, left ? a : c);
    arc.endAngle = angleOf(circle->center, left ? c : a);
    return arc;
}

Grip at(const QPointF& point, GripKind kind)
{
    return Grip { point, kind };
}

// Each kind's grips; the same order as its move below.
std::vector<Grip> grips(const Line& line)
{
    return { at(line.start, GripKind::End), at((line.start + line.end) / 2.0, GripKind::Midpoint),
        at(line.end, GripKind::End) };
}

std::vector<Grip> grips(const Circle& circle)
{
    // The centre is index 0 and the quadrants 1 to 4, at 0, 90, 180 and 270 degrees.
    std::vector<Grip> all { at(circle.center, GripKind::Center) };
    for (int quarter = 0; quarter < 4; ++quarter)
        all.push_back(
            at(pointAt(circle.center, circle.radius, quarter * M_PI / 2.0), GripKind::Quadrant));
    return all;
}

std::vector<Grip> grips(const Arc& arc)
{
    return { at(arc.center, GripKind::Center), at(arcStart(arc), GripKind::End),
        at(arcMiddle(arc), GripKind::Midpoint), at(arcEnd(arc), GripKind::End) };
}

std::vector<Grip> grips(const Ellipse& ellipse)
{
    // The minor axis is the major one turned a quarter counter-clockwise and scaled by the ratio.
    // Listing the ends alternately puts the major ones at indexes 1 and 3 and the minor ones at 2
    // and 4, which the move tells apart by parity.
    const QPointF major = ellipse.majorAxis;
    const QPointF minor = QPointF(-major.y(), major.x()) * ellipse.ratio;
    return { at(ellipse.center, GripKind::Center), at(ellipse.center + major, GripKind::Quadrant),
        at(ellipse.center + minor, GripKind::Quadrant),
        at(ellipse.center - major, GripKind::Quadrant),
        at(ellipse.center - minor, GripKind::Quadrant) };
}

// Grip i belongs to element i of the container; withVertex uses the grip index directly as the
// element index.
template <typename Points, typename Plan>
std::vector<Grip> vertexGrips(const Points& points, Plan plan)
{
    std::vector<Grip> all;
    for (const auto& p : points)
        all.push_back(at(plan(p), GripKind::Vertex));
    return all;
}

const auto kPlan3 = [](const Point3& p) { return p.plan(); };
const auto kSame = [](const QPointF& p) { return p; };

// A boxed kind has the grips of the kind it holds.
template <typename Kind> const Kind& unboxed(const Kind& shape)
{
    return shape;
}
template <typename Kind> const Kind& unboxed(const Boxed<Kind>& shape)
{
    return *shape;
}

std::vector<Grip> gripsOfKind(const Shape& shape)
{
    return std::visit(
        [](const auto& held) -> std::vector<Grip> {
            const auto& s = unboxed(held);
            using Kind = std::decay_t<decltype(s)>;
            if constexpr (
                std::is_same_v<Kind,
                    Line> || std::is_same_v<Kind, Circle> || std::is_same_v<Kind, Arc> || std::is_same_v<Kind, Ellipse>) {
                return grips(s);
            } else if constexpr (
                std::is_same_v<Kind,
                    PointEntity> || std::is_same_v<Kind, Text> || std::is_same_v<Kind, MText> || std::is_same_v<Kind, Insert>) {
                return { at(s.position, GripKind::Insertion) };
            } else if constexpr (std::is_same_v<Kind, Polyline>) {
                return vertexGrips(s.vertices, [](const Vertex& v) { return v.point; });
            } else if constexpr (std::is_same_v<Kind, Spline>) {
                return vertexGrips(s.controlPoints, kPlan3);
            } else if constexpr (std::is_same_v<Kind, Leader>) {
                return vertexGrips(s.vertices, kPlan3);
            } else if constexpr (std::is_same_v<Kind, Solid> || std::is_same_v<Kind, Trace>) {
                return vertexGrips(s.corners, kSame);
            } else if constexpr (std::is_same_v<Kind, Face>) {
                return vertexGrips(s.corners, kPlan3);
            } else if constexpr (std::is_same_v<Kind,
                                     ConstructionLine> || std::is_same_v<Kind, Ray>) {
                const QPointF base = s.base.plan();
                return { at(base, GripKind::Insertion),
                    at(base + s.direction.plan(), GripKind::End) };
            } else {
                // With no grips, every index is out of range, so gripMoved refuses these kinds.
                return {};
            }
        },
        shape);
}

void setPlan(QPointF& point, const QPointF& to)
{
    point = to;
}

// Writes x and y only, so a drag in plan leaves the rest of the point alone.
void setPlan(Point3& point, const QPointF& to)
{
    point.x = to.x();
    point.y = to.y();
}

// Moves a vertex-like grip: the point alone.
template <typename Kind> std::optional<Shape> withVertex(Kind shape, int index, const QPointF& to)
{
    if constexpr (std::is_same_v<Kind, Polyline>) {
        shape.vertices[std::size_t(index)].point = to;
    } else if constexpr (std::is_same_v<Kind, Spline>) {
        setPlan(shape.controlPoints[std::size_t(index)], to);
        // The fit points gave the old curve; the moved control point gives the new one.
        shape.fitPoints.clear();
    } else if constexpr (std::is_same_v<Kind, Leader>) {
        setPlan(shape.vertices[std::size_t(index)], to);
    } else {
        setPlan(shape.corners[std::size_t(index)], to);
    }
    return shape;
}

// Index 1, the midpoint, never gets here because gripMoved shifts the whole line for it. A line
// whose ends would meet is refused.
std::optional<Shape> moved(const Line& line, int index, const QPointF& to)
{
    Line result = line;
    if (index == 0)
        result.start = to;
    else if (index == 2)
        result.end = to;
    if (result.start == result.end)
        return std::nullopt;
    return result;
}

// The index doesn't matter: whichever quadrant is dragged, the circle passes through the target
// and keeps its centre.
std::optional<Shape> moved(const Circle& circle, int /*index*/, const QPointF& to)
{
    Circle result = circle;
    result.radius = distance(circle.center, to);
    if (!(result.radius > 0.0))
        return std::nullopt;
    return result;
}

std::optional<Shape> moved(const Arc& arc, int index, const QPointF& to)
{
    QPointF points[3] = { arcStart(arc), arcMiddle(arc), arcEnd(arc) };
    // Index 0 is the centre, which gripMoved handles as a shift, so indexes 1 to 3 map to points 0
    // to 2. The two points not dragged stay on the new arc.
    points[index - 1] = to;
    return arcThrough(arc, points[0], points[1], points[2]);
}

std::optional<Shape> moved(const Ellipse& ellipse, int index, const QPointF& to)
{
    Ellipse result = ellipse;
    const QPointF from = to - ellipse.center;
    const double major = length(ellipse.majorAxis);
    if (index % 2 == 1) {
        // A major end: the axis turns and stretches, the minor axis keeps its length.
        result.majorAxis = index == 1 ? from : -from;
        const double stretched = length(from);
        if (!(stretched > 0.0))
            return std::nullopt;
        // Keeps the minor length, major * ratio: a major length of 10 at ratio 0.5 stretched to 20
        // gives 0.25. Shrunk to 4 it would give 1.25, which is refused below.
        result.ratio = major * ellipse.ratio / stretched;
    } else {
        // Only the target's distance from the centre counts here; the axes don't turn.
        result.ratio = length(from) / major;
    }
    // Written as a negated test so that a NaN ratio, as from a major axis of no length, is refused
    // as well.
    if (!(result.ratio > 0.0 && result.ratio <= 1.0))
        return std::nullopt;
    return result;
}

std::optional<Shape> movedDirection(Shape shape, const QPointF& to)
{
    std::visit(
        [&](auto& s) {
            using Kind = std::decay_t<decltype(s)>;
            // The direction isn't scaled to unit length, so the grip lands exactly on the target:
            // base (2,1) and target (5,5) give (3,4).
            if constexpr (std::is_base_of_v<ConstructionLine, Kind>)
                setPlan(s.direction, to - s.base.plan());
        },
        shape);
    return shape;
}

} // namespace

std::vector<Grip> gripsOf(const Shape& shape)
{
    return gripsOfKind(shape);
}

// `index` is a position in gripsOf for this same shape. List the grips again after a move, since
// reshaping an arc can swap its start and end.
std::optional<Shape> gripMoved(const Shape& shape, int index, const QPointF& to)
{
    const std::vector<Grip> all = gripsOf(shape);
    if (index < 0 || index >= int(all.size()) || !std::isfinite(to.x()) || !std::isfinite(to.y()))
        return std::nullopt;
    const Grip& grip = all[std::size_t(index)];
    // These grips carry the whole shape along. An arc's midpoint is left out because dragging it
    // bends the arc.
    if (grip.kind == GripKind::Center || grip.kind == GripKind::Insertion
        || (grip.kind == GripKind::Midpoint && std::holds_alternative<Line>(shape)))
        return transformed(shape, PlaneMap::translation(to - grip.point));
    return std::visit(
        [&](const auto& held) -> std::optional<Shape> {
            const auto& s = unboxed(held);
            using Kind = std::decay_t<decltype(s)>;
            if constexpr (
                std::is_same_v<Kind,
                    Line> || std::is_same_v<Kind, Circle> || std::is_same_v<Kind, Arc> || std::is_same_v<Kind, Ellipse>) {
                return moved(s, index, to);
            } else if constexpr (std::is_base_of_v<ConstructionLine, Kind>) {
                // A target on the base would leave no direction in plan.
                if (to == s.base.plan())
                    return std::nullopt;
                return movedDirection(s, to);
            } else if constexpr (
                std::is_same_v<Kind,
                    Polyline> || std::is_same_v<Kind, Spline> || std::is_same_v<Kind, Leader> || std::is_same_v<Kind, Face> || std::is_base_of_v<Solid, Kind>) {
                return withVertex(s, index, to);
            } else {
                // Needed so that the visitor compiles for every kind; the kinds that fall here
                // have either no grips or just an insertion grip, handled above.
                return std::nullopt;
            }
        },
        shape);
}

} // namespace zu::drafting
