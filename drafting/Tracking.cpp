/*
 * Finds the guides that pass near the cursor and the point on them that the cursor should land on.
 * GuideFinder gathers polar rays, alignment lines, extensions and parallels as Tracks, keeping
 * those within the aperture. track() then prefers the nearest crossing of a guide with another
 * guide or an object, and falls back to the nearest guide, where polar snap may round the
 * distance. resultOf() turns the chosen Landing into the snap result. Landings point into the
 * vector of Tracks, so it must stay alive and unchanged until the result is built.
 */
#include "Tracking.h"

#include "Curves.h"

#include <algorithm>
#include <cmath>

namespace zu::drafting {

namespace {

struct Nearest {
    double direction = 0.0;
    double off = 0.0; // angular distance
};

// The remainder by a full turn lies between minus and plus half a turn, so directions on both
// sides of zero compare rightly: 350° and 10° differ by 340°, which becomes -20°, and the distance
// is 20°.
double angularDistance(double a, double b)
{
    return std::fabs(std::remainder(a - b, kTwoPi));
}

std::optional<Nearest> nearestOneWay(const DirectionSet& set, double angle)
{
    std::optional<Nearest> best;
    const auto consider = [&](double direction) {
        const double off = angularDistance(direction, angle);
        // On a tie the earlier direction stays, so a stepped direction goes before an extra one.
        if (!best || off < best->off)
            best = Nearest { normalizedAngle(direction), off };
    };
    // A zero step would divide by zero below; it means that the set has no stepped directions.
    if (set.step > 0.0 && std::isfinite(set.step)) {
        // The steps run from zero up to the last one below a full turn; the turn's end
        // wraps round to zero itself.
        const double steps = std::max(1.0, std::ceil(kTwoPi / set.step - 1e-9));
        // The offset from zero is counted the way the steps turn, then the step below and the step
        // above are tried. With zero 0° and a step of 70° there are 6 steps, up to 350°; for 356°,
        // k is 5, and step 6 wraps to 0°, which wins by 4° against 6°. The 1e-9 above keeps a step
        // that divides the turn evenly from gaining one more through rounding.
        const double k = std::floor(normalizedAngle(set.sign * (angle - set.zero)) / set.step);
        for (double i : { k, k + 1.0 })
            consider(set.zero + set.sign * (i >= steps ? 0.0 : i) * set.step);
    }
    for (double direction : set.extra)
        consider(direction);
    return best;
}

// A guide with the entities it was derived from, which resultOf() adds to the result; polar rays
// and alignment lines have none.
struct Track {
    Guide guide;
    std::vector<EntityId> objects;
};

// The carrier is the whole circle or the endless line, so points found on it must still pass
// guideHolds() where the guide is an arc or runs one way.
Carrier guideCarrier(const Guide& guide)
{
    if (guide.arc)
        return Carrier { true, guide.arc->center, {}, guide.arc->radius };
    return lineCarrier(guide.origin, guide.angle);
}

// A straight guide along an axis takes its crossings and the points on it straight from
// the coordinates of its origin, which its angle's sine and cosine would blur.
std::optional<Qt::Orientation> axisOf(const Guide& guide)
{
    constexpr double kSameDirection = 1e-12;
    // A remainder near zero by a quarter turn means one of the four axis directions.
    if (guide.arc || std::fabs(std::remainder(guide.angle, kPi / 2.0)) > kSameDirection)
        return std::nullopt;
    // Of those four, the ones that are also a multiple of half a turn are horizontal; the rest are
    // vertical.
    return std::fabs(std::remainder(guide.angle, kPi)) <= kSameDirection ? Qt::Horizontal
                                                                         : Qt::Vertical;
}

std::vector<QPointF> guideCrossings(const Guide& a, const Guide& b)
{
    const auto axisA = axisOf(a);
    const auto axisB = axisOf(b);
    // A horizontal guide through (3, 7) and a vertical one through (10, 2) cross at exactly (10,
    // 7). Two guides along the same axis take the general way below.
    if (axisA && axisB && *axisA != *axisB) {
        const Guide& horizontal = *axisA == Qt::Horizontal ? a : b;
        const Guide& vertical = *axisA == Qt::Horizontal ? b : a;
        return { QPointF(vertical.origin.x(), horizontal.origin.y()) };
    }
    return crossings(guideCarrier(a), guideCarrier(b));
}

// The foot of the point on the guide's carrier; it can fall behind the start of a one-way guide,
// so callers check it with guideHolds() where that matters.
QPointF onGuide(const Guide& guide, const QPointF& point)
{
    if (const auto axis = axisOf(guide))
        return *axis == Qt::Horizontal ? QPointF(point.x(), guide.origin.y())
                                       : QPointF(guide.origin.x(), point.y());
    return projection(guideCarrier(guide), point);
}

// Tests the extent alone: the point is expected to lie on the guide's carrier already.
bool guideHolds(const Guide& guide, const QPointF& point)
{
    if (guide.arc)
        return arcContains(*guide.arc, angleOf(guide.arc->center, point));
    if (guide.bothWays)
        return true;
    const QPointF along = point - guide.origin;
    // The dot product is the signed distance along the guide, negative behind its origin. The
    // slack keeps the origin itself on the guide in spite of rounding.
    return along.x() * std::cos(guide.angle) + along.y() * std::sin(guide.angle)
        >= -roundingSlack(point);
}

// Collects the guides for one query. It holds the context by reference, so the context must
// outlive it, and nearGuides() moves the collected vector out, so an instance serves one call.
class GuideFinder {
public:
    explicit GuideFinder(const TrackingContext& context)
        : m_context(context)
    {
    }

