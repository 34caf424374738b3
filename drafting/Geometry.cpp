/*
 * Breaks shapes into simple pieces (lines, circles, arcs, points, elliptic arcs and spline curves)
 * and measures those: boxes, crossings, nearest points. pieces(), pieceAt() and pieceVertices()
 * number the pieces of a polyline or hatch in the same order, so an index from one holds in the
 * others. Crossings are found between carriers, the endless line or whole circle under a piece, so
 * whether a crossing lies on the piece itself is a separate question for onPiece(). Apart from
 * this, visitNumbers() walks the numbers of a shape, sorted into positions, lengths and plain
 * numbers, and isFinite() is built on it.
 */
#include "Geometry.h"

#include "Curves.h"
#include "SplineCurve.h"

#include <algorithm>
#include <cmath>

namespace zu::drafting {

namespace {

// Walks the numbers of each kind of shape for visitNumbers().
struct Numbers {
    // Borrowed from the caller. The calls are chained with &&, so the first one to answer false
    // ends the walk and becomes its result.
    NumberVisitor& v;

    // Opens the box and picks the overload for the shape inside, so the kinds held boxed need no
    // handling of their own.
    template <class T> bool operator()(const Boxed<T>& boxed) { return (*this)(*boxed); }

    // The plan part is a place in the drawing, while the height counts as a length, as the
    // elevations of flat shapes do.
    bool point3(const Point3& p) { return v.position(p.plan()) && v.length(p.z); }
    // A direction or a pixel's side: its parts are lengths, not positions.
    bool vector3(const Point3& p) { return v.length(p.x) && v.length(p.y) && v.length(p.z); }
    template <class T, class F> bool all(const std::vector<T>& items, F f)
    {
        return std::all_of(items.begin(), items.end(), f);
    }

