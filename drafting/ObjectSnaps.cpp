#include "ObjectSnaps.h"

#include "Centroid.h"
#include "Curves.h"

#include <algorithm>
#include <cmath>

namespace zu::drafting {

namespace {

const Arc* asArc(const Piece& piece)
{
    return std::get_if<Arc>(&piece);
}

// A circle or an arc as its centre and radius.
std::optional<Circle> roundOf(const Piece& piece)
{
    if (const auto* circle = std::get_if<Circle>(&piece))
        return *circle;
    if (const Arc* arc = asArc(piece))
        return Circle { arc->center, arc->radius };
    return std::nullopt;
}

// The centre of a circle, an arc or an elliptic arc.
std::optional<QPointF> centreOf(const Piece& piece)
{
    if (const auto round = roundOf(piece))
        return round->center;
    if (const auto* e = std::get_if<EllipticArc>(&piece))
        return e->center;
    return std::nullopt;
}

bool isCurve(const Piece& piece)
{
    return std::holds_alternative<EllipticArc>(piece) || std::holds_alternative<NurbsCurve>(piece);
}

QRectF squareAround(const QPointF& p, double radius)
{
    return QRectF(p - QPointF(radius, radius), p + QPointF(radius, radius));
}

bool isEnd(const Candidate& c, const QPointF& p)
{
    return std::any_of(
        c.ends.begin(), c.ends.end(), [&](const QPointF& end) { return samePoint(end, p); });
}

// Each crossing of two pieces' carriers, on the pieces or beyond them; not the joint of
// two segments of one polyline, which is no crossing of the object with itself. Where
// either has no carrier (an elliptic arc, a spline) `curved` gives the crossings, on the
// pieces it is given: `take` learns which.
template <typename Curved, typename Take>
void forEachCrossing(const Candidate& a, const Candidate& b, Curved curved, Take take)
{
    const auto joint = [&](const QPointF& p) {
        return a.entity == b.entity && a.part == b.part && isEnd(a, p) && isEnd(b, p);
    };
    const auto& ca = a.carrier;
    const auto& cb = b.carrier;
    std::vector<QPointF> points;
    const bool byCarriers = ca && cb;
    if (byCarriers)
        points = crossings(*ca, *cb);
    else if ((isCurve(a.piece) || ca) && (isCurve(b.piece) || cb))
        points = curved(a.piece, b.piece);
    for (const QPointF& p : points) {
        if (!joint(p))
            take(p, !byCarriers);
    }
}

// The point of each piece nearest the cursor, ranked below every place.
template <typename Keep>
void offerNearest(const SnapContext& context, HitSink& hits, SnapMode mode, Keep keep)
{
    for (const Candidate* c : context.closest) {
        if (keep(c->piece)) {
            const QPointF& p = c->nearest;
            hits.offer(p, mode, HitRank::Following, distance(p, context.cursor), { c->entity });
        }
    }
}

// The ends of lines and arcs: the endpoint snap, and the extension snap, whose path
// starts there (resting on an end acquires it without the endpoint snap).
class EndSnap final : public ObjectSnap {
public:
    EndSnap(OsnapBit bit, SnapMode mode)
        : m_bit(bit)
        , m_mode(mode)
    {
    }
    OsnapBit bit() const override { return m_bit; }
    void collect(const SnapContext& context, HitSink& hits) const override
    {
        for (const Candidate* c : context.closest) {
            for (const QPointF& end : c->ends)
                hits.offer(end, m_mode, { c->entity });
        }
    }

private:
    OsnapBit m_bit;
    SnapMode m_mode;
};

class MidpointSnap final : public ObjectSnap {
public:
    OsnapBit bit() const override { return OsMidpoint; }
    void collect(const SnapContext& context, HitSink& hits) const override
    {
        for (const Candidate* c : context.closest) {
            if (std::holds_alternative<Line>(c->piece)) {
                if (c->ends.size() == 2)
                    hits.offer((c->ends[0] + c->ends[1]) / 2.0, SnapMode::Midpoint, { c->entity });
                else if (const auto* line = shapeAs<ConstructionLine>(*c->shape))
                    // The one point it was drawn through: the middle of a line with no ends.
                    hits.offer(
                        c->placement.map(line->base.plan()), SnapMode::Midpoint, { c->entity });
            } else if (const Arc* arc = asArc(c->piece))
                hits.offer(
                    pointAt(arc->center, arc->radius, arc->startAngle + arcSweep(*arc) / 2.0),
                    SnapMode::Midpoint, { c->entity });
            else if (isCurve(c->piece) && !c->ends.empty()) { // not closed
                if (const auto mid = midpointByLength(c->piece, context.cursor, context.radius))
                    hits.offer(*mid, SnapMode::Midpoint, { c->entity });
            }
        }
    }
};

// A centre inside the aperture itself, or found by resting on the curve round it.
void offerThroughCurve(const SnapContext& context, HitSink& hits, const Candidate& c,
    const QPointF& centre, SnapMode mode)
{
    if (distance(centre, context.cursor) <= context.radius) {
        hits.offer(centre, mode, { c.entity });
        return;
    }
    const double toCurve = distance(c.nearest, context.cursor);
    if (toCurve <= context.radius)
        hits.offer(centre, mode, HitRank::CenterByCurve, toCurve, { c.entity });
}

// Inside the aperture itself, or found by resting on the circle, arc or ellipse.
class CenterSnap final : public ObjectSnap {
public:
    OsnapBit bit() const override { return OsCenter; }
    void collect(const SnapContext& context, HitSink& hits) const override
    {
        for (const Candidate& c : context.near) {
            if (const auto centre = centreOf(c.piece))
                offerThroughCurve(context, hits, c, *centre, SnapMode::Center);
        }
    }
};

void offerAnchors(const SnapContext& context, HitSink& hits, bool definition, SnapMode mode)
{
    for (const PlacedAnchor& a : context.anchors) {
        if (a.anchor.definition == definition)
            hits.offer(a.anchor.position, mode, { a.entity });
    }
}

class NodeSnap final : public ObjectSnap {
public:
    OsnapBit bit() const override { return OsNode; }
    void collect(const SnapContext& context, HitSink& hits) const override
    {
        for (const Candidate* c : context.closest) {
            if (const auto* point = std::get_if<PointEntity>(&c->piece))
                hits.offer(point->position, SnapMode::Node, { c->entity });
        }
        offerAnchors(context, hits, true, SnapMode::Node);
    }
};

// Where a text, a paragraph text, an insert or an attribute stands.
class InsertionSnap final : public ObjectSnap {
public:
    OsnapBit bit() const override { return OsInsertion; }
    void collect(const SnapContext& context, HitSink& hits) const override
    {
        offerAnchors(context, hits, false, SnapMode::Insertion);
    }
};

// The centroid of what a closed outline encloses: inside the aperture, or found by
// resting on the outline.
class GeometricCenterSnap final : public ObjectSnap {
public:
    OsnapBit bit() const override { return OsGeometricCenter; }
    void collect(const SnapContext& context, HitSink& hits) const override
    {
        std::vector<std::pair<EntityId, std::uint64_t>> done;
        for (const Candidate* c : context.closest) {
            const auto object = std::make_pair(c->entity, c->part);
            if (!c->shape || std::find(done.begin(), done.end(), object) != done.end())
                continue;
            done.push_back(object);
            if (const auto centre = enclosedCentroid(*c->shape))
                offerThroughCurve(
                    context, hits, *c, c->placement.map(*centre), SnapMode::GeometricCenter);
        }
    }
};

// The ends of an ellipse's axes on the arc: where the distance from the centre is
// greatest or least. Exact offsets where the half diameters are the axes already.
void offerAxisEnds(const EllipticArc& e, HitSink& hits, EntityId entity)
{
    const double uv = e.u.x() * e.v.x() + e.u.y() * e.v.y();
    const double uu = e.u.x() * e.u.x() + e.u.y() * e.u.y();
    const double vv = e.v.x() * e.v.x() + e.v.y() * e.v.y();
    const double first = uv == 0.0 ? 0.0 : std::atan2(2.0 * uv, uu - vv) / 2.0;
    for (int q = 0; q < 4; ++q) {
        const double t = first + q * kPi / 2.0;
        const double along = normalizedAngle(t - e.start);
        if (e.end - e.start < kTwoPi && along > e.end - e.start + 1e-12)
            continue;
        QPointF p;
        if (uv == 0.0) {
            const QPointF offsets[] = { e.u, e.v, -e.u, -e.v };
            p = e.center + offsets[q];
        } else {
            p = e.center + e.u * std::cos(t) + e.v * std::sin(t);
        }
        hits.offer(p, SnapMode::Quadrant, { entity });
    }
}

class QuadrantSnap final : public ObjectSnap {
public:
    OsnapBit bit() const override { return OsQuadrant; }
    void collect(const SnapContext& context, HitSink& hits) const override
    {
        for (const Candidate* c : context.closest) {
            if (const auto* e = std::get_if<EllipticArc>(&c->piece))
                offerAxisEnds(*e, hits, c->entity);
            const auto round = roundOf(c->piece);
            if (!round)
                continue;
            // Exact offsets: cos and sin of the quarter angles are not exactly 0 and 1.
            const QPointF offsets[] = { { round->radius, 0 }, { 0, round->radius },
                { -round->radius, 0 }, { 0, -round->radius } };
            for (int q = 0; q < 4; ++q) {
                const Arc* arc = asArc(c->piece);
                if (!arc || arcContains(*arc, q * kPi / 2.0))
                    hits.offer(round->center + offsets[q], SnapMode::Quadrant, { c->entity });
            }
        }
    }
};

// The candidates cut into chords near the cursor: each once it is first paired with a
// curve, then once for all its pairs.
class CurvesNear {
public:
    explicit CurvesNear(const QRectF& area)
        : m_area(area)
    {
    }
    void push_back(Piece piece)
    {
        m_pieces.push_back(std::move(piece));
        m_cut.emplace_back();
    }
    std::vector<QPointF> crossings(std::size_t i, std::size_t j)
    {
        return curveCrossings(cut(i), cut(j));
    }

private:
    const CurveNear& cut(std::size_t i)
    {
        if (!m_cut[i])
            m_cut[i].emplace(m_pieces[i], m_area);
        return *m_cut[i];
    }

