#pragma once

// TRIM and EXTEND against cutting or boundary edges. The edges are shapes near the object
// (the caller finds them through the spatial index); where two of their pieces cross, or
// an object's line or circle meets a piece, is found exactly on their lines and circles.

#include "EditResult.h"

#include <vector>

namespace zu::drafting {

// Cuts away the part of a line, arc, circle or polyline that holds `pick`, between the
// cutting points nearest to it on either side (or the object's end, where none lies on
// that side). What is left: none, one or two shapes. A circle needs two cutting points
// and leaves an arc.
EditResult trimmed(const Shape& target, const QPointF& pick, const std::vector<Shape>& edges);

// Lengthens the end of a line, arc or open polyline nearer to `pick` to the nearest
// boundary ahead of it.
EditResult extended(const Shape& target, const QPointF& pick, const std::vector<Shape>& edges);

} // namespace zu::drafting
