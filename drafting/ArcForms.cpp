/*
 * Builds counter-clockwise arcs from a drafter's points and values and answers none for values
 * that make no arc. Two functions do the final work: arcStartCenterAngle when the centre is known,
 * arcStartEndAngle when only the ends are. The chord, radius and direction forms first turn their
 * value into an included angle and pass it to one of these, so the limits on that angle are
 * checked there. arcStartCenterEnd needs no angle and stands alone.
 */
#include "ArcForms.h"

#include "Geometry.h"
#include "Segments.h"

#include <cmath>

namespace zu::drafting {

namespace {

bool makesAnArc(double included)
{
    // The finite test also stops NaN.
    return std::isfinite(included) && included != 0.0 && std::abs(included) < kTwoPi;
}

// The angle a chord of this length spans on a circle of this radius, none when the chord
// does not fit.
std::optional<double> chordAngle(double chord, double radius)
{
    // Half the chord over the radius is the sine of half the angle: chord 5 on radius 5 gives 0.5,
    // so a sixth of a turn.
    const double half = std::abs(chord) / (2.0 * std::abs(radius));
    // Written as a negation so that NaN, from a zero chord on a zero radius, fails too.
    if (!(half > 0.0 && half <= 1.0))
        return std::nullopt;
    return 2.0 * std::asin(half);
}

} // namespace

std::optional<Arc> arcStartCenterEnd(
    const QPointF& start, const QPointF& center, const QPointF& end)
{
    const double radius = distance(center, start);
    if (radius == 0.0 || end == center)
        return std::nullopt;
    return Arc { center, radius, angleOf(center, start), angleOf(center, end) };
}

std::optional<Arc> arcStartCenterAngle(const QPointF& start, const QPointF& center, double included)
{
    const double radius = distance(center, start);
    if (radius == 0.0 || !makesAnArc(included))
        return std::nullopt;
    const double from = angleOf(center, start);
    const double to = normalizedAngle(from + included);
    // A clockwise arc swaps its ends: a quarter turn clockwise from angle 0 is kept as running
    // from three quarters of a turn to 0.
    return included > 0.0 ? Arc { center, radius, from, to } : Arc { center, radius, to, from };
}

std::optional<Arc> arcStartCenterChord(const QPointF& start, const QPointF& center, double chord)
{
    const std::optional<double> spanned = chordAngle(chord, distance(center, start));
    if (!spanned)
        return std::nullopt;
    return arcStartCenterAngle(start, center, chord > 0.0 ? *spanned : kTwoPi - *spanned);
}

std::optional<Arc> arcStartEndAngle(const QPointF& start, const QPointF& end, double included)
{
    if (start == end || !makesAnArc(included))
        return std::nullopt;
    // A polyline segment's bulge: the tangent of a quarter of the included angle.
    const Shape shape = shapeOf(Segment { start, end, std::tan(included / 4.0) });
    if (const auto* arc = std::get_if<Arc>(&shape))
        return *arc;
    // Reached when the segment comes back as some other shape than an arc.
    return std::nullopt;
}

std::optional<Arc> arcStartEndRadius(const QPointF& start, const QPointF& end, double radius)
{
    const std::optional<double> spanned = chordAngle(distance(start, end), radius);
    if (!spanned)
        return std::nullopt;
    return arcStartEndAngle(start, end, radius > 0.0 ? *spanned : kTwoPi - *spanned);
}

std::optional<Arc> arcStartEndDirection(
    const QPointF& start, const QPointF& end, const QPointF& direction)
{
    // The angle between the tangent and the chord is half the included angle.
    const QPointF chord = end - start;
    // The signed angle from the direction to the chord, from their cross and dot products. Leaving
    // (0,0) straight up for (10,0) gives -90 degrees, so a clockwise half circle. A direction
    // along the chord gives 0 and one straight away from it a whole turn, both refused by
    // arcStartEndAngle.
    const double turn = std::atan2(direction.x() * chord.y() - direction.y() * chord.x(),
        direction.x() * chord.x() + direction.y() * chord.y());
    return arcStartEndAngle(start, end, 2.0 * turn);
}

} // namespace zu::drafting
