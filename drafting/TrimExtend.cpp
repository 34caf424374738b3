/*
 * Cuts a picked part out of an object at its cutting edges, or lengthens its picked end to a
 * boundary. Both edits break the edges into pieces and ask meetings() where a carrier crosses
 * them. Trimming turns the crossings into sorted positions, angles on a circle or path parameters
 * elsewhere, and keeps what lies outside the two cuts around the pick. Extending picks the nearest
 * crossing ahead of the end segment and moves that end there.
 */
#include "TrimExtend.h"

#include "Curves.h"
#include "Segments.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zu::drafting {

namespace {

std::vector<Piece> edgePieces(const std::vector<Shape>& edges)
{
    std::vector<Piece> out;
    for (const Shape& edge : edges) {
        for (Piece& piece : pieces(edge))
            out.push_back(std::move(piece));
    }
    return out;
}

// The carrier as a piece, as far as it must reach to cross all of `area` it crosses.
Piece carrierPiece(const Carrier& carrier, const QRectF& area)
{
    if (carrier.isCircle)
        return Circle { carrier.origin, carrier.radius };
    return extendedPiece(Line { carrier.origin, carrier.origin + carrier.direction }, area);
}

// Every point where the carrier meets one of the pieces; an elliptic arc or a spline,
// which has no carrier, where it crosses the carrier.
std::vector<QPointF> meetings(const Carrier& carrier, const std::vector<Piece>& edges)
{
    std::vector<QPointF> out;
    for (const Piece& edge : edges) {
        const auto c = carrierOf(edge);
        if (!c) {
            // A point entity has no carrier either, but there is nothing on it to cross.
            if (!std::holds_alternative<PointEntity>(edge)) {
                // The crossings lie on the edge, so the carrier need reach no farther than the
                // edge's box.
                const QRectF box = boundingBox(edge);
                for (const QPointF& p : curveCrossings(carrierPiece(carrier, box), edge, box))
                    out.push_back(p);
            }
            continue;
        }
        for (const QPointF& p : crossings(carrier, *c)) {
            // Carriers run on beyond their pieces; a crossing counts where the edge itself passes.
            if (onPiece(edge, p, roundingSlack(p)))
                out.push_back(p);
        }
    }
    return out;
}

// Where along the whole path the cutting edges cross it, the ends of an open path left
// out: a cut there removes nothing.
std::vector<double> cutsAlong(const SegmentPath& path, const std::vector<Piece>& edges)
{
    std::vector<double> out;
    for (std::size_t i = 0; i < path.segments.size(); ++i) {
        const auto c = carrierOf(pieceOf(path.segments[i]));
        if (!c)
            continue;
        for (const QPointF& p : meetings(*c, edges)) {
            const double t = parameterOf(path.segments[i], p);
            if (t < -kParameterSlack || t > 1.0 + kParameterSlack)
                continue;
            // A position is the segment's index plus the fraction along it: halfway along the
            // third segment is 2.5. Clamping takes back what the slack let through.
            const double at = static_cast<double>(i) + std::clamp(t, 0.0, 1.0);
            // On a closed path the end is the start, so with four segments a cut at 4.0 is stored
            // as 0.
            if (path.closed)
                out.push_back(at >= path.length() ? 0.0 : at);
            else if (at > kParameterSlack && at < path.length() - kParameterSlack)
                out.push_back(at);
        }
    }
    // Sorting brings equal cuts together for unique() and serves the binary search in trimmed(). A
    // cut at a corner is found from both segments, as 1 + 1.0 and 2 + 0.0, and must count once.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end(),
                  [](double a, double b) { return std::fabs(a - b) <= kParameterSlack; }),
        out.end());
    return out;
}

EditResult trimCircle(const Circle& circle, const QPointF& pick, const std::vector<Piece>& edges)
{
    std::vector<double> cuts;
    for (const QPointF& p : meetings(Carrier { true, circle.center, {}, circle.radius }, edges))
        cuts.push_back(angleOf(circle.center, p));
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end(),
                   [](double a, double b) { return std::fabs(a - b) <= kParameterSlack; }),
        cuts.end());
    // A single cut does not part a circle, so there is no piece to remove.
    if (cuts.size() < 2)
        return EditResult::refused(EditRefusal::NothingToCut);
    const double at = angleOf(circle.center, pick);
    // The cut between the neighbours around the pick, counter-clockwise from `lower`.
    auto above = std::upper_bound(cuts.begin(), cuts.end(), at);
    const double upper = above == cuts.end() ? cuts.front() : *above;
    const double lower = above == cuts.begin() ? cuts.back() : *(above - 1);
    // The arc kept runs from the cut after the pick round to the one before it. With cuts at 30°
    // and 150°, a pick at 90° leaves 150° to 30°; a pick at 200° wraps to the first cut and leaves
    // 30° to 150°.
    return { { Arc { circle.center, circle.radius, upper, lower, circle.elevation } } };
}

} // namespace

