#pragma once

// Finds the pieces whose boxes meet a rectangle, so that a cursor move looks only at what
// lies near it. The R-tree serves the drawing; the brute-force index is its reference.

#include <QRectF>

#include <cstdint>
#include <functional>
#include <memory>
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
// Gives each entry of a bulk load to the sink, in any order.
using EntrySink = std::function<void(const IndexKey&, const QRectF&)>;
using EntrySource = std::function<void(const EntrySink&)>;

// Boxes are held as floats, rounded outward: a query finds every piece whose exact box meets
// its area, and may find a few more that only come within a float's step of it, so whoever
// asks checks the exact geometry of what it finds.
class SpatialIndex {
public:
    virtual ~SpatialIndex() = default;
    // A key that is not present yet.
    virtual void insert(const IndexKey& key, const QRectF& box) = 0;
    // With the box the key went in with; false when the key is not there.
    virtual bool remove(const IndexKey& key, const QRectF& box) = 0;
    // Replaces the whole content at once (after a file is read), each key given once.
    virtual void load(const EntrySource& source) = 0;
    void load(const std::vector<IndexEntry>& entries);
    // Keys whose boxes meet `area`, edges included, in no particular order.
    virtual std::vector<IndexKey> query(const QRectF& area) const = 0;
    virtual std::size_t size() const = 0;
};

std::unique_ptr<SpatialIndex> makeRTreeIndex();
std::unique_ptr<SpatialIndex> makeBruteForceIndex();

} // namespace zu::drafting
