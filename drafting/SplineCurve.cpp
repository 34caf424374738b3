/*
 * Evaluates rational B-spline curves in the plane and samples them into paths. knotRange is the
 * gate: it checks the sizes and orders that the other functions index by, and evaluate and
 * spanBreaks dereference its result, so a curve must have passed it before it reaches them.
 * evaluate lifts the control points of one span into homogeneous form, runs de Boor's triangle on
 * them and on their derivative points, and divides by the weight last. Fit points without control
 * points first become a cubic curve, which then takes the same path.
 */
#include "SplineCurve.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zu::drafting {

namespace {

// A point in homogeneous form: (w x, w y, w).
struct Weighted {
    double x = 0.0;
    double y = 0.0;
    double w = 0.0;
    Weighted operator-(const Weighted& o) const { return { x - o.x, y - o.y, w - o.w }; }
    Weighted operator*(double f) const { return { x * f, y * f, w * f }; }
    Weighted operator+(const Weighted& o) const { return { x + o.x, y + o.y, w + o.w }; }
};

// Bounds the fixed arrays of local points; knotRange refuses higher degrees, so an index up to the
// degree always fits.
constexpr int kHighestDegree = 32;
using Local = std::array<Weighted, kHighestDegree + 1>;

double weightOf(const NurbsCurve& curve, std::size_t i)
{
    return curve.weights.empty() ? 1.0 : curve.weights[i];
}

// The last span [knots[k], knots[k+1]) inside the range that holds t.
int spanOf(const NurbsCurve& curve, double t)
{
    const int p = curve.degree;
    const int n = static_cast<int>(curve.points.size());
    int k = p;
    // Stops at n - 1, so the end of the range uses the last span. With degree 2, five points and
    // knots 0 0 0 1 2 3 3 3, t = 1 gives k = 3 and t = 3 gives k = 4.
    while (k + 1 < n && curve.knots[std::size_t(k + 1)] <= t)
        ++k;
    return k;
}

// de Boor's triangle for a curve of degree q over span k whose local points are c[0..q],
// with the knot of index i at knots[i + shift].
Weighted deBoor(Local c, int q, int k, double t, const std::vector<double>& knots, int shift)
{
    const auto u = [&](int i) { return knots[std::size_t(i + shift)]; };
    for (int r = 1; r <= q; ++r) {
        // Runs downwards because c[j] needs c[j - 1] from the previous round; upwards it would
        // read a value already replaced. The array is a copy, so the caller's points stay as they
        // were. With q = 0 no round runs and c[0] is the answer.
        for (int j = q; j >= r; --j) {
            const double a = u(j + k - q);
            const double b = u(j + 1 + k - r);
            // Repeated knots can make the gap zero; 0 then stands in for the quotient. Otherwise,
            // a = 0, b = 2 and t = 0.5 give 0.25, a blend of three quarters and one quarter.
            const double alpha = b == a ? 0.0 : (t - a) / (b - a);
            c[std::size_t(j)] = c[std::size_t(j - 1)] * (1.0 - alpha) + c[std::size_t(j)] * alpha;
        }
    }
    return c[std::size_t(q)];
}

// The points of the derivative of a curve of degree q (local points c, span k, knots
// shifted by `shift`): q points of degree q - 1, whose knots are shifted by one more.
Local derivativePoints(const Local& c, int q, int k, const std::vector<double>& knots, int shift)
{
    Local d {};
    for (int j = 0; j < q; ++j) {
        const int i = j + k - q; // the global index of c[j]
        const double gap
            = knots[std::size_t(i + q + 1 + shift)] - knots[std::size_t(i + 1 + shift)];
        d[std::size_t(j)]
            = gap == 0.0 ? Weighted {} : (c[std::size_t(j + 1)] - c[std::size_t(j)]) * (q / gap);
    }
    return d;
}

} // namespace

std::optional<KnotRange> knotRange(const NurbsCurve& curve)
{
    const int p = curve.degree;
    const std::size_t n = curve.points.size();
    // Testing p < 1 first keeps a negative degree from being turned into a huge unsigned number. A
    // cubic with 4 points needs 4 + 3 + 1 = 8 knots.
    if (p < 1 || p > kHighestDegree || n < std::size_t(p) + 1 || curve.knots.size() != n + p + 1)
        return std::nullopt;
    if (!curve.weights.empty() && curve.weights.size() != n)
        return std::nullopt;
    // Written so that a knot with no number falls too.
    if (std::adjacent_find(
            curve.knots.begin(), curve.knots.end(), [](double a, double b) { return !(b >= a); })
        != curve.knots.end())
        return std::nullopt;
    // The weight that evaluate divides by is a blend of these, so zero or negative ones could
    // bring it to zero. The negated test also catches NaN.
    if (std::any_of(
            curve.weights.begin(), curve.weights.end(), [](double w) { return !(w > 0.0); }))
        return std::nullopt;
    // The curve is defined only between these two knots: for degree 2, five points and knots 0 to
    // 7 the range is 2 to 5.
    const KnotRange range { curve.knots[std::size_t(p)], curve.knots[n] };
    if (!(range.from < range.to))
        return std::nullopt;
    return range;
}

