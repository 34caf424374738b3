/*
 * Finds the pieces and anchor points that a drawing's objects show near an area, including those
 * drawn through nested blocks, and gives them in drawing coordinates. BlockIndexes first builds an
 * index and a box for each block, in the block's own coordinates. A query then starts a Descent,
 * which carries the area back through each insert's placement, asks that block's index, and places
 * what it finds or goes one block deeper. Results go to the caller's functions one at a time,
 * under the id of the top-level object. The block indexes must have been built from the drawing's
 * current tables before a query runs.
 */
#include "BlockPieces.h"

#include "Curves.h"
#include "Drawing.h"
#include "LayerVisibility.h"

#include <algorithm>
#include <cmath>

namespace zu::drafting {

namespace {

QRectF pointBox(const QPointF& p)
{
    // A box of no size. QRectF's own united() and intersects() take such a box for an empty one,
    // so it has to go through unitedBoxes and boxesMeet instead.
    return QRectF(p, p);
}

// Where a single-line text stands: its first point when left on the baseline, aligned
// or fitted, else the point it is aligned to.
QPointF textInsertion(const Text& text)
{
    // The vertical alignment matters only with horizontal 0; 3 and 5 take the first point whatever
    // it is.
    const bool first = (text.horizontalAlignment == 0 && text.verticalAlignment == 0)
        || text.horizontalAlignment == 3 || text.horizontalAlignment == 5;
    return first ? text.position : text.alignPoint;
}

// The definition points each kind of dimension uses (groups 10 and 13 to 16).
std::vector<QPointF> definitionPoints(const Dimension& d)
{
    std::vector<QPointF> out { d.definitionPoint.plan() };
    const auto use = [&](std::initializer_list<int> which) {
        for (int i : which)
            out.push_back(d.points[std::size_t(i)].plan());
    };
    // Only the low three bits are the kind; higher bits are flags, so a type of 33 counts as 1.
    switch (d.type & 7) {
    case 0: // rotated
    case 1: // aligned
    case 6: // ordinate
        use({ 0, 1 });
        break;
    case 2: // angular by two lines
        use({ 0, 1, 2, 3 });
        break;
    case 3: // diameter
    case 4: // radius
        use({ 2 });
        break;
    case 5: // angular by three points
        use({ 0, 1, 2 });
        break;
    }
    return out;
}

// The result points into the shape and lives no longer than it. A dimension with an empty block
// name counts as having no block.
const QString* blockNameOf(const Shape& shape)
{
    if (const auto* insert = shapeAs<Insert>(shape))
        return &insert->block;
    if (const auto* dimension = shapeAs<Dimension>(shape))
        return dimension->block.isEmpty() ? nullptr : &dimension->block;
    return nullptr;
}

// The placement of copy (column, row) of what a shape draws from its block, before
// `outer`; a dimension's block lies in place.
QTransform copyPlacement(const Shape& shape, const Block& block, long long column, long long row,
    const QTransform& outer)
{
    // QTransform applies the left factor first: block to insert, then insert to drawing.
    if (const auto* insert = shapeAs<Insert>(shape))
        return insertTransform(*insert, block, int(column), int(row)) * outer;
    return outer;
}

// The upright box round the mapped corners. Under a turn it is larger than the content (a unit
// square turned 45 degrees gets a box 1.41 wide), so it serves to rule things out, not to prove a
// hit.
QRectF mappedBox(const QTransform& t, const QRectF& box)
{
    const QPointF corners[] = { t.map(box.topLeft()), t.map(box.topRight()),
        t.map(box.bottomLeft()), t.map(box.bottomRight()) };
    QRectF out = pointBox(corners[0]);
    for (const QPointF& c : corners)
        out = unitedBoxes(out, pointBox(c));
    return out;
}

// Both ends are inclusive; the default is the single copy (0, 0).
struct CopyRange {
    long long firstColumn = 0;
    long long lastColumn = 0;
    long long firstRow = 0;
    long long lastRow = 0;
};

// The copies of an insert's array whose boxes may meet `area`: found in the array's own
// frame, where copies step along the axes; none when the insert cannot be inverted.
std::optional<CopyRange> copiesMeeting(const Insert& insert, const Block& block,
    const QRectF& blockBox, const QTransform& outer, const QRectF& area)
{
    const long long columns = std::max(1, insert.columns);
    const long long rows = std::max(1, insert.rows);
    // A lone copy is passed on untested: the query of the block's index sorts out whether anything
    // in it is near.
    if (columns == 1 && rows == 1)
        return CopyRange {};
    // The insert's scale is left out here, because the spacing between copies is not scaled; it
    // goes into the block's box below instead.
    QTransform frame; // the array's frame, placed
    frame.translate(insert.position.x(), insert.position.y());
    frame.rotateRadians(insert.rotation);
    frame = frame * outer;
    bool invertible = false;
    const QTransform back = frame.inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    const QRectF wanted = mappedBox(back, area);
    // The base point is moved to the origin first and the scale applied after, as QTransform runs
    // the last call first. This gives the box of copy (0, 0) in the array's frame.
    QTransform scaled;
    scaled.scale(insert.xScale, insert.yScale);
    scaled.translate(-block.basePoint.x(), -block.basePoint.y());
    const QRectF first = mappedBox(scaled, blockBox);
    // Copy i covers boxLo + i * step to boxHi + i * step, which is solved for i against lo and hi.
    // With a box of 0 to 2, a step of 5 and an area of 9 to 16, the bounds are 1.4 and 3.2, so
    // copies 2 and 3 are taken.
    const auto range = [](double lo, double hi, double boxLo, double boxHi, double step,
                           long long count, long long& from, long long& to) {
        from = 0;
        to = count - 1;
        // Handled apart because the bounds below divide by the step; one copy stands for all.
        if (step == 0.0) {
            to = 0; // the copies lie on one another
            return boxLo <= hi && lo <= boxHi;
        }
        double a = (lo - boxHi) / step;
        double b = (hi - boxLo) / step;
        // A negative spacing turns the two bounds round.
        if (a > b)
            std::swap(a, b);
        from = std::max<long long>(0, (long long)std::ceil(std::max(a, -1.0)));
        to = std::min<long long>(count - 1, (long long)std::floor(std::min(b, double(count))));
        // The range is empty when the area falls in a gap between copies or beyond the array.
        return from <= to;
    };
    CopyRange r;
    // Both directions must have a copy in reach, or nothing is drawn near the area.
    if (!range(wanted.left(), wanted.right(), first.left(), first.right(), insert.columnSpacing,
            columns, r.firstColumn, r.lastColumn)
        || !range(wanted.top(), wanted.bottom(), first.top(), first.bottom(), insert.rowSpacing,
            rows, r.firstRow, r.lastRow))
        return std::nullopt;
    return r;
}

const Block* blockNamed(const DrawingTables& tables, const QString& name)
{
    const auto found = std::find_if(tables.blocks.begin(), tables.blocks.end(),
        [&](const Block& b) { return sameName(b.name, name); });
    return found == tables.blocks.end() ? nullptr : &*found;
}

// Folds one more number into an identifier. The order counts, so column 1, row 2 and column 2, row
// 1 are folded differently.
std::uint64_t mixed(std::uint64_t seed, std::uint64_t value)
{
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
    return seed;
}

// The walk down into the blocks one query makes.
struct Descent {
    // The members are references and pointers to the caller's values, so a Descent must not
    // outlive the query that made it. A null `piece` or `anchor` means that kind of result is not
    // wanted; a function that is given must be callable, since calling an empty std::function
    // throws.
    const Drawing& drawing;
    const QRectF& area;
    const std::function<void(PlacedPiece)>* piece;
    const std::function<void(PlacedAnchor)>* anchor;

