#include "Geometry.h"

#include <algorithm>
#include <cmath>

namespace zu::drafting {

double normalizedAngle(double radians)
{
    double a = std::fmod(radians, kTwoPi);
    if (a < 0.0)
        a += kTwoPi;
    // fmod of a tiny negative value can round up to exactly 2*pi.
    return a >= kTwoPi ? 0.0 : a;
}

double angleOf(const QPointF& from, const QPointF& to)
{
    return normalizedAngle(std::atan2(to.y() - from.y(), to.x() - from.x()));
}

double distance(const QPointF& a, const QPointF& b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

QPointF pointAt(const QPointF& center, double radius, double angle)
{
    return center + QPointF(radius * std::cos(angle), radius * std::sin(angle));
}

double arcSweep(const Arc& arc)
{
    const double sweep = normalizedAngle(arc.endAngle - arc.startAngle);
    return sweep == 0.0 ? kTwoPi : sweep;
}

bool arcContains(const Arc& arc, double angle)
{
    constexpr double kSlack = 1e-12;
    const double along = normalizedAngle(angle - arc.startAngle);
    return along <= arcSweep(arc) + kSlack || along >= kTwoPi - kSlack;
}

QPointF arcStart(const Arc& arc)
{
    return pointAt(arc.center, arc.radius, arc.startAngle);
}

QPointF arcEnd(const Arc& arc)
{
    return pointAt(arc.center, arc.radius, arc.endAngle);
}

int segmentCount(const Polyline& polyline)
{
    const int n = static_cast<int>(polyline.vertices.size());
    if (n < 2)
        return 0;
    return polyline.closed ? n : n - 1;
}

Piece segment(const Polyline& polyline, int index)
{
    const Vertex& from = polyline.vertices[static_cast<std::size_t>(index)];
    const Vertex& to = polyline.vertices[static_cast<std::size_t>(index + 1) % polyline.vertices.size()];
    const double chord = distance(from.point, to.point);
    if (from.bulge == 0.0 || chord == 0.0)
        return Line{from.point, to.point};
    // Included angle 4*atan(bulge); the centre lies off the chord's midpoint by the
    // sagitta's complement, to the left for a positive bulge.
    const double included = 4.0 * std::atan(from.bulge);
    const double radius = chord / (2.0 * std::sin(std::fabs(included) / 2.0));
    const QPointF mid = (from.point + to.point) / 2.0;
    const double offset = radius * std::cos(included / 2.0) * (from.bulge > 0 ? 1.0 : -1.0);
    const QPointF unit = (to.point - from.point) / chord;
    const QPointF left(-unit.y(), unit.x());
    const QPointF center = mid + left * offset;
    const double a = angleOf(center, from.point);
    const double b = angleOf(center, to.point);
    if (from.bulge > 0)
        return Arc{center, radius, a, b};
    return Arc{center, radius, b, a};
}

std::vector<Piece> pieces(const Shape& shape)
{
    struct Split {
        std::vector<Piece> operator()(const Polyline& polyline) const
        {
            std::vector<Piece> out;
            const int n = segmentCount(polyline);
            out.reserve(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i)
                out.push_back(segment(polyline, i));
            return out;
        }
        std::vector<Piece> operator()(const Line& s) const { return {s}; }
        std::vector<Piece> operator()(const Circle& s) const { return {s}; }
        std::vector<Piece> operator()(const Arc& s) const { return {s}; }
        std::vector<Piece> operator()(const PointEntity& s) const { return {s}; }
    };
    return std::visit(Split{}, shape);
}

namespace {

QRectF boxOf(const QPointF& a, const QPointF& b)
{
    return QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

QRectF arcBox(const Arc& arc)
{
    QRectF box = boxOf(arcStart(arc), arcEnd(arc));
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const double angle = quadrant * kPi / 2.0;
        if (arcContains(arc, angle))
            box = unitedBoxes(box, boxOf(pointAt(arc.center, arc.radius, angle),
                                         pointAt(arc.center, arc.radius, angle)));
    }
    return box;
}

} // namespace

QRectF boundingBox(const Piece& piece)
{
    return std::visit([](const auto& p) -> QRectF {
        using T = std::decay_t<decltype(p)>;
        if constexpr (std::is_same_v<T, Line>)
            return boxOf(p.start, p.end);
        else if constexpr (std::is_same_v<T, Circle>)
            return boxOf(p.center - QPointF(p.radius, p.radius), p.center + QPointF(p.radius, p.radius));
        else if constexpr (std::is_same_v<T, Arc>)
            return arcBox(p);
        else
            return boxOf(p.position, p.position);
    }, piece);
}

std::optional<QRectF> boundingBox(const Shape& shape)
{
    std::optional<QRectF> box;
    for (const Piece& piece : pieces(shape))
        box = box ? unitedBoxes(*box, boundingBox(piece)) : boundingBox(piece);
    return box;
}

QRectF unitedBoxes(const QRectF& a, const QRectF& b)
{
    return QRectF(QPointF(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                  QPointF(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

bool boxesMeet(const QRectF& a, const QRectF& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom()
        && b.top() <= a.bottom();
}

} // namespace zu::drafting
