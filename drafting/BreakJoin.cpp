/*
 * Cuts a shape between two points, and merges shapes that meet. broken() handles a circle by
 * angles and other shapes through pathOf(), cutting by parameter and rebuilding what is left with
 * shapeLike(). joined() tries joinLines(), joinArcs() and joinChain() in turn; an empty optional
 * from one hands the same shapes to the next. The inputs stay as they are: the result is new
 * shapes or a refusal.
 */
#include "BreakJoin.h"

#include "Segments.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zu::drafting {

namespace {

EditResult breakCircle(const Circle& c, const QPointF& first, const QPointF& second)
{
    const double from = angleOf(c.center, first);
    const double to = angleOf(c.center, second);
    if (from == to)
        return EditResult::refused(EditRefusal::NoSize); // a circle has no end to split at
    // The kept arc starts at the second point and ends at the first: with the first at 0 degrees
    // and the second at 90, the quarter between them goes and 90 round to 0 stays.
    return { { Arc { c.center, c.radius, to, from, c.elevation } } };
}

} // namespace

EditResult broken(const Shape& shape, const QPointF& first, const QPointF& second)
{
    if (const auto* c = std::get_if<Circle>(&shape))
        return breakCircle(*c, first, second);
    const auto path = pathOf(shape);
    if (!path)
        return EditResult::refused(EditRefusal::KindNotEdited);
    double a = path->parameterNear(first);
    double b = path->parameterNear(second);
    EditResult r;
    if (path->closed) {
        // A closed path cut at a single point is refused, whereas an open one is split in two
        // there.
        if (a == b)
            return EditResult::refused(EditRefusal::NoSize);
        // What is left runs from the second point around to the first.
        const double end = a < b ? a + path->length() : a;
        // On a closed path of length 10, a = 2 and b = 7 give between(7, 12), which runs on past
        // the path's start; a = 7 and b = 2 give between(2, 7).
        r.shapes.push_back(shapeLike(shape, path->between(b, end)));
        return r;
    }
    // On an open path the order of the two points does not matter.
    if (a > b)
        std::swap(a, b);
    // A remnant no longer than the slack is dropped, so a point at an end shortens the shape
    // instead of splitting it. With length 10, cuts at 3 and 6 leave 0 to 3 and 6 to 10.
    if (a > kParameterSlack)
        r.shapes.push_back(shapeLike(shape, path->between(0.0, a)));
    if (b < path->length() - kParameterSlack)
        r.shapes.push_back(shapeLike(shape, path->between(b, path->length())));
    // The two points took in the whole path, so nothing would remain.
    if (r.shapes.empty())
        return EditResult::refused(EditRefusal::NoSize);
    return r;
}

namespace {

double dot(const QPointF& a, const QPointF& b)
{
    return a.x() * b.x() + a.y() * b.y();
}

// Lines on one carrier whose parts overlap or touch: the one line from the least to the
// greatest reach, running as the first did.
std::optional<Line> joinLines(const std::vector<Shape>& shapes)
{
    const auto* first = std::get_if<Line>(&shapes.front());
    if (!first)
        return std::nullopt;
    const auto carrier = carrierOf(*first);
    if (!carrier)
        return std::nullopt;
    struct Span {
        double from, to;
    };
    std::vector<Span> spans;
    for (const Shape& s : shapes) {
        const auto* l = std::get_if<Line>(&s);
        if (!l || distanceTo(*carrier, l->start) > roundingSlack(l->start)
            || distanceTo(*carrier, l->end) > roundingSlack(l->end))
            return std::nullopt;
        // Positions along the carrier from its origin. They are turned back into points below by
        // multiplying with the direction, which holds only while that is a unit vector.
        const double a = dot(l->start - carrier->origin, carrier->direction);
        const double b = dot(l->end - carrier->origin, carrier->direction);
        spans.push_back({ std::min(a, b), std::max(a, b) });
    }
    std::sort(
        spans.begin(), spans.end(), [](const Span& x, const Span& y) { return x.from < y.from; });
    // The spans are sorted by start, so one pass finds any gap: 0-4, 3-6 and 6-9 reach 9, while
    // 0-4 and 5-6 stop at the second.
    double reach = spans.front().to;
    for (const Span& s : spans) {
        if (s.from > reach + roundingSlack(QPointF(reach, s.from)))
            return std::nullopt; // a gap
        // The maximum matters when a span lies inside an earlier one: after 0-10, a span 2-3 must
        // not pull the reach back.
        reach = std::max(reach, s.to);
    }
    const QPointF from = carrier->origin + carrier->direction * spans.front().from;
    const QPointF to = carrier->origin + carrier->direction * reach;
    // Copying the first line keeps its other fields; only the ends change.
    Line out = *first;
    out.start = from;
    out.end = to;
    return out;
}

// Arcs of one circle, each starting where another ends: the one arc they make.
std::optional<Shape> joinArcs(const std::vector<Shape>& shapes)
{
    const auto* first = std::get_if<Arc>(&shapes.front());
    if (!first)
        return std::nullopt;
    std::vector<Arc> arcs;
    for (const Shape& s : shapes) {
        const auto* a = std::get_if<Arc>(&s);
        if (!a || !samePoint(a->center, first->center)
            || std::fabs(a->radius - first->radius) > roundingSlack(QPointF(a->radius, 0)))
            return std::nullopt;
        arcs.push_back(*a);
    }
    // Grow from the first arc both ways around the circle.
    Arc out = *first;
    // Summed apart from the angles, because once the arcs close, start and end coincide and no
    // longer tell a full turn from nothing.
    double sweep = arcSweep(out);
    std::vector<bool> used(arcs.size(), false);
    used[0] = true;
    // The arcs may come in any order, so passes repeat until one adds nothing.
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < arcs.size(); ++i) {
            if (used[i])
                continue;
            const Arc& a = arcs[i];
            // A difference a hair below zero wraps to almost a full turn, hence the second test
            // against kTwoPi.
            if (std::fabs(normalizedAngle(a.startAngle - out.endAngle)) < 1e-12
                || std::fabs(normalizedAngle(a.startAngle - out.endAngle) - kTwoPi) < 1e-12) {
                out.endAngle = a.endAngle;
            } else if (std::fabs(normalizedAngle(out.startAngle - a.endAngle)) < 1e-12
                || std::fabs(normalizedAngle(out.startAngle - a.endAngle) - kTwoPi) < 1e-12) {
                out.startAngle = a.startAngle;
            } else {
                continue;
            }
            sweep += arcSweep(a);
            used[i] = grew = true;
        }
    }
    // An arc that never attached makes the whole join fail; no partial result is returned.
    if (std::find(used.begin(), used.end(), false) != used.end())
        return std::nullopt;
    if (sweep >= kTwoPi - 1e-12)
        return Circle { out.center, out.radius, out.elevation };
    return out;
}