    QRectF m_area;
    std::vector<Piece> m_pieces;
    std::vector<std::optional<CurveNear>> m_cut;
};

class IntersectionSnap final : public ObjectSnap {
public:
    OsnapBit bit() const override { return OsIntersection; }
    void collect(const SnapContext& context, HitSink& hits) const override
    {
        const auto& near = context.closest;
        CurvesNear curves(squareAround(context.cursor, context.radius));
        for (const Candidate* c : near)
            curves.push_back(c->piece);
        for (std::size_t i = 0; i < near.size(); ++i) {
            for (std::size_t j = i + 1; j < near.size(); ++j) {
                const auto onBoth
                    = [&](const Piece&, const Piece&) { return curves.crossings(i, j); };
                forEachCrossing(
                    *near[i], *near[j], onBoth, [&](const QPointF& p, bool onBothAlready) {
                        const double slack = roundingSlack(p);
                        if (onBothAlready
                            || (onPiece(near[i]->piece, p, slack)
                                && onPiece(near[j]->piece, p, slack)))
                            hits.offer(
                                p, SnapMode::Intersection, { near[i]->entity, near[j]->entity });
                    });
            }
        }
    }
};

// Where two objects cross or would cross if they went on: the near ones and the
// acquired ones. A true crossing is apparent too; with both modes on it is named an
// intersection, which comes first. Resting on an object acquires it: the mode marks the
// nearest point of what passes through the aperture, ranked below every place, so that
// it can be acquired with no other mode on.
class ApparentIntersectionSnap final : public ObjectSnap {
public:
    OsnapBit bit() const override { return OsApparentIntersection; }
    void collect(const SnapContext& context, HitSink& hits) const override
    {
        std::vector<const Candidate*> all = context.closest;
        for (const Candidate& c : context.acquired) {
            if (std::none_of(
                    all.begin(), all.end(), [&](const Candidate* n) { return samePiece(*n, c); }))
                all.push_back(&c);
        }
        const QRectF area = squareAround(context.cursor, context.radius);
        CurvesNear curves(area);
        for (const Candidate* c : all)
            curves.push_back(extendedPiece(c->piece, area));
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                const auto extended
                    = [&](const Piece&, const Piece&) { return curves.crossings(i, j); };
                forEachCrossing(*all[i], *all[j], extended, [&](const QPointF& p, bool) {
                    hits.offer(
                        p, SnapMode::ApparentIntersection, { all[i]->entity, all[j]->entity });
                });
            }
        }
        offerNearest(context, hits, SnapMode::ApparentIntersection,
            [](const Piece& piece) { return !std::holds_alternative<PointEntity>(piece); });
    }
};

