#pragma once

// The drawing: its entities in drawing order, their spatial index kept in step, a change
// counter, and undo by command.

#include "Geometry.h"
#include "SpatialIndex.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zu::drafting {

constexpr EntityId kNoEntity = 0;

struct Entity {
    EntityId id = 0; // given by the drawing; never reused in one drawing
    Shape shape;
    QString layer;
};

class Drawing {
public:
    Drawing();
    // With another index (the brute-force one, to compare against).
    explicit Drawing(std::unique_ptr<SpatialIndex> index);
    ~Drawing();
    Drawing(Drawing&&) noexcept;
    Drawing& operator=(Drawing&&) noexcept;

    // kNoEntity, and nothing changes, for a shape with a coordinate that is not a
    // finite number: it has no place in the index.
    EntityId add(Shape shape, const QString& layer = QString());
    // For a file just read: one id each, in order, and the index built in one pass. The
    // ids the entities carry are ignored; a shape add() refuses gets kNoEntity. Undone
    // as one step, like any add.
    std::vector<EntityId> addAll(std::vector<Entity> entities);
    // A drawing read from a file: its entities as addAll() adds them, but with nothing
    // to undo, as a drawing just opened has no command behind it.
    static Drawing fromEntities(std::vector<Entity> entities);
    bool remove(EntityId id);

    const Entity* find(EntityId id) const;
    // Ids grow with every add, so this order is the drawing order; an undone removal
    // comes back at its place.
    const std::map<EntityId, Entity>& entities() const { return m_entities; }
    std::size_t size() const { return m_entities.size(); }
    bool isEmpty() const { return m_entities.empty(); }

    // The box around everything drawn; none for an empty drawing.
    std::optional<QRectF> extents() const;

    // Counts every change, undo included: compare it with a value kept at save time.
    std::uint64_t changeCount() const { return m_changes; }

    // Groups the adds and removes until endCommand() into one undo step. Changes made
    // outside a command are a step each. A command that changed nothing leaves no step.
    void beginCommand();
    void endCommand();
    bool inCommand() const { return m_open.has_value(); }
    // Takes back the last step (the open command's changes first, if any); false when
    // there is nothing to undo.
    bool undoCommand();
    // Takes back the last change of the open command only (LINE's own U); false when
    // no command is open or it has changed nothing yet.
    bool undoLastEntityOfCommand();
    bool canUndo() const;

    // The pieces whose boxes meet `area`; the key's piece is the position in pieces().
    std::vector<IndexKey> query(const QRectF& area) const;
    // The piece a key names; none when the entity or the piece does not exist.
    std::optional<Piece> piece(const IndexKey& key) const;
    static std::optional<Piece> piece(const Entity& entity, std::uint32_t index);

private:
    struct Change {
        bool added = false; // else removed
        Entity entity;      // as it was, for a removal
    };
    using Step = std::vector<Change>;

    EntityId insert(Entity entity);
    Entity erase(std::map<EntityId, Entity>::iterator it);
    void record(Change change);
    void revert(const Change& change);

    std::map<EntityId, Entity> m_entities;
    // Finding by id on every cursor move: a hash beside the ordered map, whose nodes
    // never move.
    std::unordered_map<EntityId, const Entity*> m_byId;
    std::unique_ptr<SpatialIndex> m_index;
    EntityId m_nextId = 1;
    std::uint64_t m_changes = 0;
    std::vector<Step> m_undo;
    std::optional<Step> m_open;
};

} // namespace zu::drafting
