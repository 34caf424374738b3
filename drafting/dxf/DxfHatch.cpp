/*
 * Turns the flat group list of one hatch into a Hatch, and writes a Hatch back as such groups.
 * Reading runs through one Cursor that every helper advances: hatchFromGroups takes the header,
 * loop() each boundary, edge() and splineEdge() its curves, and each must consume its groups in
 * file order or the next read misses. A miss is remembered in the cursor, not reported at once,
 * and is tested at the end. Writing goes down the same levels and keeps the group order the
 * reading side expects, so a change to one side usually needs its match in the other.
 */
#include "DxfHatch.h"

#include "DxfFile.h"

#include "dl_writer_ascii.h"

#include <algorithm>
#include <charconv>

namespace zu::drafting {
namespace {

// Walks the groups in the order the file gives them. A group that is missing where it must
// stand makes the hatch unreadable; the reader has checked every number already.
class Cursor {
public:
    // Keeps a reference only, so the vector must outlive the cursor and must not change under it.
    explicit Cursor(const std::vector<DxfGroup>& groups)
        : m_groups(groups)
    {
    }

    bool ok() const { return m_ok; }
    bool at(int code) const { return m_next < m_groups.size() && m_groups[m_next].code == code; }

    // Consumes the next group if it has this code. On a miss it returns 0.0 and clears ok(), so
    // callers can read on without testing each value.
    double real(int code)
    {
        double value = 0.0;
        if (const std::string_view* text = take(code)) {
            const char* begin = text->data();
            const char* end = begin + text->size();
            // from_chars accepts no leading blanks, so padded values need them skipped first.
            while (begin != end && *begin == ' ')
                ++begin;
            std::from_chars(begin, end, value);
        }
        return value;
    }
    // Goes through real(), so a fraction is cut off: "3.0" gives 3.
    int integer(int code) { return int(real(code)); }
    std::string text(int code)
    {
        const std::string_view* text = take(code);
        return text ? std::string(*text) : std::string();
    }
    // The y code is ten above the x code: 10 pairs with 20, 11 with 21.
    QPointF point(int xCode) { return point(xCode, xCode + 10); }
    // The braces matter: they evaluate left to right, so x is consumed before y, which function
    // arguments would not promise.
    QPointF point(int xCode, int yCode) { return { real(xCode), real(yCode) }; }
    // The code of the group after the next one.
    bool atSecond(int code) const
    {
        return m_next + 1 < m_groups.size() && m_groups[m_next + 1].code == code;
    }
    // An absent group is no failure here, and nothing is consumed for it.
    double optionalReal(int code, double otherwise) { return at(code) ? real(code) : otherwise; }
    // Leaves the cursor on the group, not past it. If there is none it stops at the end, where the
    // next required read fails.
    void skipTo(int code)
    {
        while (m_next < m_groups.size() && m_groups[m_next].code != code)
            ++m_next;
    }
    // Counts from the file, bounded by the groups that are left.
    int count(int code)
    {
        const int n = integer(code);
        // Each counted item takes at least one group, so a count above what is left cannot be met:
        // with 5 groups left, a count of 6 fails. This also bounds the loops and what they
        // allocate.
        if (n < 0 || std::size_t(n) > m_groups.size() - std::min(m_next, m_groups.size()))
            m_ok = false;
        // After any failure the count is 0, so the caller's loop does not run.
        return m_ok ? n : 0;
    }

private:
    // The one place where a read moves the cursor. On a mismatch the position stays, but the
    // failure is kept.
    const std::string_view* take(int code)
    {
        if (!at(code)) {
            m_ok = false;
            return nullptr;
        }
        return &m_groups[m_next++].value;
    }

