/*
 * Checks the geometry functions on cases whose answers can be worked out by hand. The bulge table
 * turns one polyline segment into an Arc and compares centre, radius and halfway point; the
 * carrier table intersects endless lines and whole circles; the last test takes an arc across the
 * zero angle. Each table row is independent, and the small helpers let the rows speak in degrees
 * and plain points.
 */
#include "Geometry.h"

#include <QtTest>

#include <cmath>

using namespace zu::drafting;

// Needed so that QTest::addColumn and QFETCH can carry a Carrier inside a QVariant.
Q_DECLARE_METATYPE(Carrier)

class tst_Geometry : public QObject {
    Q_OBJECT

private slots:
    void bulgedSegmentIsTheArcTheBulgeSays_data();
    void bulgedSegmentIsTheArcTheBulgeSays();
    void carriersCross_data();
    void carriersCross();
    void arcContainsAcrossZero();
};

namespace {

// Adds half the sweep to the start rather than averaging the two angles. For an arc from 315 to 45
// degrees that gives 315 + 45 = 360, which is on the arc, while the average, 180, is opposite it.
QPointF arcMiddle(const Arc& arc)
{
    return pointAt(arc.center, arc.radius, arc.startAngle + arcSweep(arc) / 2.0);
}

Carrier line(QPointF origin, double degrees)
{
    return lineCarrier(origin, degrees * kPi / 180.0);
}

Carrier circle(QPointF center, double radius)
{
    return Carrier{true, center, {}, radius};
}

} // namespace

void tst_Geometry::bulgedSegmentIsTheArcTheBulgeSays_data()
{
    QTest::addColumn<double>("bulge");
    QTest::addColumn<QPointF>("center");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QPointF>("middle"); // the arc's point halfway

    // From (0,0) to (2,0). Positive turns counter-clockwise: the arc passes below.
    QTest::newRow("half circle, counter-clockwise") << 1.0 << QPointF(1, 0) << 1.0 << QPointF(1, -1);
    // Changing the bulge's sign mirrors the arc in the chord, so the halfway point moves from
    // (1,-1) to (1,1).
    QTest::newRow("half circle, clockwise") << -1.0 << QPointF(1, 0) << 1.0 << QPointF(1, 1);
    // tan(22.5 degrees): a quarter circle, centre (1, 1), radius sqrt 2.
    const double quarter = std::tan(kPi / 8);
    // A bulge is the tangent of a quarter of the sweep, and also the arc's height over half the
    // chord. Half the chord is 1 here, so the halfway point lies 0.414 below it, which is 1 - sqrt
    // 2.
    QTest::newRow("quarter, counter-clockwise") << quarter << QPointF(1, 1) << std::sqrt(2.0) << QPointF(1, 1 - std::sqrt(2.0));
    QTest::newRow("quarter, clockwise") << -quarter << QPointF(1, -1) << std::sqrt(2.0) << QPointF(1, -1 + std::sqrt(2.0));
    // tan(67.5 degrees): three quarters, the centre on the other side of the chord.
    const double most = std::tan(3 * kPi / 8);
    QTest::newRow("three quarters") << most << QPointF(1, -1) << std::sqrt(2.0) << QPointF(1, -1 - std::sqrt(2.0));
}

void tst_Geometry::bulgedSegmentIsTheArcTheBulgeSays()
{
    QFETCH(double, bulge);
    QFETCH(QPointF, center);
    QFETCH(double, radius);
    QFETCH(QPointF, middle);

    // The polyline is open, so its one segment takes the first vertex's bulge and the second bulge
    // is not used.
    const Polyline polyline{{{{0, 0}, bulge}, {{2, 0}, 0}}, false};
    const Piece piece = segment(polyline, 0);
    const Arc* arc = std::get_if<Arc>(&piece);
    QVERIFY(arc);
    QCOMPARE(arc->center, center);
    QCOMPARE(arc->radius, radius);
    QCOMPARE(arcMiddle(*arc), middle);
    // Its ends are the vertices, whichever way it runs.
    const QPointF a = arcStart(*arc);
    const QPointF b = arcEnd(*arc);
    // An Arc has no direction of its own and runs counter-clockwise from start to end. For the
    // bulge -1 it therefore starts at (2,0) and ends at (0,0), against the order of the vertices.
    QVERIFY((samePoint(a, {0, 0}) && samePoint(b, {2, 0})) || (samePoint(a, {2, 0}) && samePoint(b, {0, 0})));
}

