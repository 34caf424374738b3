#pragma once

// Finds the pieces whose boxes meet a rectangle, so that a cursor move looks only at what
// lies near it. The R-tree serves the drawing; the brute-force index is its reference.

#include <QRectF>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zu::drafting {

using EntityId = std::uint64_t;

// One box per piece: an entity's single shape, or one segment of a polyline.
struct IndexKey {
    EntityId entity = 0;
    std::uint32_t piece = 0;
    friend bool operator==(const IndexKey& a, const IndexKey& b)
    {
        return a.entity == b.entity && a.piece == b.piece;
    }
    friend bool operator<(const IndexKey& a, const IndexKey& b)
    {
        return a.entity != b.entity ? a.entity < b.entity : a.piece < b.piece;
    }
};

struct IndexKeyHash {
    std::size_t operator()(const IndexKey& key) const noexcept
    {
        return std::hash<std::uint64_t>()(key.entity * 1000003u + key.piece);
    }
};

using IndexEntry = std::pair<IndexKey, QRectF>;

class SpatialIndex {
public:
    virtual ~SpatialIndex() = default;
    // A key already present is replaced.
    virtual void insert(const IndexKey& key, const QRectF& box) = 0;
    virtual bool remove(const IndexKey& key) = 0;
    // Replaces the whole content at once (after a file is read).
    virtual void load(std::vector<IndexEntry> entries) = 0;
    // Keys whose boxes meet `area`, edges included, in no particular order.
    virtual std::vector<IndexKey> query(const QRectF& area) const = 0;
    virtual std::size_t size() const = 0;
    // The box around every entry; meaningless when size() is 0.
    virtual QRectF bounds() const = 0;
};

std::unique_ptr<SpatialIndex> makeRTreeIndex();
std::unique_ptr<SpatialIndex> makeBruteForceIndex();

} // namespace zu::drafting