    bool operator()(const Line& s)
    {
        return v.position(s.start) && v.position(s.end) && v.length(s.startZ) && v.length(s.endZ);
    }
    bool operator()(const Circle& s)
    {
        return v.position(s.center) && v.length(s.radius) && v.length(s.elevation);
    }
    bool operator()(const Arc& s)
    {
        return v.position(s.center) && v.length(s.radius) && v.number(s.startAngle)
            && v.number(s.endAngle) && v.length(s.elevation);
    }
    bool operator()(const PointEntity& s) { return v.position(s.position) && v.length(s.z); }
    bool operator()(const Polyline& s)
    {
        // The bulge is a ratio, so it goes out as a plain number: a change of units must leave it
        // alone, while the widths and heights follow the units.
        return v.length(s.elevation) && v.length(s.constantWidth)
            && all(s.vertices, [this](const Vertex& x) {
                   return v.position(x.point) && v.number(x.bulge) && v.length(x.startWidth)
                       && v.length(x.endWidth) && v.length(x.z);
               });
    }
    bool operator()(const Ellipse& s)
    {
        // The major axis runs from the centre, so its parts are lengths; a visitor that shifts or
        // limits positions must not treat it as one.
        return v.position(s.center) && v.length(s.majorAxis.x()) && v.length(s.majorAxis.y())
            && v.number(s.ratio) && v.number(s.startParam) && v.number(s.endParam)
            && v.length(s.elevation);
    }
    bool operator()(const Spline& s)
    {
        const auto number = [this](double x) { return v.number(x); };
        const auto point = [this](const Point3& p) { return point3(p); };
        return all(s.knots, number) && all(s.weights, number) && all(s.controlPoints, point)
            && all(s.fitPoints, point) && vector3(s.startTangent) && vector3(s.endTangent);
    }
    bool operator()(const Text& s)
    {
        return v.position(s.position) && v.position(s.alignPoint) && v.length(s.z)
            && v.length(s.height) && v.number(s.rotation) && v.number(s.widthFactor)
            && v.number(s.oblique);
    }
    bool operator()(const MText& s)
    {
        return v.position(s.position) && v.length(s.z) && v.length(s.height) && v.length(s.width)
            && v.number(s.rotation) && v.number(s.lineSpacingFactor);
    }
    bool operator()(const Insert& s)
    {
        // The scales are plain factors and the spacings are lengths. The attributes carry texts
        // with places of their own, so they are walked as well.
        return v.position(s.position) && v.length(s.z) && v.number(s.xScale) && v.number(s.yScale)
            && v.number(s.zScale) && v.number(s.rotation) && v.length(s.columnSpacing)
            && v.length(s.rowSpacing)
            && all(s.attributes, [this](const Attribute& a) { return (*this)(a.text); });
    }
    bool operator()(const Dimension& s)
    {
        return point3(s.definitionPoint) && point3(s.textPoint)
            && std::all_of(
                s.points.begin(), s.points.end(), [this](const Point3& p) { return point3(p); })
            && v.number(s.angle) && v.number(s.oblique) && v.length(s.leaderLength)
            && v.number(s.textRotation) && v.number(s.lineSpacingFactor);
    }
    bool operator()(const Leader& s)
    {
        return v.length(s.textHeight) && v.length(s.textWidth)
            && all(s.vertices, [this](const Point3& p) { return point3(p); });
    }
    bool operator()(const Hatch& s)
    {
        // A pattern line's base is a place, but its offset and dashes are lengths, whatever the
        // sign of a dash.
        const auto patternLine = [this](const HatchPatternLine& l) {
            return v.number(l.angle) && v.position(l.base) && v.length(l.offset.x())
                && v.length(l.offset.y())
                && std::all_of(
                    l.dashes.begin(), l.dashes.end(), [this](double d) { return v.length(d); });
        };
        const auto seed = [this](const QPointF& p) { return v.position(p); };
        return v.number(s.angle) && v.number(s.scale) && v.position(s.origin)
            && v.length(s.elevation) && all(s.patternLines, patternLine) && all(s.seeds, seed)
            && all(s.loops, [this](const HatchLoop& loop) {
                   // Both the polyline and the edges are walked without asking the loop's flags
                   // which one is in use, so a bad number in the unused one is found too. An
                   // edge's curve is a variant of its own and comes back through these overloads.
                   return (*this)(loop.polyline) && all(loop.edges, [this](const HatchEdge& e) {
                       return std::visit(*this, e.curve);
                   });
               });
    }
    bool operator()(const Solid& s)
    {
        return v.length(s.elevation)
            && std::all_of(s.corners.begin(), s.corners.end(),
                [this](const QPointF& p) { return v.position(p); });
    }
    bool operator()(const Face& s)
    {
        return std::all_of(
            s.corners.begin(), s.corners.end(), [this](const Point3& p) { return point3(p); });
    }
    bool operator()(const AttributeDefinition& s) { return (*this)(s.text); }
    bool operator()(const ConstructionLine& s) { return point3(s.base) && vector3(s.direction); }
    bool operator()(const Image& s) { return point3(s.position) && vector3(s.u) && vector3(s.v); }
};

// Rejects infinities and NaN alike, whichever sort of number holds them.
struct FiniteCheck : NumberVisitor {
    bool position(const QPointF& p) override
    {
        return std::isfinite(p.x()) && std::isfinite(p.y());
    }
    bool length(double x) override { return std::isfinite(x); }
    bool number(double x) override { return std::isfinite(x); }
};

} // namespace

bool visitNumbers(const Shape& shape, NumberVisitor& visitor)
{
    Numbers numbers { visitor };
    return std::visit(numbers, shape);
}

bool isFinite(const Shape& shape)
{
    FiniteCheck check;
    return visitNumbers(shape, check);
}

double normalizedAngle(double radians)
{
    // fmod keeps the sign of its first argument, so -pi/2 stays negative and the turn added makes
    // it 3*pi/2. The result is at least 0 and below 2*pi for finite input.
    double a = std::fmod(radians, kTwoPi);
    if (a < 0.0)
        a += kTwoPi;
    // fmod of a tiny negative value can round up to exactly 2*pi.
    return a >= kTwoPi ? 0.0 : a;
}

double angleOf(const QPointF& from, const QPointF& to)
{
    // Two equal points have no direction; atan2 then gives 0 rather than failing.
    return normalizedAngle(std::atan2(to.y() - from.y(), to.x() - from.x()));
}

double distance(const QPointF& a, const QPointF& b)
{
    // Not hypot: it guards against overflow far beyond any drawing and costs a quarter
    // of a cursor move.
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    return std::sqrt(dx * dx + dy * dy);
}

QPointF pointAt(const QPointF& center, double radius, double angle)
{
    return center + QPointF(radius * std::cos(angle), radius * std::sin(angle));
}

double arcSweep(const Arc& arc)
{
    // Taken counter-clockwise across the zero angle: from 350 to 10 degrees is 20. Equal angles
    // mean a whole turn, so the sweep is never zero.
    const double sweep = normalizedAngle(arc.endAngle - arc.startAngle);
    return sweep == 0.0 ? kTwoPi : sweep;
}

bool arcContains(const Arc& arc, double angle)
{
    // The slack has to work at both ends. With a start of 0, an angle of -1e-13 normalizes to just
    // under 2*pi and looks like the far end of the turn, so the second test lets it in.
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
    // A closed polyline of two vertices has two segments, there and back; fewer than two vertices
    // give none, closed or not.
    const int n = static_cast<int>(polyline.vertices.size());
    if (n < 2)
        return 0;
    return polyline.closed ? n : n - 1;
}

Piece segment(const Polyline& polyline, int index)
{
    // The index must name a vertex, which is not checked here. The closed flag is not read: the
    // last vertex leads back to the first, so callers must bound the index by segmentCount() or by
    // the loop's own count.
    const Vertex& from = polyline.vertices[static_cast<std::size_t>(index)];
    const Vertex& to
        = polyline.vertices[static_cast<std::size_t>(index + 1) % polyline.vertices.size()];
    const double chord = distance(from.point, to.point);
    if (from.bulge == 0.0 || chord == 0.0)
        return Line { from.point, to.point };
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
    // An arc runs counter-clockwise from start to end, so a negative bulge swaps the ends: such an
    // arc starts at the segment's second vertex. Code that needs the drawing direction must not
    // read it from the arc; pieceVertices() gives the vertices in order.
    if (from.bulge > 0)
        return Arc { center, radius, a, b };
    return Arc { center, radius, b, a };
}

std::vector<QPointF> solidOutline(const Solid& solid)
{
    // The corners are held in zigzag order, so the last two change places. Corners (0,0), (1,0),
    // (0,1), (1,1) go round as (0,0), (1,0), (1,1), (0,1); taken as held, the sides would cross.
    const auto& c = solid.corners;
    return { c[0], c[1], c[3], c[2] };
}

namespace {

// The lines through the points in order, back to the first when closed; a side of no
// length is left out (a triangle's corners 3 and 4 are one).
std::vector<Piece> outline(const std::vector<QPointF>& points, bool closed)
{
    std::vector<Piece> out;
    const std::size_t n = points.size();
    // The test for no points keeps n - 1 from wrapping round to a huge unsigned count.
    const std::size_t sides = closed ? n : (n == 0 ? 0 : n - 1);
    for (std::size_t i = 0; i < sides; ++i) {
        const QPointF& a = points[i];
        const QPointF& b = points[(i + 1) % n];
        if (a.x() != b.x() || a.y() != b.y()) // exactly: QPointF's own != is fuzzy
            out.push_back(Line { a, b });
    }
    return out;
}

std::vector<QPointF> plans(const std::vector<Point3>& points)
{
    std::vector<QPointF> out;
    out.reserve(points.size());
    for (const Point3& p : points)
        out.push_back(p.plan());
    return out;
}

// A circular ellipse is its circle, or the arc between the angles its parameters name;
// another one its elliptic arc.
std::vector<Piece> ellipsePieces(const Ellipse& e)
{
    // A sweep of zero counts as the whole ellipse, as equal angles do for an arc.
    const double sweep = e.endParam - e.startParam;
    const bool full = std::fabs(sweep) >= kTwoPi || normalizedAngle(sweep) == 0.0;
    if (e.ratio != 1.0) {
        // The major axis turned a quarter to the left and shortened by the ratio: (4,0) at 0.5
        // gives (0,2).
        const QPointF minor(-e.majorAxis.y() * e.ratio, e.majorAxis.x() * e.ratio);
        // The end is rebuilt from the start, so it always lies past it, by a whole turn at most.
        // From 3*pi/2 to pi/2 becomes 3*pi/2 to 5*pi/2; ellipticBox() relies on this order.
        return { EllipticArc { e.center, e.majorAxis, minor, e.startParam,
            e.startParam + (full ? kTwoPi : normalizedAngle(sweep)) } };
    }
    const double radius
        = std::sqrt(e.majorAxis.x() * e.majorAxis.x() + e.majorAxis.y() * e.majorAxis.y());
    if (full)
        return { Circle { e.center, radius, e.elevation } };
    // Parameters count from the major axis and arc angles from the X axis, so the axis's own angle
    // is added: with the axis pointing up, 0 to pi/2 becomes pi/2 to pi.
    const double axis = std::atan2(e.majorAxis.y(), e.majorAxis.x());
    return { Arc { e.center, radius, normalizedAngle(axis + e.startParam),
        normalizedAngle(axis + e.endParam), e.elevation } };
}

// The smooth curve through the points, as a spline with fit points only is drawn; the
// straight line between two.
std::vector<Piece> throughPoints(const std::vector<QPointF>& points)
{
    // Where no curve can be made, the points are joined by straight lines, and a single point or
    // none gives no piece.
    if (auto curve = curveThrough(points))
        return { std::move(*curve) };
    return outline(points, false);
}

struct Split {
    template <class T> std::vector<Piece> operator()(const Boxed<T>& boxed) const
    {
        // Being more specialised, this template wins over the catch-all below, which would
        // otherwise take a boxed shape for one without pieces.
        return (*this)(*boxed);
    }
    std::vector<Piece> operator()(const Polyline& polyline) const
    {
        std::vector<Piece> out;
        const int n = segmentCount(polyline);
        out.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            out.push_back(segment(polyline, i));
        return out;
    }
    std::vector<Piece> operator()(const Line& s) const { return { s }; }
    std::vector<Piece> operator()(const Circle& s) const { return { s }; }
    std::vector<Piece> operator()(const Arc& s) const { return { s }; }
    std::vector<Piece> operator()(const PointEntity& s) const { return { s }; }
    std::vector<Piece> operator()(const Ellipse& s) const { return ellipsePieces(s); }
    // A spline of degree 1 is the straight segments between its control points; another
    // one is its curve, where its knots and weights fit its points.
    std::vector<Piece> operator()(const Spline& s) const
    {
        // Control points take precedence: fit points are used when there are no others.
        if (s.controlPoints.empty())
            return throughPoints(plans(s.fitPoints));
        if (s.degree == 1)
            return outline(plans(s.controlPoints), s.closed);
        NurbsCurve curve = nurbsCurve(s);
        // A curve without a usable knot range cannot be evaluated, so it gives no piece at all.
        if (!knotRange(curve))
            return {};
        return { std::move(curve) };
    }
    std::vector<Piece> operator()(const Hatch& s) const
    {
        std::vector<Piece> out;
        for (const HatchLoop& loop : s.loops) {
            std::vector<Piece> own = loopPieces(loop);
            out.insert(out.end(), std::make_move_iterator(own.begin()),
                std::make_move_iterator(own.end()));
        }
        return out;
    }
    std::vector<Piece> operator()(const Leader& s) const
    {
        return s.pathType == 0 ? outline(plans(s.vertices), false)
                               : throughPoints(plans(s.vertices));
    }
    std::vector<Piece> operator()(const Solid& s) const { return outline(solidOutline(s), true); }
    std::vector<Piece> operator()(const Trace& s) const
    {
        // Needed though a Trace is a Solid: without it the catch-all template would match a Trace
        // better than the overload for its base, and a trace would have no pieces.
        return (*this)(static_cast<const Solid&>(s));
    }
    std::vector<Piece> operator()(const Face& s) const
    {
        std::vector<Piece> out;
        for (int i = 0; i < 4; ++i) {
            const QPointF a = s.corners[std::size_t(i)].plan();
            const QPointF b = s.corners[std::size_t(i + 1) % 4].plan();
            // Bit i hides the side from corner i to the next, so 8 hides the one from the last
            // corner to the first. Sides left out are not counted, so a piece's index is not
            // always its side's number.
            if (!(s.invisibleEdges & (1 << i)) && (a.x() != b.x() || a.y() != b.y()))
                out.push_back(Line { a, b });
        }
        return out;
    }
    std::vector<Piece> operator()(const Image& s) const
    {
        const QPointF o = s.position.plan();
        // u and v span one pixel, so they are multiplied by the image's size in pixels to reach
        // its far corners.
        const QPointF u = QPointF(s.u.x, s.u.y) * s.width;
        const QPointF v = QPointF(s.v.x, s.v.y) * s.height;
        return outline({ o, o + u, o + u + v, o + v }, true);
    }
    // Texts, inserts (their block's pieces) and dimensions have no piece of their own, nor
    // infinite lines: those are cut where a query asks (unboundedWithin).
    template <class T> std::vector<Piece> operator()(const T&) const { return {}; }
};

// A loop given as a polyline is closed whatever its flag says: as many segments as
// vertices (segment() reads the vertices only).
std::size_t loopSegmentCount(const HatchLoop& loop)
{
    // One vertex alone would otherwise count as a segment from itself to itself.
    const std::size_t n = loop.polyline.vertices.size();
    return n < 2 ? 0 : n;
}

// A clockwise edge holds its angles or parameters mirrored, as the file does: the same
// curve run counter-clockwise goes from the mirrored end to the mirrored start.
std::vector<Piece> edgePieces(const HatchEdge& edge)
{
    return std::visit(
        [&](const auto& curve) -> std::vector<Piece> {
            using Kind = std::decay_t<decltype(curve)>;
            if constexpr (std::is_same_v<Kind, Line>) {
                return { curve };
            } else if constexpr (std::is_same_v<Kind, Arc>) {
                if (edge.counterClockwise)
                    return { Arc { curve.center, curve.radius, normalizedAngle(curve.startAngle),
                        normalizedAngle(curve.endAngle) } };
                // Clockwise from 30 to 90 degrees is held mirrored: the curve really covers -90 to
                // -30, so the arc runs from 270 to 330.
                return { Arc { curve.center, curve.radius, normalizedAngle(-curve.endAngle),
                    normalizedAngle(-curve.startAngle) } };
            } else if constexpr (std::is_same_v<Kind, Ellipse>) {
                Ellipse e = curve;
                if (!edge.counterClockwise) {
                    // Both parameters change sign and places together, which keeps the sweep as it
                    // was; changing the signs alone would give the rest of the ellipse.
                    e.startParam = -curve.endParam;
                    e.endParam = -curve.startParam;
                }
                return ellipsePieces(e);
            } else {
                // A spline is taken as its points describe it; the direction flag does not change
                // its pieces.
                return Split {}(curve);
            }
        },
        edge.curve);
}

// The number of pieces an edge gives: one, but for a spline.
std::size_t edgePieceCount(const HatchEdge& edge)
{
    // A spline may give no piece, one curve or several lines, so it has to be split to be counted.
    // The other kinds give one piece even when they have no size.
    return std::holds_alternative<Spline>(edge.curve) ? edgePieces(edge).size() : 1;
}

// Where piece `index` of a hatch lies: a polyline loop's segment, or one of an edge's
// pieces; no loop past the last.
struct HatchPlace {
    const HatchLoop* loop = nullptr;
    const HatchEdge* edge = nullptr; // none in a polyline loop
    std::size_t local = 0; // the segment, or the edge's piece
};

HatchPlace placeInHatch(const Hatch& hatch, std::uint32_t index)
{
    // Counts down through the loops in the order loopPieces() lists them; the two must change
    // together. With a polyline loop of 4 vertices first, index 5 leaves 1, the second segment or
    // edge piece of the next loop.
    std::size_t left = index;
    for (const HatchLoop& loop : hatch.loops) {
        if (loop.flags & 2) {
            const std::size_t count = loopSegmentCount(loop);
            if (left < count)
                return { &loop, nullptr, left };
            left -= count;
            continue;
        }
        for (const HatchEdge& edge : loop.edges) {
            const std::size_t count = edgePieceCount(edge);
            if (left < count)
                return { &loop, &edge, left };
            left -= count;
        }
    }
    return {};
}

std::optional<Piece> hatchPiece(const Hatch& hatch, std::uint32_t index)
{
    const HatchPlace place = placeInHatch(hatch, index);
    if (!place.loop)
        return std::nullopt;
    // placeInHatch() has checked the local number against this edge's count, so it can be used
    // without another test.
    if (place.edge)
        return edgePieces(*place.edge)[place.local];
    return segment(place.loop->polyline, int(place.local));
}

} // namespace

std::vector<Piece> loopPieces(const HatchLoop& loop)
{
    std::vector<Piece> out;
    // This bit says the loop is held as a polyline; otherwise its edges are used. placeInHatch()
    // makes the same choice.
    if (loop.flags & 2) {
        for (std::size_t i = 0; i < loopSegmentCount(loop); ++i)
            out.push_back(segment(loop.polyline, int(i)));
        return out;
    }
    for (const HatchEdge& edge : loop.edges) {
        std::vector<Piece> own = edgePieces(edge);
        out.insert(
            out.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
    }
    return out;
}

std::pair<double, double> segmentWidths(const Polyline& polyline, int index)
{
    // The constant width stands in when both of the vertex's widths are zero. One width above zero
    // is enough to use the vertex's own, so 3 and 0 taper to a point.
    const Vertex& from = polyline.vertices[std::size_t(index)];
    if (from.startWidth == 0.0 && from.endWidth == 0.0)
        return { polyline.constantWidth, polyline.constantWidth };
    return { from.startWidth, from.endWidth };
}

double widestHalf(const Polyline& polyline, int index)
{
    const auto [startWidth, endWidth] = segmentWidths(polyline, index);
    // Widths run across the line from edge to edge, so 2 and 6 reach at most 3 to either side of
    // it.
    return std::max(startWidth, endWidth) / 2.0;
}

bool hasWidth(const Polyline& polyline)
{
    return polyline.constantWidth > 0.0
        || std::any_of(polyline.vertices.begin(), polyline.vertices.end(),
            [](const Vertex& v) { return v.startWidth > 0.0 || v.endWidth > 0.0; });
}

std::vector<Piece> pieces(const Shape& shape)
{
    return std::visit(Split {}, shape);
}

std::optional<std::array<QPointF, 2>> pieceVertices(const Shape& shape, std::uint32_t index)
{
    const Polyline* polyline = shapeAs<Polyline>(shape);
    std::size_t segment = index;
    if (const auto* hatch = shapeAs<Hatch>(shape)) {
        const HatchPlace place = placeInHatch(*hatch, index);
        // An edge loop has no vertices to name, and neither has an index past the last piece; both
        // leave no polyline and give nothing.
        polyline = place.loop && !place.edge ? &place.loop->polyline : nullptr;
        segment = place.local;
    }
    if (!polyline || polyline->vertices.size() < 2)
        return std::nullopt;
    const auto& v = polyline->vertices;
    // Wraps round, so the closing segment pairs the last vertex with the first. The points come in
    // drawing order even where the arc between them was turned round.
    return std::array<QPointF, 2> { v[segment % v.size()].point,
        v[(segment + 1) % v.size()].point };
}

std::optional<Piece> pieceAt(const Shape& shape, std::uint32_t index)
{
    // Polylines and hatches may have very many pieces, so the one asked for is found without
    // building the whole list. Other shapes are split in full and the piece is moved out.
    if (const auto* polyline = std::get_if<Polyline>(&shape)) {
        if (index >= static_cast<std::uint32_t>(segmentCount(*polyline)))
            return std::nullopt;
        return segment(*polyline, static_cast<int>(index));
    }
    if (const auto* hatch = shapeAs<Hatch>(shape))
        return hatchPiece(*hatch, index);
    std::vector<Piece> all = pieces(shape);
    if (index >= all.size())
        return std::nullopt;
    return std::move(all[index]);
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
    // The ends alone miss the bulge between them: an arc of radius 1 from 45 to 135 degrees has
    // both ends at about 0.707, and the quadrant at 90 raises the top to 1.
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const double angle = quadrant * kPi / 2.0;
        if (arcContains(arc, angle))
            box = unitedBoxes(box,
                boxOf(pointAt(arc.center, arc.radius, angle),
                    pointAt(arc.center, arc.radius, angle)));
    }
    return box;
}

// Each coordinate's extremes: where its derivative, -u sin t + v cos t, is zero.
QRectF ellipticBox(const EllipticArc& e)
{
    const auto at = [&](double t) { return e.center + e.u * std::cos(t) + e.v * std::sin(t); };
    QRectF box = boxOf(at(e.start), at(e.end));
    // The first angle is where x is at an extreme, the second where y is; the opposite extreme
    // lies half a turn on, so each is tried twice.
    for (double first : { std::atan2(e.v.x(), e.u.x()), std::atan2(e.v.y(), e.u.y()) }) {
        for (double t = first; t < first + kTwoPi; t += kPi) {
            // Measured from the start, as the end may lie past 2*pi and the angle from atan2 may
            // be negative.
            const double along = normalizedAngle(t - e.start);
            if (along <= e.end - e.start) {
                const QPointF p = at(e.start + along);
                box = unitedBoxes(box, boxOf(p, p));
            }
        }
    }
    return box;
}

QRectF pointsBox(const std::vector<QPointF>& points)
{
    // The list must hold at least one point, as its first one opens the box.
    QRectF box = boxOf(points.front(), points.front());
    for (const QPointF& p : points)
        box = unitedBoxes(box, boxOf(p, p));
    return box;
}

} // namespace