    // `layer` is the one the shape is drawn on.
    void entity(EntityId id, const Shape& shape, const QString& layer, std::uint64_t part,
        const QTransform& placement, int depth) const
    {
        // An insert whose layer hides its objects may still go on when the layer shows blocks,
        // because each inner object is tested on its own layer further down. Its own anchors are
        // then left out.
        const LayerShows shows = layerShows(drawing, layer);
        if (!shows.objects && !(shows.blocks && shapeAs<Insert>(shape)))
            return;
        if (anchor && shows.objects) {
            for (const Anchor& a : anchorsOf(shape)) {
                const QPointF p = placement.map(a.position);
                if (boxesMeet(pointBox(p), area))
                    (*anchor)(PlacedAnchor { id, Anchor { p, a.definition } });
            }
        }
        const QString* name = blockNameOf(shape);
        // Ends the recursion for shapes without a block and for nesting that has reached the
        // limit.
        if (!name || depth >= kDeepestBlockNesting)
            return;
        const BlockIndexes::Indexed* indexed = drawing.blockIndexes().find(*name);
        if (!indexed || !indexed->box)
            return;
        const Block& block = *indexed->block;
        // A dimension keeps the default range, so its block is drawn once.
        CopyRange copies;
        if (const auto* insert = shapeAs<Insert>(shape)) {
            const auto found = copiesMeeting(*insert, block, *indexed->box, placement, area);
            if (!found)
                return;
            copies = *found;
        }
        long long looked = 0;
        for (long long row = copies.firstRow; row <= copies.lastRow; ++row) {
            for (long long column = copies.firstColumn; column <= copies.lastColumn; ++column) {
                // Bounds the work for one insert with a huge array. Copies are taken row by row,
                // those that cannot be inverted count too, and the ones past the limit give
                // nothing. Each nested insert starts its own count.
                if (++looked > kMostSnappedCopies)
                    return;
                const QTransform here = copyPlacement(shape, block, column, row, placement);
                bool invertible = false;
                // The area has to be taken back into the block's coordinates to query its index. A
                // copy flattened by a zero scale has no way back and is skipped.
                const QTransform back = here.inverted(&invertible);
                if (!invertible)
                    continue;
                // Chained through every level, so the same inner object gets its own `part` number
                // for each copy that draws it.
                const std::uint64_t copy
                    = mixed(mixed(part, std::uint64_t(column)), std::uint64_t(row));
                std::vector<IndexKey> keys = indexed->index->query(mappedBox(back, area));
                // The index promises no order, and sorted keys make equal hits resolve the same
                // way here as at the top level.
                std::sort(keys.begin(), keys.end());
                for (const IndexKey& key : keys) {
                    // Keys inside a block are positions counted from 1, as indexBlock numbers
                    // them, not the entities' own ids.
                    const Entity& inner = block.entities[std::size_t(key.entity - 1)];
                    const QString& innerLayer = layerWithin(inner, layer);
                    // The low bit is set so that the number is never 0, which marks a piece of the
                    // top-level object itself.
                    const std::uint64_t innerPart = mixed(copy, key.entity) | 1u;
                    if (const auto own = Drawing::piece(inner, key.piece)) {
                        if (layerShows(drawing, innerLayer).objects)
                            place(id, innerPart, inner.shape, key.piece, *own, here);
                    } else {
                        // The object has no piece of its own: its anchors and block are looked at
                        // one level deeper, still under the outer id.
                        entity(id, inner.shape, innerLayer, innerPart, here, depth + 1);
                    }
                }
            }
        }
    }

