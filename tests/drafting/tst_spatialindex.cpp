/*
 * Gives an R-tree index and a brute-force one the same random entries and requires equal answers,
 * with the brute-force index as the reference. Both are filled alike, queried, changed by further
 * inserts and removals, and queried again. The fixed cases then check what random boxes seldom
 * hit: boxes without area, queries that meet a box only at its edge, and removals whose key and
 * box do not belong together. Slots ending in _data fill the rows that QFETCH reads by column
 * name.
 */
#include "SpatialIndex.h"

#include <QtTest>

#include <algorithm>
#include <random>

using namespace zu::drafting;

class tst_SpatialIndex : public QObject {
    Q_OBJECT

private slots:
    void rtreeAnswersAsTheScanDoes_data();
    void rtreeAnswersAsTheScanDoes();
    void boxesWithNoAreaAreFoundAtTheirEdges();
    void anAreaThatOnlyTouchesABoxFindsIt_data();
    void anAreaThatOnlyTouchesABoxFindsIt();
    void removalTakesTheBoxTheKeyWentInWith();
};

namespace {

// Boxes of every kind a drawing makes: areas, points, horizontal and vertical lines.
QRectF randomBox(std::mt19937& random)
{
    std::uniform_real_distribution<double> where(-1000.0, 1000.0);
    std::uniform_real_distribution<double> size(0.0, 40.0);
    const QPointF corner(where(random), where(random));
    // Each kind gets about a quarter of the boxes. C++ leaves the order of evaluating arguments
    // open, so one seed may give other boxes with another compiler; the comparison holds anyway,
    // because a box is drawn once and handed to both indexes.
    switch (random() % 4) {
    case 0:
        return QRectF(corner, QSizeF(0, 0));
    case 1:
        return QRectF(corner, QSizeF(size(random), 0));
    case 2:
        return QRectF(corner, QSizeF(0, size(random)));
    default:
        return QRectF(corner, QSizeF(size(random), size(random)));
    }
}

// The two indexes may list the same keys in different orders, so answers are compared sorted.
// Duplicates stay in, so a key reported twice still counts as a difference.
std::vector<IndexKey> sorted(std::vector<IndexKey> keys)
{
    std::sort(keys.begin(), keys.end());
    return keys;
}

void compareEverywhere(const SpatialIndex& tree, const SpatialIndex& scan, std::mt19937& random)
{
    QCOMPARE(tree.size(), scan.size());
    // The whole plane, out to where floats end, finds exactly what is held.
    const QRectF plane(QPointF(-1e300, -1e300), QPointF(1e300, 1e300));
    QCOMPARE(sorted(tree.query(plane)), sorted(scan.query(plane)));
    std::uniform_real_distribution<double> where(-1100.0, 1100.0);
    std::uniform_real_distribution<double> size(0.0, 120.0);
    for (int i = 0; i < 300; ++i) {
        const QRectF area(
            QPointF(where(random), where(random)), QSizeF(size(random), size(random)));
        const auto expected = sorted(scan.query(area));
        const auto found = sorted(tree.query(area));
        if (found != expected)
            QFAIL(qPrintable(QStringLiteral("%1 keys instead of %2 in the query %3")
                                 .arg(found.size())
                                 .arg(expected.size())
                                 .arg(i)));
    }
}

} // namespace

void tst_SpatialIndex::rtreeAnswersAsTheScanDoes_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("bulk");
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("removedOf3"); // of every three entries, this many removed

    QTest::newRow("few, inserted") << 20 << false << 1u << 1;
    QTest::newRow("many, inserted") << 3000 << false << 2u << 1;
    QTest::newRow("many, bulk-loaded") << 3000 << true << 3u << 1;
    // More holes in the packed entries than entries held: packed again, the fresh ones too.
    QTest::newRow("many, bulk-loaded, all removed") << 3000 << true << 4u << 3;
}

void tst_SpatialIndex::rtreeAnswersAsTheScanDoes()
{
    QFETCH(int, count);
    QFETCH(bool, bulk);
    QFETCH(unsigned, seed);
    QFETCH(int, removedOf3);

    std::mt19937 random(seed);
    const auto tree = makeRTreeIndex();
    const auto scan = makeBruteForceIndex();
    // Three keys share an entity id: entry 7 gets id 7 / 3 + 1 = 3 and second number 1. With 3000
    // entries the ids end at 1000, clear of the fresh ones that start at 100000.
    std::vector<IndexEntry> entries;
    for (int i = 0; i < count; ++i)
        entries.emplace_back(
            IndexKey { EntityId(i / 3 + 1), std::uint32_t(i % 3) }, randomBox(random));
    if (bulk) {
        tree->load(entries);
        scan->load(entries);
    } else {
        for (const auto& [key, box] : entries) {
            tree->insert(key, box);
            scan->insert(key, box);
        }
    }
    compareEverywhere(*tree, *scan, random);

    // Insert fresh ones on top of the loaded tree, then remove some of the first, each twice.
    for (int i = 0; i < count / 2; ++i) {
        const IndexKey key { EntityId(100000 + i), 0 };
        const QRectF box = randomBox(random);
        tree->insert(key, box);
        scan->insert(key, box);
    }
    // With removedOf3 at 1, entries 0, 3, 6 and so on go: of 3000 first and 1500 fresh ones, 3500
    // stay. With 3, all the first ones go and the 1500 fresh ones remain.
    for (int i = 0; i < count; ++i) {
        if (i % 3 >= removedOf3)
            continue;
        const auto& [key, box] = entries[std::size_t(i)];
        QCOMPARE(tree->remove(key, box), scan->remove(key, box));
        QCOMPARE(tree->remove(key, box), false);
    }
    compareEverywhere(*tree, *scan, random);
}

