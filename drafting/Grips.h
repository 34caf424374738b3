#pragma once

// The grips of a selected object, and what moving one does to it: the handles a user
// drags to stretch an object in place, without a command.

#include "Shapes.h"

#include <QPointF>

#include <optional>
#include <vector>

namespace zu::drafting {

// What a grip stands for; the view draws them all alike, the table tests tell them apart.
enum class GripKind { End, Midpoint, Center, Quadrant, Vertex, Insertion };

struct Grip {
    QPointF point;
    GripKind kind;
};

// The grips of a shape, in an order gripMoved() counts by. Kinds without a handle of their
// own (hatches, dimensions, images) have none.
std::vector<Grip> gripsOf(const Shape& shape);

// The shape with its grip number `index` put down at `to`: an end or a vertex moves alone,
// a line's midpoint, a centre or an insertion point moves the whole object, a quadrant
// sets the radius, an arc's end or midpoint gives the arc through its three grips. None
// when the result is no object (a line of no length, a radius of zero, an arc through
// three points in a line, within rounding) or the index is not a grip.
std::optional<Shape> gripMoved(const Shape& shape, int index, const QPointF& to);

} // namespace zu::drafting
