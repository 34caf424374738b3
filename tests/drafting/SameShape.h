#pragma once

// Two shapes compared number by number, with the caller's idea of equal numbers: bit for
// bit for a file's round trip, or angles within what degrees keep.

#include "Geometry.h"

#include <cstddef>
#include <variant>
#include <vector>

namespace dxftest {

// Every number of a shape in order, each with whether it is an angle or another plain
// number (visitNumbers' `number`) rather than a coordinate or length.
struct Numbers : zu::drafting::NumberVisitor {
    std::vector<std::pair<double, bool>> values;
    bool position(const QPointF& p) override
    {
        values.push_back({ p.x(), false });
        values.push_back({ p.y(), false });
        return true;
    }
    bool length(double x) override
    {
        values.push_back({ x, false });
        return true;
    }
    bool number(double x) override
    {
        values.push_back({ x, true });
        return true;
    }
};

// `same` compares coordinates and lengths, `sameNumber` angles, bulges, ratios and knots.
template <class Same, class SameNumber>
bool sameShape(
    const zu::drafting::Shape& a, const zu::drafting::Shape& b, Same same, SameNumber sameNumber)
{
    using namespace zu::drafting;
    if (a.index() != b.index())
        return false;
    if (const auto* p = std::get_if<Polyline>(&a)) {
        const auto& q = std::get<Polyline>(b);
        if (p->closed != q.closed || p->form != q.form)
            return false;
    }
    Numbers x, y;
    visitNumbers(a, x);
    visitNumbers(b, y);
    if (x.values.size() != y.values.size())
        return false;
    for (std::size_t i = 0; i < x.values.size(); ++i) {
        const auto [u, plain] = x.values[i];
        const double v = y.values[i].first;
        if (plain ? !sameNumber(u, v) : !same(u, v))
            return false;
    }
    return true;
}

} // namespace dxftest