    std::vector<Track> nearGuides()
    {
        // The order of these calls matters on ties: onNearestGuide() keeps the earlier of two
        // equally near guides.
        addPolarRay();
        addAlignmentLines();
        addExtensions();
        addParallels();
        return std::move(m_near);
    }

private:
    void keepIfNear(Track track)
    {
        const QPointF on = onGuide(track.guide, m_context.query.cursor);
        // Both tests are needed: the carrier may pass close to the cursor where the guide does not
        // reach, as behind the origin of a ray.
        if (distance(on, m_context.query.cursor) <= m_context.radius && guideHolds(track.guide, on))
            m_near.push_back(std::move(track));
    }

    void addPolarRay()
    {
        const auto& base = m_context.query.basePoint;
        // With the cursor on the base point there is no direction from one to the other to compare
        // with the set.
        if (!m_context.settings.polarOn() || !base || *base == m_context.query.cursor)
            return;
        const DirectionSet set
            = polarDirections(m_context.settings, m_context.query.lastSegmentAngle);
        if (const auto direction
            = nearestDirection(set, angleOf(*base, m_context.query.cursor), false))
            keepIfNear(
                Track { Guide { *base, *direction, false, SnapMode::PolarTracking, {} }, {} });
    }

    void addAlignmentLines()
    {
        if (!m_context.settings.trackingOn())
            return;
        const DirectionSet set = alignmentDirections(m_context.settings);
        for (const auto& a : m_context.acquired) {
            if (a.point == m_context.query.cursor)
                continue;
            // An alignment line runs both ways from the acquired point, so the direction found may
            // point away from the cursor.
            if (const auto direction
                = nearestDirection(set, angleOf(a.point, m_context.query.cursor), true))
                keepIfNear(Track {
                    Guide { a.point, *direction, true, SnapMode::ObjectTracking, {} }, {} });
        }
    }

