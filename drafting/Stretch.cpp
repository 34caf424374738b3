/*
 * Moves the parts of an object that lie in a window by an offset. An object whose bounding box the
 * window holds is translated whole; otherwise std::visit hands it to Stretcher, which moves points
 * singly for lines and polylines, refits a circle for arcs, and goes by one placing point for the
 * rest. The window must be normalized (left not above right, top not above bottom), or inside()
 * finds nothing.
 */
#include "Stretch.h"

#include "Geometry.h"
#include "PlaneMap.h"
#include "Segments.h"

namespace zu::drafting {

namespace {

struct Stretcher {
    const QRectF& window;
    const QPointF& by;

    bool inside(const QPointF& p) const
    {
        return p.x() >= window.left() && p.x() <= window.right() && p.y() >= window.top()
            && p.y() <= window.bottom();
    }
    QPointF moved(const QPointF& p) const { return inside(p) ? p + by : p; }

    Shape operator()(Line l) const
    {
        l.start = moved(l.start);
        l.end = moved(l.end);
        return l;
    }
    Shape operator()(Polyline p) const
    {
        for (Vertex& v : p.vertices)
            v.point = moved(v.point);
        return p;
    }
    Shape operator()(const Arc& a) const
    {
        const QPointF start = arcStart(a);
        const QPointF end = arcEnd(a);
        const QPointF middle = pointAt(a.center, a.radius, a.startAngle + arcSweep(a) / 2.0);
        // Three points fix the new circle, so centre and radius may both change; without such a
        // circle the arc comes back as it was.
        const auto circle = circleThrough(moved(start), moved(middle), moved(end));
        if (!circle)
            return a;
        // The same sense: counter-clockwise from the moved start through the middle.
        Arc out { circle->center, circle->radius, angleOf(circle->center, moved(start)),
            angleOf(circle->center, moved(end)), a.elevation };
        // The span runs counter-clockwise; when it misses the moved middle, swapping the ends
        // gives the other part of the circle, which holds it.
        if (!arcContains(out, angleOf(circle->center, moved(middle))))
            std::swap(out.startAngle, out.endAngle);
        return out;
    }
    // More specialized than the template below, which would find no anchor for the box itself and
    // leave it in place.
    template <typename Kind> Shape operator()(const Boxed<Kind>& boxed) const
    {
        return (*this)(*boxed);
    }
    // Other kinds move whole when the point that places them lies inside.
    template <typename Other> Shape operator()(const Other& shape) const
    {
        const std::optional<QPointF> anchor = anchorOf(shape);
        if (anchor && inside(*anchor))
            return transformed(shape, PlaneMap::translation(by));
        return shape;
    }
    template <typename Other> static std::optional<QPointF> anchorOf(const Other& shape)
    {
        if constexpr (std::is_same_v<Other, Circle> || std::is_same_v<Other, Ellipse>)
            return shape.center;
        else if constexpr (
            std::is_same_v<Other,
                PointEntity> || std::is_same_v<Other, Text> || std::is_same_v<Other, MText> || std::is_same_v<Other, Insert>)
            return shape.position;
        else
            return std::nullopt;
    }
};

} // namespace

Shape stretched(const Shape& shape, const QRectF& window, const QPointF& by)
{
    const std::optional<QRectF> box = boundingBox(shape);
    if (box && window.contains(box->topLeft()) && window.contains(box->bottomRight()))
        return transformed(shape, PlaneMap::translation(by));
    return std::visit(Stretcher { window, by }, shape);
}

} // namespace zu::drafting
