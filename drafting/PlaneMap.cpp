#include "PlaneMap.h"

#include "Geometry.h"

#include <cmath>

namespace zu::drafting {

namespace {

// cos and sin of a turn, exact for whole quarter turns (cos(pi/2) is 6e-17 in doubles).
void turnOf(double angle, double& c, double& s)
{
    const double quarters = angle / (kPi / 2.0);
    const double whole = std::round(quarters);
    if (std::fabs(quarters - whole) < 1e-15) {
        static constexpr double kCos[] = { 1.0, 0.0, -1.0, 0.0 };
        static constexpr double kSin[] = { 0.0, 1.0, 0.0, -1.0 };
        const int k = static_cast<int>(std::fmod(std::fmod(whole, 4.0) + 4.0, 4.0));
        c = kCos[k];
        s = kSin[k];
        return;
    }
    c = std::cos(angle);
    s = std::sin(angle);
}

} // namespace

PlaneMap PlaneMap::translation(const QPointF& by)
{
    PlaneMap m;
    m.m_target = by;
    return m;
}

PlaneMap PlaneMap::rotation(const QPointF& center, double angle)
{
    PlaneMap m;
    double c = 1.0;
    double s = 0.0;
    turnOf(angle, c, s);
    m.m_xx = c;
    m.m_xy = -s;
    m.m_yx = s;
    m.m_yy = c;
    m.m_origin = center;
    m.m_target = center;
    m.m_turn = angle;
    return m;
}

PlaneMap PlaneMap::scaling(const QPointF& center, double factor)
{
    PlaneMap m;
    m.m_xx = factor;
    m.m_yy = factor;
    m.m_scale = factor;
    m.m_origin = center;
    m.m_target = center;
    return m;
}

PlaneMap PlaneMap::mirror(const QPointF& a, const QPointF& b)
{
    // The reflection in a line at angle phi is [cos 2phi, sin 2phi; sin 2phi, -cos 2phi];
    // from the unit direction u, cos 2phi = ux^2 - uy^2 and sin 2phi = 2 ux uy, which are
    // exact for lines parallel to an axis.
    const double length = distance(a, b);
    const double ux = (b.x() - a.x()) / length;
    const double uy = (b.y() - a.y()) / length;
    PlaneMap m;
    m.m_xx = ux * ux - uy * uy;
    m.m_xy = 2.0 * ux * uy;
    m.m_yx = m.m_xy;
    m.m_yy = -m.m_xx;
    m.m_origin = a;
    m.m_target = a;
    m.m_mirrors = true;
    m.m_turn = 2.0 * std::atan2(uy, ux);
    return m;
}

QPointF PlaneMap::mapVector(const QPointF& v) const
{
    return { m_xx * v.x() + m_xy * v.y(), m_yx * v.x() + m_yy * v.y() };
}

QPointF PlaneMap::map(const QPointF& p) const
{
    // Relative to the map's own fixed point first, so that a turn about a centre moves a
    // point by exactly the turned difference.
    return mapVector(p - m_origin) + m_target;
}

double PlaneMap::mapAngle(double angle) const
{
    return normalizedAngle(m_mirrors ? m_turn - angle : m_turn + angle);
}

PlaneMap PlaneMap::after(const PlaneMap& first) const
{
    // this(first(p)) = L (L1 (p - o1) + t1 - o) + t = L L1 (p - o1) + L (t1 - o) + t
    PlaneMap m;
    m.m_xx = m_xx * first.m_xx + m_xy * first.m_yx;
    m.m_xy = m_xx * first.m_xy + m_xy * first.m_yy;
    m.m_yx = m_yx * first.m_xx + m_yy * first.m_yx;
    m.m_yy = m_yx * first.m_xy + m_yy * first.m_yy;
    m.m_origin = first.m_origin;
    m.m_target = mapVector(first.m_target - m_origin) + m_target;
    m.m_scale = m_scale * first.m_scale;
    m.m_mirrors = m_mirrors != first.m_mirrors;
    m.m_turn = m_mirrors ? m_turn - first.m_turn : m_turn + first.m_turn;
    return m;
}

namespace {

struct Transformer {
    const PlaneMap& m;