QRectF boundingBox(const Piece& piece)
{
    return std::visit(
        [](const auto& p) -> QRectF {
            using T = std::decay_t<decltype(p)>;
            if constexpr (std::is_same_v<T, Line>)
                return boxOf(p.start, p.end);
            else if constexpr (std::is_same_v<T, Circle>)
                return boxOf(
                    p.center - QPointF(p.radius, p.radius), p.center + QPointF(p.radius, p.radius));
            else if constexpr (std::is_same_v<T, Arc>)
                return arcBox(p);
            else if constexpr (std::is_same_v<T, EllipticArc>)
                return ellipticBox(p);
            else if constexpr (std::is_same_v<T, NurbsCurve>)
                return pointsBox(p.points); // the curve keeps within its points' hull
            else
                return boxOf(p.position, p.position);
        },
        piece);
}

std::optional<QRectF> boundingBox(const Shape& shape)
{
    // Stays unset for a shape without pieces, such as a text or an endless line, which differs
    // from a box of no size. The width of a polyline is not counted in.
    std::optional<QRectF> box;
    for (const Piece& piece : pieces(shape))
        box = box ? unitedBoxes(*box, boundingBox(piece)) : boundingBox(piece);
    return box;
}

QRectF unitedBoxes(const QRectF& a, const QRectF& b)
{
    // Qt's united() skips a rectangle of no width and height, which would lose the boxes of single
    // points that this code adds up.
    return QRectF(QPointF(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
        QPointF(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

bool boxesMeet(const QRectF& a, const QRectF& b)
{
    // Boxes that touch meet, and so do those of no width or height, such as a level line's; Qt's
    // intersects() answers false for them.
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom()
        && b.top() <= a.bottom();
}

Carrier lineCarrier(const QPointF& origin, double angle)
{
    return Carrier { false, origin, QPointF(std::cos(angle), std::sin(angle)), 0.0 };
}

std::optional<Carrier> carrierOf(const Piece& piece)
{
    if (const auto* line = std::get_if<Line>(&piece)) {
        // Dividing by the length makes the direction a unit vector, as projection() and the
        // crossings require. A line of no length has no direction, so it has no carrier.
        const double length = distance(line->start, line->end);
        if (length == 0.0)
            return std::nullopt;
        return Carrier { false, line->start, (line->end - line->start) / length, 0.0 };
    }
    if (const auto* circle = std::get_if<Circle>(&piece)) {
        if (circle->radius <= 0.0)
            return std::nullopt;
        return Carrier { true, circle->center, {}, circle->radius };
    }
    if (const auto* arc = std::get_if<Arc>(&piece)) {
        if (arc->radius <= 0.0)
            return std::nullopt;
        return Carrier { true, arc->center, {}, arc->radius };
    }
    // Points, elliptic arcs and spline curves lie on neither a line nor a circle.
    return std::nullopt;
}

namespace {

// The base and direction of a construction line or a ray, and whether it has an end.
struct Unbounded {
    QPointF base;
    QPointF direction;
    bool ray = false;
};

std::optional<Unbounded> unboundedOf(const Shape& shape)
{
    // The variant is asked for both kinds by name, because get_if matches the exact type and would
    // not find a ray as a construction line.
    const auto* line = std::get_if<ConstructionLine>(&shape);
    const auto* ray = std::get_if<Ray>(&shape);
    const ConstructionLine* held = ray ? ray : line;
    // A direction along Z alone shows as a point in plan, so it counts as no line.
    if (!held || (held->direction.x == 0.0 && held->direction.y == 0.0))
        return std::nullopt;
    return Unbounded { held->base.plan(), held->direction.plan(), ray != nullptr };
}

} // namespace

std::optional<Carrier> unboundedCarrier(const Shape& shape)
{
    const auto u = unboundedOf(shape);
    if (!u)
        return std::nullopt;
    // unboundedOf() keeps the direction as drawn, so it is brought to unit length here.
    return Carrier { false, u->base, u->direction / std::hypot(u->direction.x(), u->direction.y()),
        0.0 };
}

std::optional<Line> unboundedWithin(const Shape& shape, const QRectF& box)
{
    const auto u = unboundedOf(shape);
    if (!u)
        return std::nullopt;
    // The parameters along the direction between which the line is inside, axis by axis.
    double from = u->ray ? 0.0 : -std::numeric_limits<double>::infinity();
    // Both limits end up finite for a finite box: the direction is not zero on both axes, so at
    // least one axis sets them.
    double to = std::numeric_limits<double>::infinity();
    const auto clip = [&](double base, double along, double lo, double hi) {
        // A line parallel to this axis's sides cannot be divided by; it is inside along its whole
        // length or not at all.
        if (along == 0.0)
            return lo <= base && base <= hi;
        const double a = (lo - base) / along;
        const double b = (hi - base) / along;
        // The smaller parameter is the way in whichever way the line runs. A base of -5, a step of
        // 1 and sides at 0 and 10 give 5 and 15; a ray keeps its 0 if that is later.
        from = std::max(from, std::min(a, b));
        to = std::min(to, std::max(a, b));
        return from <= to;
    };
    const QRectF r = box.normalized();
    // The second call narrows what the first one left, so the line must be inside on both axes
    // over the same stretch.
    if (!clip(u->base.x(), u->direction.x(), r.left(), r.right())
        || !clip(u->base.y(), u->direction.y(), r.top(), r.bottom()))
        return std::nullopt;
    return Line { u->base + u->direction * from, u->base + u->direction * to };
}

std::optional<Piece> unboundedNear(const Shape& shape, const QRectF& area)
{
    const QRectF r = area.normalized();
    // The longer side is added all round, so an area of 100 by 50 is searched as 300 by 250 and
    // the cut ends fall outside the area itself.
    const double pad = std::max(r.width(), r.height());
    const auto line = unboundedWithin(shape, r.adjusted(-pad, -pad, pad, pad));
    if (!line)
        return std::nullopt;
    return Piece(*line);
}

namespace {

double cross(const QPointF& a, const QPointF& b)
{
    return a.x() * b.y() - a.y() * b.x();
}

double dot(const QPointF& a, const QPointF& b)
{
    return a.x() * b.x() + a.y() * b.y();
}

std::vector<QPointF> lineLine(const Carrier& a, const Carrier& b)
{
    // With unit directions this is the sine of the angle between the lines, so the limit is one of
    // angle and not of distance. Lines lying on each other count as parallel and give no point.
    const double denominator = cross(a.direction, b.direction);
    if (std::fabs(denominator) < 1e-12)
        return {};
    const QPointF between = b.origin - a.origin;
    // t runs along the first line and s along the second. From (0,0) along (1,0), and from (3,4)
    // along (0,-1), t is 3 and s is 4: both lead to (3,0).
    const double t = cross(between, b.direction) / denominator;
    const double s = cross(between, a.direction) / denominator;
    // Gone from the origin nearer the crossing, where rounding adds the least: the same
    // point whichever line comes first.
    if (std::fabs(s) < std::fabs(t))
        return { b.origin + b.direction * s };
    return { a.origin + a.direction * t };
}

std::vector<QPointF> lineCircle(const Carrier& line, const Carrier& circle)
{
    const QPointF foot = projection(line, circle.origin);
    const double d = distance(foot, circle.origin);
    // Grows with the coordinates and the radius, as rounding does. Without it a tangent line would
    // give two points, one or none by chance.
    const double slack = roundingSlack(circle.origin) + 1e-12 * circle.radius;
    if (d > circle.radius + slack)
        return {};
    if (d >= circle.radius - slack)
        return { foot }; // touching
    // Half the chord by Pythagoras: radius 5 at a distance of 3 gives 4. The point met first along
    // the line's direction is returned first.
    const double half = std::sqrt(circle.radius * circle.radius - d * d);
    return { foot - line.direction * half, foot + line.direction * half };
}

std::vector<QPointF> circleCircle(const Carrier& a, const Carrier& b)
{
    const double d = distance(a.origin, b.origin);
    // Circles about one centre either never meet or are the same circle; neither has single points
    // to return.
    if (d == 0.0)
        return {};
    const double slack = roundingSlack(a.origin) + 1e-12 * (a.radius + b.radius);
    // Too far apart to meet, or one circle lying wholly inside the other.
    if (d > a.radius + b.radius + slack || d < std::fabs(a.radius - b.radius) - slack)
        return {};
    // How far the common chord lies from the first centre. Two radii of 5 with centres 6 apart
    // give 3, and half the chord is then 4: centres at (0,0) and (6,0) meet at (3,4) and (3,-4).
    const double along = (d * d + a.radius * a.radius - b.radius * b.radius) / (2.0 * d);
    const QPointF unit = (b.origin - a.origin) / d;
    const QPointF base = a.origin + unit * along;
    const double squared = a.radius * a.radius - along * along;
    // Within the slack the two points would nearly fall together, so one is returned; the first
    // test also keeps a negative number out of the root.
    if (squared <= 0.0 || d >= a.radius + b.radius - slack
        || d <= std::fabs(a.radius - b.radius) + slack)
        return { base }; // touching
    const double half = std::sqrt(squared);
    const QPointF normal(-unit.y(), unit.x());
    return { base + normal * half, base - normal * half };
}

} // namespace

std::vector<QPointF> crossings(const Carrier& a, const Carrier& b)
{
    if (!a.isCircle && !b.isCircle)
        return lineLine(a, b);
    // lineCircle() takes the line first, so the order of its points follows the line whichever way
    // round the carriers came.
    if (!a.isCircle)
        return lineCircle(a, b);
    if (!b.isCircle)
        return lineCircle(b, a);
    return circleCircle(a, b);
}

QPointF projection(const Carrier& carrier, const QPointF& point)
{
    if (carrier.isCircle) {
        const double d = distance(carrier.origin, point);
        // From the centre the whole circle is equally near; the point at angle 0 is taken so that
        // nothing is divided by zero.
        if (d == 0.0)
            return carrier.origin + QPointF(carrier.radius, 0.0);
        return carrier.origin + (point - carrier.origin) * (carrier.radius / d);
    }
    // Right only for a direction of unit length. The result may lie beyond the ends of the piece
    // the carrier came from.
    return carrier.origin + carrier.direction * dot(point - carrier.origin, carrier.direction);
}

double distanceTo(const Carrier& carrier, const QPointF& point)
{
    return distance(projection(carrier, point), point);
}

QPointF nearestOnPiece(const Piece& piece, const QPointF& point, double reach)
{
    if (const auto* line = std::get_if<Line>(&piece)) {
        const QPointF along = line->end - line->start;
        const double squared = dot(along, along);
        if (squared == 0.0)
            return line->start;
        // Held between 0 and 1 so the point stays on the line: for (0,0) to (10,0) and a point at
        // (12,3), 1.2 becomes 1 and the end (10,0) is nearest.
        const double t = std::clamp(dot(point - line->start, along) / squared, 0.0, 1.0);
        return line->start + along * t;
    }
    if (const auto* arc = std::get_if<Arc>(&piece)) {
        // Outside the sweep one of the two ends is nearest. The centre has no angle to test, but
        // there the arc is equally near throughout, so an end serves as well.
        if (point != arc->center && arcContains(*arc, angleOf(arc->center, point)))
            return projection(Carrier { true, arc->center, {}, arc->radius }, point);
        const QPointF a = arcStart(*arc);
        const QPointF b = arcEnd(*arc);
        return distance(a, point) <= distance(b, point) ? a : b;
    }
    if (const auto* circle = std::get_if<Circle>(&piece))
        return projection(Carrier { true, circle->center, {}, circle->radius }, point);
    if (const auto* dot = std::get_if<PointEntity>(&piece))
        return dot->position;
    // The reach matters to these curves alone; the kinds above are solved directly and ignore it.
    return nearestOnCurve(piece, point, reach);
}

bool onPiece(const Piece& piece, const QPointF& point, double slack)
{
    return distance(nearestOnPiece(piece, point), point) <= slack;
}

double roundingSlack(const QPointF& point)
{
    // A double holds fewer decimals the farther out it lies, so the slack follows the larger
    // coordinate: 0.001 at 1,000,000, and never less than 1e-9 near the origin.
    return 1e-9 * std::max({ 1.0, std::fabs(point.x()), std::fabs(point.y()) });
}

bool samePoint(const QPointF& a, const QPointF& b)
{
    // The slack comes from the first point. Nearness does not carry over: a may match b and b
    // match c while a and c differ.
    return distance(a, b) <= roundingSlack(a);
}

} // namespace zu::drafting
