#pragma once

// The drawing's entities, each in the slot its id names (id - 1), in drawing order: ids grow
// by one with every entity placed and are never reused. A removed entity leaves a dead slot
// (id 0) that an undo fills again, so it comes back at its place. Slots lie in blocks that
// never move: a pointer to an entity stays good until it is removed, and a block whose slots
// are all dead is given back.

#include "Blocks.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace zu::drafting {

class EntitySlots {
public:
    // What walking the entities yields, as an ordered map of them did.
    using Item = std::pair<EntityId, const Entity&>;

    class Iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = Item;
        using difference_type = std::ptrdiff_t;
        using reference = Item;
        struct Arrow {
            Item item;
            const Item* operator->() const { return &item; }
        };
        using pointer = Arrow;

        Iterator() = default;
        Item operator*() const
        {
            const Entity& e = m_slots->slot(m_slot);
            return { e.id, e };
        }
        Arrow operator->() const { return { **this }; }
        Iterator& operator++()
        {
            m_slot = m_slots->nextLive(m_slot + 1);
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator was = *this;
            ++*this;
            return was;
        }
        Iterator& operator--()
        {
            m_slot = m_slots->previousLive(m_slot);
            return *this;
        }
        Iterator operator--(int)
        {
            Iterator was = *this;
            --*this;
            return was;
        }
        friend bool operator==(const Iterator& a, const Iterator& b)
        {
            return a.m_slot == b.m_slot;
        }
        friend bool operator!=(const Iterator& a, const Iterator& b)
        {
            return a.m_slot != b.m_slot;
        }

        Iterator(const EntitySlots* storage, std::size_t slot)
            : m_slots(storage)
            , m_slot(slot)
        {
        }

    private:
        const EntitySlots* m_slots = nullptr;
        std::size_t m_slot = 0;
    };

    // The live entities in drawing order.
    class Range {
    public:
        explicit Range(const EntitySlots& storage)
            : m_slots(&storage)
        {
        }
        Iterator begin() const { return { m_slots, m_slots->nextLive(0) }; }
        Iterator end() const { return { m_slots, m_slots->m_used }; }
        std::size_t size() const { return m_slots->m_live; }
        bool empty() const { return m_slots->m_live == 0; }

    private:
        const EntitySlots* m_slots;
    };

    EntitySlots() = default;
    // What is moved from is left empty, its counts too.
    EntitySlots(EntitySlots&& other) noexcept { *this = std::move(other); }
    EntitySlots& operator=(EntitySlots&& other) noexcept
    {
        m_blocks = std::move(other.m_blocks);
        m_liveInBlock = std::move(other.m_liveInBlock);
        m_used = std::exchange(other.m_used, 0);
        m_live = std::exchange(other.m_live, 0);
        other.m_blocks.clear();
        other.m_liveInBlock.clear();
        return *this;
    }

    // The id the next entity placed gets.
    EntityId nextId() const { return m_used + 1; }
    // Makes room for that many more without placing any.
    void reserve(std::size_t more);
    // Places an entity in its slot: the next one (its id nextId()), or a dead one it left.
    const Entity& place(Entity entity);
    // Takes a live entity out, leaving its slot dead.
    Entity take(EntityId id);

    const Entity* find(EntityId id) const;
    Entity* find(EntityId id)
    {
        return const_cast<Entity*>(static_cast<const EntitySlots*>(this)->find(id));
    }
    std::size_t size() const { return m_live; }
    Range all() const { return Range(*this); }

private:
    static constexpr std::size_t kShift = 10;
    static constexpr std::size_t kBlock = std::size_t(1) << kShift;
    static constexpr std::size_t kMask = kBlock - 1;

    const Entity& slot(std::size_t i) const { return m_blocks[i >> kShift][i & kMask]; }
    // The first live slot from i on; m_used when none.
    std::size_t nextLive(std::size_t i) const;
    // The last live slot before i.
    std::size_t previousLive(std::size_t i) const;
    Entity& slotFor(std::size_t i);

    std::vector<std::unique_ptr<Entity[]>> m_blocks;
    std::vector<std::uint32_t> m_liveInBlock;
    std::size_t m_used = 0; // slots given out: the last id given
    std::size_t m_live = 0;
};

} // namespace zu::drafting