void tst_SpatialIndex::boxesWithNoAreaAreFoundAtTheirEdges()
{
    const auto tree = makeRTreeIndex();
    tree->insert(IndexKey { 1, 0 }, QRectF(QPointF(0, 5), QPointF(10, 5))); // a horizontal line
    tree->insert(IndexKey { 2, 0 }, QRectF(QPointF(3, 3), QPointF(3, 3))); // a point
    // One edge of the area lies on the line at y = 5; the point at (3, 3) is outside, so exactly
    // one key is found.
    QCOMPARE(tree->query(QRectF(QPointF(4, 5), QPointF(6, 7))).size(), std::size_t(1));
    QCOMPARE(tree->query(QRectF(QPointF(3, 3), QPointF(4, 4))).size(), std::size_t(1));
    QVERIFY(tree->query(QRectF(QPointF(4, 5.01), QPointF(6, 7))).empty());
}

// Boxes are held as floats: rounded outward, so that an area meeting a box only at its
// exact edge still finds it, wherever the edge lies between two floats.
void tst_SpatialIndex::anAreaThatOnlyTouchesABoxFindsIt_data()
{
    QTest::addColumn<double>("edge");
    QTest::newRow("a tenth") << 0.1;
    // Between 2^23 and 2^24 neighbouring floats are 1 apart, so this value falls between 12345678
    // and 12345679.
    QTest::newRow("far out, between floats") << 12345678.9;
    QTest::newRow("negative, between floats") << -98765.4321;
    QTest::newRow("tiny") << 1e-30;
    QTest::newRow("beyond a float's range") << 1e300;
    QTest::newRow("below a float's range") << -1e300;
}

void tst_SpatialIndex::anAreaThatOnlyTouchesABoxFindsIt()
{
    QFETCH(double, edge);
    const auto tree = makeRTreeIndex();
    const auto scan = makeBruteForceIndex();
    // The abs keeps before below after for a negative edge too: -98765.4321 gives about -148148
    // and -49383.
    const double before = edge - std::abs(edge) * 0.5;
    const double after = edge + std::abs(edge) * 0.5;
    const QRectF left(QPointF(before, before), QPointF(edge, edge));
    // QRectF keeps position and size and adds them for its far corner, which can round. Taking the
    // corner from left itself makes the two meet exactly.
    const QRectF right(left.bottomRight(), QPointF(after, after)); // starts where it ends
    for (SpatialIndex* index : { tree.get(), scan.get() }) {
        index->insert(IndexKey { 1, 0 }, left);
        QCOMPARE(index->query(right).size(), std::size_t(1));
        // Without this removal the query for left below would find both boxes; it must meet only
        // right, from the other side.
        QVERIFY(index->remove(IndexKey { 1, 0 }, left));
        index->insert(IndexKey { 2, 0 }, right);
        QCOMPARE(index->query(left).size(), std::size_t(1));
    }
}

void tst_SpatialIndex::removalTakesTheBoxTheKeyWentInWith()
{
    const auto tree = makeRTreeIndex();
    tree->load(
        { { IndexKey { 1, 0 }, QRectF(0, 0, 1, 1) }, { IndexKey { 1, 1 }, QRectF(5, 5, 1, 1) } });
    // Key and box both exist here, but in different entries, so nothing may be removed.
    QVERIFY(!tree->remove(IndexKey { 1, 0 }, QRectF(5, 5, 1, 1)));
    QVERIFY(!tree->remove(IndexKey { 2, 0 }, QRectF(0, 0, 1, 1)));
    QCOMPARE(tree->size(), std::size_t(2));
    QVERIFY(tree->remove(IndexKey { 1, 0 }, QRectF(0, 0, 1, 1)));
    QCOMPARE(tree->size(), std::size_t(1));
    QVERIFY(tree->query(QRectF(0, 0, 2, 2)).empty());
    QCOMPARE(tree->query(QRectF(4, 4, 2, 2)).size(), std::size_t(1));
}

QTEST_GUILESS_MAIN(tst_SpatialIndex)
#include "tst_spatialindex.moc"
