#pragma once

// Two shapes compared field by field, with the caller's idea of equal numbers: bit for
// bit for a file's round trip, or an arc's angles within what degrees keep.

#include "Geometry.h"

#include <cstddef>
#include <variant>

namespace dxftest {

// `same` compares coordinates, radii and bulges, `sameAngle` an arc's angles.
template <class Same, class SameAngle>
bool sameShape(
    const zu::drafting::Shape& a, const zu::drafting::Shape& b, Same same, SameAngle sameAngle)
{
    using namespace zu::drafting;
    const auto samePoint = [&same](const QPointF& p, const QPointF& q) {
        return same(p.x(), q.x()) && same(p.y(), q.y());
    };
    if (a.index() != b.index())
        return false;
    if (const auto* l = std::get_if<Line>(&a)) {
        const auto& m = std::get<Line>(b);
        return samePoint(l->start, m.start) && samePoint(l->end, m.end);
    }
    if (const auto* c = std::get_if<Circle>(&a)) {
        const auto& d = std::get<Circle>(b);
        return samePoint(c->center, d.center) && same(c->radius, d.radius);
    }
    if (const auto* r = std::get_if<Arc>(&a)) {
        const auto& s = std::get<Arc>(b);
        return samePoint(r->center, s.center) && same(r->radius, s.radius)
            && sameAngle(r->startAngle, s.startAngle) && sameAngle(r->endAngle, s.endAngle);
    }
    if (const auto* p = std::get_if<PointEntity>(&a))
        return samePoint(p->position, std::get<PointEntity>(b).position);
    const auto& p = std::get<Polyline>(a);
    const auto& q = std::get<Polyline>(b);
    if (p.closed != q.closed || p.vertices.size() != q.vertices.size())
        return false;
    for (std::size_t i = 0; i < p.vertices.size(); ++i) {
        if (!samePoint(p.vertices[i].point, q.vertices[i].point)
            || !same(p.vertices[i].bulge, q.vertices[i].bulge))
            return false;
    }
    return true;
}

} // namespace dxftest
