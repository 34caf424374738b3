#pragma once

// The measures every aid needs of the shapes a drawing holds (Shapes.h).
// Angles are radians, counter-clockwise from the positive X axis.

#include "Shapes.h"

#include <QRectF>

#include <array>
#include <limits>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace zu::drafting {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// Every coordinate, radius, angle and bulge a finite number.
bool isFinite(const Shape& shape);

// Calls `position(p)` for every position a shape holds in the plan, `length(x)` for every
// height, radius, width or spacing, and `number(x)` for everything else it holds (angles,
// ratios, knots, weights); false as soon as one call returns false.
struct NumberVisitor {
    virtual ~NumberVisitor() = default;
    virtual bool position(const QPointF& p) = 0;
    virtual bool length(double x) = 0;
    virtual bool number(double x) = 0;
};
bool visitNumbers(const Shape& shape, NumberVisitor& visitor);

// Angle into [0, 2*pi).
double normalizedAngle(double radians);
double angleOf(const QPointF& from, const QPointF& to);
double distance(const QPointF& a, const QPointF& b);
QPointF pointAt(const QPointF& center, double radius, double angle);

double arcSweep(const Arc& arc); // in (0, 2*pi]
bool arcContains(const Arc& arc, double angle);
QPointF arcStart(const Arc& arc);
QPointF arcEnd(const Arc& arc);

// The number of segments a polyline shows: an open one with n vertices has n - 1, a closed
// one n (fewer than two vertices show none).
int segmentCount(const Polyline& polyline);
// Segment `index` as a line or an arc.
Piece segment(const Polyline& polyline, int index);
// The widths a polyline's segment starts and ends with, in drawing units: its first
// vertex's, or the polyline's constant width where that vertex gives none.
std::pair<double, double> segmentWidths(const Polyline& polyline, int index);
// Half the wider of the two.
double widestHalf(const Polyline& polyline, int index);
// Whether any of its segments has a width.
bool hasWidth(const Polyline& polyline);

// The pieces of a shape in order; the key of a piece in the spatial index is its position.
// A hatch's are its boundary's edges, loop by loop (its fill is none).
std::vector<Piece> pieces(const Shape& shape);
// Piece `index` of pieces(shape), found without the others for a polyline or a hatch; none
// past the last.
std::optional<Piece> pieceAt(const Shape& shape, std::uint32_t index);
// The vertices piece `index` runs between, exactly as held, for a polyline's segment and
// for one of a hatch's polyline loop; none for other pieces.
std::optional<std::array<QPointF, 2>> pieceVertices(const Shape& shape, std::uint32_t index);
// The pieces of a hatch's boundary loop, running the way it is drawn.
std::vector<Piece> loopPieces(const HatchLoop& loop);
// The outline of a solid or a trace in order (corners 1, 2, 4, 3, the last two the same
// for a triangle).
std::vector<QPointF> solidOutline(const Solid& solid);

// Bounding boxes with their edges included; a point or an axis-parallel line has a box
// with no area, which is still a box (use boxesMeet, not QRectF::intersects).
QRectF boundingBox(const Piece& piece);
// None for a shape with no pieces (a polyline of fewer than two vertices, and kinds with
// no exact piece yet).
std::optional<QRectF> boundingBox(const Shape& shape);
QRectF unitedBoxes(const QRectF& a, const QRectF& b);
bool boxesMeet(const QRectF& a, const QRectF& b);

// The infinite line or the full circle a piece lies on; guides use the same form.
struct Carrier {
    bool isCircle = false;
    QPointF origin; // a point of the line, or the circle's centre
    QPointF direction; // the line's unit direction
    double radius = 0.0;
};

Carrier lineCarrier(const QPointF& origin, double angle);
// None for a point, a zero-length line or a circle of no radius.
std::optional<Carrier> carrierOf(const Piece& piece);
// The carrier of a construction line or a ray: through its base, along its unit direction
// in plan; none for another kind or a direction with no length in plan.
std::optional<Carrier> unboundedCarrier(const Shape& shape);
// The part of a construction line or a ray inside `box` (edges included), running along its
// direction; a ray's starts at its base exactly where the base lies inside. None where it
// misses the box, and for another kind.
std::optional<Line> unboundedWithin(const Shape& shape, const QRectF& box);
// Its piece near `area`: the part inside a box around it wider by the area's larger side each
// way, so that rounding where it is cut off never reaches a point that lies in the area, and
// a flat area still cuts a piece with length.
std::optional<Piece> unboundedNear(const Shape& shape, const QRectF& area);
// Where two carriers cross: none for parallel lines or circles that share a centre.
std::vector<QPointF> crossings(const Carrier& a, const Carrier& b);
// Distance from a point to the carrier, and the carrier's point nearest to it.
double distanceTo(const Carrier& carrier, const QPointF& point);
QPointF projection(const Carrier& carrier, const QPointF& point);

// The point of the piece nearest to `point`; with a `reach`, a curve with no closed form
// looks no farther (beyond it, any of its points farther than that).
QPointF nearestOnPiece(const Piece& piece, const QPointF& point,
    double reach = std::numeric_limits<double>::infinity());
// Whether `point` lies on the piece itself (not only on its carrier), within `slack`.
bool onPiece(const Piece& piece, const QPointF& point, double slack);
// A slack that absorbs rounding at the size of the given coordinates.
double roundingSlack(const QPointF& point);
bool samePoint(const QPointF& a, const QPointF& b); // within roundingSlack

} // namespace zu::drafting