class PerpendicularSnap final : public ObjectSnap {
public:
    OsnapBit bit() const override { return OsPerpendicular; }
    void collect(const SnapContext& context, HitSink& hits) const override
    {
        if (!context.basePoint)
            return;
        const QPointF base = *context.basePoint;
        for (const Candidate* c : context.closest) {
            const auto& carrier = c->carrier;
            std::vector<QPointF> feet;
            if (isCurve(c->piece)) {
                feet = feetOnCurve(c->piece, base, squareAround(context.cursor, context.radius));
            } else if (!carrier) {
                continue;
            } else if (!carrier->isCircle) {
                feet.push_back(projection(*carrier, base));
            } else if (base != carrier->origin) {
                const QPointF unit = (base - carrier->origin) / distance(base, carrier->origin);
                feet.push_back(carrier->origin + unit * carrier->radius);
                feet.push_back(carrier->origin - unit * carrier->radius);
            }
            // A curve's feet lie on it; a line's or a circle's may lie beyond its ends.
            for (const QPointF& foot : feet) {
                if (isCurve(c->piece) || onPiece(c->piece, foot, roundingSlack(foot)))
                    hits.offer(foot, SnapMode::Perpendicular, { c->entity });
            }
        }
    }
};

class TangentSnap final : public ObjectSnap {
public:
    OsnapBit bit() const override { return OsTangent; }
    void collect(const SnapContext& context, HitSink& hits) const override
    {
        if (!context.basePoint)
            return;
        const QPointF base = *context.basePoint;
        for (const Candidate* c : context.closest) {
            if (isCurve(c->piece)) {
                for (const QPointF& p :
                    tangentPoints(c->piece, base, squareAround(context.cursor, context.radius)))
                    hits.offer(p, SnapMode::Tangent, { c->entity });
                continue;
            }
            const auto round = roundOf(c->piece);
            if (!round || round->radius <= 0.0)
                continue;
            const double d = distance(base, round->center);
            if (d <= round->radius)
                continue; // no tangent from on or inside the circle
            const double toBase = angleOf(round->center, base);
            const double spread = std::acos(round->radius / d);
            for (double angle : { toBase + spread, toBase - spread }) {
                const QPointF p = pointAt(round->center, round->radius, angle);
                if (onPiece(c->piece, p, roundingSlack(p)))
                    hits.offer(p, SnapMode::Tangent, { c->entity });
            }
        }
    }
};

