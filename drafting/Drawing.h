#pragma once

// The drawing: its entities in drawing order, their spatial index kept in step, its tables
// (layers, linetypes, text styles, blocks), a change counter, and undo by command.

#include "BlockPieces.h"
#include "Blocks.h"
#include "EntitySlots.h"
#include "Geometry.h"
#include "Properties.h"
#include "SpatialIndex.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zu::drafting {

// What objects refer to by name, in the file's order. A layer, linetype or block that
// nothing uses is still held: a save keeps it.
struct DrawingTables {
    std::vector<Layer> layers;
    std::vector<Linetype> linetypes;
    std::vector<TextStyle> textStyles;
    std::vector<Block> blocks;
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
    EntityId add(
        Shape shape, const QString& layer = QString(), const EntityProperties& properties = {});
    // For a file just read: one id each, in order, and the index built in one pass. The
    // ids the entities carry are ignored; a shape add() refuses gets kNoEntity. Undone
    // as one step, like any add.
    std::vector<EntityId> addAll(std::vector<Entity> entities);
    // A drawing read from a file: its entities as the Loader takes them, with nothing to
    // undo, as a drawing just opened has no command behind it.
    static Drawing fromEntities(std::vector<Entity> entities, DrawingTables tables = {});
    class Loader;
    bool remove(EntityId id);

    const Entity* find(EntityId id) const;
    // Ids grow with every add, so this order is the drawing order; an undone removal
    // comes back at its place. Each item is (id, entity).
    EntitySlots::Range entities() const { return m_entities.all(); }
    std::size_t size() const { return m_entities.size(); }
    bool isEmpty() const { return m_entities.size() == 0; }
    // The entity added last of those still drawn; kNoEntity when there is none.
    EntityId lastId() const;

    const DrawingTables& tables() const { return m_tables; }
    // Replaces the tables whole (a change, not undone).
    void setTables(DrawingTables tables);
    // By name, without case; null when the drawing has none of that name.
    const Layer* layer(const QString& name) const;
    const Linetype* linetype(const QString& name) const;
    const TextStyle* textStyle(const QString& name) const;
    const Block* block(const QString& name) const;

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
    // Takes back the last undo; false when there is none, or a change came after it.
    bool redoCommand();
    bool canRedo() const;

    // The pieces whose boxes meet `area`; the key's piece is the position in pieces(). An
    // object with no piece of its own (an insert, a text) has one entry, piece 0, with the
    // box of what it shows (an insert's placed block, a text's insertion point). A
    // construction line or a ray that crosses the area is found as piece 0 too.
    std::vector<IndexKey> query(const QRectF& area) const;
    // Each block's own index, for queries that go down into inserts (placedNear()).
    const BlockIndexes& blockIndexes() const { return m_blockIndexes; }
    // The piece a key names; none when the entity or the piece does not exist.
    std::optional<Piece> piece(const IndexKey& key) const;
    static std::optional<Piece> piece(const Entity& entity, std::uint32_t index);

private:
    // An add keeps only its id; a removal what it took, to bring it back.
    struct Change {
        EntityId id = kNoEntity;
        std::unique_ptr<Entity> removed; // none for an add
        static Change add(EntityId id) { return { id, nullptr }; }
        static Change removal(Entity entity)
        {
            const EntityId id = entity.id;
            return { id, std::make_unique<Entity>(std::move(entity)) };
        }
    };
    using Step = std::vector<Change>;

    // Each box the index holds for the entity: one per piece, or one for what it shows.
    void forEachEntry(const Entity& entity, const EntrySink& sink) const;
    // The index built again over every entity, and the extents with it.
    void loadIndex();
    void widenExtents(const QRectF& box) const;
    EntityId insert(Entity entity);
    Entity erase(EntityId id);
    void record(Change change);
    // Undoes the change and gives back the change that redoes it.
    Change revert(Change change);

    EntitySlots m_entities;
    std::unique_ptr<SpatialIndex> m_index;
    // Exact, where the index's boxes are rounded outward: found again after a removal
    // at its edge, when next asked.
    mutable std::optional<QRectF> m_extents;
    mutable bool m_extentsKnown = true;
    DrawingTables m_tables;
    std::map<QString, std::size_t> m_blockByName; // upper case, into m_tables.blocks
    BlockIndexes m_blockIndexes;
    // The construction lines and rays, in id order: no box holds them, so the index does
    // not, and a query tries each (a drawing has few).
    std::vector<EntityId> m_unbounded;
    std::uint64_t m_changes = 0;
    std::vector<Step> m_undo;
    std::vector<Step> m_redo;
    std::optional<Step> m_open;
};

// Builds a drawing read from a file straight into its storage: entities appended one by one
// in the file's order, the tables whenever they are known, then the index in one pass. The
// drawing it gives has nothing to undo.
class Drawing::Loader {
public:
    Loader();
    // Makes room for that many entities, when the reader can tell.
    void reserve(std::size_t count);
    // The id the entity gets; kNoEntity, and nothing kept, for a shape with a coordinate
    // that is not a finite number. The id the entity carries is ignored.
    EntityId append(Entity entity);
    // What was appended, to amend until finish() (an insert's attributes that follow it, a
    // link the file gives later); null for an id it did not give. A shape an amendment
    // leaves with a coordinate that is not a finite number is left out at finish().
    Entity* amend(EntityId id);
    // Leaves out what was appended (found unfit once the file was read whole).
    bool drop(EntityId id);
    void setTables(DrawingTables tables);
    std::size_t size() const { return m_drawing.size(); }
    // What was appended and not dropped, in order, with the ids given.
    EntitySlots::Range entities() const { return m_drawing.entities(); }
    const Entity* find(EntityId id) const { return m_drawing.find(id); }
    // The drawing with its index; the loader is empty after.
    Drawing finish();

private:
    Drawing m_drawing;
    std::vector<EntityId> m_amended; // checked again at finish()
};

} // namespace zu::drafting
