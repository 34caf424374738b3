#pragma once

// The pieces near a place as the drawing shows them: its own objects' pieces, and those an
// insert draws from its block (nested, arrays included), placed as insertTransform() says.
// Each block's objects are indexed once, in a per-block index, whatever the number of
// inserts; the drawing's index holds an insert as one entry with its placed box.

#include "Blocks.h"
#include "SpatialIndex.h"

#include <QTransform>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace zu::drafting {

class Drawing;
struct DrawingTables;

// A point the snaps reach where nothing is drawn: where a text, a paragraph text, an
// insert or an attribute stands, or a dimension's definition point.
struct Anchor {
    QPointF position;
    bool definition = false; // a dimension's (node), else an insertion point
};
std::vector<Anchor> anchorsOf(const Shape& shape);

// The ends of piece `index` of a shape as the shape holds them (a polyline's vertices
// exactly); none for a closed curve or a point.
std::vector<QPointF> pieceEnds(const Shape& shape, std::uint32_t index, const Piece& piece);
// The piece as a transform places it: exact where the transform keeps its kind (a circle
// turned, moved or scaled evenly), an elliptic arc where it skews a circle or an arc.
Piece placedPiece(const Piece& piece, const QTransform& placement);

// The blocks' own indexes, keyed by name without case.
class BlockIndexes {
public:
    BlockIndexes();
    ~BlockIndexes();
    BlockIndexes(BlockIndexes&&) noexcept;
    BlockIndexes& operator=(BlockIndexes&&) noexcept;

    void build(const DrawingTables& tables);
    // The box of everything an object with no piece of its own shows (an insert's placed
    // block, a text's insertion point), and none when it shows nothing.
    std::optional<QRectF> wholeBox(const Shape& shape) const;

    struct Indexed {
        const Block* block = nullptr;
        std::unique_ptr<SpatialIndex> index; // keys: the entity's place in the block + 1
        std::optional<QRectF> box;
    };
    const Indexed* find(const QString& name) const;

private:
    std::optional<QRectF> boxOf(const Shape& shape, int depth) const;
    const Indexed* indexBlock(const Block& block, const DrawingTables& tables, int depth);

    std::map<QString, Indexed> m_blocks;
};

struct PlacedPiece {
    EntityId entity = 0; // the drawing's: an insert for what its block draws
    std::uint64_t part = 0; // tells apart what one insert draws; 0 for the drawing's own
    Piece piece; // placed
    std::vector<QPointF> ends; // placed
    const Shape* shape = nullptr; // what the piece is of, before placing
    QTransform placement;
};

struct PlacedAnchor {
    EntityId entity = 0;
    Anchor anchor; // placed
};

// More copies of one insert's array than this are not looked into by one query.
constexpr long long kMostSnappedCopies = 1024;

// Every piece and anchor whose box meets `area`, the drawing's own and those inserts draw;
// none of what a layer that is off or frozen hides.
void placedNear(const Drawing& drawing, const QRectF& area,
    const std::function<void(PlacedPiece)>& piece, const std::function<void(PlacedAnchor)>& anchor);
// The same for one entity only (an acquired insert's pieces near its acquired point).
void placedOf(const Drawing& drawing, EntityId id, const QRectF& area,
    const std::function<void(PlacedPiece)>& piece);

} // namespace zu::drafting