    const std::vector<DxfGroup>& m_groups;
    std::size_t m_next = 0;
    // Once false it stays false, which lets one test at the end cover every read.
    bool m_ok = true;
};

// Expects the 72 that names the edge's kind to be consumed already, by edge().
Spline splineEdge(Cursor& c)
{
    Spline spline;
    spline.degree = c.integer(94);
    spline.rational = c.integer(73) != 0;
    spline.periodic = c.integer(74) != 0;
    const int knots = c.count(95);
    const int controls = c.count(96);
    for (int i = 0; i < knots && c.ok(); ++i)
        spline.knots.push_back(c.real(40));
    for (int i = 0; i < controls && c.ok(); ++i) {
        const QPointF p = c.point(10);
        spline.controlPoints.push_back({ p.x(), p.y(), 0.0 });
        if (c.at(42))
            spline.weights.push_back(c.real(42));
    }
    // Fit points are counted by a 97 from release 2010 on, which the loop's count of its
    // source objects follows; before, the 97 that follows is the loop's.
    if (c.at(97) && (c.atSecond(11) || c.atSecond(97))) {
        const int fits = c.count(97);
        for (int i = 0; i < fits && c.ok(); ++i) {
            const QPointF p = c.point(11);
            spline.fitPoints.push_back({ p.x(), p.y(), 0.0 });
        }
        // The tangents come as a pair: once a 12 is there, a missing 13 fails the hatch.
        if (fits > 0 && c.at(12)) {
            const QPointF s = c.point(12);
            const QPointF e = c.point(13);
            spline.startTangent = { s.x(), s.y(), 0.0 };
            spline.endTangent = { e.x(), e.y(), 0.0 };
        }
    }
    return spline;
}

// The leading 72 picks the curve, and each case then takes its groups in the one order it accepts.
HatchEdge edge(Cursor& c)
{
    HatchEdge edge;
    switch (c.integer(72)) {
    case 1: {
        const QPointF a = c.point(10);
        edge.curve = Line { a, c.point(11) };
        break;
    }
    case 2: {
        const QPointF center = c.point(10);
        const double radius = c.real(40);
        const double start = radiansFromDxf(c.real(50));
        const double end = radiansFromDxf(c.real(51));
        edge.curve = Arc { center, radius, start, end };
        edge.counterClockwise = c.integer(73) != 0;
        break;
    }
    case 3: {
        Ellipse e;
        e.center = c.point(10);
        // A direction from the centre, not a point: the reader turns it without an offset when it
        // places the hatch.
        e.majorAxis = c.point(11);
        e.ratio = c.real(40);
        e.startParam = radiansFromDxf(c.real(50));
        e.endParam = radiansFromDxf(c.real(51));
        edge.curve = e;
        edge.counterClockwise = c.integer(73) != 0;
        break;
    }
    case 4:
        edge.curve = splineEdge(c);
        break;
    default:
        c.real(-1); // no such edge: unreadable
    }
    return edge;
}

// Bit 2 of the flags decides the layout. A polyline has 72 and 73 before its count, where 72 tells
// whether bulges follow; otherwise the count comes at once and 72 opens each edge.
HatchLoop loop(Cursor& c, long long& edges)
{
    HatchLoop loop;
    loop.flags = c.integer(92);
    if (loop.flags & 2) {
        const bool bulges = c.integer(72) != 0;
        loop.polyline.closed = c.integer(73) != 0;
        const int n = c.count(93);
        for (int i = 0; i < n && c.ok(); ++i) {
            Vertex v;
            v.point = c.point(10);
            // Even with the flag set, a vertex may leave out its 42 and is then straight.
            v.bulge = bulges ? c.optionalReal(42, 0.0) : 0.0;
            loop.polyline.vertices.push_back(v);
        }
        // Adds the count the file declares. If the loop broke off early the total is too high, but
        // then no hatch is returned.
        edges += n;
    } else {
        const int n = c.count(93);
        for (int i = 0; i < n && c.ok(); ++i)
            loop.edges.push_back(edge(c));
        edges += n;
    }
    // The objects the boundary was made from: their handles mean nothing once read.
    const int sources = c.at(97) ? c.count(97) : 0;
    // The handles are dropped but must be consumed, or the next loop's 92, or the 75 after the
    // last loop, would not be next.
    for (int i = 0; i < sources && c.ok(); ++i)
        c.text(330);
    return loop;
}

} // namespace

std::optional<Hatch> hatchFromGroups(const std::vector<DxfGroup>& groups,
    const std::function<QString(const std::string&)>& decode, long long& edges)
{
    Cursor c(groups);
    Hatch hatch;
    // Passes the entity's common groups, whose number and order vary.
    c.skipTo(10);
    c.point(10); // the plane's point: only its height means anything
    hatch.elevation = c.optionalReal(30, 0.0);
    // Passes what stands before the name, such as the extrusion in 210 to 230. From the name on
    // nothing is skipped, so an unexpected group fails the hatch.
    c.skipTo(2);
    hatch.pattern = decode(c.text(2));
    hatch.solid = c.integer(70) != 0;
    hatch.associative = c.integer(71) != 0;
    const int loops = c.count(91);
    edges = 0;
    for (int i = 0; i < loops && c.ok(); ++i)
        hatch.loops.push_back(loop(c, edges));
    hatch.style = c.integer(75);
    hatch.patternType = c.integer(76);
    if (!hatch.solid) {
        hatch.angle = radiansFromDxf(c.optionalReal(52, 0.0));
        hatch.scale = c.optionalReal(41, 1.0);
        // Tests for the 77 first, so that its absence means not doubled instead of a failure.
        hatch.doubled = c.at(77) && c.integer(77) != 0;
        const int lines = c.at(78) ? c.count(78) : 0;
        for (int i = 0; i < lines && c.ok(); ++i) {
            HatchPatternLine line;
            line.angle = radiansFromDxf(c.real(53));
            // Here y directly follows x in code, so the ten-apart form of point() does not fit.
            line.base = c.point(43, 44);
            line.offset = { c.real(45), c.real(46) };
            const int dashes = c.count(79);
            for (int d = 0; d < dashes && c.ok(); ++d)
                line.dashes.push_back(c.real(49));
            hatch.patternLines.push_back(std::move(line));
        }
    }
    // Not kept, only taken so that the cursor reaches the seed count.
    if (c.at(47))
        c.real(47);
    const int seeds = c.at(98) ? c.count(98) : 0;
    for (int i = 0; i < seeds && c.ok(); ++i)
        hatch.seeds.push_back(c.point(10));
    // After a miss the fields hold zeros, so a hatch read in part is dropped whole. Groups after
    // the seeds are not looked at.
    if (!c.ok())
        return std::nullopt;
    return hatch;
}

namespace {

// The counterpart of Cursor::point(int), with the same step of ten.
void writePoint(const DL_WriterA& w, int xCode, const QPointF& p)
{
    w.dxfReal(xCode, p.x());
    w.dxfReal(xCode + 10, p.y());
}

void writeSplineEdge(const DL_WriterA& w, const Spline& s)
{
    w.dxfInt(94, s.degree);
    w.dxfInt(73, s.rational ? 1 : 0);
    w.dxfInt(74, s.periodic ? 1 : 0);
    w.dxfInt(95, int(s.knots.size()));
    w.dxfInt(96, int(s.controlPoints.size()));
    for (double k : s.knots)
        w.dxfReal(40, k);
    for (std::size_t i = 0; i < s.controlPoints.size(); ++i) {
        writePoint(w, 10, s.controlPoints[i].plan());
        // Points beyond the end of the weights get no 42, which the reader accepts.
        if (i < s.weights.size())
            w.dxfReal(42, s.weights[i]);
    }
    w.dxfInt(97, int(s.fitPoints.size()));
    for (const Point3& p : s.fitPoints)
        writePoint(w, 11, p.plan());
    if (!s.fitPoints.empty()) {
        writePoint(w, 12, s.startTangent.plan());
        writePoint(w, 13, s.endTangent.plan());
    }
}

void writeEdge(const DL_WriterA& w, const HatchEdge& edge)
{
    if (const auto* l = std::get_if<Line>(&edge.curve)) {
        w.dxfInt(72, 1);
        writePoint(w, 10, l->start);
        writePoint(w, 11, l->end);
    } else if (const auto* a = std::get_if<Arc>(&edge.curve)) {
        w.dxfInt(72, 2);
        writePoint(w, 10, a->center);
        w.dxfReal(40, a->radius);
        w.dxfReal(50, degreesForDxf(a->startAngle));
        w.dxfReal(51, degreesForDxf(a->endAngle));
        w.dxfInt(73, edge.counterClockwise ? 1 : 0);
    } else if (const auto* e = std::get_if<Ellipse>(&edge.curve)) {
        w.dxfInt(72, 3);
        writePoint(w, 10, e->center);
        writePoint(w, 11, e->majorAxis);
        w.dxfReal(40, e->ratio);
        w.dxfReal(50, degreesForDxf(e->startParam));
        w.dxfReal(51, degreesForDxf(e->endParam));
        w.dxfInt(73, edge.counterClockwise ? 1 : 0);
    } else {
        // A new kind of curve needs its own branch above: here it would make std::get throw.
        w.dxfInt(72, 4);
        writeSplineEdge(w, std::get<Spline>(edge.curve));
    }
}

void writeLoop(const DL_WriterA& w, const HatchLoop& loop)
{
    w.dxfInt(92, loop.flags);
    if (loop.flags & 2) {
        const auto& vertices = loop.polyline.vertices;
        // One curved vertex makes all of them write a 42: bulges 0, 0.5, 0 are written as three
        // values, while all zeros give a 72 of 0 and no 42.
        const bool bulges = std::any_of(
            vertices.begin(), vertices.end(), [](const Vertex& v) { return v.bulge != 0.0; });
        w.dxfInt(72, bulges ? 1 : 0);
        w.dxfInt(73, loop.polyline.closed ? 1 : 0);
        w.dxfInt(93, int(vertices.size()));
        for (const Vertex& v : vertices) {
            writePoint(w, 10, v.point);
            if (bulges)
                w.dxfReal(42, v.bulge);
        }
    } else {
        w.dxfInt(93, int(loop.edges.size()));
        for (const HatchEdge& edge : loop.edges)
            writeEdge(w, edge);
    }
    // No source objects, in keeping with the 71 of 0 in the header.
    w.dxfInt(97, 0);
}

} // namespace

void writeHatchGroups(const DL_WriterA& w, const Hatch& hatch,
    const std::function<std::string(const QString&)>& encode)
{
    w.dxfString(100, "AcDbHatch");
    w.dxfReal(10, 0.0);
    w.dxfReal(20, 0.0);
    w.dxfReal(30, hatch.elevation);
    // The normal is the world's +Z, so the boundary must already be in plan coordinates, as the
    // reader leaves it after placing a tilted or flipped hatch.
    w.dxfReal(210, 0.0);
    w.dxfReal(220, 0.0);
    w.dxfReal(230, 1.0);
    w.dxfString(2, encode(hatch.pattern));
    w.dxfInt(70, hatch.solid ? 1 : 0);
    w.dxfInt(71, 0); // the links to the objects it was made from are not kept
    w.dxfInt(91, int(hatch.loops.size()));
    for (const HatchLoop& loop : hatch.loops)
        writeLoop(w, loop);
    w.dxfInt(75, hatch.style);
    w.dxfInt(76, hatch.patternType);
    // The same condition as in reading: a solid hatch has none of these groups.
    if (!hatch.solid) {
        w.dxfReal(52, degreesForDxf(hatch.angle));
        w.dxfReal(41, hatch.scale);
        w.dxfInt(77, hatch.doubled ? 1 : 0);
        w.dxfInt(78, int(hatch.patternLines.size()));
        for (const HatchPatternLine& line : hatch.patternLines) {
            w.dxfReal(53, degreesForDxf(line.angle));
            // writePoint() would give y the code 53, which starts a pattern line.
            w.dxfReal(43, line.base.x());
            w.dxfReal(44, line.base.y());
            w.dxfReal(45, line.offset.x());
            w.dxfReal(46, line.offset.y());
            w.dxfInt(79, int(line.dashes.size()));
            for (double d : line.dashes)
                w.dxfReal(49, d);
        }
    }
    w.dxfInt(98, int(hatch.seeds.size()));
    for (const QPointF& seed : hatch.seeds)
        writePoint(w, 10, seed);
}

} // namespace zu::drafting