    void place(EntityId id, std::uint64_t part, const Shape& shape, std::uint32_t index,
        const Piece& own, const QTransform& placement) const
    {
        if (!piece)
            return;
        // The ends are read from the unplaced piece and then mapped, because placing may change
        // its kind, such as an arc into an elliptic arc.
        std::vector<QPointF> ends = pieceEnds(shape, index, own);
        // Without a placement the piece is passed on as it is, with no rounding added. The result
        // also holds a pointer to the shape, so it must not be kept once the drawing or its blocks
        // change.
        const bool moved = !placement.isIdentity();
        if (moved) {
            for (QPointF& end : ends)
                end = placement.map(end);
        }
        (*piece)(PlacedPiece { id, part, moved ? placedPiece(own, placement) : own, std::move(ends),
            &shape, placement });
    }

    void key(const IndexKey& key) const
    {
        const Entity* e = drawing.find(key.entity);
        if (!e)
            return;
        // Asked first: such a shape is known only by the part of it that crosses the area.
        if (const auto own = unboundedNear(e->shape, area)) {
            if (onShownLayer(drawing, *e))
                place(e->id, 0, e->shape, 0, *own, QTransform());
        } else if (const auto own = Drawing::piece(*e, key.piece)) {
            if (onShownLayer(drawing, *e))
                place(e->id, 0, e->shape, key.piece, *own, QTransform());
        } else {
            // No layer test here, as entity() makes its own, which treats inserts differently.
            entity(e->id, e->shape, e->layer, 0, QTransform(), 0);
        }
    }
};

// The exact ends of an elliptic arc or a spline that is not closed.
std::vector<QPointF> curveEnds(const Piece& piece)
{
    const auto range = parameterRange(piece);
    if (!range)
        return {};
    if (const auto* curve = std::get_if<NurbsCurve>(&piece)) {
        if (curve->closed)
            return {};
        // Clamped ends are the first and last points themselves.
        const int p = curve->degree;
        // The first knot repeated degree + 1 times makes the curve start at its first point. With
        // degree 3 and 12 points there are 16 knots, and the tests compare knots 0 with 3 and 12
        // with 15. An unclamped end is worked out from the curve instead.
        const bool clampedStart = curve->knots[0] == curve->knots[std::size_t(p)];
        const bool clampedEnd = curve->knots[curve->points.size()] == curve->knots.back();
        return { clampedStart ? curve->points.front() : curveAt(piece, range->from).point,
            clampedEnd ? curve->points.back() : curveAt(piece, range->to).point };
    }
    // Throws for other kinds of piece; pieceEnds lets only splines and elliptic arcs through.
    const auto& e = std::get<EllipticArc>(piece);
    // A whole turn has no ends.
    if (e.end - e.start >= kTwoPi)
        return {};
    return { curveAt(piece, range->from).point, curveAt(piece, range->to).point };
}

} // namespace

// Positions are in the coordinates the shape itself lies in, before any outer placement. Shapes
// without such points give an empty list.
std::vector<Anchor> anchorsOf(const Shape& shape)
{
    std::vector<Anchor> out;
    if (const auto* text = shapeAs<Text>(shape))
        out.push_back({ textInsertion(*text) });
    else if (const auto* mtext = shapeAs<MText>(shape))
        out.push_back({ mtext->position });
    else if (const auto* definition = shapeAs<AttributeDefinition>(shape))
        out.push_back({ textInsertion(definition->text) });
    else if (const auto* insert = shapeAs<Insert>(shape)) {
        out.push_back({ insert->position });
        // Attribute texts are stored where they stand, beside the insert's position, so the
        // insert's own turn and scale are not applied to them.
        for (const Attribute& a : insert->attributes)
            out.push_back({ textInsertion(a.text) });
    } else if (const auto* dimension = shapeAs<Dimension>(shape)) {
        for (const QPointF& p : definitionPoints(*dimension))
            out.push_back({ p, true });
    }
    return out;
}

std::vector<QPointF> pieceEnds(const Shape& shape, std::uint32_t index, const Piece& piece)
{
    // Their pieces are cut where a query's area ends: those are no ends.
    if (std::holds_alternative<ConstructionLine>(shape))
        return {};
    if (const auto* ray = std::get_if<Ray>(&shape))
        return { ray->base.plan() };
    // Comes before the tests on the piece, so stored vertices are used exactly rather than ends
    // worked out again from an arc's angles.
    if (const auto vertices = pieceVertices(shape, index))
        return { (*vertices)[0], (*vertices)[1] };
    if (const auto* line = std::get_if<Line>(&piece))
        return { line->start, line->end };
    if (const auto* arc = std::get_if<Arc>(&piece))
        return { arcStart(*arc), arcEnd(*arc) };
    if (std::holds_alternative<EllipticArc>(piece) || std::holds_alternative<NurbsCurve>(piece))
        return curveEnds(piece);
    return {};
}

Piece placedPiece(const Piece& piece, const QTransform& t)
{
    // Maps a direction: the transform without its shift.
    const auto vector = [&](const QPointF& v) {
        return QPointF(t.m11() * v.x() + t.m21() * v.y(), t.m12() * v.x() + t.m22() * v.y());
    };
    const QPointF ex = vector(QPointF(1, 0));
    const QPointF ey = vector(QPointF(0, 1));
    const double sx = std::hypot(ex.x(), ex.y());
    const double sy = std::hypot(ey.x(), ey.y());
    // Negative when the placement mirrors.
    const double det = ex.x() * ey.y() - ex.y() * ey.x();
    // Turned, moved, mirrored or scaled the same both ways: a circle stays a circle.
    const bool even = std::fabs(sx - sy) <= 1e-12 * sx
        && std::fabs(ex.x() * ey.x() + ex.y() * ey.y()) <= 1e-12 * sx * sy;
    const double turn = std::atan2(ex.y(), ex.x());
    return std::visit(
        [&](const auto& p) -> Piece {
            using T = std::decay_t<decltype(p)>;
            if constexpr (std::is_same_v<T, Line>)
                return Line { t.map(p.start), t.map(p.end) };
            else if constexpr (std::is_same_v<T, PointEntity>)
                return PointEntity { t.map(p.position) };
            else if constexpr (std::is_same_v<T, Circle>) {
                if (even)
                    return Circle { t.map(p.center), p.radius * sx };
                // An uneven scale makes an ellipse, given by the images of two perpendicular
                // radii. A circle of radius 2 scaled 3 by 1 gets (6, 0) and (0, 2). After a skew
                // the two need not be perpendicular.
                return EllipticArc { t.map(p.center), vector(QPointF(p.radius, 0)),
                    vector(QPointF(0, p.radius)), 0.0, kTwoPi };
            } else if constexpr (std::is_same_v<T, Arc>) {
                if (even && det > 0)
                    return Arc { t.map(p.center), p.radius * sx,
                        normalizedAngle(p.startAngle + turn), normalizedAngle(p.endAngle + turn) };
                // The ends also change places, to keep the arc counter-clockwise. An x scale of -1
                // has a turn of 180 degrees, so an arc from 0 to 90 becomes one from 90 to 180.
                if (even) // a mirror turns the arc's way round: angle a goes to turn - a
                    return Arc { t.map(p.center), p.radius * sx, normalizedAngle(turn - p.endAngle),
                        normalizedAngle(turn - p.startAngle) };
                // The angles stay as they were, since the mapped radii carry the turn and any
                // mirroring. The end is the start plus the sweep, so it does not fall below the
                // start: 350 to 10 degrees becomes 350 to 370.
                return EllipticArc { t.map(p.center), vector(QPointF(p.radius, 0)),
                    vector(QPointF(0, p.radius)), p.startAngle, p.startAngle + arcSweep(p) };
            } else if constexpr (std::is_same_v<T, EllipticArc>)
                return EllipticArc { t.map(p.center), vector(p.u), vector(p.v), p.start, p.end };
            else {
                // Moving the control points moves the whole curve exactly under an affine
                // transform; knots stay as they are.
                NurbsCurve placed = p;
                for (QPointF& point : placed.points)
                    point = t.map(point);
                return placed;
            }
        },
        piece);
}

BlockIndexes::BlockIndexes() = default;
BlockIndexes::~BlockIndexes() = default;
BlockIndexes::BlockIndexes(BlockIndexes&&) noexcept = default;
BlockIndexes& BlockIndexes::operator=(BlockIndexes&&) noexcept = default;

void BlockIndexes::build(const DrawingTables& tables)
{
    // Pointers from an earlier find() are no longer valid after this.
    m_blocks.clear();
    // Blocks reached through an earlier one are already done, and indexBlock returns at once for
    // them.
    for (const Block& block : tables.blocks)
        indexBlock(block, tables, 0);
}

const BlockIndexes::Indexed* BlockIndexes::find(const QString& name) const
{
    // Upper case must match the key indexBlock stores, or lookups fail.
    const auto it = m_blocks.find(name.toUpper());
    return it == m_blocks.end() ? nullptr : &it->second;
}

// A block met again before its index is done reaches itself: it shows nothing there.
const BlockIndexes::Indexed* BlockIndexes::indexBlock(
    const Block& block, const DrawingTables& tables, int depth)
{
    const QString key = block.name.toUpper();
    // Of two blocks whose names differ only in case, the first one met is kept. The entry found
    // may also be one still being filled further up the recursion.
    if (const auto it = m_blocks.find(key); it != m_blocks.end())
        return &it->second;
    // Entered before the contents are read, which is what stops a block that contains itself. The
    // reference is used after recursive calls have added more entries, so m_blocks must be a
    // container that leaves its elements in place as it grows.
    Indexed& indexed = m_blocks[key];
    // Points into the tables: their blocks must stay where they are until the next build.
    indexed.block = &block;
    std::vector<IndexEntry> entries;
    for (std::size_t i = 0; i < block.entities.size(); ++i) {
        const Entity& e = block.entities[i];
        const EntityId id = EntityId(i + 1);
        const std::vector<Piece> parts = pieces(e.shape);
        for (std::size_t k = 0; k < parts.size(); ++k)
            entries.emplace_back(IndexKey { id, std::uint32_t(k) }, boundingBox(parts[k]));
        // The nested block is indexed first so that boxOf can find its box. An object with neither
        // piece nor box gets no entry, and no query of this block meets it.
        if (parts.empty()) {
            const QString* name = blockNameOf(e.shape);
            const Block* nested = name ? blockNamed(tables, *name) : nullptr;
            if (nested && depth < kDeepestBlockNesting)
                indexBlock(*nested, tables, depth + 1);
            if (const auto box = boxOf(e.shape, depth + 1))
                entries.emplace_back(IndexKey { id, 0 }, *box);
        }
    }
    // Set only once the contents are read: a missing index is how boxOf recognises a block still
    // being built.
    indexed.index = makeRTreeIndex();
    // The whole box is gathered before load() takes the entries away.
    for (const auto& [k, box] : entries)
        indexed.box = indexed.box ? unitedBoxes(*indexed.box, box) : box;
    indexed.index->load(std::move(entries));
    return &indexed;
}

// The box of an object with no piece: its anchors and its block's box, placed.
std::optional<QRectF> BlockIndexes::boxOf(const Shape& shape, int depth) const
{
    std::optional<QRectF> box;
    const auto take = [&](const QRectF& b) { box = box ? unitedBoxes(*box, b) : b; };
    // Anchors count towards the box, so a text or an insert of an empty block can still be found
    // by its point.
    for (const Anchor& a : anchorsOf(shape))
        take(pointBox(a.position));
    const QString* name = blockNameOf(shape);
    if (!name || depth >= kDeepestBlockNesting)
        return box;
    const Indexed* indexed = find(*name);
    if (!indexed || !indexed->index || !indexed->box)
        return box; // reaches itself, or empty
    if (const auto* insert = shapeAs<Insert>(shape)) {
        // The array's corner copies hold every other between them.
        const int lastColumn = std::max(1, insert->columns) - 1;
        const int lastRow = std::max(1, insert->rows) - 1;
        // With a single row or column the same copy is taken twice, which leaves the box
        // unchanged.
        for (int column : { 0, lastColumn }) {
            for (int row : { 0, lastRow })
                take(mappedBox(
                    insertTransform(*insert, *indexed->block, column, row), *indexed->box));
        }
    } else {
        take(*indexed->box);
    }
    return box;
}

std::optional<QRectF> BlockIndexes::wholeBox(const Shape& shape) const
{
    // Needs build() first for shapes that use a block. None for a shape with neither anchors nor a
    // block.
    return boxOf(shape, 0);
}

void placedNear(const Drawing& drawing, const QRectF& area,
    const std::function<void(PlacedPiece)>& piece, const std::function<void(PlacedAnchor)>& anchor)
{
    const Descent descent { drawing, area, &piece, &anchor };
    // In the keys' order, so that equal hits always resolve the same way.
    std::vector<IndexKey> keys = drawing.query(area);
    std::sort(keys.begin(), keys.end());
    for (const IndexKey& key : keys)
        descent.key(key);
}

void placedOf(const Drawing& drawing, EntityId id, const QRectF& area,
    const std::function<void(PlacedPiece)>& piece)
{
    const Entity* e = drawing.find(id);
    if (!e)
        return;
    // No anchors are reported on this path.
    const Descent descent { drawing, area, &piece, nullptr };
    if (const auto unbounded = unboundedNear(e->shape, area)) {
        if (onShownLayer(drawing, *e))
            descent.place(id, 0, e->shape, 0, *unbounded, QTransform());
        return;
    }
    const std::vector<Piece> own = pieces(e->shape);
    // No pieces means the object can only show something through a block; entity() makes the layer
    // test, so it comes before the one below.
    if (own.empty()) {
        descent.entity(id, e->shape, e->layer, 0, QTransform(), 0);
        return;
    }
    if (!onShownLayer(drawing, *e))
        return;
    // The object's own pieces are all given, near or not; the area only limits unbounded shapes
    // and block contents.
    for (std::size_t i = 0; i < own.size(); ++i)
        descent.place(id, 0, e->shape, std::uint32_t(i), own[i], QTransform());
}

} // namespace zu::drafting
