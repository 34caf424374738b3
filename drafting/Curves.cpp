#include "Curves.h"

#include "Geometry.h"

#include <algorithm>
#include <cmath>

namespace zu::drafting {

namespace {

double dot(const QPointF& a, const QPointF& b)
{
    return a.x() * b.x() + a.y() * b.y();
}

double cross(const QPointF& a, const QPointF& b)
{
    return a.x() * b.y() - a.y() * b.x();
}

// A full turn of a circle or an ellipse: its parameter runs round and round.
bool isRound(const Piece& piece)
{
    if (std::holds_alternative<Circle>(piece))
        return true;
    if (const auto* e = std::get_if<EllipticArc>(&piece))
        return e->end - e->start >= kTwoPi;
    return false;
}

CurvePoint onEllipse(const QPointF& c, const QPointF& u, const QPointF& v, double t)
{
    const double cs = std::cos(t);
    const double sn = std::sin(t);
    return { c + u * cs + v * sn, v * cs - u * sn, -(u * cs + v * sn) };
}

// A stretch of a piece where it is smooth, with the box its curve keeps within (a
// spline's span within its points' hull) and the number of chords it is cut into, fine
// enough that a chord strays little from its curve, so that Newton starts near the point
// it is to find.
struct Stretch {
    double from = 0.0;
    double to = 0.0;
    int cuts = 1;
    QRectF box;
};

QRectF boxOfPoints(const QPointF* points, std::size_t n)
{
    QRectF box(points[0], points[0]);
    for (std::size_t i = 1; i < n; ++i)
        box = unitedBoxes(box, QRectF(points[i], points[i]));
    return box;
}

std::vector<Stretch> stretchesOf(const Piece& piece)
{
    const KnotRange range = *parameterRange(piece);
    if (std::holds_alternative<Line>(piece))
        return { Stretch { range.from, range.to, 1, boundingBox(piece) } };
    std::vector<Stretch> out;
    if (const auto* curve = std::get_if<NurbsCurve>(&piece)) {
        const int p = curve->degree;
        for (std::size_t k = std::size_t(p); k < curve->points.size(); ++k) {
            if (curve->knots[k] < curve->knots[k + 1])
                out.push_back(
                    Stretch { curve->knots[k], curve->knots[k + 1], std::clamp(4 * p, 8, 32),
                        boxOfPoints(&curve->points[k - std::size_t(p)], std::size_t(p) + 1) });
        }
        return out;
    }
    // Circles, arcs and elliptic arcs: eighths of a turn, cut eight times each.
    QPointF centre, u, v;
    if (const auto* e = std::get_if<EllipticArc>(&piece)) {
        centre = e->center;
        u = e->u;
        v = e->v;
    } else {
        const auto round = std::holds_alternative<Circle>(piece)
            ? std::make_pair(std::get<Circle>(piece).center, std::get<Circle>(piece).radius)
            : std::make_pair(std::get<Arc>(piece).center, std::get<Arc>(piece).radius);
        centre = round.first;
        u = QPointF(round.second, 0.0);
        v = QPointF(0.0, round.second);
    }
    const int parts = std::max(1, int(std::ceil((range.to - range.from) / (kPi / 4.0) - 1e-9)));
    for (int i = 0; i < parts; ++i) {
        const double a = range.from + (range.to - range.from) * i / parts;
        const double b
            = i + 1 == parts ? range.to : range.from + (range.to - range.from) * (i + 1) / parts;
        out.push_back(Stretch { a, b, 8, boundingBox(Piece(EllipticArc { centre, u, v, a, b })) });
    }
    return out;
}

std::vector<double> cutsOf(const Stretch& s)
{
    std::vector<double> out;
    for (int i = 0; i < s.cuts; ++i)
        out.push_back(s.from + (s.to - s.from) * i / s.cuts);
    out.push_back(s.to);
    return out;
}

// Every cut of the whole piece, in order; `cuts` a stretch, or as many as the stretch says.
std::vector<double> sampleParameters(const Piece& piece, int cuts = 0)
{
    std::vector<double> out;
    for (Stretch s : stretchesOf(piece)) {
        if (cuts > 0)
            s.cuts = cuts;
        std::vector<double> at = cutsOf(s);
        out.insert(out.end(), at.begin() + (out.empty() ? 0 : 1), at.end());
    }
    return out;
}

double distanceToBox(const QRectF& box, const QPointF& point)
{
    const double dx = std::max({ box.left() - point.x(), 0.0, point.x() - box.right() });
    const double dy = std::max({ box.top() - point.y(), 0.0, point.y() - box.bottom() });
    return std::sqrt(dx * dx + dy * dy);
}

// A root of f (which gives its value and slope) between a and b, where f changes sign:
// Newton steps, halving where a step would leave the bracket, to the last bits.
template <typename F> std::optional<double> rootBetween(F f, double a, double b)
{
    double fa = f(a).first;
    const double fb = f(b).first;
    if (fa == 0.0)
        return a;
    if (fb == 0.0)
        return b;
    if ((fa < 0.0) == (fb < 0.0))
        return std::nullopt;
    double t = a - fa * (b - a) / (fb - fa);
    for (int i = 0; i < 200; ++i) {
        const auto [value, slope] = f(t);
        if (value == 0.0)
            return t;
        if ((value < 0.0) == (fa < 0.0)) {
            a = t;
            fa = value;
        } else {
            b = t;
        }
        double next = slope != 0.0 ? t - value / slope : a;
        if (!(next > a && next < b))
            next = a + (b - a) / 2.0;
        if (next == t || !(std::nextafter(a, b) < b))
            return t;
        t = next;
    }
    return t;
}

// The parameters in a stretch where g(point) is zero, g' its slope.
template <typename G>
void rootsInStretch(const Piece& piece, const Stretch& s, G g, std::vector<double>& out)
{
    const auto f = [&](double t) { return g(curveAt(piece, t)); };
    const std::vector<double> ts = cutsOf(s);
    for (std::size_t i = 0; i + 1 < ts.size(); ++i) {
        if (const auto root = rootBetween(f, ts[i], ts[i + 1])) {
            if (out.empty() || *root != out.back())
                out.push_back(*root);
        }
    }
}

// The same over the stretches whose boxes meet `area` (all without it).
template <typename G>
std::vector<double> rootsOnPiece(const Piece& piece, G g, const std::optional<QRectF>& area)
{
    std::vector<double> out;
    for (const Stretch& s : stretchesOf(piece)) {
        if (!area || boxesMeet(s.box, *area))
            rootsInStretch(piece, s, g, out);
    }
    return out;
}

// Where the direction from `point` meets the curve square.
auto footFrom(const QPointF& point)
{
    return [point](const CurvePoint& c) {
        const QPointF off = c.point - point;
        return std::make_pair(dot(off, c.first), dot(c.first, c.first) + dot(off, c.second));
    };
}

// The stretches nearest first; one that lies farther than the best point found so far
// cannot hold a nearer one.
double nearestParameter(const Piece& piece, const QPointF& point,
    double reach = std::numeric_limits<double>::infinity())
{
    std::vector<std::pair<double, Stretch>> order;
    for (const Stretch& s : stretchesOf(piece))
        order.emplace_back(distanceToBox(s.box, point), s);
    std::sort(
        order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    double best = order.front().second.from;
    double bestDistance = distance(curveAt(piece, best).point, point);
    for (const auto& [bound, s] : order) {
        if (bound > std::min(bestDistance, reach))
            break;
        std::vector<double> ts { s.from, s.to };
        rootsInStretch(piece, s, footFrom(point), ts);
        for (double t : ts) {
            const double d = distance(curveAt(piece, t).point, point);
            if (d < bestDistance) {
                best = t;
                bestDistance = d;
            }
        }
    }
    return best;
}

std::vector<QPointF> pointsAt(const Piece& piece, const std::vector<double>& ts)
{
    std::vector<QPointF> out;
    for (double t : ts)
        out.push_back(curveAt(piece, t).point);
    return out;
}

std::vector<CurveNear::Chord> chordsNear(const Piece& piece, const QRectF& area)
{
    using Chord = CurveNear::Chord;
    std::vector<Chord> out;
    for (const Stretch& s : stretchesOf(piece)) {
        if (!boxesMeet(s.box, area))
            continue;
        const std::vector<double> ts = cutsOf(s);
        QPointF last = curveAt(piece, ts.front()).point;
        for (std::size_t i = 0; i + 1 < ts.size(); ++i) {
            const QPointF next = curveAt(piece, ts[i + 1]).point;
            const double stray
                = std::holds_alternative<Line>(piece) ? 0.0 : distance(last, next) / 4.0;
            const QRectF box = unitedBoxes(QRectF(last, last), QRectF(next, next))
                                   .adjusted(-stray, -stray, stray, stray);
            if (boxesMeet(box, area))
                out.push_back(Chord { last, next, ts[i], ts[i + 1], box });
            last = next;
        }
    }
    return out;
}

// The parameter, into the piece's range (round once more for a full turn); none when
// it lies beyond the ends by more than rounding.
std::optional<double> intoRange(const Piece& piece, double t)
{
    const KnotRange range = *parameterRange(piece);
    if (isRound(piece))
        return range.from + normalizedAngle(t - range.from);
    const double slack = 1e-9 * std::max(1.0, range.to - range.from);
    if (t < range.from - slack || t > range.to + slack)
        return std::nullopt;
    return std::clamp(t, range.from, range.to);
}

// Newton steps on a(s) = b(t) from the estimate, until a step no longer shrinks.
std::optional<QPointF> refineCrossing(const Piece& a, const Piece& b, double s, double t)
{
    double bestGap = -1.0;
    QPointF best;
    for (int i = 0; i < 60; ++i) {
        const auto ss = intoRange(a, s);
        const auto tt = intoRange(b, t);
        if (!ss || !tt)
            return std::nullopt;
        s = *ss;
        t = *tt;
        const CurvePoint pa = curveAt(a, s);
        const CurvePoint pb = curveAt(b, t);
        const QPointF gap = pa.point - pb.point;
        const double size = std::hypot(gap.x(), gap.y());
        if (bestGap < 0.0 || size < bestGap) {
            bestGap = size;
            best = (pa.point + pb.point) / 2.0;
        } else if (i > 2) {
            break; // rounding has taken over
        }
        if (size == 0.0)
            break;
        const double det = cross(pa.first, pb.first);
        if (det == 0.0)
            break;
        s += cross(pb.first, gap) / det;
        t += cross(pa.first, gap) / det;
    }
    if (bestGap < 0.0 || bestGap > roundingSlack(best))
        return std::nullopt;
    return best;
}

// Where the chords cross (their parameters), when they cross or nearly: a curve strays
// from its chord by a little, so that the chords of crossing curves may pass each other
// near their ends.
std::optional<std::pair<double, double>> estimate(
    const CurveNear::Chord& a, const CurveNear::Chord& b)
{
    const QPointF da = a.to - a.from;
    const QPointF db = b.to - b.from;
    const double det = cross(da, db);
    if (det == 0.0)
        return std::nullopt;
    const double u = cross(b.from - a.from, db) / det;
    const double w = cross(b.from - a.from, da) / det;
    constexpr double kNearly = 0.25;
    if (u < -kNearly || u > 1 + kNearly || w < -kNearly || w > 1 + kNearly)
        return std::nullopt;
    return std::make_pair(a.t0 + (a.t1 - a.t0) * u, b.t0 + (b.t1 - b.t0) * w);
}

} // namespace

CurveNear::CurveNear(const Piece& piece, const QRectF& area)
    : piece(piece)
    , chords(parameterRange(piece) ? chordsNear(piece, area) : std::vector<Chord> {})
{
}

std::optional<KnotRange> parameterRange(const Piece& piece)
{
    if (std::holds_alternative<Line>(piece))
        return KnotRange { 0.0, 1.0 };
    if (std::holds_alternative<Circle>(piece))
        return KnotRange { 0.0, kTwoPi };
    if (const auto* arc = std::get_if<Arc>(&piece))
        return KnotRange { arc->startAngle, arc->startAngle + arcSweep(*arc) };
    if (const auto* e = std::get_if<EllipticArc>(&piece))
        return e->end > e->start ? std::optional<KnotRange>(KnotRange { e->start, e->end })
                                 : std::nullopt;
    if (const auto* curve = std::get_if<NurbsCurve>(&piece))
        return knotRange(*curve);
    return std::nullopt;
}

CurvePoint curveAt(const Piece& piece, double t)
{
    if (const auto* line = std::get_if<Line>(&piece)) {
        const QPointF along = line->end - line->start;
        return { line->start + along * t, along, {} };
    }
    if (const auto* circle = std::get_if<Circle>(&piece))
        return onEllipse(
            circle->center, QPointF(circle->radius, 0.0), QPointF(0.0, circle->radius), t);
    if (const auto* arc = std::get_if<Arc>(&piece))
        return onEllipse(arc->center, QPointF(arc->radius, 0.0), QPointF(0.0, arc->radius), t);
    if (const auto* e = std::get_if<EllipticArc>(&piece))
        return onEllipse(e->center, e->u, e->v, t);
    if (const auto* curve = std::get_if<NurbsCurve>(&piece))
        return evaluate(*curve, t);
    return { std::get<PointEntity>(piece).position, {}, {} };
}

std::vector<QPointF> feetOnCurve(
    const Piece& piece, const QPointF& point, const std::optional<QRectF>& area)
{
    return pointsAt(piece, rootsOnPiece(piece, footFrom(point), area));
}

std::vector<QPointF> tangentPoints(
    const Piece& piece, const QPointF& point, const std::optional<QRectF>& area)
{
    return pointsAt(piece,
        rootsOnPiece(
            piece,
            [&](const CurvePoint& c) {
                const QPointF off = c.point - point;
                return std::make_pair(cross(off, c.first), cross(off, c.second));
            },
            area));
}

QPointF nearestOnCurve(const Piece& piece, const QPointF& point, double reach)
{
    return curveAt(piece, nearestParameter(piece, point, reach)).point;
}

std::vector<QPointF> curveCrossings(const Piece& a, const Piece& b, const QRectF& area)
{
    return curveCrossings(CurveNear(a, area), CurveNear(b, area));
}

std::vector<QPointF> curveCrossings(const CurveNear& a, const CurveNear& b)
{
    std::vector<QPointF> out;
    for (const CurveNear::Chord& x : a.chords) {
        for (const CurveNear::Chord& y : b.chords) {
            if (!boxesMeet(x.box, y.box))
                continue;
            const auto start = estimate(x, y);
            if (!start)
                continue;
            const auto p = refineCrossing(a.piece, b.piece, start->first, start->second);
            if (p && std::none_of(out.begin(), out.end(), [&](const QPointF& q) {
                    return samePoint(q, *p);
                }))
                out.push_back(*p);
        }
    }
    return out;
}

Piece extendedPiece(const Piece& piece, const QRectF& area)
{
    if (const auto* line = std::get_if<Line>(&piece)) {
        const QPointF along = line->end - line->start;
        const double squared = dot(along, along);
        if (squared == 0.0)
            return piece;
        double lo = 0.0;
        double hi = 1.0;
        for (const QPointF& corner :
            { area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight() }) {
            const double t = dot(corner - line->start, along) / squared;
            lo = std::min(lo, t);
            hi = std::max(hi, t);
        }
        return Line { line->start + along * lo, line->start + along * hi };
    }
    if (const auto* arc = std::get_if<Arc>(&piece))
        return Circle { arc->center, arc->radius };
    if (const auto* e = std::get_if<EllipticArc>(&piece))
        return EllipticArc { e->center, e->u, e->v, e->start, e->start + kTwoPi };
    return piece;
}

namespace {

// The integral of f over [t0, t1] by eight-point Gauss-Legendre quadrature: exact for
// a polynomial up to degree 15, and to rounding for a short stretch of a smooth curve.
template <typename F> double integral(double t0, double t1, F f)
{
    static const double x[]
        = { 0.1834346424956498, 0.5255324099163290, 0.7966664774136267, 0.9602898564975363 };
    static const double w[]
        = { 0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763 };
    const double half = (t1 - t0) / 2.0;
    const double middle = (t0 + t1) / 2.0;
    double sum = 0.0;
    for (int i = 0; i < 4; ++i)
        sum += w[i] * (f(middle - half * x[i]) + f(middle + half * x[i]));
    return sum * half;
}

// Quadrature over a quarter of a stretch is exact to rounding: the curve is smooth there.
constexpr int kQuadratureCuts = 4;

double lengthBetween(const Piece& piece, double t0, double t1)
{
    return integral(t0, t1, [&](double t) {
        const QPointF d = curveAt(piece, t).first;
        return std::hypot(d.x(), d.y());
    });
}

} // namespace

AreaMoments areaMoments(const Piece& piece, const QPointF& origin)
{
    AreaMoments sum;
    if (!parameterRange(piece))
        return sum;
    const std::vector<double> ts = sampleParameters(piece, kQuadratureCuts);
    for (std::size_t i = 0; i + 1 < ts.size(); ++i) {
        const auto moment = [&](auto f) {
            return integral(ts[i], ts[i + 1], [&](double t) {
                const CurvePoint c = curveAt(piece, t);
                return f(c.point - origin, c.first);
            });
        };
        sum.area += moment([](const QPointF& p, const QPointF& d) { return p.x() * d.y(); });
        sum.x += moment(
            [](const QPointF& p, const QPointF& d) { return p.x() * p.x() / 2.0 * d.y(); });
        sum.y += moment(
            [](const QPointF& p, const QPointF& d) { return -p.y() * p.y() / 2.0 * d.x(); });
    }
    return sum;
}

std::optional<QPointF> midpointByLength(const Piece& piece, const QPointF& point, double reach)
{
    // Roughly first, by the chords between the stretches' ends: where the middle's stretch
    // and its neighbours lie far from the point, nothing more.
    const std::vector<Stretch> stretches = stretchesOf(piece);
    std::vector<double> rough;
    double roughTotal = 0.0;
    QPointF last = curveAt(piece, stretches.front().from).point;
    for (const Stretch& s : stretches) {
        const QPointF next = curveAt(piece, s.to).point;
        rough.push_back(distance(last, next));
        roughTotal += rough.back();
        last = next;
    }
    std::size_t k = 0;
    double before = 0.0;
    while (k + 1 < rough.size() && before + rough[k] < roughTotal / 2.0)
        before += rough[k++];
    bool near = false;
    for (std::size_t n = k == 0 ? 0 : k - 1; n <= std::min(k + 1, stretches.size() - 1); ++n)
        near = near || distanceToBox(stretches[n].box, point) <= reach;
    if (!near)
        return std::nullopt;

    const std::vector<double> ts = sampleParameters(piece, kQuadratureCuts);
    std::vector<double> lengths;
    double total = 0.0;
    for (std::size_t i = 0; i + 1 < ts.size(); ++i) {
        lengths.push_back(lengthBetween(piece, ts[i], ts[i + 1]));
        total += lengths.back();
    }
    before = 0.0;
    std::size_t i = 0;
    while (i + 1 < lengths.size() && before + lengths[i] < total / 2.0)
        before += lengths[i++];
    const double from = ts[i];
    const double want = total / 2.0 - before;
    const auto root = rootBetween(
        [&](double t) {
            const QPointF d = curveAt(piece, t).first;
            return std::make_pair(lengthBetween(piece, from, t) - want, std::hypot(d.x(), d.y()));
        },
        from, ts[i + 1]);
    // No change of sign: the half falls on a cut, within rounding of the nearer end.
    const bool atEnd = want > lengths[i] / 2.0;
    return curveAt(piece, root.value_or(atEnd ? ts[i + 1] : from)).point;
}

double directionAt(const Piece& piece, const QPointF& point)
{
    const QPointF d = curveAt(piece, nearestParameter(piece, point)).first;
    return normalizedAngle(std::atan2(d.y(), d.x()));
}

} // namespace zu::drafting
