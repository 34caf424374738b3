#pragma once

// The arc a drafter's points and values make, in the forms ARC offers. Angles are in
// radians; an included angle is positive counter-clockwise, negative clockwise. An arc is
// kept counter-clockwise from its start angle, so one drawn clockwise from its first
// point starts where it ends. None where the values make no arc (coincident points, a
// chord longer than the diameter, an included angle of 0 or of a whole turn or more).

#include "Shapes.h"

#include <optional>

namespace zu::drafting {

// Counter-clockwise from the start to where the ray from the centre through `end` meets
// the circle.
std::optional<Arc> arcStartCenterEnd(
    const QPointF& start, const QPointF& center, const QPointF& end);
std::optional<Arc> arcStartCenterAngle(
    const QPointF& start, const QPointF& center, double included);
// Counter-clockwise from the start: a positive chord gives the minor arc, a negative one
// the major arc.
std::optional<Arc> arcStartCenterChord(const QPointF& start, const QPointF& center, double chord);
std::optional<Arc> arcStartEndAngle(const QPointF& start, const QPointF& end, double included);
// Counter-clockwise from the start: a positive radius gives the minor arc, a negative one
// the major arc.
std::optional<Arc> arcStartEndRadius(const QPointF& start, const QPointF& end, double radius);
// Leaving the start along `direction` (a vector) and bending toward the end.
std::optional<Arc> arcStartEndDirection(
    const QPointF& start, const QPointF& end, const QPointF& direction);

} // namespace zu::drafting
