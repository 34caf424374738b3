#include "SpatialIndex.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>
#include <unordered_map>

namespace zu::drafting {

void SpatialIndex::load(const std::vector<IndexEntry>& entries)
{
    load([&](const EntrySink& sink) {
        for (const auto& [key, box] : entries)
            sink(key, box);
    });
}

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

using BPoint = bg::model::point<float, 2, bg::cs::cartesian>;
using BBox = bg::model::box<BPoint>;

// The nearest float at or below v, and at or above it. Beyond a float's range a coordinate
// is held at the range's end, in order still, so that boxes that meet still meet.
float floatBelow(double v)
{
    v = std::clamp(v, -double(FLT_MAX), double(FLT_MAX));
    const float f = float(v);
    return double(f) > v ? std::nextafter(f, -FLT_MAX) : f;
}

float floatAbove(double v)
{
    v = std::clamp(v, -double(FLT_MAX), double(FLT_MAX));
    const float f = float(v);
    return double(f) < v ? std::nextafter(f, FLT_MAX) : f;
}

BBox toBox(const QRectF& r)
{
    return BBox(BPoint(floatBelow(r.left()), floatBelow(r.top())),
        BPoint(floatAbove(r.right()), floatAbove(r.bottom())));
}

QRectF toRect(const BBox& b)
{
    return QRectF(QPointF(b.min_corner().get<0>(), b.min_corner().get<1>()),
        QPointF(b.max_corner().get<0>(), b.max_corner().get<1>()));
}

bool meet(const BBox& a, const BBox& b)
{
    return a.min_corner().get<0>() <= b.max_corner().get<0>()
        && b.min_corner().get<0>() <= a.max_corner().get<0>()
        && a.min_corner().get<1>() <= b.max_corner().get<1>()
        && b.min_corner().get<1>() <= a.max_corner().get<1>();
}

// A key in twelve bytes, aligned as the floats beside it, so that an entry takes 28.
struct PackedKey {
    std::uint32_t entityLow = 0;
    std::uint32_t entityHigh = 0;
    std::uint32_t piece = 0;

    PackedKey(const IndexKey& key)
        : entityLow(std::uint32_t(key.entity))
        , entityHigh(std::uint32_t(key.entity >> 32))
        , piece(key.piece)
    {
    }
    IndexKey key() const { return { EntityId(entityHigh) << 32 | entityLow, piece }; }
    friend bool operator==(const PackedKey& a, const PackedKey& b)
    {
        return a.entityLow == b.entityLow && a.entityHigh == b.entityHigh && a.piece == b.piece;
    }
};

using Value = std::pair<BBox, PackedKey>;

// Removal finds the entry by the box it went in with, so no map of boxes is kept beside.
class RTreeIndex final : public SpatialIndex {
public:
    void insert(const IndexKey& key, const QRectF& box) override
    {
        m_tree.insert(Value(toBox(box), key));
    }

    bool remove(const IndexKey& key, const QRectF& box) override
    {
        return m_tree.remove(Value(toBox(box), key)) > 0;
    }

    void load(const EntrySource& source) override
    {
        m_tree.clear();
        std::vector<Value> values;
        source(
            [&](const IndexKey& key, const QRectF& box) { values.emplace_back(toBox(box), key); });
        // The range constructor packs the tree: fastest to build and to query.
        m_tree = Tree(values.begin(), values.end());
    }

    std::vector<IndexKey> query(const QRectF& area) const override
    {
        std::vector<IndexKey> out;
        const auto to = boost::make_function_output_iterator(
            [&out](const Value& v) { out.push_back(v.second.key()); });
        m_tree.query(bgi::intersects(toBox(area)), to);
        return out;
    }

    std::size_t size() const override { return m_tree.size(); }
    QRectF bounds() const override { return toRect(m_tree.bounds()); }

private:
    using Tree = bgi::rtree<Value, bgi::rstar<16>>;

    Tree m_tree;
};

// The reference: every box looked at, held as the tree holds it.
class BruteForceIndex final : public SpatialIndex {
public:
    void insert(const IndexKey& key, const QRectF& box) override
    {
        m_boxes.insert_or_assign(key, toBox(box));
    }
    bool remove(const IndexKey& key, const QRectF&) override { return m_boxes.erase(key) > 0; }

    void load(const EntrySource& source) override
    {
        m_boxes.clear();
        source([&](const IndexKey& key, const QRectF& box) { insert(key, box); });
    }

    std::vector<IndexKey> query(const QRectF& area) const override
    {
        const BBox seen = toBox(area);
        std::vector<IndexKey> out;
        for (const auto& [key, box] : m_boxes) {
            if (meet(box, seen))
                out.push_back(key);
        }
        return out;
    }

    std::size_t size() const override { return m_boxes.size(); }

    QRectF bounds() const override
    {
        BBox out;
        bg::assign_inverse(out);
        for (const auto& [key, box] : m_boxes)
            bg::expand(out, box);
        return toRect(out);
    }

private:
    std::unordered_map<IndexKey, BBox, IndexKeyHash> m_boxes;
};

} // namespace

std::unique_ptr<SpatialIndex> makeRTreeIndex()
{
    return std::make_unique<RTreeIndex>();
}

std::unique_ptr<SpatialIndex> makeBruteForceIndex()
{
    return std::make_unique<BruteForceIndex>();
}

} // namespace zu::drafting
