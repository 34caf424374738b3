#include "SpatialIndex.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>
#include <limits>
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

double centre(const BBox& b, int axis)
{
    return axis == 0 ? double(b.min_corner().get<0>()) + b.max_corner().get<0>()
                     : double(b.min_corner().get<1>()) + b.max_corner().get<1>();
}

void expand(BBox& box, const BBox& by)
{
    bg::expand(box, by);
}

// What a file gave, packed once: the entries themselves, ordered so that each run of kFan
// is a leaf, and above them the boxes of each run of kFan nodes, level by level. The order
// comes from splitting in place along the longer side, as a packing R-tree does, so that
// building needs no memory beyond the entries and their boxes. A removed entry stays as a
// hole that meets nothing.
class PackedTree {
public:
    static constexpr std::size_t kFan = 16;

    void build(std::vector<Value> entries)
    {
        m_entries = std::move(entries);
        m_levels.clear();
        m_live = m_entries.size();
        std::size_t unit = 1;
        while (unit * kFan < m_entries.size())
            unit *= kFan;
        order(m_entries.begin(), m_entries.end(), unit);
        // Boxes of the leaves, then of their parents, up to one level of at most kFan.
        std::size_t below = m_entries.size();
        while (below > kFan || m_levels.empty()) {
            std::vector<BBox> level((below + kFan - 1) / kFan);
            for (std::size_t i = 0; i < below; ++i) {
                const BBox& child = m_levels.empty() ? m_entries[i].first : m_levels.back()[i];
                if (i % kFan == 0)
                    level[i / kFan] = child;
                else
                    expand(level[i / kFan], child);
            }
            below = level.size();
            m_levels.push_back(std::move(level));
            if (below <= 1)
                break;
        }
    }

    template <class Found> void query(const BBox& area, const Found& found) const
    {
        search(*this, area, found);
    }

    bool remove(const Value& value)
    {
        bool removed = false;
        search(*this, value.first, [&](Value& v) {
            if (!removed && v.second == value.second && bg::equals(v.first, value.first)) {
                makeHole(v);
                removed = true;
            }
        });
        if (removed)
            --m_live;
        return removed;
    }

    std::size_t size() const { return m_live; }
    std::size_t holes() const { return m_entries.size() - m_live; }

    template <class Each> void forEachEntry(const Each& each) const
    {
        for (const Value& v : m_entries) {
            if (!isHole(v))
                each(v);
        }
    }

private:
    using It = std::vector<Value>::iterator;

    // A box of no numbers, which no comparison lets meet anything.
    static void makeHole(Value& v)
    {
        const float none = std::numeric_limits<float>::quiet_NaN();
        v.first = BBox(BPoint(none, none), BPoint(none, none));
    }
    static bool isHole(const Value& v) { return std::isnan(v.first.min_corner().get<0>()); }

    // Orders [first, last) into runs of `unit` entries that lie together, each run then in
    // runs of unit / kFan, down to the leaves.
    static void order(It first, It last, std::size_t unit)
    {
        if (unit <= 1)
            return;
        split(first, last, unit);
        for (It run = first; run < last; run += std::min<std::ptrdiff_t>(unit, last - run))
            order(run, run + std::min<std::ptrdiff_t>(unit, last - run), unit / kFan);
    }

    // Splits [first, last) in two along its longer side, each part a whole number of units
    // (but the last), until each part is one unit.
    static void split(It first, It last, std::size_t unit)
    {
        const std::size_t units = (std::size_t(last - first) + unit - 1) / unit;
        if (units <= 1)
            return;
        BBox centres;
        bg::assign_inverse(centres);
        for (It it = first; it != last; ++it)
            bg::expand(
                centres, BPoint(float(centre(it->first, 0) / 2), float(centre(it->first, 1) / 2)));
        const int axis = centres.max_corner().get<0>() - centres.min_corner().get<0>()
                >= centres.max_corner().get<1>() - centres.min_corner().get<1>()
            ? 0
            : 1;
        const It middle = first + std::ptrdiff_t(units / 2 * unit);
        std::nth_element(first, middle, last, [axis](const Value& a, const Value& b) {
            return centre(a.first, axis) < centre(b.first, axis);
        });
        split(first, middle, unit);
        split(middle, last, unit);
    }

    // Each entry that meets `area`, through the nodes that meet it; const or not.
    template <class Tree, class Found>
    static void search(Tree& tree, const BBox& area, const Found& found)
    {
        if (!tree.m_entries.empty())
            search(tree, tree.m_levels.size(), 0, tree.m_levels.back().size(), area, found);
    }

    // The nodes [first, last) of a level (m_levels[level - 1]; level 0 the entries).
    template <class Tree, class Found>
    static void search(Tree& tree, std::size_t level, std::size_t first, std::size_t last,
        const BBox& area, const Found& found)
    {
        if (level == 0) {
            for (std::size_t i = first; i < last; ++i) {
                if (meet(tree.m_entries[i].first, area))
                    found(tree.m_entries[i]);
            }
            return;
        }
        const std::vector<BBox>& boxes = tree.m_levels[level - 1];
        const std::size_t below
            = level == 1 ? tree.m_entries.size() : tree.m_levels[level - 2].size();
        for (std::size_t i = first; i < last; ++i) {
            if (meet(boxes[i], area))
                search(tree, level - 1, i * kFan, std::min(below, (i + 1) * kFan), area, found);
        }
    }

    std::vector<Value> m_entries;
    std::vector<std::vector<BBox>> m_levels;
    std::size_t m_live = 0;
};

// A bulk load is packed; what is inserted after it goes into an R-tree beside. Removal
// finds the entry by the box it went in with, so no map of boxes is kept.
class RTreeIndex final : public SpatialIndex {
public:
    void insert(const IndexKey& key, const QRectF& box) override
    {
        m_added.insert(Value(toBox(box), key));
    }

    bool remove(const IndexKey& key, const QRectF& box) override
    {
        const Value value(toBox(box), key);
        if (m_added.remove(value) > 0)
            return true;
        if (!m_packed.remove(value))
            return false;
        // Holes cost what entries do: once they outnumber what is held, all is packed again.
        if (m_packed.holes() > size())
            repack();
        return true;
    }

    void load(const EntrySource& source) override
    {
        m_added.clear();
        m_packed = PackedTree();
        std::size_t count = 0;
        source([&](const IndexKey&, const QRectF&) { ++count; });
        std::vector<Value> values;
        values.reserve(count);
        source(
            [&](const IndexKey& key, const QRectF& box) { values.emplace_back(toBox(box), key); });
        m_packed.build(std::move(values));
    }

    std::vector<IndexKey> query(const QRectF& area) const override
    {
        std::vector<IndexKey> out;
        const BBox seen = toBox(area);
        m_packed.query(seen, [&out](const Value& v) { out.push_back(v.second.key()); });
        const auto to = boost::make_function_output_iterator(
            [&out](const Value& v) { out.push_back(v.second.key()); });
        m_added.query(bgi::intersects(seen), to);
        return out;
    }

    std::size_t size() const override { return m_packed.size() + m_added.size(); }

private:
    void repack()
    {
        std::vector<Value> values;
        values.reserve(size());
        m_packed.forEachEntry([&](const Value& v) { values.push_back(v); });
        values.insert(values.end(), m_added.begin(), m_added.end());
        m_added.clear();
        m_packed.build(std::move(values));
    }

    PackedTree m_packed;
    bgi::rtree<Value, bgi::rstar<16>> m_added;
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
