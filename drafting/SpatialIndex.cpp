/*
 * Stores one box per key and answers which keys have boxes meeting a rectangle, in two
 * interchangeable ways behind SpatialIndex. One pairs a Boost R-tree with a hash map of the same
 * entries; the other has the map alone and scans it all for each query. Callers get either through
 * the factory functions at the end and see only the interface. In both, giving a key again
 * replaces its box.
 */
#include "SpatialIndex.h"

#include "Geometry.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <iterator>

namespace zu::drafting {

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

using BPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using BBox = bg::model::box<BPoint>;
using Value = std::pair<BBox, IndexKey>;

// Boost wants the smaller corner first. A QRectF's top is its smaller y as long as the height is
// not negative, so rectangles have to arrive normalized.
BBox toBox(const QRectF& r)
{
    return BBox(BPoint(r.left(), r.top()), BPoint(r.right(), r.bottom()));
}

QRectF toRect(const BBox& b)
{
    return QRectF(QPointF(b.min_corner().get<0>(), b.min_corner().get<1>()),
                  QPointF(b.max_corner().get<0>(), b.max_corner().get<1>()));
}

// Removal needs the exact box that went in, so each index keeps it beside the key.
class RTreeIndex final : public SpatialIndex {
public:
    void insert(const IndexKey& key, const QRectF& box) override
    {
        // The tree would accept a second value for the same key, and emplace would leave the old
        // box in the map. Without this step a moved piece would be found at both places, and a
        // later remove would take out only the old one.
        remove(key);
        const BBox b = toBox(box);
        m_tree.insert(Value(b, key));
        m_boxes.emplace(key, b);
    }

    bool remove(const IndexKey& key) override
    {
        const auto it = m_boxes.find(key);
        if (it == m_boxes.end())
            return false;
        // The tree goes first, since the box it needs is read from the map entry erased next.
        m_tree.remove(Value(it->second, key));
        m_boxes.erase(it);
        return true;
    }

    void load(std::vector<IndexEntry> entries) override
    {
        // A key given twice keeps its last box.
        m_boxes.clear();
        for (const auto& [key, box] : entries)
            m_boxes.insert_or_assign(key, toBox(box));
        // Built from the map rather than from entries, so repeated keys are already merged and the
        // tree and the map hold the same values.
        std::vector<Value> values;
        values.reserve(m_boxes.size());
        for (const auto& [key, box] : m_boxes)
            values.emplace_back(box, key);
        // The range constructor packs the tree: fastest to build and to query.
        m_tree = Tree(values.begin(), values.end());
    }

    std::vector<IndexKey> query(const QRectF& area) const override
    {
        // The tree hands back box and key together; callers want the keys alone.
        std::vector<Value> found;
        m_tree.query(bgi::intersects(toBox(area)), std::back_inserter(found));
        std::vector<IndexKey> out;
        out.reserve(found.size());
        for (const Value& v : found)
            out.push_back(v.second);
        return out;
    }

    std::size_t size() const override { return m_tree.size(); }
    QRectF bounds() const override { return toRect(m_tree.bounds()); }

private:
    using Tree = bgi::rtree<Value, bgi::rstar<16>>;

    // Both members hold the same entries between calls, so any change to one has to be made to the
    // other.
    Tree m_tree;
    std::unordered_map<IndexKey, BBox, IndexKeyHash> m_boxes;
};

// Needs no second structure to keep in step, at the price of a query that visits every entry.
class BruteForceIndex final : public SpatialIndex {
public:
    void insert(const IndexKey& key, const QRectF& box) override { m_boxes.insert_or_assign(key, box); }
    bool remove(const IndexKey& key) override { return m_boxes.erase(key) > 0; }

    void load(std::vector<IndexEntry> entries) override
    {
        m_boxes.clear();
        for (const auto& [key, box] : entries)
            m_boxes.insert_or_assign(key, box);
    }

    std::vector<IndexKey> query(const QRectF& area) const override
    {
        std::vector<IndexKey> out;
        for (const auto& [key, box] : m_boxes) {
            if (boxesMeet(box, area))
                out.push_back(key);
        }
        return out;
    }

    std::size_t size() const override { return m_boxes.size(); }

    QRectF bounds() const override
    {
        QRectF out;
        // The first box is taken as it is, so the default rectangle at the origin never enters the
        // union: a single box from (10, 10) to (20, 20) comes back unchanged. An empty index
        // returns that default rectangle.
        bool first = true;
        for (const auto& [key, box] : m_boxes) {
            out = first ? box : unitedBoxes(out, box);
            first = false;
        }
        return out;
    }

private:
    std::unordered_map<IndexKey, QRectF, IndexKeyHash> m_boxes;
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
