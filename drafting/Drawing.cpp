/*
 * Keeps entities, their boxes in a spatial index, the extents and the undo history in step. Single
 * changes go through insert() and erase(), which touch the store, the index and the list of
 * unbounded shapes together; record() then files them as undo steps, and revert() uses the same
 * two functions for undo and redo. Bulk changes (addAll(), setTables(), the Loader's finish())
 * write the store first and rebuild the index whole through loadIndex(). Both ways take their
 * boxes from forEachEntry(), whose answer for inserts depends on the block indexes, so these are
 * built before the entities are indexed.
 */
#include "Drawing.h"

#include <algorithm>

namespace zu::drafting {

Drawing::Drawing()
    : Drawing(makeRTreeIndex())
{
}

Drawing::Drawing(std::unique_ptr<SpatialIndex> index)
    : m_index(std::move(index))
{
}

Drawing::~Drawing() = default;
Drawing::Drawing(Drawing&&) noexcept = default;
Drawing& Drawing::operator=(Drawing&&) noexcept = default;

EntityId Drawing::add(Shape shape, const QString& layer, const EntityProperties& properties)
{
    if (!isFinite(shape))
        return kNoEntity;
    const EntityId id = insert(Entity { m_entities.nextId(), std::move(shape), layer, properties });
    record(Change::add(id));
    return id;
}

std::vector<EntityId> Drawing::addAll(std::vector<Entity> entities)
{
    std::vector<EntityId> ids;
    ids.reserve(entities.size());
    m_entities.reserve(entities.size());
    // A command the caller has open takes these adds as part of its own step; otherwise one is
    // opened here, since the loop writes to m_open directly.
    const bool ownStep = !m_open;
    if (ownStep)
        beginCommand();
    for (Entity& entity : entities) {
        if (!isFinite(entity.shape)) {
            ids.push_back(kNoEntity);
            continue;
        }
        entity.id = m_entities.nextId();
        ids.push_back(entity.id);
        m_open->push_back(Change::add(entity.id));
        m_entities.place(std::move(entity));
    }
    // Bulk loading builds a better tree than inserting one by one, so the whole drawing
    // is loaded again, old entities with the new.
    if (std::any_of(ids.begin(), ids.end(), [](EntityId id) { return id != kNoEntity; })) {
        // record() was not called for these adds, so the redo steps are dropped here; when every
        // shape was refused they stay.
        m_redo.clear();
        loadIndex();
        ++m_changes;
    }
    if (ownStep)
        endCommand();
    return ids;
}

Drawing Drawing::fromEntities(std::vector<Entity> entities, DrawingTables tables)
{
    Loader loader;
    loader.reserve(entities.size());
    for (Entity& entity : entities)
        loader.append(std::move(entity));
    loader.setTables(std::move(tables));
    return loader.finish();
}

bool Drawing::remove(EntityId id)
{
    if (!m_entities.find(id))
        return false;
    record(Change::removal(erase(id)));
    return true;
}

const Entity* Drawing::find(EntityId id) const
{
    return m_entities.find(id);
}

EntityId Drawing::lastId() const
{
    const auto all = m_entities.all();
    return all.empty() ? kNoEntity : std::prev(all.end())->first;
}

void Drawing::setTables(DrawingTables tables)
{
    m_tables = std::move(tables);
    m_blockByName.clear();
    // Positions rather than pointers. Of two names that differ only in case emplace() keeps the
    // first, as named() finds the first in the other tables.
    for (std::size_t i = 0; i < m_tables.blocks.size(); ++i)
        m_blockByName.emplace(m_tables.blocks[i].name.toUpper(), i);
    // An insert's box is its block's: each is placed again over the new blocks.
    m_blockIndexes.build(m_tables);
    if (m_entities.size() > 0)
        loadIndex();
    ++m_changes;
}

void Drawing::loadIndex()
{
    // Filled in id order, which insert() and erase() rely on for their binary search.
    m_unbounded.clear();
    for (const auto& [id, entity] : m_entities.all()) {
        if (unboundedCarrier(entity.shape))
            m_unbounded.push_back(id);
    }
    m_extents.reset();
    m_index->load([this](const EntrySink& sink) {
        const EntrySink both = [&](const IndexKey& key, const QRectF& box) {
            sink(key, box);
            widenExtents(box);
        };
        for (const auto& [id, entity] : m_entities.all())
            forEachEntry(entity, both);
    });
    m_extentsKnown = true;
}

void Drawing::widenExtents(const QRectF& box) const
{
    m_extents = m_extents ? unitedBoxes(*m_extents, box) : box;
}

namespace {

// Touching an edge does not count as inside: with extents from 0 to 10, removing a box from 2 to 5
// cannot shrink them, one from 0 to 5 may.
bool strictlyInside(const QRectF& box, const QRectF& around)
{
    return box.left() > around.left() && box.right() < around.right() && box.top() > around.top()
        && box.bottom() < around.bottom();
}

template <class T> const T* named(const std::vector<T>& items, const QString& name)
{
    const auto it = std::find_if(
        items.begin(), items.end(), [&](const T& item) { return sameName(item.name, name); });
    return it == items.end() ? nullptr : &*it;
}

} // namespace

const Layer* Drawing::layer(const QString& name) const
{
    return named(m_tables.layers, name);
}

const Linetype* Drawing::linetype(const QString& name) const
{
    return named(m_tables.linetypes, name);
}

const TextStyle* Drawing::textStyle(const QString& name) const
{
    return named(m_tables.textStyles, name);
}

// Looked up for every insert drawn: by a map, not a walk.
const Block* Drawing::block(const QString& name) const
{
    const auto it = m_blockByName.find(name.toUpper());
    return it == m_blockByName.end() ? nullptr : &m_tables.blocks[it->second];
}

std::optional<QRectF> Drawing::extents() const
{
    // erase() clears the flag when the extents may have shrunk; the walk over all entities is put
    // off until someone asks, so a run of removals costs one walk.
    if (!m_extentsKnown) {
        m_extents.reset();
        for (const auto& [id, entity] : m_entities.all())
            forEachEntry(entity, [this](const IndexKey&, const QRectF& box) { widenExtents(box); });
        m_extentsKnown = true;
    }
    return m_extents;
}

void Drawing::beginCommand()
{
    // Commands do not nest: a second begin joins the open one, and the first endCommand() closes
    // it.
    if (!m_open)
        m_open.emplace();
}

void Drawing::endCommand()
{
    if (!m_open)
        return;
    if (!m_open->empty())
        m_undo.push_back(std::move(*m_open));
    m_open.reset();
}

bool Drawing::undoCommand()
{
    Step step;
    if (m_open && !m_open->empty()) {
        step = std::move(*m_open);
        m_open->clear();
    } else if (!m_undo.empty()) {
        step = std::move(m_undo.back());
        m_undo.pop_back();
    } else {
        return false;
    }
    Step redo;
    // Last change first: a step that added 1 and then 2 removes 2, then 1. The list of inverses
    // comes out as 2, 1 and is turned round to 1, 2, so that redo adds 1 first.
    for (auto it = step.rbegin(); it != step.rend(); ++it)
        redo.push_back(revert(std::move(*it)));
    std::reverse(redo.begin(), redo.end());
    m_redo.push_back(std::move(redo));
    return true;
}

bool Drawing::redoCommand()
{
    if (m_redo.empty())
        return false;
    Step redo = std::move(m_redo.back());
    m_redo.pop_back();
    // The undo applied the inverses last change first: taking them back first to last
    // makes each change again in its order, and the step goes back on the undo stack.
    Step step;
    // revert() leaves the redo stack alone, where record() would clear it, so further undone steps
    // can still be redone.
    for (Change& change : redo)
        step.push_back(revert(std::move(change)));
    if (m_open)
        m_open->insert(m_open->end(), std::make_move_iterator(step.begin()),
            std::make_move_iterator(step.end()));
    else
        m_undo.push_back(std::move(step));
    return true;
}

bool Drawing::undoLastEntityOfCommand()
{
    if (!m_open || m_open->empty())
        return false;
    Change change = std::move(m_open->back());
    m_open->pop_back();
    // The inverse that revert() gives back is let go: redo cannot bring this change back.
    revert(std::move(change));
    return true;
}

bool Drawing::canUndo() const
{
    return (m_open && !m_open->empty()) || !m_undo.empty();
}

bool Drawing::canRedo() const
{
    return !m_redo.empty();
}

std::vector<IndexKey> Drawing::query(const QRectF& area) const
{
    std::vector<IndexKey> keys = m_index->query(area);
    // Ids here are those of stored entities, as erase() takes them out of the list with the
    // entity, so find() is not null.
    for (const EntityId id : m_unbounded) {
        if (unboundedWithin(m_entities.find(id)->shape, area))
            keys.push_back(IndexKey { id, 0 });
    }
    return keys;
}

std::optional<Piece> Drawing::piece(const IndexKey& key) const
{
    const Entity* entity = find(key.entity);
    if (!entity)
        return std::nullopt;
    return piece(*entity, key.piece);
}

std::optional<Piece> Drawing::piece(const Entity& entity, std::uint32_t index)
{
    return pieceAt(entity.shape, index);
}

// erase() asks again for the boxes that insert() or loadIndex() gave, so the answer must be the
// same as long as the entity is indexed. Whatever alters it, as new blocks do for inserts, calls
// for loadIndex().
void Drawing::forEachEntry(const Entity& entity, const EntrySink& sink) const
{
    // The kinds that are their own single piece, most of a drawing, without a list of
    // pieces.
    const std::optional<Piece> whole = std::visit(
        [](const auto& s) -> std::optional<Piece> {
            using Kind = std::decay_t<decltype(s)>;
            if constexpr (
                std::is_same_v<Kind,
                    Line> || std::is_same_v<Kind, Circle> || std::is_same_v<Kind, Arc> || std::is_same_v<Kind, PointEntity>)
                return Piece(s);
            else
                return std::nullopt;
        },
        entity.shape);
    if (whole) {
        sink(IndexKey { entity.id, 0 }, boundingBox(*whole));
        return;
    }
    if (const auto* polyline = std::get_if<Polyline>(&entity.shape)) {
        const int count = segmentCount(*polyline);
        // With what a width covers beside the centre line, so that the extents hold it.
        for (int i = 0; i < count; ++i) {
            // A half width of 3 turns a box from 0 to 10 into one from -3 to 13.
            const double half = widestHalf(*polyline, i);
            sink(IndexKey { entity.id, std::uint32_t(i) },
                boundingBox(segment(*polyline, i)).adjusted(-half, -half, half, half));
        }
        return;
    }
    const std::vector<Piece> parts = pieces(entity.shape);
    for (std::size_t i = 0; i < parts.size(); ++i)
        sink(IndexKey { entity.id, static_cast<std::uint32_t>(i) }, boundingBox(parts[i]));
    // No pieces of its own: the entity gets one box for all it shows, or no entry at all when
    // wholeBox() has none.
    if (parts.empty()) {
        if (const auto box = m_blockIndexes.wholeBox(entity.shape))
            sink(IndexKey { entity.id, 0 }, *box);
    }
}

EntityId Drawing::insert(Entity entity)
{
    forEachEntry(entity, [this](const IndexKey& key, const QRectF& box) {
        m_index->insert(key, box);
        if (m_extentsKnown)
            widenExtents(box);
    });
    const bool unbounded = unboundedCarrier(entity.shape).has_value();
    const EntityId id = m_entities.place(std::move(entity)).id;
    if (unbounded) // an undone removal comes back at its place
        m_unbounded.insert(std::lower_bound(m_unbounded.begin(), m_unbounded.end(), id), id);
    ++m_changes;
    return id;
}

// The id must exist: remove() and revert() look it up first. The entity stays stored until its
// boxes are out of the index, as they are worked out from its shape.
Entity Drawing::erase(EntityId id)
{
    forEachEntry(*m_entities.find(id), [this](const IndexKey& key, const QRectF& box) {
        m_index->remove(key, box);
        // What lay at the edge of the extents may have made it.
        if (m_extentsKnown && !strictlyInside(box, *m_extents))
            m_extentsKnown = false;
    });
    const auto unbounded = std::lower_bound(m_unbounded.begin(), m_unbounded.end(), id);
    if (unbounded != m_unbounded.end() && *unbounded == id)
        m_unbounded.erase(unbounded);
    ++m_changes;
    return m_entities.take(id);
}

// Only for new changes; undo and redo move steps between the stacks themselves. With no command
// open, the change gets a step of its own.
void Drawing::record(Change change)
{
    m_redo.clear(); // a new change: what was undone cannot come back over it
    if (!m_open)
        m_undo.emplace_back();
    (m_open ? *m_open : m_undo.back()).push_back(std::move(change));
}

Drawing::Change Drawing::revert(Change change)
{
    // The change that takes this one back: an add undone is a removal of what it added,
    // a removal undone an add of what it removed.
    if (!change.removed) {
        if (!m_entities.find(change.id))
            return Change::removal(Entity { change.id, {}, {}, {} });
        return Change::removal(erase(change.id));
    }
    // The entity returns under its old id, so other steps that name that id still find it.
    insert(std::move(*change.removed));
    return Change::add(change.id);
}

Drawing::Loader::Loader() = default;

void Drawing::Loader::reserve(std::size_t count)
{
    m_drawing.m_entities.reserve(count);
}

EntityId Drawing::Loader::append(Entity entity)
{
    if (!isFinite(entity.shape))
        return kNoEntity;
    entity.id = m_drawing.m_entities.nextId();
    return m_drawing.m_entities.place(std::move(entity)).id;
}

Entity* Drawing::Loader::amend(EntityId id)
{
    Entity* entity = m_drawing.m_entities.find(id);
    if (entity && (m_amended.empty() || m_amended.back() != id))
        m_amended.push_back(id);
    return entity;
}

bool Drawing::Loader::drop(EntityId id)
{
    if (!m_drawing.m_entities.find(id))
        return false;
    m_drawing.m_entities.take(id);
    return true;
}

void Drawing::Loader::setTables(DrawingTables tables)
{
    // Held only; blocks are indexed and names mapped in finish(), so the tables may come before or
    // after the entities.
    m_drawing.m_tables = std::move(tables);
}

// The setTables() call below counts as one change, so a loaded drawing starts with a count of 1,
// not 0.
Drawing Drawing::Loader::finish()
{
    Drawing out = std::move(m_drawing);
    // The move took the index with it, so the loader gets a new empty drawing to be used again.
    m_drawing = Drawing();
    for (const EntityId id : m_amended) {
        const Entity* entity = out.m_entities.find(id);
        if (entity && !isFinite(entity->shape))
            out.m_entities.take(id);
    }
    m_amended.clear();
    // Indexes the entities over their blocks, in one pass.
    out.setTables(std::move(out.m_tables));
    return out;
}

} // namespace zu::drafting
