#pragma once

// The geometric centre of a closed outline: the centroid of the area it encloses, arcs
// and curves included.

#include "Shapes.h"

#include <optional>

namespace zu::drafting {

// For a closed polyline (bulges included), a solid, a trace, a closed spline, a circle or
// a whole ellipse; none for another shape or an outline that encloses no area.
std::optional<QPointF> enclosedCentroid(const Shape& shape);

} // namespace zu::drafting
