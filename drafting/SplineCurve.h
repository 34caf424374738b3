#pragma once

// A NURBS curve evaluated on its own knots and weights by de Boor's algorithm: its point
// and its first two derivatives, for snaps that must land on the curve itself, and points
// along it for drawing; a spline with fit points only passes through them.

#include "Shapes.h"

#include <optional>
#include <vector>

namespace zu::drafting {

struct CurvePoint {
    QPointF point;
    QPointF first; // derivative by the parameter
    QPointF second;
};

// The parameter range the curve covers: from knot `degree` to knot `points`.
struct KnotRange {
    double from = 0.0;
    double to = 0.0;
};

// None where the knots, weights and points do not fit together (a knot too many or too
// few, knots that fall, a weight not above 0) or the range is empty.
std::optional<KnotRange> knotRange(const NurbsCurve& curve);
// The curve at t, clamped into its range; the curve must have a knot range.
CurvePoint evaluate(const NurbsCurve& curve, double t);
// The distinct knots inside the range, both ends included: the curve is smooth between.
std::vector<double> spanBreaks(const NurbsCurve& curve);
// `count` + 1 points from the start of the range to its end; none for a curve with no
// knot range.
std::vector<QPointF> curvePath(const NurbsCurve& curve, int count);

// A smooth curve through the points: between each two, a cubic whose tangents are the
// chords' (Catmull-Rom with the chords' lengths as its parameter), so that it runs through
// every point without the overshoot of a uniform parameter; Bezier pieces joined at the
// points. None for fewer than three points.
std::optional<NurbsCurve> curveThrough(const std::vector<QPointF>& points);
// The spline's control points, knots and weights in plan.
NurbsCurve nurbsCurve(const Spline& spline);
// The spline's point at parameter t (clamped to the knots' range); none when its curve has
// no knot range.
std::optional<QPointF> splinePoint(const Spline& spline, double t);
// `count` + 1 points from the first knot of the curve's range to its last; when the spline
// has no control points, a smooth curve through its fit points (about `count` segments);
// none for a spline that defines no curve.
std::vector<QPointF> splinePath(const Spline& spline, int count);

} // namespace zu::drafting
