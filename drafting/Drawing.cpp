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
    const EntityId id = insert(Entity { m_nextId++, std::move(shape), layer, properties });
    record(Change { true, Entity { id, {}, {} } });
    return id;
}

std::vector<EntityId> Drawing::addAll(std::vector<Entity> entities)
{
    std::vector<EntityId> ids;
    ids.reserve(entities.size());
    // Bulk loading builds a better tree than inserting one by one, so the whole drawing
    // is loaded again, old entities with the new.
    std::vector<IndexEntry> entries;
    entries.reserve(m_index->size() + entities.size());
    for (const auto& [id, entity] : m_entities) {
        for (auto& entry : indexEntries(entity))
            entries.push_back(std::move(entry));
    }
    const bool ownStep = !m_open;
    if (ownStep)
        beginCommand();
    for (Entity& entity : entities) {
        if (!isFinite(entity.shape)) {
            ids.push_back(kNoEntity);
            continue;
        }
        entity.id = m_nextId++;
        for (auto& entry : indexEntries(entity))
            entries.push_back(std::move(entry));
        ids.push_back(entity.id);
        m_open->push_back(Change { true, Entity { entity.id, {}, {} } });
        const auto placed = m_entities.emplace(entity.id, std::move(entity)).first;
        m_byId.emplace(placed->first, &placed->second);
    }
    if (std::any_of(ids.begin(), ids.end(), [](EntityId id) { return id != kNoEntity; })) {
        m_index->load(std::move(entries));
        ++m_changes;
    }
    if (ownStep)
        endCommand();
    return ids;
}

Drawing Drawing::fromEntities(std::vector<Entity> entities, DrawingTables tables)
{
    Drawing drawing;
    drawing.setTables(std::move(tables));
    drawing.beginCommand();
    drawing.addAll(std::move(entities));
    drawing.m_open.reset(); // no step: undo has nothing before the file
    return drawing;
}

bool Drawing::remove(EntityId id)
{
    const auto it = m_entities.find(id);
    if (it == m_entities.end())
        return false;
    record(Change { false, erase(it) });
    return true;
}

const Entity* Drawing::find(EntityId id) const
{
    const auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second;
}

void Drawing::setTables(DrawingTables tables)
{
    m_tables = std::move(tables);
    m_blockByName.clear();
    for (std::size_t i = 0; i < m_tables.blocks.size(); ++i)
        m_blockByName.emplace(m_tables.blocks[i].name.toUpper(), i);
    // An insert's box is its block's: each is placed again over the new blocks.
    m_blockIndexes.build(m_tables);
    if (!m_entities.empty()) {
        std::vector<IndexEntry> entries;
        for (const auto& [id, entity] : m_entities) {
            for (auto& entry : indexEntries(entity))
                entries.push_back(std::move(entry));
        }
        m_index->load(std::move(entries));
    }
    ++m_changes;
}

namespace {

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
    if (m_index->size() == 0)
        return std::nullopt;
    return m_index->bounds();
}

void Drawing::beginCommand()
{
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
    for (auto it = step.rbegin(); it != step.rend(); ++it)
        redo.push_back(revert(*it));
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
    for (const Change& change : redo)
        step.push_back(revert(change));
    if (m_open)
        m_open->insert(m_open->end(), step.begin(), step.end());
    else
        m_undo.push_back(std::move(step));
    return true;
}

bool Drawing::undoLastEntityOfCommand()
{
    if (!m_open || m_open->empty())
        return false;
    const Change change = std::move(m_open->back());
    m_open->pop_back();
    revert(change);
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
    return m_index->query(area);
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
    if (const auto* polyline = std::get_if<Polyline>(&entity.shape)) {
        if (index >= static_cast<std::uint32_t>(segmentCount(*polyline)))
            return std::nullopt;
        return segment(*polyline, static_cast<int>(index));
    }
    std::vector<Piece> all = pieces(entity.shape);
    if (index >= all.size())
        return std::nullopt;
    return std::move(all[index]);
}

std::vector<IndexEntry> Drawing::indexEntries(const Entity& entity) const
{
    std::vector<IndexEntry> out;
    const std::vector<Piece> parts = pieces(entity.shape);
    out.reserve(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i)
        out.emplace_back(
            IndexKey { entity.id, static_cast<std::uint32_t>(i) }, boundingBox(parts[i]));
    if (parts.empty()) {
        if (const auto box = m_blockIndexes.wholeBox(entity.shape))
            out.emplace_back(IndexKey { entity.id, 0 }, *box);
    }
    return out;
}

EntityId Drawing::insert(Entity entity)
{
    const EntityId id = entity.id;
    for (const auto& [key, box] : indexEntries(entity))
        m_index->insert(key, box);
    const auto placed = m_entities.emplace(id, std::move(entity)).first;
    m_byId.emplace(id, &placed->second);
    ++m_changes;
    return id;
}

Entity Drawing::erase(std::map<EntityId, Entity>::iterator it)
{
    for (const auto& entry : indexEntries(it->second))
        m_index->remove(entry.first);
    Entity entity = std::move(it->second);
    m_byId.erase(it->first);
    m_entities.erase(it);
    ++m_changes;
    return entity;
}

void Drawing::record(Change change)
{
    m_redo.clear(); // a new change: what was undone cannot come back over it
    if (m_open)
        m_open->push_back(std::move(change));
    else
        m_undo.push_back(Step { std::move(change) });
}

Drawing::Change Drawing::revert(const Change& change)
{
    // The change that takes this one back: an add undone is a removal of what it added,
    // a removal undone an add of what it removed.
    if (change.added) {
        const auto it = m_entities.find(change.entity.id);
        if (it == m_entities.end())
            return Change { false, Entity { change.entity.id, {}, {}, {} } };
        return Change { false, erase(it) };
    }
    insert(change.entity);
    return Change { true, Entity { change.entity.id, {}, {}, {} } };
}

} // namespace zu::drafting
