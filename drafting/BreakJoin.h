#pragma once

// BREAK and JOIN: an object split or shortened between two of its points, and objects
// that meet end to end made one.

#include "EditResult.h"

#include <vector>

namespace zu::drafting {

// The line, arc, circle or polyline without its part between the two points (taken to
// their nearest places on it; a circle loses the part counter-clockwise from the first to
// the second). The same point twice splits the object there.
EditResult broken(const Shape& shape, const QPointF& first, const QPointF& second);

// Lines on one line that touch or overlap become one line; arcs of one circle that follow
// on one another become one arc (a circle once they close); otherwise lines, arcs and open
// polylines that meet end to end become one polyline, closed where its ends meet.
EditResult joined(const std::vector<Shape>& shapes);

} // namespace zu::drafting
