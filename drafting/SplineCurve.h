#pragma once

// A NURBS curve evaluated on its own knots and weights by de Boor's algorithm: its point
// and its first two derivatives, for snaps that must land on the curve itself.

#include "Shapes.h"

#include <optional>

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

// None where the knots, weights and points do not fit together (too few knots, knots that
// fall, a weight not above 0) or the range is empty.
std::optional<KnotRange> knotRange(const NurbsCurve& curve);
// The curve at t, clamped into its range; the curve must have a knot range.
CurvePoint evaluate(const NurbsCurve& curve, double t);
// The distinct knots inside the range, both ends included: the curve is smooth between.
std::vector<double> spanBreaks(const NurbsCurve& curve);

} // namespace zu::drafting