class NearestSnap final : public ObjectSnap {
public:
    OsnapBit bit() const override { return OsNearest; }
    void collect(const SnapContext& context, HitSink& hits) const override
    {
        offerNearest(context, hits, SnapMode::Nearest,
            [](const Piece& piece) { return !std::holds_alternative<PointEntity>(piece); });
    }
};

// Resting on a line or a curve while a base point is set acquires it for a parallel (to
// the curve's direction where the point was acquired).
class ParallelSnap final : public ObjectSnap {
public:
    OsnapBit bit() const override { return OsParallel; }
    void collect(const SnapContext& context, HitSink& hits) const override
    {
        if (context.basePoint)
            offerNearest(context, hits, SnapMode::Parallel,
                [](const Piece& piece) { return !std::holds_alternative<PointEntity>(piece); });
    }
};

} // namespace

bool samePiece(const Candidate& a, const Candidate& b)
{
    return a.entity == b.entity && a.part == b.part && a.ends == b.ends
        && a.piece.index() == b.piece.index();
}

namespace {

std::optional<Carrier> carrierOfPlaced(const PlacedPiece& placed)
{
    const auto own = placed.shape ? unboundedCarrier(*placed.shape) : std::nullopt;
    if (!own)
        return carrierOf(placed.piece);
    if (placed.placement.isIdentity())
        return own;
    const QTransform& t = placed.placement;
    const QPointF along = t.map(own->origin + own->direction) - t.map(own->origin);
    const double length = std::hypot(along.x(), along.y());
    if (length == 0.0)
        return std::nullopt;
    return Carrier { false, t.map(own->origin), along / length, 0.0 };
}

} // namespace

