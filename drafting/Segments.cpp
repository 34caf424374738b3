/*
 * Turns lines, arcs and polylines into directed segments, measures and cuts those, and builds
 * shapes back from the results. An editing operation takes a path from pathOf, finds places on it
 * with parameterNear, cuts it with between and hands the pieces to shapeLike for a shape of the
 * original's kind. Curved segments get their centre and radius from arcOf at each call, since a
 * segment stores only its ends and bulge. Parameters run from 0 to 1 along a segment, and a path
 * adds the segment's index.
 */
#include "Segments.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zu::drafting {

namespace {

double dot(const QPointF& a, const QPointF& b)
{
    return a.x() * b.x() + a.y() * b.y();
}

// Lets segment() do the bulge geometry on a two-vertex polyline. std::get throws if the result is
// no arc, so callers deal with bulge 0 first.
Arc arcOf(const Segment& s)
{
    Polyline p;
    p.vertices = { { s.from, s.bulge }, { s.to, 0.0 } };
    return std::get<Arc>(segment(p, 0));
}

} // namespace

Segment segmentOf(const Line& line)
{
    return { line.start, line.end, 0.0 };
}

Segment segmentOf(const Arc& arc)
{
    // A half circle has sweep pi, so its bulge is tan(pi/4) = 1.
    return { arcStart(arc), arcEnd(arc), std::tan(arcSweep(arc) / 4.0) };
}

std::vector<Segment> segmentsOf(const Polyline& polyline)
{
    std::vector<Segment> out;
    const int n = segmentCount(polyline);
    for (int i = 0; i < n; ++i) {
        const Vertex& from = polyline.vertices[static_cast<std::size_t>(i)];
        // The modulo leads a closed polyline's last segment back to the first vertex.
        const Vertex& to
            = polyline.vertices[static_cast<std::size_t>(i + 1) % polyline.vertices.size()];
        out.push_back({ from.point, to.point, from.bulge });
    }
    return out;
}

Shape shapeOf(const Segment& segment)
{
    // A segment's piece is a line or an arc.
    const Piece piece = pieceOf(segment);
    if (const auto* arc = std::get_if<Arc>(&piece))
        return *arc;
    return std::get<Line>(piece);
}

Piece pieceOf(const Segment& s)
{
    // With equal ends a bulge has no chord to define a circle, so the result is a line of no
    // length.
    if (s.bulge == 0.0 || s.from == s.to)
        return Line { s.from, s.to };
    return arcOf(s);
}

Polyline polylineOf(const std::vector<Segment>& segments, bool closed)
{
    Polyline p;
    p.closed = closed;
    for (const Segment& s : segments)
        p.vertices.push_back({ s.from, s.bulge });
    // A closed outline returns to its first vertex by itself; an open one needs the last end as a
    // vertex of its own.
    if (!closed && !segments.empty())
        p.vertices.push_back({ segments.back().to, 0.0 });
    return p;
}

double segmentLength(const Segment& s)
{
    if (s.bulge == 0.0)
        return distance(s.from, s.to);
    const Arc arc = arcOf(s);
    return arc.radius * arcSweep(arc);
}

double parameterOf(const Segment& s, const QPointF& point)
{
    if (s.bulge == 0.0) {
        const QPointF along = s.to - s.from;
        const double length2 = dot(along, along);
        return length2 == 0.0 ? 0.0 : dot(point - s.from, along) / length2;
    }
    if (point == s.from)
        return 0.0;
    if (point == s.to)
        return 1.0;
    const Arc arc = arcOf(s);
    const double included = std::fabs(4.0 * std::atan(s.bulge));
    const double startAngle = angleOf(arc.center, s.from);
    const double at = angleOf(arc.center, point);
    // Measured the way the segment turns, so the angle grows from `from` towards `to` for
    // clockwise arcs too.
    const double turned
        = s.bulge > 0 ? normalizedAngle(at - startAngle) : normalizedAngle(startAngle - at);
    const double ahead = turned / included;
    const double behind = (turned - kTwoPi) / included;
    // Off the arc, the nearer end decides. On a half circle, a point 1.25 pi past the start gives
    // 1.25 rather than -0.75, and one at 1.75 pi gives -0.25 rather than 1.75.
    return ahead <= 1.0 || ahead - 1.0 <= -behind ? ahead : behind;
}

QPointF pointAtParameter(const Segment& s, double t)
{
    if (t == 0.0)
        return s.from;
    if (t == 1.0)
        return s.to;
    if (s.bulge == 0.0)
        return s.from + (s.to - s.from) * t;
    const Arc arc = arcOf(s);
    // Keeps its sign, unlike in parameterOf, so a clockwise segment steps to smaller angles.
    const double included = 4.0 * std::atan(s.bulge);
    return pointAt(arc.center, arc.radius, angleOf(arc.center, s.from) + included * t);
}

