#pragma once

// STRETCH: what a crossing window holds moves; of what it only crosses, the points that
// lie inside the window move and the rest stay, so that lines and polylines stretch.

#include "Shapes.h"

#include <QRectF>

namespace zu::drafting {

// An object wholly inside the window moves whole; a line or polyline moves the ends and
// vertices inside it, an arc the ends inside it (keeping its centre where an end stays
// would not hold both: it passes through its moved ends and its middle); an object of
// another kind moves when its defining point (centre, insertion point, position) lies
// inside.
Shape stretched(const Shape& shape, const QRectF& window, const QPointF& by);

} // namespace zu::drafting