CurvePoint evaluate(const NurbsCurve& curve, double t)
{
    const KnotRange range = *knotRange(curve);
    // A parameter outside the range gives the values at the nearer end.
    t = std::clamp(t, range.from, range.to);
    const int p = curve.degree;
    const int k = spanOf(curve, t);
    Local c {};
    for (int j = 0; j <= p; ++j) {
        const std::size_t i = std::size_t(j + k - p);
        const double w = weightOf(curve, i);
        c[std::size_t(j)] = { curve.points[i].x() * w, curve.points[i].y() * w, w };
    }
    const Weighted a = deBoor(c, p, k, t, curve.knots, 0);
    Weighted a1 {};
    Weighted a2 {};
    if (p >= 1) {
        const Local d1 = derivativePoints(c, p, k, curve.knots, 0);
        // A derivative loses the first knot, so the span index drops by one while the shift grows
        // by one, and both still name the same interval.
        a1 = deBoor(d1, p - 1, k - 1, t, curve.knots, 1);
        if (p >= 2)
            a2 = deBoor(derivativePoints(d1, p - 1, k - 1, curve.knots, 1), p - 2, k - 2, t,
                curve.knots, 2);
    }
    // The quotient rule on (A / W), its first and second derivatives.
    const QPointF point(a.x / a.w, a.y / a.w);
    const QPointF first = (QPointF(a1.x, a1.y) - point * a1.w) / a.w;
    // Needs point and first already divided. Without weights a.w is 1 and the other weights are 0,
    // which leaves the plain derivatives. At degree 1 a2 stays zero, yet uneven weights still give
    // a second derivative through a1.w.
    const QPointF second = (QPointF(a2.x, a2.y) - first * (2.0 * a1.w) - point * a2.w) / a.w;
    return { point, first, second };
}

std::vector<double> spanBreaks(const NurbsCurve& curve)
{
    const KnotRange range = *knotRange(curve);
    std::vector<double> out { range.from };
    for (double k : curve.knots) {
        // The strict comparison drops repeats and knots before the range: 0 0 0 1 1 2 2 2 at
        // degree 2 gives 0, 1, 2.
        if (k > out.back() && k < range.to)
            out.push_back(k);
    }
    out.push_back(range.to);
    return out;
}

NurbsCurve nurbsCurve(const Spline& spline)
{
    NurbsCurve curve { spline.degree, spline.knots, spline.weights, {}, spline.closed };
    curve.points.reserve(spline.controlPoints.size());
    for (const Point3& p : spline.controlPoints)
        curve.points.push_back(p.plan());
    return curve;
}

std::optional<QPointF> splinePoint(const Spline& spline, double t)
{
    const NurbsCurve curve = nurbsCurve(spline);
    if (!knotRange(curve))
        return std::nullopt;
    return evaluate(curve, t).point;
}

std::vector<QPointF> curvePath(const NurbsCurve& curve, int count)
{
    std::vector<QPointF> path;
    const std::optional<KnotRange> range = knotRange(curve);
    if (!range || count < 1)
        return path;
    path.reserve(std::size_t(count) + 1);
    // Steps are even in the parameter, not in length, and count steps give count + 1 points.
    for (int i = 0; i <= count; ++i)
        path.push_back(evaluate(curve, range->from + (range->to - range->from) * i / count).point);
    return path;
}

std::optional<NurbsCurve> curveThrough(const std::vector<QPointF>& points)
{
    const std::size_t n = points.size();
    if (n < 3)
        return std::nullopt;
    const auto tangent = [&](std::size_t i) {
        const QPointF before = points[i == 0 ? 0 : i - 1];
        const QPointF after = points[i + 1 == n ? n - 1 : i + 1];
        const double span = std::hypot(after.x() - before.x(), after.y() - before.y());
        // A unit direction, or zero where the two neighbours coincide. The handles are scaled by
        // each piece's own chord, so pieces share a direction at a join but not necessarily a
        // speed.
        return span > 0.0 ? (after - before) / span : QPointF();
    };
    // Each cubic Hermite piece from a to b, tangents ta and tb, is the Bezier curve
    // a, a + ta / 3, b - tb / 3, b.
    NurbsCurve curve;
    curve.degree = 3;
    curve.points.push_back(points[0]);
    curve.knots = { 0, 0, 0, 0 };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const QPointF a = points[i];
        const QPointF b = points[i + 1];
        const double chord = std::hypot(b.x() - a.x(), b.y() - a.y());
        curve.points.push_back(a + tangent(i) * (chord / 3.0));
        curve.points.push_back(b - tangent(i + 1) * (chord / 3.0));
        curve.points.push_back(b);
        const double join = double(i + 1);
        // Three equal knots make the cubic pass through the join. Three points give 7 control
        // points and the 11 knots 0 0 0 0 1 1 1 2 2 2 2, the last of them added after the loop.
        curve.knots.insert(curve.knots.end(), { join, join, join });
    }
    curve.knots.push_back(double(n - 1));
    return curve;
}

std::vector<QPointF> splinePath(const Spline& spline, int count)
{
    // Control points decide alone: if knotRange refuses them the path is empty, and the fit points
    // are not tried.
    if (!spline.controlPoints.empty())
        return curvePath(nurbsCurve(spline), count);
    std::vector<QPointF> fit;
    for (const Point3& p : spline.fitPoints)
        fit.push_back(p.plan());
    const std::optional<NurbsCurve> through = curveThrough(fit);
    if (!through)
        return fit;
    const int pieces = int(fit.size() - 1);
    // A multiple of the pieces puts a sample at each fit point. Five fit points and a count of 10
    // make 4 pieces of max(4, 2) = 4 steps, so 17 points.
    return curvePath(*through, pieces * std::max(4, count / pieces));
}

} // namespace zu::drafting