    // Beyond an acquired end: a line goes on straight, an arc round the rest of its circle.
    void addExtensions()
    {
        if (!m_context.settings.osnap(OsExtension))
            return;
        for (const auto& a : m_context.acquired) {
            for (const Candidate& c : piecesOf(a)) {
                // A piece with no length has no direction to go on in.
                if (!carrierOf(c.piece) && !parameterRange(c.piece))
                    continue;
                for (std::size_t k = 0; k < c.ends.size(); ++k) {
                    // An object goes on from the end that was acquired, not from its other end.
                    if (!samePoint(c.ends[k], a.point))
                        continue;
                    if (const auto* arc = std::get_if<Arc>(&c.piece)) {
                        // Swapping the angles gives the part of the circle the arc leaves free: an
                        // arc from 0° to 90° goes on from 90° round to 360°. The guide's own angle
                        // is left at 0, as its course comes from this arc.
                        const Arc rest { arc->center, arc->radius, arc->endAngle, arc->startAngle };
                        keepIfNear(
                            Track { Guide { c.ends[k], 0.0, false, SnapMode::Extension, rest },
                                { c.entity } });
                    } else if (const auto* line = std::get_if<Line>(&c.piece)) {
                        // Away from the other end; a ray's one end from the rest of it.
                        const QPointF& rest = c.ends.size() == 2 ? c.ends[1 - k] : line->end;
                        // For a line from (0, 0) to (10, 0) acquired at its second end, the rest
                        // is (0, 0) and outward is 0°; at its first end it is 180°.
                        const double outward = angleOf(rest, c.ends[k]);
                        keepIfNear(
                            Track { Guide { c.ends[k], outward, false, SnapMode::Extension, {} },
                                { c.entity } });
                    } else if (const auto range = parameterRange(c.piece)) {
                        // An elliptic arc or a spline goes on along its tangent.
                        const QPointF d = curveAt(c.piece, k == 0 ? range->from : range->to).first;
                        // The derivative points the way the parameter grows, which at the start is
                        // into the curve, so half a turn is added there.
                        const double outward = std::atan2(d.y(), d.x()) + (k == 0 ? kPi : 0.0);
                        keepIfNear(Track { Guide { c.ends[k], normalizedAngle(outward), false,
                                               SnapMode::Extension, {} },
                            { c.entity } });
                    }
                }
            }
        }
    }

    // Through the base point, along the piece the acquired point lies on (a curve's
    // direction there).
    void addParallels()
    {
        const auto& base = m_context.query.basePoint;
        if (!m_context.settings.osnap(OsParallel) || !base)
            return;
        for (const auto& a : m_context.acquired) {
            // `closest` points into this vector, so it must live until the guide has been made.
            const std::vector<Candidate> own = piecesOf(a);
            const Candidate* closest = nullptr;
            double closestDistance = 0.0;
            for (const Candidate& c : own) {
                const auto* line = std::get_if<Line>(&c.piece);
                // A point or a line of zero length has no direction to be parallel to.
                if (std::holds_alternative<PointEntity>(c.piece)
                    || (line && line->start == line->end))
                    continue;
                // An acquired point can bring several pieces, as the segments of a polyline; the
                // one passing nearest to it gives the direction.
                const double d = distance(nearestOnPiece(c.piece, a.point), a.point);
                if (!closest || d < closestDistance) {
                    closest = &c;
                    closestDistance = d;
                }
            }
            if (closest) {
                const auto* line = std::get_if<Line>(&closest->piece);
                const double along
                    = line ? angleOf(line->start, line->end) : directionAt(closest->piece, a.point);
                keepIfNear(Track {
                    Guide { *base, along, true, SnapMode::Parallel, {} }, { closest->entity } });
            }
        }
    }

    // The acquired pieces of all points are kept in one list; the entity tells which belong to
    // this point.
    std::vector<Candidate> piecesOf(const SnapEngine::Acquired& a) const
    {
        std::vector<Candidate> out;
        for (const Candidate& c : m_context.acquiredPieces) {
            if (std::find(a.objects.begin(), a.objects.end(), c.entity) != a.objects.end())
                out.push_back(c);
        }
        return out;
    }

