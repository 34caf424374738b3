#include "ObjectSnaps.h"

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

bool samePiece(const Candidate& a, const Candidate& b)
{
    return a.entity == b.entity && a.ends == b.ends && a.piece.index() == b.piece.index();
}

bool isEnd(const Candidate& c, const QPointF& p)
{
    return std::any_of(
        c.ends.begin(), c.ends.end(), [&](const QPointF& end) { return samePoint(end, p); });
}

// Each crossing of two pieces' carriers, on the pieces or beyond them; not the joint of
// two segments of one polyline, which is no crossing of the object with itself.
template <typename Take> void forEachCrossing(const Candidate& a, const Candidate& b, Take take)
{
    const auto ca = carrierOf(a.piece);
    const auto cb = carrierOf(b.piece);
    if (!ca || !cb)
        return;
    for (const QPointF& p : crossings(*ca, *cb)) {
        if (a.entity != b.entity || !isEnd(a, p) || !isEnd(b, p))
            take(p);
    }
}

// The point of each piece nearest the cursor, ranked below every place.
template <typename Keep>
void offerNearest(const SnapContext& context, HitSink& hits, SnapMode mode, Keep keep)
{
    for (const Candidate* c : context.closest) {
        if (keep(c->piece)) {
            const QPointF p = nearestOnPiece(c->piece, context.cursor);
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
            if (std::holds_alternative<Line>(c->piece))
                hits.offer((c->ends[0] + c->ends[1]) / 2.0, SnapMode::Midpoint, { c->entity });
            else if (const Arc* arc = asArc(c->piece))
                hits.offer(
                    pointAt(arc->center, arc->radius, arc->startAngle + arcSweep(*arc) / 2.0),
                    SnapMode::Midpoint, { c->entity });
        }
    }
};

// Inside the aperture itself, or found by resting on the circle or arc.
class CenterSnap final : public ObjectSnap {
public:
    OsnapBit bit() const override { return OsCenter; }
    void collect(const SnapContext& context, HitSink& hits) const override
    {
        for (const Candidate& c : context.near) {
            const auto round = roundOf(c.piece);
            if (!round)
                continue;
            if (distance(round->center, context.cursor) <= context.radius) {
                hits.offer(round->center, SnapMode::Center, { c.entity });
                continue;
            }
            const double toCurve
                = distance(nearestOnPiece(c.piece, context.cursor), context.cursor);
            if (toCurve <= context.radius)
                hits.offer(
                    round->center, SnapMode::Center, HitRank::CenterByCurve, toCurve, { c.entity });
        }
    }
};

class NodeSnap final : public ObjectSnap {
public:
    OsnapBit bit() const override { return OsNode; }
    void collect(const SnapContext& context, HitSink& hits) const override
    {
        for (const Candidate* c : context.closest) {
            if (const auto* point = std::get_if<PointEntity>(&c->piece))
                hits.offer(point->position, SnapMode::Node, { c->entity });
        }
    }
};

class QuadrantSnap final : public ObjectSnap {
public:
    OsnapBit bit() const override { return OsQuadrant; }
    void collect(const SnapContext& context, HitSink& hits) const override
    {
        for (const Candidate* c : context.closest) {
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

class IntersectionSnap final : public ObjectSnap {
public:
    OsnapBit bit() const override { return OsIntersection; }
    void collect(const SnapContext& context, HitSink& hits) const override
    {
        const auto& near = context.closest;
        for (std::size_t i = 0; i < near.size(); ++i) {
            for (std::size_t j = i + 1; j < near.size(); ++j) {
                forEachCrossing(*near[i], *near[j], [&](const QPointF& p) {
                    const double slack = roundingSlack(p);
                    if (onPiece(near[i]->piece, p, slack) && onPiece(near[j]->piece, p, slack))
                        hits.offer(p, SnapMode::Intersection, { near[i]->entity, near[j]->entity });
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
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                forEachCrossing(*all[i], *all[j], [&](const QPointF& p) {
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
            const auto carrier = carrierOf(c->piece);
            if (!carrier)
                continue;
            std::vector<QPointF> feet;
            if (!carrier->isCircle) {
                feet.push_back(projection(*carrier, base));
            } else if (base != carrier->origin) {
                const QPointF unit = (base - carrier->origin) / distance(base, carrier->origin);
                feet.push_back(carrier->origin + unit * carrier->radius);
                feet.push_back(carrier->origin - unit * carrier->radius);
            }
            for (const QPointF& foot : feet) {
                if (onPiece(c->piece, foot, roundingSlack(foot)))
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

// Resting on a line while a base point is set acquires it for a parallel.
class ParallelSnap final : public ObjectSnap {
public:
    OsnapBit bit() const override { return OsParallel; }
    void collect(const SnapContext& context, HitSink& hits) const override
    {
        if (context.basePoint)
            offerNearest(context, hits, SnapMode::Parallel,
                [](const Piece& piece) { return std::holds_alternative<Line>(piece); });
    }
};

} // namespace

Candidate candidateFor(const Entity& entity, std::uint32_t index, const Piece& piece)
{
    Candidate c { entity.id, piece, {} };
    if (const auto* polyline = std::get_if<Polyline>(&entity.shape)) {
        const auto& v = polyline->vertices;
        c.ends = { v[index].point, v[(index + 1) % v.size()].point };
    } else if (const auto* line = std::get_if<Line>(&piece)) {
        c.ends = { line->start, line->end };
    } else if (const Arc* arc = asArc(piece)) {
        c.ends = { arcStart(*arc), arcEnd(*arc) };
    }
    return c;
}

std::vector<const Candidate*> closestCandidates(
    const std::vector<Candidate>& near, const QPointF& cursor, double radius)
{
    std::vector<std::pair<double, const Candidate*>> inReach;
    for (const Candidate& c : near) {
        const double d = distance(nearestOnPiece(c.piece, cursor), cursor);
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