Candidate candidateFor(PlacedPiece placed, const QPointF& cursor, double reach)
{
    const std::optional<Carrier> carrier = carrierOfPlaced(placed);
    Candidate c { placed.entity, std::move(placed.piece), std::move(placed.ends), placed.part,
        placed.shape, placed.placement, {}, carrier };
    c.nearest = nearestOnPiece(c.piece, cursor, reach);
    return c;
}

std::vector<const Candidate*> closestCandidates(
    const std::vector<Candidate>& near, const QPointF& cursor, double radius)
{
    std::vector<std::pair<double, const Candidate*>> inReach;
    for (const Candidate& c : near) {
        const double d = distance(c.nearest, cursor);
        if (d <= radius)
            inReach.emplace_back(d, &c);
    }
    const std::size_t kept = std::min(inReach.size(), kMostPaired);
    // Stable, so that equal distances keep the candidates' order.
    std::stable_sort(inReach.begin(), inReach.end(),
        [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const Candidate*> out;
    out.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i)
        out.push_back(inReach[i].second);
    return out;
}

HitSink::HitSink(const QPointF& cursor, double radius)
    : m_cursor(cursor)
    , m_radius(radius)
{
}

// For a point that counts as a place: dropped outside the aperture, otherwise ranked by its own
// distance from the cursor. A point exactly at the radius is kept.
void HitSink::offer(const QPointF& point, SnapMode mode, std::initializer_list<EntityId> objects)
{
    const double d = distance(point, m_cursor);
    if (d <= m_radius)
        offer(point, mode, HitRank::Place, d, objects);
}

void HitSink::offer(const QPointF& point, SnapMode mode, HitRank rank, double distance,
    std::initializer_list<EntityId> objects)
{
    if (m_best) {
        const SnapHit& b = *m_best;
        const bool better = rank != b.rank ? rank < b.rank
            : distance != b.distance       ? distance < b.distance
                                           : mode < b.mode;
        if (!better)
            return;
    }
    m_best = SnapHit { point, mode, rank, distance, objects };
}

std::vector<std::unique_ptr<ObjectSnap>> makeObjectSnaps()
{
    std::vector<std::unique_ptr<ObjectSnap>> modes;
    modes.push_back(std::make_unique<EndSnap>(OsEndpoint, SnapMode::Endpoint));
    modes.push_back(std::make_unique<MidpointSnap>());
    modes.push_back(std::make_unique<CenterSnap>());
    modes.push_back(std::make_unique<NodeSnap>());
    modes.push_back(std::make_unique<InsertionSnap>());
    modes.push_back(std::make_unique<GeometricCenterSnap>());
    modes.push_back(std::make_unique<QuadrantSnap>());
    modes.push_back(std::make_unique<IntersectionSnap>());
    modes.push_back(std::make_unique<ApparentIntersectionSnap>());
    modes.push_back(std::make_unique<PerpendicularSnap>());
    modes.push_back(std::make_unique<TangentSnap>());
    modes.push_back(std::make_unique<NearestSnap>());
    modes.push_back(std::make_unique<EndSnap>(OsExtension, SnapMode::Extension));
    modes.push_back(std::make_unique<ParallelSnap>());
    return modes;
}

} // namespace zu::drafting
