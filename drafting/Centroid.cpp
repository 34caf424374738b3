/*
 * Finds the centre of the area inside a closed shape. Circles and whole ellipses give their own
 * centre by symmetry, while other outlines are cut into pieces whose boundary integrals are summed
 * and divided by the total area. The pieces must therefore join into one loop, and a polyline's
 * vertices serve to tell which way each piece runs.
 */
#include "Centroid.h"

#include "Curves.h"
#include "Geometry.h"

namespace zu::drafting {

namespace {

bool isClosed(const Polyline& polyline)
{
    const auto& v = polyline.vertices;
    return polyline.closed
        || (v.size() > 2 && v.front().point.x() == v.back().point.x()
            && v.front().point.y() == v.back().point.y());
}

// Round the outline's pieces, each the way its start says: a polyline's arc of a negative
// bulge runs, as a piece, from the segment's end to its start.
std::optional<QPointF> centroidOf(
    const std::vector<Piece>& outline, const std::vector<QPointF>& starts)
{
    if (outline.empty())
        return std::nullopt;
    // Moments are taken about a point on the outline, which keeps the numbers small for shapes far
    // from zero; the return adds it back.
    const QPointF origin = starts.empty()
        ? curveAt(outline.front(), parameterRange(outline.front())->from).point
        : starts.front();
    AreaMoments total;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const auto range = parameterRange(outline[i]);
        if (!range)
            continue;
        const AreaMoments m = areaMoments(outline[i], origin);
        // Reversing a piece flips its integral's sign. For a segment from (0,0) to (2,0) whose
        // piece begins at (2,0), the distances are 2 and 0, so it is subtracted.
        const bool backwards = !starts.empty()
            && distance(curveAt(outline[i], range->from).point, starts[i])
                > distance(curveAt(outline[i], range->to).point, starts[i]);
        const double sign = backwards ? -1.0 : 1.0;
        total.area += sign * m.area;
        total.x += sign * m.x;
        total.y += sign * m.y;
    }
    // A clockwise outline passes: its area and moments are all negative, so the quotients come out
    // the same.
    if (total.area == 0.0 || !std::isfinite(total.area))
        return std::nullopt;
    return origin + QPointF(total.x / total.area, total.y / total.area);
}

} // namespace

std::optional<QPointF> enclosedCentroid(const Shape& shape)
{
    if (const auto* circle = shapeAs<Circle>(shape))
        return circle->center;
    if (const auto* polyline = shapeAs<Polyline>(shape)) {
        if (!isClosed(*polyline))
            return std::nullopt;
        std::vector<QPointF> starts;
        for (const Vertex& v : polyline->vertices)
            starts.push_back(v.point);
        std::vector<Piece> outline = pieces(shape);
        // centroidOf indexes starts by piece, so the lengths must match.
        starts.resize(outline.size());
        return centroidOf(outline, starts);
    }
    if (shapeAs<Solid>(shape) || shapeAs<Trace>(shape))
        return centroidOf(pieces(shape), {});
    if (const auto* spline = shapeAs<Spline>(shape)) {
        if (!spline->closed)
            return std::nullopt;
        return centroidOf(pieces(shape), {});
    }
    if (const auto* ellipse = shapeAs<Ellipse>(shape)) {
        const std::vector<Piece> own = pieces(shape);
        const bool whole = own.size() == 1
            && (std::holds_alternative<Circle>(own[0])
                || (std::holds_alternative<EllipticArc>(own[0])
                    && std::get<EllipticArc>(own[0]).end - std::get<EllipticArc>(own[0]).start
                        >= kTwoPi));
        return whole ? std::optional<QPointF>(ellipse->center) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace zu::drafting
