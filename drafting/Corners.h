#pragma once

// FILLET and CHAMFER of two lines: each line keeps the part on the side where it was
// picked, and is shortened or lengthened to where the rounding or the bevel starts. The
// result holds the first line, the second, then the arc or bevel line (none for a fillet
// of radius 0, which meets the lines at their corner). Without trimming, the lines are
// given back as they were. A fillet also rounds between a line and an arc or circle, or
// two of them, with the circle of the radius that touches both nearest to the picks (a
// circle itself is not trimmed).

#include "EditResult.h"

namespace zu::drafting {

struct CornerPick {
    const Shape& shape;
    QPointF pick;
};

EditResult fillet(
    const CornerPick& first, const CornerPick& second, double radius, bool trim = true);
EditResult chamfer(const CornerPick& first, const CornerPick& second, double firstDistance,
    double secondDistance, bool trim = true);
// The bevel `firstDistance` along the first line from the corner, at `angle` radians to it.
EditResult chamferByAngle(const CornerPick& first, const CornerPick& second, double firstDistance,
    double angle, bool trim = true);

// Every corner of a polyline where two straight segments meet, rounded with `radius`
// (the corner's vertex gives way to the arc's two ends) or bevelled by `distance` on both
// sides. Corners next to an arc segment stay; a corner whose rounding would not fit
// between its neighbours' refuses the whole polyline.
EditResult filletPolyline(const Polyline& polyline, double radius);
EditResult chamferPolyline(const Polyline& polyline, double distance);

} // namespace zu::drafting
