#pragma once

// OFFSET: the shape drawn at a distance beside itself, on the side of a point. Lines, rays
// and construction lines move along their normal, circles and arcs keep their centre, a
// polyline offsets each segment and meets its neighbours where their offsets cross. An
// ellipse has no offset of its own kind: it comes out as a polyline close to the true
// curve.

#include "EditResult.h"

#include <optional>

namespace zu::drafting {

EditResult offset(const Shape& shape, double distance, const QPointF& side);

// For an offset through a point: the point's distance from the shape's line or circle
// (for a polyline, from its nearest segment); none for a kind that has no offset.
std::optional<double> offsetDistance(const Shape& shape, const QPointF& through);

} // namespace zu::drafting