// Lines, arcs and open polylines end to end: one chain of segments, each piece turned to
// run on from where the chain ends (or to lead into where it starts).
std::optional<Polyline> joinChain(const std::vector<Shape>& shapes)
{
    std::vector<std::vector<Segment>> parts;
    for (const Shape& s : shapes) {
        const auto path = pathOf(s);
        if (!path || path->closed)
            return std::nullopt;
        parts.push_back(path->segments);
    }
    // The first shape is never turned, so the chain keeps its direction.
    std::vector<Segment> chain = parts.front();
    std::vector<bool> used(parts.size(), false);
    used[0] = true;
    // Both the order of the segments and each segment itself must be reversed for the part to stay
    // connected.
    const auto turned = [](std::vector<Segment> part) {
        std::reverse(part.begin(), part.end());
        for (Segment& s : part)
            s = reversed(s);
        return part;
    };
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (used[i])
                continue;
            const std::vector<Segment>& p = parts[i];
            // The chain's end is tried before its start. For a chain from A to B, a part B-C is
            // appended as it is and C-B turned, while C-A goes in front as it is and A-C turned.
            if (samePoint(p.front().from, chain.back().to)) {
                chain.insert(chain.end(), p.begin(), p.end());
            } else if (samePoint(p.back().to, chain.back().to)) {
                const auto t = turned(p);
                chain.insert(chain.end(), t.begin(), t.end());
            } else if (samePoint(p.back().to, chain.front().from)) {
                chain.insert(chain.begin(), p.begin(), p.end());
            } else if (samePoint(p.front().from, chain.front().from)) {
                const auto t = turned(p);
                chain.insert(chain.begin(), t.begin(), t.end());
            } else {
                continue;
            }
            used[i] = grew = true;
        }
    }
    if (std::find(used.begin(), used.end(), false) != used.end())
        return std::nullopt;
    // Each segment starts exactly where the one before it ends.
    for (std::size_t i = 1; i < chain.size(); ++i)
        chain[i].from = chain[i - 1].to;
    const bool closed = chain.size() > 1 && samePoint(chain.back().to, chain.front().from);
    Polyline out = polylineOf(chain, closed);
    if (const auto* p = std::get_if<Polyline>(&shapes.front()))
        out.elevation = p->elevation;
    return out;
}

} // namespace

EditResult joined(const std::vector<Shape>& shapes)
{
    // This also keeps an empty list from the helpers, which read shapes.front() unchecked.
    if (shapes.size() < 2)
        return EditResult::refused(EditRefusal::NotConnected);
    // Lines come first because two that touch on one carrier would also pass as a chain and end up
    // a polyline.
    if (const auto line = joinLines(shapes))
        return { { *line } };
    if (const auto arc = joinArcs(shapes))
        return { { *arc } };
    if (const auto chain = joinChain(shapes))
        return { { *chain } };
    // Every helper has declined; a shape without a path is reported as the cause before a missing
    // connection is.
    for (const Shape& s : shapes) {
        if (!pathOf(s))
            return EditResult::refused(EditRefusal::KindNotEdited);
    }
    return EditResult::refused(EditRefusal::NotConnected);
}

} // namespace zu::drafting
