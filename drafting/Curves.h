#pragma once

// Every piece as a curve of one parameter, and what the snaps ask of curves that have no
// closed form (elliptic arcs, splines, and those crossing lines and arcs): each answer is
// first found on a subdivision, then refined by Newton steps on the exact curve.

#include "SplineCurve.h"

#include <QRectF>

#include <limits>
#include <optional>
#include <vector>

namespace zu::drafting {

// The parameters a piece covers: a line from 0 (start) to 1 (end), a circle or an arc
// its angles, an elliptic arc its own, a spline its knots. None for a point.
std::optional<KnotRange> parameterRange(const Piece& piece);
// The piece at t; t within parameterRange().
CurvePoint curveAt(const Piece& piece, double t);

// The feet of the perpendiculars from `point` on the curve, to the last bits the curve
// allows; only those on the stretches of the curve that meet `area`, when given.
std::vector<QPointF> feetOnCurve(
    const Piece& piece, const QPointF& point, const std::optional<QRectF>& area = std::nullopt);
// The points where a line from `point` touches the curve.
std::vector<QPointF> tangentPoints(
    const Piece& piece, const QPointF& point, const std::optional<QRectF>& area = std::nullopt);
// The curve's point nearest to `point`, its ends included. Within `reach` only, when
// given: farther, any point of the curve farther than that.
QPointF nearestOnCurve(const Piece& piece, const QPointF& point,
    double reach = std::numeric_limits<double>::infinity());
// A piece cut into chords where it meets an area, kept for every pairing of one cursor
// move.
struct CurveNear {
    CurveNear(const Piece& piece, const QRectF& area);
    struct Chord {
        QPointF from;
        QPointF to;
        double t0 = 0.0;
        double t1 = 0.0;
        QRectF box; // widened by what the curve may stray from the chord
    };
    Piece piece;
    std::vector<Chord> chords;
};
// Where two pieces cross inside `area`; either may be any kind but a point.
std::vector<QPointF> curveCrossings(const Piece& a, const Piece& b, const QRectF& area);
std::vector<QPointF> curveCrossings(const CurveNear& a, const CurveNear& b);
// The piece as it goes on beyond its ends, near `area`: a line far enough both ways to
// cross the area, an arc its circle, an elliptic arc its ellipse; a spline ends where it
// ends.
Piece extendedPiece(const Piece& piece, const QRectF& area);

// What the area a closed outline encloses is made of, along one piece of it in its
// parameter's direction, measured from `origin`: the integrals of x dy, x^2/2 dy and
// -y^2/2 dx. Summed round the outline, the first is the area and the others over it
// are the centroid.
struct AreaMoments {
    double area = 0.0;
    double x = 0.0;
    double y = 0.0;
};
AreaMoments areaMoments(const Piece& piece, const QPointF& origin);

// The point halfway along the piece's length; none when it lies farther than `reach` from
// `point` (a rough measure tells first).
std::optional<QPointF> midpointByLength(const Piece& piece, const QPointF& point, double reach);
// The direction of the curve at its point nearest to `point`, radians.
double directionAt(const Piece& piece, const QPointF& point);

} // namespace zu::drafting
