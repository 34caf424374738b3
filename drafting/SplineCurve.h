#pragma once

// Points of a spline's curve, for drawing: the NURBS its control points, knots and weights
// define, evaluated by de Boor's algorithm; a spline with fit points only passes through
// them.

#include "Shapes.h"

#include <optional>
#include <vector>

namespace zu::drafting {

// The curve's point at parameter t (clamped to the knots' span); none when the knots do
// not match the control points and the degree.
std::optional<QPointF> splinePoint(const Spline& spline, double t);

// `count` + 1 points from the first knot of the curve's span to its last; when the spline
// has no control points, a smooth curve through its fit points (about `count` segments);
// none for a spline that defines no curve.
std::vector<QPointF> splinePath(const Spline& spline, int count);

} // namespace zu::drafting
