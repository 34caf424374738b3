#pragma once

// The maps that MOVE, ROTATE, SCALE and MIRROR apply to shapes: moves, turns, uniform
// scales and mirrors of the plan, and their compositions. Each keeps a shape's kind, so
// every kind comes out as the same kind. Quarter turns and mirrors in lines parallel to
// an axis are exact: a turn by 90 degrees swaps coordinates, a mirror in x = a maps x to
// 2a - x, both without rounding.

#include "Shapes.h"

#include <QPointF>

namespace zu::drafting {

class PlaneMap {
public:
    PlaneMap() = default; // the identity

    static PlaneMap translation(const QPointF& by);
    // Counter-clockwise by `angle` radians about `center`.
    static PlaneMap rotation(const QPointF& center, double angle);
    // About `center` by `factor`, which must be positive.
    static PlaneMap scaling(const QPointF& center, double factor);
    // In the line through a and b (a != b).
    static PlaneMap mirror(const QPointF& a, const QPointF& b);

    QPointF map(const QPointF& p) const;
    // A direction or a difference of points: the linear part alone.
    QPointF mapVector(const QPointF& v) const;
    // Where a direction given by its angle goes, in [0, 2*pi).
    double mapAngle(double angle) const;
    double scale() const { return m_scale; }
    bool mirrors() const { return m_mirrors; }

    // This map after `first`.
    PlaneMap after(const PlaneMap& first) const;

private:
    // p -> L (p - origin) + target, with the linear part L = [xx xy; yx yy] a scale
    // times a turn, or times a turn and a mirror in the X axis.
    double m_xx = 1.0, m_xy = 0.0, m_yx = 0.0, m_yy = 1.0;
    QPointF m_origin;
    QPointF m_target;
    double m_scale = 1.0;
    bool m_mirrors = false;
    // mapAngle(a) is m_turn + a, or m_turn - a for a mirror.
    double m_turn = 0.0;
};

// The shape as the map places it. A mirrored text, paragraph text or attribute is placed
// where the mirror puts it but reads as before, upright: it is not mirrored letter by
// letter.
Shape transformed(const Shape& shape, const PlaneMap& map);

} // namespace zu::drafting