    template <class T> Shape operator()(const Boxed<T>& boxed) const { return (*this)(*boxed); }

    QPointF at(const QPointF& p) const { return m.map(p); }
    Point3 at(const Point3& p) const
    {
        const QPointF q = m.map(p.plan());
        return { q.x(), q.y(), p.z };
    }
    Point3 along(const Point3& v) const
    {
        const QPointF q = m.mapVector(v.plan());
        return { q.x(), q.y(), v.z };
    }
    double length(double x) const { return x * m.scale(); }

    // The direction a text reads in after the map: where a mirror turned the text over,
    // of the mapped direction and its opposite the one whose upward side points up.
    double readingAngle(double rotation) const
    {
        const double mapped = m.mapAngle(rotation);
        if (!m.mirrors())
            return mapped;
        const double up = std::cos(mapped); // the y of the upward normal (-sin, cos)
        return up >= 0.0 ? mapped : normalizedAngle(mapped + kPi);
    }

    Shape operator()(Line s) const
    {
        s.start = at(s.start);
        s.end = at(s.end);
        return s;
    }
    Shape operator()(Circle s) const
    {
        s.center = at(s.center);
        s.radius = length(s.radius);
        return s;
    }
    Arc arc(Arc s) const
    {
        s.center = at(s.center);
        s.radius = length(s.radius);
        const double start = m.mapAngle(s.startAngle);
        const double end = m.mapAngle(s.endAngle);
        // A mirror reverses the way round: the arc runs from the mapped end.
        s.startAngle = m.mirrors() ? end : start;
        s.endAngle = m.mirrors() ? start : end;
        return s;
    }
    Shape operator()(const Arc& s) const { return arc(s); }
    Shape operator()(PointEntity s) const
    {
        s.position = at(s.position);
        return s;
    }
    Polyline polyline(Polyline s) const
    {
        for (Vertex& v : s.vertices) {
            v.point = at(v.point);
            v.startWidth = length(v.startWidth);
            v.endWidth = length(v.endWidth);
            if (m.mirrors())
                v.bulge = -v.bulge;
        }
        s.constantWidth = length(s.constantWidth);
        return s;
    }
    Shape operator()(const Polyline& s) const { return polyline(s); }
    Ellipse ellipse(Ellipse s) const
    {
        s.center = at(s.center);
        s.majorAxis = m.mapVector(s.majorAxis);
        // Mirrored, the minor axis points the other way: the parameter runs backwards.
        if (m.mirrors()) {
            const bool full = s.endParam - s.startParam >= kTwoPi;
            const double start = normalizedAngle(-s.endParam);
            const double end = normalizedAngle(-s.startParam);
            s.startParam = full ? 0.0 : start;
            s.endParam = full ? kTwoPi : end;
        }
        return s;
    }
    Shape operator()(const Ellipse& s) const { return ellipse(s); }
    Spline spline(Spline s) const
    {
        for (Point3& p : s.controlPoints)
            p = at(p);
        for (Point3& p : s.fitPoints)
            p = at(p);
        s.startTangent = along(s.startTangent);
        s.endTangent = along(s.endTangent);
        return s;
    }
    Shape operator()(const Spline& s) const { return spline(s); }
    Text text(Text s) const
    {
        s.position = at(s.position);
        s.alignPoint = at(s.alignPoint);
        s.height = length(s.height);
        s.rotation = readingAngle(s.rotation);
        return s;
    }
    Shape operator()(const Text& s) const { return text(s); }
    Shape operator()(AttributeDefinition s) const
    {
        s.text = text(s.text);
        return s;
    }
    Shape operator()(MText s) const
    {
        s.position = at(s.position);
        s.height = length(s.height);
        s.width = length(s.width);
        s.rotation = readingAngle(s.rotation);
        return s;
    }
    Shape operator()(Insert s) const
    {
        s.position = at(s.position);
        s.xScale *= m.scale();
        s.yScale *= m.scale();
        s.zScale *= m.scale();
        s.columnSpacing = length(s.columnSpacing);
        s.rowSpacing = length(s.rowSpacing);
        s.rotation = m.mapAngle(s.rotation);
        if (m.mirrors()) {
            // A mirror is a turn after a mirror in the block's own X axis: its Y and its
            // rows flip.
            s.yScale = -s.yScale;
            s.rowSpacing = -s.rowSpacing;
        }
        for (Attribute& a : s.attributes)
            a.text = text(a.text);
        return s;
    }
    Shape operator()(Dimension s) const
    {
        s.definitionPoint = at(s.definitionPoint);
        s.textPoint = at(s.textPoint);
        for (Point3& p : s.points)
            p = at(p);
        s.angle = m.mapAngle(s.angle);
        s.leaderLength = length(s.leaderLength);
        s.textRotation = readingAngle(s.textRotation);
        return s;
    }
    Shape operator()(Leader s) const
    {
        for (Point3& p : s.vertices)
            p = at(p);
        s.textHeight = length(s.textHeight);
        s.textWidth = length(s.textWidth);
        return s;
    }
    Shape operator()(Hatch s) const
    {
        for (HatchLoop& loop : s.loops) {
            loop.polyline = polyline(loop.polyline);
            for (HatchEdge& edge : loop.edges) {
                // The type named by the member, not the local: clang 14 crashes on the latter.
                edge.curve = std::visit(
                    [this](const auto& c) -> decltype(HatchEdge::curve) { return edgeCurve(c); },
                    edge.curve);
                if (m.mirrors() && !std::holds_alternative<Line>(edge.curve))
                    edge.counterClockwise = !edge.counterClockwise;
            }
        }
        s.origin = at(s.origin);
        s.angle = m.mapAngle(s.angle);
        s.scale *= m.scale();
        return s;
    }
    // A hatch's arc edges keep their own sense in the counterClockwise flag, which the
    // caller flips: here only their place and angles move.
    Line edgeCurve(const Line& c) const { return std::get<Line>((*this)(c)); }
    Arc edgeCurve(Arc c) const
    {
        c.center = at(c.center);
        c.radius = length(c.radius);
        c.startAngle = m.mapAngle(c.startAngle);
        c.endAngle = m.mapAngle(c.endAngle);
        return c;
    }
    Ellipse edgeCurve(Ellipse c) const
    {
        c.center = at(c.center);
        c.majorAxis = m.mapVector(c.majorAxis);
        if (m.mirrors()) {
            c.startParam = -c.startParam;
            c.endParam = -c.endParam;
        }
        return c;
    }
    Spline edgeCurve(const Spline& c) const { return spline(c); }
    // Solids, traces and faces: their corners; construction lines and rays: their base
    // and direction.
    template <typename Cornered> Shape cornered(Cornered s) const
    {
        for (auto& p : s.corners)
            p = at(p);
        return s;
    }
    Shape operator()(const Solid& s) const { return cornered(s); }
    Shape operator()(const Trace& s) const { return cornered(s); }
    Shape operator()(const Face& s) const { return cornered(s); }
    template <typename Unbounded> Shape unbounded(Unbounded s) const
    {
        s.base = at(s.base);
        s.direction = along(s.direction);
        return s;
    }
    Shape operator()(const ConstructionLine& s) const { return unbounded(s); }
    Shape operator()(const Ray& s) const { return unbounded(s); }
    Shape operator()(Image s) const
    {
        s.position = at(s.position);
        s.u = along(s.u);
        s.v = along(s.v);
        return s;
    }
};

} // namespace

Shape transformed(const Shape& shape, const PlaneMap& map)
{
    return std::visit(Transformer { map }, shape);
}

} // namespace zu::drafting