EditResult trimmed(const Shape& target, const QPointF& pick, const std::vector<Shape>& edges)
{
    const std::vector<Piece> cutting = edgePieces(edges);
    if (const auto* c = std::get_if<Circle>(&target))
        return trimCircle(*c, pick, cutting);
    const auto path = pathOf(target);
    if (!path)
        return EditResult::refused(EditRefusal::KindNotEdited);
    const std::vector<double> cuts = cutsAlong(*path, cutting);
    const double at = path->parameterNear(pick);
    const auto above = std::upper_bound(cuts.begin(), cuts.end(), at);
    if (path->closed) {
        if (cuts.size() < 2)
            return EditResult::refused(EditRefusal::NothingToCut);
        const double upper = above == cuts.end() ? cuts.front() : *above;
        const double lower = above == cuts.begin() ? cuts.back() : *(above - 1);
        // The kept part may run through the path's start, so its end is raised by one length. With
        // length 4, cuts at 0.5 and 2.5 and a pick at 1, it runs from 2.5 to 4.5.
        const double end = lower < upper ? lower + path->length() : lower;
        return { { shapeLike(target, path->between(upper, end)) } };
    }
    if (cuts.empty())
        return EditResult::refused(EditRefusal::NothingToCut);
    EditResult result;
    // An open path keeps what lies before the cut below the pick and after the cut above it: two
    // shapes, or one when the pick lies beyond the outermost cut.
    if (above != cuts.begin())
        result.shapes.push_back(shapeLike(target, path->between(0.0, *(above - 1))));
    if (above != cuts.end())
        result.shapes.push_back(shapeLike(target, path->between(*above, path->length())));
    return result;
}

namespace {

// The segment lengthened beyond its end (or, with `atStart`, before its start) to the
// nearest point where its line or circle meets an edge; none when no edge lies ahead.
std::optional<Segment> lengthened(const Segment& s, bool atStart, const std::vector<Piece>& edges)
{
    const auto carrier = carrierOf(pieceOf(s));
    if (!carrier)
        return std::nullopt;
    std::optional<double> best;
    for (const QPointF& p : meetings(*carrier, edges)) {
        const double t = parameterOf(s, p);
        const bool ahead = atStart ? t < -kParameterSlack : t > 1.0 + kParameterSlack;
        // Of the crossings ahead, the nearest is the largest parameter below 0 at the start and
        // the smallest above 1 at the end.
        if (ahead && (!best || (atStart ? t > *best : t < *best)))
            best = t;
    }
    if (!best)
        return std::nullopt;
    const QPointF to = pointAtParameter(s, *best);
    Segment out = s;
    if (atStart)
        out.from = to;
    else
        out.to = to;
    // A bulge is the tangent of a quarter of the included angle, so the angle is scaled and turned
    // back. A quarter circle (bulge 0.414) extended to parameter 1.5 covers 135° and gets
    // tan(33.75°), about 0.668; at the start, parameter -0.5 grows it by the same 1.5.
    if (s.bulge != 0.0) {
        const double included = 4.0 * std::atan(s.bulge);
        const double grown = atStart ? 1.0 - *best : *best;
        out.bulge = std::tan(included * grown / 4.0);
    }
    return out;
}

} // namespace

EditResult extended(const Shape& target, const QPointF& pick, const std::vector<Shape>& edges)
{
    const auto path = pathOf(target);
    // A closed path has no end to lengthen.
    if (!path || path->closed)
        return EditResult::refused(EditRefusal::KindNotEdited);
    const std::vector<Piece> boundary = edgePieces(edges);
    std::vector<Segment> segments = path->segments;
    const QPointF start = segments.front().from;
    const QPointF end = segments.back().to;
    const bool atStart = distance(pick, start) < distance(pick, end);
    // A reference into the copied segments, so assigning to it below changes the list a polyline
    // is rebuilt from.
    Segment& s = atStart ? segments.front() : segments.back();
    const auto longer = lengthened(s, atStart, boundary);
    if (!longer)
        return EditResult::refused(EditRefusal::NoBoundary);
    s = *longer;
    if (std::holds_alternative<Polyline>(target))
        return { { shapeLike(target, segments) } };
    return { { shapeLike(target, { s }) } };
}

} // namespace zu::drafting
