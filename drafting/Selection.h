#pragma once

// Which objects a pick, a window, a crossing or a fence takes: an index query for the
// candidates, then an exact test of each. A window (drawn left to right) takes what lies
// wholly inside it, a crossing (right to left) what it touches or holds. None takes what a
// layer that is off or frozen hides.

#include "Drawing.h"

#include <optional>
#include <vector>

namespace zu::drafting {

// The object nearest to the point within `radius`, measured to its pieces.
std::optional<EntityId> pickAt(const Drawing& drawing, const QPointF& point, double radius);

// Ids in drawing order.
std::vector<EntityId> inWindow(const Drawing& drawing, const QRectF& window);
std::vector<EntityId> crossingWindow(const Drawing& drawing, const QRectF& window);
std::vector<EntityId> alongFence(const Drawing& drawing, const std::vector<QPointF>& fence);

// Whether a piece has a point in the rectangle (its edges included).
bool pieceTouches(const Piece& piece, const QRectF& rect);

} // namespace zu::drafting