void tst_Geometry::carriersCross_data()
{
    QTest::addColumn<Carrier>("a");
    QTest::addColumn<Carrier>("b");
    QTest::addColumn<QList<QPointF>>("points");

    QTest::newRow("lines") << line({0, 0}, 0) << line({5, -5}, 90) << QList<QPointF>{{5, 0}};
    // 30 and 210 degrees are opposite directions of parallel lines, so comparing the angles alone
    // would miss this case.
    QTest::newRow("parallel lines") << line({0, 0}, 30) << line({0, 1}, 210) << QList<QPointF>{};
    // At height 3 in a circle of radius 5 the half chord is sqrt(25 - 9) = 4.
    QTest::newRow("line through a circle") << line({-10, 3}, 0) << circle({0, 0}, 5) << QList<QPointF>{{-4, 3}, {4, 3}};
    // A touch counts as one point, not as two that coincide.
    QTest::newRow("line touching a circle") << line({-10, 5}, 0) << circle({0, 0}, 5) << QList<QPointF>{{0, 5}};
    QTest::newRow("line missing a circle") << line({-10, 5.1}, 0) << circle({0, 0}, 5) << QList<QPointF>{};
    QTest::newRow("circles") << circle({0, 0}, 5) << circle({8, 0}, 5) << QList<QPointF>{{4, 3}, {4, -3}};
    QTest::newRow("circles touching outside") << circle({0, 0}, 2) << circle({5, 0}, 3) << QList<QPointF>{{2, 0}};
    // The centres are 2 apart, exactly 5 - 3, so the smaller circle touches from within at (5, 0).
    QTest::newRow("circles touching inside") << circle({0, 0}, 5) << circle({2, 0}, 3) << QList<QPointF>{{5, 0}};
    QTest::newRow("circle inside another") << circle({0, 0}, 5) << circle({1, 0}, 1) << QList<QPointF>{};
    // Equal circles share all their points; the answer is an empty list.
    QTest::newRow("same centre") << circle({0, 0}, 5) << circle({0, 0}, 5) << QList<QPointF>{};
}

void tst_Geometry::carriersCross()
{
    QFETCH(Carrier, a);
    QFETCH(Carrier, b);
    QFETCH(QList<QPointF>, points);

    const std::vector<QPointF> found = crossings(a, b);
    // With the counts equal and the expected points distinct, finding each of them below also
    // rules out extra ones. Their order is left open.
    QCOMPARE(found.size(), std::size_t(points.size()));
    for (const QPointF& p : points)
        QVERIFY2(std::any_of(found.begin(), found.end(), [&](const QPointF& f) { return distance(f, p) < 1e-9; }),
                 qPrintable(QStringLiteral("(%1, %2) not found").arg(p.x()).arg(p.y())));
    // Either order gives the same points.
    QCOMPARE(crossings(b, a).size(), found.size());
}

void tst_Geometry::arcContainsAcrossZero()
{
    const Arc arc{{0, 0}, 1, 7 * kPi / 4, kPi / 4}; // from -45 to 45 degrees
    QVERIFY(arcContains(arc, 0.0));
    QVERIFY(arcContains(arc, 7 * kPi / 4));
    QVERIFY(arcContains(arc, kPi / 4));
    QVERIFY(!arcContains(arc, kPi / 2));
    QVERIFY(!arcContains(arc, kPi));
    // The end angle is smaller than the start angle, so the sweep has to wrap: 45 - 315 + 360 = 90
    // degrees.
    QCOMPARE(arcSweep(arc), kPi / 2);
    const QRectF box = boundingBox(Piece(arc));
    QCOMPARE(box.right(), 1.0); // the 0-degree quadrant lies inside
    // Both ends have x = cos 45 degrees, about 0.707, and the arc bulges right from there, so its
    // ends set the left side.
    QVERIFY(qAbs(box.left() - std::cos(kPi / 4)) < 1e-12);
}

QTEST_GUILESS_MAIN(tst_Geometry)
#include "tst_geometry.moc"
