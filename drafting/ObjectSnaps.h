#pragma once

// The running object snap modes, one class each, over one shared set of candidate
// pieces near the cursor.

#include "AidSettings.h"
#include "SnapEngine.h"

#include <memory>
#include <vector>

namespace zu::drafting {

// A piece near the cursor as the drawing shows it, with its ends as the drawing holds
// them (a polyline's vertices exactly, not recomputed from an arc's angles); what an
// insert draws is placed, and carries the insert's id.
struct Candidate {
    EntityId entity = 0;
    Piece piece;
    std::vector<QPointF> ends;
    std::uint64_t part = 0; // tells apart the objects one insert draws
    const Shape* shape = nullptr; // the object the piece is of, before placing
    QTransform placement;
    QPointF nearest; // the piece's point nearest the cursor, for those near it
    // The line or circle the piece lies on; a construction line's or a ray's own, not that
    // of the part of it near the cursor, so that what is found on it is exact.
    std::optional<Carrier> carrier;
};

// With its point nearest to `cursor`, found once for every mode (no farther than `reach`).
Candidate candidateFor(PlacedPiece placed, const QPointF& cursor,
    double reach = std::numeric_limits<double>::infinity());
// The same piece of the same object.
bool samePiece(const Candidate& a, const Candidate& b);

// More than anyone can tell apart under a cursor; it keeps a dense cluster (a drawing
// zoomed far out) from costing the square of its size on every move.
constexpr std::size_t kMostPaired = 64;
std::vector<const Candidate*> closestCandidates(
    const std::vector<Candidate>& near, const QPointF& cursor, double radius);

struct SnapContext {
    QPointF cursor;
    double radius = 0.0; // the aperture in drawing units
    std::optional<QPointF> basePoint;
    // Every piece whose box meets the aperture's square.
    const std::vector<Candidate>& near;
    // Those that pass through the aperture, nearest first and at most kMostPaired: the
    // modes whose points lie on the piece look at these only.
    const std::vector<const Candidate*>& closest;
    // Pieces of the acquired objects: extended crossings reach beyond the aperture.
    const std::vector<Candidate>& acquired;
    // Insertion and definition points inside the aperture's square.
    const std::vector<PlacedAnchor>& anchors;
};

// Lower ranks win whatever the distance: a place on an object, a centre found through
// its curve, a point that only follows the object.
enum class HitRank { Place, CenterByCurve, Following };

struct SnapHit {
    QPointF point;
    SnapMode mode = SnapMode::None;
    HitRank rank = HitRank::Place;
    double distance = 0.0; // from the cursor
    std::vector<EntityId> objects;
};

// Keeps the best hit offered by every mode: by rank, then distance from the cursor,
// then SnapMode's order. Nothing is stored for a hit that does not win.
class HitSink {
public:
    HitSink(const QPointF& cursor, double radius);
    // Taken only inside the aperture.
    void offer(const QPointF& point, SnapMode mode, std::initializer_list<EntityId> objects);
    void offer(const QPointF& point, SnapMode mode, HitRank rank, double distance,
        std::initializer_list<EntityId> objects);
    const std::optional<SnapHit>& best() const { return m_best; }

private:
    QPointF m_cursor;
    double m_radius;
    std::optional<SnapHit> m_best;
};

class ObjectSnap {
public:
    virtual ~ObjectSnap() = default;
    virtual OsnapBit bit() const = 0;
    virtual void collect(const SnapContext& context, HitSink& hits) const = 0;
};

std::vector<std::unique_ptr<ObjectSnap>> makeObjectSnaps();

} // namespace zu::drafting