Segment part(const Segment& s, double a, double b)
{
    Segment p { pointAtParameter(s, a), pointAtParameter(s, b), 0.0 };
    // atan(bulge) is a quarter of the included angle and shrinks with the part: half of a half
    // circle (bulge 1) gets tan(pi/8), about 0.414.
    if (s.bulge != 0.0)
        p.bulge = std::tan(std::atan(s.bulge) * (b - a));
    return p;
}

QPointF leftNormal(const Segment& s, double t)
{
    if (s.bulge == 0.0) {
        const QPointF along = s.to - s.from;
        const double length = distance(s.from, s.to);
        return { -along.y() / length, along.x() / length };
    }
    const Arc arc = arcOf(s);
    const QPointF at = pointAtParameter(s, t);
    const QPointF outward = (at - arc.center) / arc.radius;
    // Turning left (counter-clockwise) the centre lies on the left.
    return s.bulge > 0 ? -outward : outward;
}

std::optional<Circle> circleThrough(const QPointF& a, const QPointF& b, const QPointF& c)
{
    const QPointF ab = b - a;
    const QPointF ac = c - a;
    // Zero when the points are collinear or two coincide. For (0,0), (2,0), (0,2) it is 8, and the
    // centre comes out at (1,1).
    const double d = 2.0 * (ab.x() * ac.y() - ab.y() * ac.x());
    if (d == 0.0)
        return std::nullopt;
    const double ab2 = dot(ab, ab);
    const double ac2 = dot(ac, ac);
    const QPointF center
        = a + QPointF((ac.y() * ab2 - ab.y() * ac2) / d, (ab.x() * ac2 - ac.x() * ab2) / d);
    return Circle { center, distance(center, a) };
}

Segment reversed(const Segment& s)
{
    return { s.to, s.from, -s.bulge };
}

double SegmentPath::parameterNear(const QPointF& point) const
{
    double best = 0.0;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const QPointF on = nearestOnPiece(pieceOf(segments[i]), point);
        const double d = distance(on, point);
        // Strictly less, so at a vertex two segments share, the earlier one wins; an empty path
        // gives 0.
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<double>(i) + std::clamp(parameterOf(segments[i], on), 0.0, 1.0);
        }
    }
    return best;
}

std::vector<Segment> SegmentPath::between(double a, double b) const
{
    std::vector<Segment> out;
    const std::size_t n = segments.size();
    for (double at = a; at < b - kParameterSlack;) {
        // The slack moves a start just short of a vertex to the next segment, so no sliver is cut.
        // With four segments, 3.5 to 4.5 gives the second half of segment 3, then the first half
        // of segment 0. The path must not be empty, nor a negative.
        const double index = std::floor(at + kParameterSlack);
        const double upTo = std::min(b, index + 1.0);
        const Segment& s = segments[static_cast<std::size_t>(index) % n];
        const double from = std::max(0.0, at - index);
        const double to = upTo - index;
        // A whole segment is copied, which keeps its bulge free of rounding.
        out.push_back(from == 0.0 && to == 1.0 ? s : part(s, from, to));
        at = upTo;
    }
    return out;
}

std::optional<SegmentPath> pathOf(const Shape& shape)
{
    if (const auto* l = std::get_if<Line>(&shape))
        return SegmentPath { { segmentOf(*l) }, false };
    if (const auto* a = std::get_if<Arc>(&shape))
        return SegmentPath { { segmentOf(*a) }, false };
    if (const auto* p = std::get_if<Polyline>(&shape); p && segmentCount(*p) > 0)
        return SegmentPath { segmentsOf(*p), p->closed };
    return std::nullopt;
}

Shape shapeLike(const Shape& original, const std::vector<Segment>& part)
{
    if (const auto* p = std::get_if<Polyline>(&original)) {
        Polyline out = polylineOf(part, false);
        out.form = p->form;
        out.elevation = p->elevation;
        out.constantWidth = p->constantWidth;
        return out;
    }
    // Only the first segment counts here, and there must be one.
    Shape out = shapeOf(part.front());
    if (auto* line = std::get_if<Line>(&out); line && std::holds_alternative<Line>(original)) {
        line->startZ = std::get<Line>(original).startZ;
        line->endZ = std::get<Line>(original).endZ;
    } else if (auto* arc = std::get_if<Arc>(&out); arc && std::holds_alternative<Arc>(original)) {
        arc->elevation = std::get<Arc>(original).elevation;
    }
    return out;
}

} // namespace zu::drafting