    const TrackingContext& m_context;
    std::vector<Track> m_near;
};

// The mode a crossing of guides is named by: alignment first, then the object snaps.
SnapMode crossingMode(const Track& a, const Track& b)
{
    // The order of this list is the precedence: a polar ray crossing an extension is named
    // Extension.
    for (SnapMode mode : { SnapMode::ObjectTracking, SnapMode::Extension, SnapMode::Parallel }) {
        if (a.guide.mode == mode || b.guide.mode == mode)
            return mode;
    }
    return SnapMode::PolarTracking;
}

// A point to land on with the one or two tracks that lead to it. `objects` holds what the point
// gains besides the tracks' own entities, as the object a guide crosses.
struct Landing {
    QPointF point;
    SnapMode mode = SnapMode::None;
    std::vector<const Track*> tracks;
    std::vector<EntityId> objects;
};

void consider(std::optional<Landing>& best, const QPointF& cursor, Landing landing)
{
    // The comparison is strict, so of two equally near landings the first found stays.
    if (!best || distance(landing.point, cursor) < distance(best->point, cursor))
        best = std::move(landing);
}

// The nearest crossing inside the aperture: of two guides from different origins, or,
// with the intersection snap on, of a guide and an object near the cursor.
std::optional<Landing> nearestCrossing(
    const TrackingContext& context, const std::vector<Track>& near)
{
    const QPointF cursor = context.query.cursor;
    std::optional<Landing> best;
    const auto inReach = [&](const QPointF& p) { return distance(p, cursor) <= context.radius; };
    for (std::size_t i = 0; i < near.size(); ++i) {
        const Guide& gi = near[i].guide;
        for (std::size_t j = i + 1; j < near.size(); ++j) {
            const Guide& gj = near[j].guide;
            // Guides from one origin, as a polar ray and a parallel from the base point, would
            // give that origin as their crossing.
            if (samePoint(gi.origin, gj.origin))
                continue;
            for (const QPointF& p : guideCrossings(gi, gj)) {
                if (inReach(p) && guideHolds(gi, p) && guideHolds(gj, p))
                    consider(best, cursor,
                        Landing { p, crossingMode(near[i], near[j]), { &near[i], &near[j] }, {} });
            }
        }
        if (!context.settings.osnap(OsIntersection))
            continue;
        for (const Candidate* c : context.closest) {
            const auto& carrier = c->carrier;
            std::vector<QPointF> points;
            // A line or circle is crossed by way of its carrier, which reaches beyond the piece;
            // onPiece() below drops what lies off it.
            if (carrier) {
                points = crossings(guideCarrier(gi), *carrier);
            } else if (parameterRange(c->piece) && !gi.arc) {
                // A piece without a carrier is searched in the square around the cursor that
                // encloses the aperture. The guide enters as a line of unit length stretched
                // across that square, so an arc guide is left out here.
                const QRectF area(cursor - QPointF(context.radius, context.radius),
                    cursor + QPointF(context.radius, context.radius));
                const Line along { gi.origin,
                    gi.origin + QPointF(std::cos(gi.angle), std::sin(gi.angle)) };
                points = curveCrossings(extendedPiece(along, area), c->piece, area);
            }
            for (const QPointF& p : points) {
                // The square's corners reach past the round aperture, so the distance is checked
                // here again.
                if (inReach(p) && guideHolds(gi, p) && onPiece(c->piece, p, roundingSlack(p)))
                    consider(best, cursor,
                        Landing { p, SnapMode::Intersection, { &near[i] }, { c->entity } });
            }
        }
    }
    return best;
}

double polarSnapStep(const AidSettings& settings)
{
    return settings.polarDist > 0.0 ? settings.polarDist : settings.snapUnit.x();
}

// Onto the nearest guide; on a tracked direction polar snap rounds the distance.
Landing onNearestGuide(const TrackingContext& context, const std::vector<Track>& near)
{
    // Needs at least one guide in `near`; track() returns before this when there is none.
    const QPointF cursor = context.query.cursor;
    const Track* closest = &near.front();
    for (const Track& t : near) {
        // The distance to the carrier is enough, as keepIfNear() has already made sure that the
        // guide itself reaches the foot of the cursor.
        if (distanceTo(guideCarrier(t.guide), cursor)
            < distanceTo(guideCarrier(closest->guide), cursor))
            closest = &t;
    }
    const Guide& g = closest->guide;
    Landing landing { onGuide(g, cursor), g.mode, { closest }, {} };
    const bool tracked = g.mode == SnapMode::PolarTracking || g.mode == SnapMode::ObjectTracking;
    const double step = polarSnapStep(context.settings);
    // The step must be above 0, since the distance is divided by it.
    if (tracked && context.settings.polarSnapOn() && step > 0.0) {
        const QPointF unit(std::cos(g.angle), std::sin(g.angle));
        const QPointF along = landing.point - g.origin;
        // The signed distance from the origin, negative on the far side of an alignment line. With
        // a step of 5, 23.7 rounds to 25 and -12 to -10.
        const double t = along.x() * unit.x() + along.y() * unit.y();
        // Passing through onGuide() again restores the exact coordinate on an axis, which the unit
        // vector may have blurred.
        landing.point = onGuide(g, g.origin + unit * (std::round(t / step) * step));
        landing.mode = SnapMode::PolarSnap;
    }
    return landing;
}

// The guide the tooltip measures from: a polar ray before the others.
const Track* measuredTrack(const Landing& landing)
{
    for (const Track* t : landing.tracks) {
        if (t->guide.mode == SnapMode::PolarTracking)
            return t;
    }
    // Both kinds of landing are built with at least one track, so front() is valid.
    return landing.tracks.front();
}

SnapResult resultOf(const TrackingContext& context, const Landing& landing)
{
    SnapResult r;
    r.point = landing.point;
    r.marker = landing.point;
    r.crosshair = landing.point;
    r.mode = landing.mode;
    r.objects = landing.objects;
    for (const Track* t : landing.tracks) {
        r.guides.push_back(t->guide);
        r.objects.insert(r.objects.end(), t->objects.begin(), t->objects.end());
    }
    const bool objectSnap = r.isObjectSnap();
    // An object snap shows its marker and tooltip as the AutoSnap flags say; a tracking point has
    // no marker, and its tooltip is shown regardless of them.
    r.showMarker = objectSnap && (context.settings.autoSnap & AutoMarker);
    r.showTooltip = !objectSnap || (context.settings.autoSnap & AutoTooltip);

    const Guide& measured = measuredTrack(landing)->guide;
    // The straight distance from the guide's origin, for an arc guide too.
    r.trackDistance = distance(measured.origin, landing.point);
    // At the origin itself there is no direction to measure, so the guide's own angle stands in.
    r.trackAngle = samePoint(measured.origin, landing.point)
        ? measured.angle
        : angleOf(measured.origin, landing.point);
    const auto& last = context.query.lastSegmentAngle;
    // Counted from the last segment in the sense angles turn: a ray at 75° after a segment at 30°
    // gives 45°, or -45° before normalizing when angles run clockwise.
    if (measured.mode == SnapMode::PolarTracking && (context.settings.polarMode & PolarRelative)
        && last)
        r.relativeAngle = normalizedAngle(
            (context.settings.angDirClockwise ? -1.0 : 1.0) * (*r.trackAngle - *last));
    return r;
}

} // namespace

DirectionSet polarDirections(const AidSettings& settings, std::optional<double> lastSegmentAngle)
{
    const bool relative = (settings.polarMode & PolarRelative) && lastSegmentAngle;
    DirectionSet set;
    set.zero = relative ? *lastSegmentAngle : settings.angBase;
    set.step = settings.polarAng;
    set.sign = settings.angDirClockwise ? -1.0 : 1.0;
    // With ANGBASE 10° and a last segment at 100°, an additional angle of 45° becomes 100° + (45°
    // - 10°) = 135° when relative; otherwise it stays 45°.
    if (settings.polarMode & PolarAdditional) {
        // Each additional angle is a direction from ANGBASE; relative, the same turn
        // from the last segment.
        for (double a : settings.polarAddAng)
            set.extra.push_back(relative ? set.zero + (a - settings.angBase) : a);
    }
    return set;
}

DirectionSet alignmentDirections(const AidSettings& settings)
{
    // Without that flag the guides are the four axis directions, whatever ANGBASE is.
    if (!(settings.polarMode & PolarTrackAll))
        return DirectionSet { 0.0, kPi / 2.0, 1.0, {} };
    // Passing no last segment keeps the angles absolute even when relative polar angles are on.
    return polarDirections(settings, std::nullopt);
}

std::optional<double> nearestDirection(const DirectionSet& set, double angle, bool bothWays)
{
    const auto oneWay = nearestOneWay(set, angle);
    if (!oneWay)
        return std::nullopt;
    // The result is a member of the set, not its opposite. For a set holding just 30° and an angle
    // of 200°, the direct search is off by 170° and the one for 20° by 10°; either way 30° is
    // returned.
    const auto back = bothWays ? nearestOneWay(set, angle + kPi) : std::nullopt;
    return back && back->off < oneWay->off ? back->direction : oneWay->direction;
}

std::optional<SnapResult> track(const TrackingContext& context)
{
    const std::vector<Track> near = GuideFinder(context).nearGuides();
    if (near.empty())
        return std::nullopt;
    // A crossing within the aperture wins even where a single guide passes closer to the cursor.
    if (const auto crossing = nearestCrossing(context, near))
        return resultOf(context, *crossing);
    return resultOf(context, onNearestGuide(context, near));
}

} // namespace zu::drafting
