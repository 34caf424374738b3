#pragma once

// Objects and the blocks they are grouped in. A block is stored once; an insert refers to
// it by name and places it with a transform.

#include "Properties.h"
#include "Shapes.h"

#include <QTransform>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zu::drafting {

using EntityId = std::uint64_t; // as SpatialIndex.h names it
constexpr EntityId kNoEntity = 0;

struct Entity {
    EntityId id = 0; // given by the drawing; never reused in one drawing; 0 in a block
    Shape shape {};
    QString layer {};
    EntityProperties properties {};
};

// A block's objects are drawn where an insert places them, relative to basePoint. Those on
// layer "0" and those by block take the insert's layer and properties.
struct Block {
    QString name {};
    QPointF basePoint {};
    double baseZ = 0.0;
    int flags = 0; // 1 anonymous, 4 an external reference, ...
    QString xrefPath {};
    std::vector<Entity> entities {};
};

// Deeper than this, a chain of inserts within inserts is not followed (nor shown).
constexpr int kDeepestBlockNesting = 64;
// More copies than this in one insert's columns and rows are not shown one by one.
constexpr long long kMostInsertCopies = 100000;

// Where the insert places the block's point p for the copy in `column` and `row`: scaled
// about the base point, rotated, moved to the insert's position, then stepped.
QTransform insertTransform(const Insert& insert, const Block& block, int column = 0, int row = 0);

// The number of copies an insert's array makes, in a type that cannot overflow.
inline long long insertCopies(const Insert& insert)
{
    return static_cast<long long>(std::max(1, insert.columns))
        * static_cast<long long>(std::max(1, insert.rows));
}

} // namespace zu::drafting
