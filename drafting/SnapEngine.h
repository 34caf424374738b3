#pragma once

// Where a cursor position lands, and why: object snaps, grid and polar snap, polar and
// object snap tracking. The view hands over the cursor, its scale and the settings, and
// draws the answer; the engine keeps only the points the user acquired for tracking.
//
// The choice among candidates:
//  1. Object snaps (OSMODE) whose point lies inside the aperture, the circle of
//     aperturePixels around the cursor. A point that marks a place on an object wins,
//     whatever its distance, over a centre found through its curve (the cursor within
//     the aperture of a circle or arc), and that over a point that only follows the
//     object (nearest, and parallel on a line while a base point is set). Extension
//     marks the ends of lines and arcs, so that resting there acquires them without
//     the endpoint snap. Within a rank the point nearest the cursor is taken, and at
//     equal distance the mode that comes first in SnapMode's order. Where more than 64
//     pieces pass through the aperture, only the 64 nearest are looked at.
//  2. Else the tracking lines near the cursor: polar rays from the base point
//     (AUTOSNAP 8), alignment lines through the acquired points (AUTOSNAP 16, orthogonal
//     or along every polar angle with POLARMODE 2), extension lines beyond acquired ends
//     (OSMODE extension) and lines through the base point parallel to acquired lines
//     (OSMODE parallel). The nearest crossing inside the aperture is taken: of two lines
//     from different origins, or, with the intersection snap on, of a line and an
//     object. Else the cursor goes onto the nearest line; on a polar ray or an
//     alignment line polar snap (SNAPMODE on, SNAPTYPE 1) then rounds the distance from
//     its origin to POLARDIST (SNAPUNIT's X when POLARDIST is 0).
//     With ortho on and a base point, this stage is ortho instead: the cursor goes onto
//     the nearer of the two ortho axes through the base point (orthoAxes), and grid snap
//     then rounds it along that axis: to the grid's column or row, and in isometric
//     style to a whole step of the lattice (twice SNAPUNIT's Y) from the base point.
//  3. Else grid snap (SNAPMODE on, SNAPTYPE 0), rectangular or isometric, on the cursor.
//  4. Else the cursor itself.
//
// At most seven points are acquired; an eighth releases the oldest.

#include "AidSettings.h"
#include "Drawing.h"

#include <QPointF>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace zu::drafting {

enum class SnapMode {
    None,
    Endpoint,
    Midpoint,
    Center,
    GeometricCenter,
    Node,
    Quadrant,
    Intersection,
    ApparentIntersection,
    Perpendicular,
    Tangent,
    Insertion,
    Nearest,
    Extension,
    Parallel,
    Grid,
    PolarSnap,
    PolarTracking,
    ObjectTracking,
    Ortho,
};

// A tracking or alignment line to draw: from `origin` in direction `angle`. A ray is
// drawn from the origin onwards, a line both ways; an arc's extension runs along `arc`
// (the rest of its circle) instead.
struct Guide {
    QPointF origin;
    double angle = 0.0; // radians, counter-clockwise from the X axis
    bool bothWays = false;
    SnapMode mode = SnapMode::None; // PolarTracking, ObjectTracking, Extension or Parallel
    std::optional<Arc> arc;
};

struct SnapQuery {
    QPointF cursor; // drawing units
    double unitsPerPixel = 1.0; // the view's scale
    double aperturePixels = 10.0; // the radius the object snaps look in
    std::optional<QPointF> basePoint; // the last point of the command, if any
    std::optional<double> lastSegmentAngle; // for polar angles relative to it
};

struct SnapResult {
    QPointF point; // the point a click takes
    SnapMode mode = SnapMode::None;
    QPointF marker; // where the mode's marker goes
    QPointF crosshair; // where the cursor is drawn: the point with the magnet, else the cursor
    bool showMarker = false; // AUTOSNAP 1, for an object snap
    bool showTooltip = false; // AUTOSNAP 2, for an object snap; tracking tooltips always
    std::vector<EntityId> objects; // the entities involved
    std::vector<Guide> guides; // tracking lines to draw
    // For the tracking tooltip: distance from the guide's origin, and the direction
    // (absolute, radians; the view formats it with the host's angle conversion).
    std::optional<double> trackDistance;
    std::optional<double> trackAngle;
    // With POLARMODE 1: the turn from the last segment, in radians measured the way
    // ANGDIR says. To show it through the host's angle conversion, which treats its
    // input as a direction, hand it directionShowing(turn, settings).
    std::optional<double> relativeAngle;

    bool isObjectSnap() const;
};

class ObjectSnap;

class SnapEngine {
public:
    SnapEngine();
    ~SnapEngine();

    SnapResult snap(
        const Drawing& drawing, const AidSettings& settings, const SnapQuery& query) const;

    // Object snap tracking: the view calls acquire once the cursor has rested on a snap
    // point (its single-shot timer). Acquiring an acquired point again releases it.
    // The result's objects serve extension and parallel.
    void acquire(const SnapResult& result);
    void acquire(const QPointF& point);
    void clearAcquired();

    struct Acquired {
        QPointF point;
        std::vector<EntityId> objects;
    };
    const std::vector<Acquired>& acquired() const { return m_acquired; }

private:
    std::vector<std::unique_ptr<ObjectSnap>> m_modes;
    std::vector<Acquired> m_acquired;
};

// Grid snap of one point, rectangular or isometric (SNAPUNIT's Y is half the isometric
// lattice's vertical step, as the Snap and Grid page stores it).
QPointF gridSnap(const QPointF& point, const AidSettings& settings);

// The two directions ortho constrains to, and the crosshair's lines follow, radians: the
// X and Y axes, or in isometric style the plane's axes (left 90 and 150 degrees, top 30
// and 150, right 30 and 90).
std::array<double, 2> orthoAxes(const AidSettings& settings);

// Where ortho puts the cursor, given the base point.
QPointF orthoPoint(const QPointF& base, const QPointF& cursor, const AidSettings& settings);

// The direction whose text in the host's angle conversion reads as `turn`.
double directionShowing(double turn, const AidSettings& settings);

} // namespace zu::drafting
