/*
 * Finds an entity from its id by shift and mask alone, in blocks of 1024 slots made when first
 * needed. Placing and taking keep the live count, the count per block and the end mark in step;
 * find() and the two walks rely on them, and treat a missing block as 1024 dead slots.
 */
#include "EntitySlots.h"

namespace zu::drafting {

void EntitySlots::reserve(std::size_t more)
{
    // Rounded up to whole blocks: 1000 slots used and 100 more give (1100 + 1023) >> 10 = 2.
    const std::size_t blocks = (m_used + more + kMask) >> kShift;
    m_blocks.reserve(blocks);
    m_liveInBlock.reserve(blocks);
}

Entity& EntitySlots::slotFor(std::size_t i)
{
    const std::size_t block = i >> kShift;
    if (block >= m_blocks.size()) {
        m_blocks.resize(block + 1);
        m_liveInBlock.resize(block + 1, 0);
    }
    if (!m_blocks[block])
        m_blocks[block] = std::make_unique<Entity[]>(kBlock); // all dead: id 0
    return m_blocks[block][i & kMask];
}

const Entity& EntitySlots::place(Entity entity)
{
    const std::size_t i = std::size_t(entity.id - 1);
    Entity& slot = slotFor(i);
    // Refilling a dead slot leaves the end mark where it was.
    if (i >= m_used)
        m_used = i + 1;
    slot = std::move(entity);
    ++m_liveInBlock[i >> kShift];
    ++m_live;
    return slot;
}

Entity EntitySlots::take(EntityId id)
{
    const std::size_t i = std::size_t(id - 1);
    Entity& slot = m_blocks[i >> kShift][i & kMask];
    Entity out = std::move(slot);
    slot = Entity {};
    --m_live;
    // The block's null entry stays in the vector, so the later blocks keep their numbers and
    // slotFor() can fill it again.
    if (--m_liveInBlock[i >> kShift] == 0)
        m_blocks[i >> kShift].reset();
    return out;
}

const Entity* EntitySlots::find(EntityId id) const
{
    if (id == kNoEntity || id > m_used)
        return nullptr;
    const std::size_t i = std::size_t(id - 1);
    const Entity* block = m_blocks[i >> kShift].get();
    if (!block || block[i & kMask].id != id)
        return nullptr;
    return &block[i & kMask];
}

std::size_t EntitySlots::nextLive(std::size_t i) const
{
    while (i < m_used) {
        const Entity* block = m_blocks[i >> kShift].get();
        if (!block) {
            i = ((i >> kShift) + 1) << kShift; // a block given back: all dead
            continue;
        }
        if (block[i & kMask].id != kNoEntity)
            return i;
        ++i;
    }
    return m_used;
}

std::size_t EntitySlots::previousLive(std::size_t i) const
{
    while (i > 0) {
        --i;
        if (!m_blocks[i >> kShift]) {
            // From slot 2500 this lands on 2048, and the next step down enters the block before.
            i &= ~kMask; // a block given back: all dead
            continue;
        }
        if (m_blocks[i >> kShift][i & kMask].id != kNoEntity)
            return i;
    }
    return 0;
}

} // namespace zu::drafting
