#pragma once

// The running object snap modes, one class each, over one shared set of candidate
// pieces near the cursor.

#include "AidSettings.h"
#include "SnapEngine.h"

#include <memory>
#include <vector>

namespace zu::drafting {

// A piece near the cursor, with its ends as the drawing holds them (a polyline's
// vertices exactly, not recomputed from an arc's angles).
struct Candidate {
    EntityId entity = 0;
    Piece piece;
    std::vector<QPointF> ends;
};

Candidate candidateFor(const Entity& entity, std::uint32_t index, const Piece& piece);

// Enough for any real crossing under a cursor; it keeps a dense cluster from costing
// the square of its size on every move.
constexpr std::size_t kMostPaired = 64;
std::vector<const Candidate*> closestCandidates(const std::vector<Candidate>& near, const QPointF& cursor,
                                                double radius);

struct SnapContext {
    QPointF cursor;
    double radius = 0.0; // the aperture in drawing units
    std::optional<QPointF> basePoint;
    const std::vector<Candidate>& near;
    // The near pieces that pass through the aperture, nearest first and at most
    // kMostPaired: crossings are sought among these pairs only.
    const std::vector<const Candidate*>& closest;
    // Pieces of the acquired objects: extended crossings reach beyond the aperture.
    const std::vector<Candidate>& acquired;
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

// The rule that picks one hit: rank, then distance, then SnapMode's order.
bool betterHit(const SnapHit& a, const SnapHit& b);

class ObjectSnap {
public:
    virtual ~ObjectSnap() = default;
    virtual OsnapBit bit() const = 0;
    // Adds this mode's hits inside the aperture.
    virtual void collect(const SnapContext& context, std::vector<SnapHit>& hits) const = 0;
};

std::vector<std::unique_ptr<ObjectSnap>> makeObjectSnaps();

} // namespace zu::drafting
