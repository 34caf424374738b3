/*
 * Checks where a cursor position ends up once the drafting aids have had their say: object snap,
 * ortho, polar and object tracking, and grid snap. Each test builds a Drawing, an AidSettings and
 * a SnapQuery, passes them to SnapEngine::snap() and compares the mode, the point and often the
 * guides or objects of the SnapResult. The engine keeps acquired points and objects between calls,
 * so tests of tracking, extension and parallel first call acquire() and then snap again on the
 * same engine; the rest use a fresh one. Two closing tests run many random cursors, one comparing
 * two spatial indexes and one looking for points that are not finite.
 */
#include "SnapEngine.h"
#include "SnapTesting.h"

#include <QtTest>

#include <cmath>
#include <random>

using namespace zu::drafting;

// SnapMode is a column type in several data tables, which requires it to be a known meta-type.
Q_DECLARE_METATYPE(SnapMode)

class tst_SnapEngine : public QObject {
    Q_OBJECT

private slots:
    void objectSnapLandsOnTheModesPoint_data();
    void objectSnapLandsOnTheModesPoint();
    void objectSnapReportsObjectsMarkerAndMagnet();
    void polylineEndpointsAreTheStoredVertices();
    void gridSnap_data();
    void gridSnap();
    void objectSnapWinsOverTrackingAndGrid();
    void polarTrackingLocksToTheNearestRay_data();
    void polarTrackingLocksToTheNearestRay();
    void polarTrackingReportsTheTooltipValues();
    void polarSnapRoundsTheDistanceAlongTheRay_data();
    void polarSnapRoundsTheDistanceAlongTheRay();
    void objectTrackingFollowsAcquiredPoints_data();
    void objectTrackingFollowsAcquiredPoints();
    void acquiringAgainReleasesAPointAndAnEighthReleasesTheOldest();
    void extensionAndParallelFollowAcquiredObjects_data();
    void extensionAndParallelFollowAcquiredObjects();
    void polarRayCrossingAnObjectIsAnIntersection();
    void apparentIntersectionAloneCrossesTwoRestedObjects();
    void orthogonalTrackingLinesCrossAtTheAcquiredCoordinates_data();
    void orthogonalTrackingLinesCrossAtTheAcquiredCoordinates();
    void orthoConstrainsToTheSnapAxes_data();
    void orthoConstrainsToTheSnapAxes();
    void theIndexFindsWhatAScanFinds();
    void degenerateShapesGiveFinitePoints();
};

namespace {

// Tables and helpers speak in degrees, while the settings, queries and results take radians;
// multiply by this when crossing over.
constexpr double kDeg = kPi / 180.0;

using snaptest::at;
using snaptest::osnapOnly;

// Replaces the autoSnap bits instead of adding to them, so marker, tooltip and magnet settings are
// not to be expected from it. Tests of object tracking start from it too and then overwrite
// autoSnap, keeping only the angle step.
AidSettings polarOnly(double incrementDegrees)
{
    AidSettings s;
    s.osMode = 0;
    s.autoSnap = AutoPolar;
    s.polarAng = incrementDegrees * kDeg;
    return s;
}

// The foot of the perpendicular from the cursor onto the ray, worked out apart from the engine:
// the dot product with the unit vector gives the distance along it. With the cursor 10 away and 2
// degrees off, the foot lies 10 * cos(2°) = 9.994 from the origin. A cursor behind the origin
// gives a negative distance and a point behind it.
QPointF onRay(const QPointF& origin, double degrees, const QPointF& cursor)
{
    const QPointF unit(std::cos(degrees * kDeg), std::sin(degrees * kDeg));
    const QPointF d = cursor - origin;
    return origin + unit * (d.x() * unit.x() + d.y() * unit.y());
}

// Measured from (0,0); tests with another base point add it to the result.
QPointF polar(double radius, double degrees)
{
    return pointAt({0, 0}, radius, degrees * kDeg);
}

// The small drawings the object snap cases are seen on.
Drawing scene(const QString& name)
{
    // A name that matches no branch gives an empty drawing, in which a row expecting no snap would
    // pass, so the names in the tables must match these exactly.
    Drawing d;
    if (name == "line") {
        d.add(Line{{0, 0}, {10, 0}});
    } else if (name == "cross") {
        d.add(Line{{0, 0}, {10, 0}});
        d.add(Line{{5, -5}, {5, 5}});
    } else if (name == "corner") {
        d.add(Line{{0, 0}, {5, 0}});
        d.add(Line{{0, 0}, {0, 5}});
    } else if (name == "gap") {
        // The first line stops half a unit before x = 5 and the second starts half a unit above y
        // = 0, so they meet at (5,0) only when both are extended.
        d.add(Line{{0, 0}, {4.5, 0}});
        d.add(Line{{5, 0.5}, {5, 5}});
    } else if (name == "short") {
        d.add(Line{{0, 0}, {1, 0}});
    } else if (name == "circle") {
        d.add(Circle{{0, 0}, 5});
    } else if (name == "circle+line") {
        d.add(Circle{{0, 0}, 5});
        d.add(Line{{-10, 3}, {10, 3}});
    } else if (name == "two circles") {
        d.add(Circle{{0, 0}, 5});
        // Circles of radius 5 whose centres are 8 apart cross halfway, at x = 4, and there y is 3
        // or -3 by the 3-4-5 triangle.
        d.add(Circle{{8, 0}, 5});
    } else if (name == "arc") {
        d.add(Arc{{0, 0}, 5, 0, kPi / 2});
    } else if (name == "open arc+line") {
        // Open to the right between -45 and 45 degrees, where the line crosses its circle.
        d.add(Arc{{0, 0}, 5, kPi / 4, 7 * kPi / 4});
        // The line meets the full circle at (4,3), which is at 36.9 degrees and so inside the
        // opening: a crossing with the circle but not with the arc.
        d.add(Line{{4, -10}, {4, 10}});
    } else if (name == "arc+far line") {
        d.add(Arc{{0, 0}, 5, 0, kPi / 2});
        // The line passes the circle at (4,-3), at about -37 degrees, while the arc covers only 0
        // to 90. The crossing exists for the extended arc alone.
        d.add(Line{{-10, -3}, {10, -3}});
    } else if (name == "polyline") {
        // A straight segment, then a half circle from (10,0) to (10,10) round (10,5).
        d.add(Polyline{{{{0, 0}, 0}, {{10, 0}, 1}, {{10, 10}, 0}}, false});
    } else if (name == "bow tie") {
        // The first and the third segment are the diagonals of a square and cross at (2,2), where
        // no vertex is stored.
        d.add(Polyline{{{{0, 0}, 0}, {{4, 4}, 0}, {{4, 0}, 0}, {{0, 4}, 0}}, false});
    } else if (name == "point") {
        d.add(PointEntity{{3, 3}});
        // Runs half a unit above the point, so that a cursor between them can be nearer to the
        // line than to the node.
        d.add(Line{{0, 3.5}, {10, 3.5}});
    }
    return d;
}

} // namespace

void tst_SnapEngine::objectSnapLandsOnTheModesPoint_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<int>("osMode");
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<QVariant>("base");
    QTest::addColumn<SnapMode>("mode");
    QTest::addColumn<QPointF>("point");
    // An invalid QVariant stands for a query without a base point, which no QPointF value could
    // express.
    const QVariant none;
    // At 4.83 from the centre it is 0.17 from the curve, so it can pick the circle by its curve
    // while the centre itself is far outside the aperture.
    const QPointF c(3.1, 3.7); // beside the circle of radius 5, inside the aperture

    QTest::newRow("line endpoint") << "line" << int(OsEndpoint) << QPointF(9.6, 0.3) << none << SnapMode::Endpoint << QPointF(10, 0);
    QTest::newRow("line midpoint") << "line" << int(OsMidpoint) << QPointF(5.2, -0.4) << none << SnapMode::Midpoint << QPointF(5, 0);
    QTest::newRow("line nearest") << "line" << int(OsNearest) << QPointF(3.3, 0.4) << none << SnapMode::Nearest << QPointF(3.3, 0);
    // The base point (4,6) drops straight down onto (4,0); the cursor has to be near that foot,
    // not merely near the line.
    QTest::newRow("line perpendicular") << "line" << int(OsPerpendicular) << QPointF(4.5, 0.2) << QVariant(QPointF(4, 6)) << SnapMode::Perpendicular << QPointF(4, 0);
    // The foot from (15,5) would be (15,0), 5 past the end of the line. It is refused although the
    // cursor rests on the line, and a query without a snap returns the cursor itself.
    QTest::newRow("perpendicular foot off the line") << "line" << int(OsPerpendicular) << QPointF(9.5, 0) << QVariant(QPointF(15, 5)) << SnapMode::None << QPointF(9.5, 0);
    QTest::newRow("perpendicular needs a base point") << "line" << int(OsPerpendicular) << QPointF(4.5, 0.2) << none << SnapMode::None << QPointF(4.5, 0.2);
    QTest::newRow("line intersection") << "cross" << int(OsIntersection) << QPointF(5.4, 0.3) << none << SnapMode::Intersection << QPointF(5, 0);
    QTest::newRow("apparent intersection of lines that stop short") << "gap" << int(OsApparentIntersection) << QPointF(4.8, 0.2) << none << SnapMode::ApparentIntersection << QPointF(5, 0);
    // With one object there is nothing to cross yet. The point of the line nearest to the cursor
    // is marked, so that the user can rest there and acquire the object for a later crossing.
    QTest::newRow("apparent intersection marks an object to rest on") << "line" << int(OsApparentIntersection) << QPointF(3.3, 0.4) << none << SnapMode::ApparentIntersection << QPointF(3.3, 0);
    QTest::newRow("a true crossing is apparent too") << "cross" << int(OsApparentIntersection) << QPointF(5.4, 0.3) << none << SnapMode::ApparentIntersection << QPointF(5, 0);
    QTest::newRow("intersection named before apparent") << "cross" << int(OsIntersection | OsApparentIntersection) << QPointF(5.4, 0.3) << none << SnapMode::Intersection << QPointF(5, 0);
    // The endpoint (10,0) is 1.1 away in x; in the first row it was 0.4 away in x and 0.3 in y,
    // and was taken.
    QTest::newRow("outside the aperture") << "line" << int(OsEndpoint) << QPointF(8.9, 0.2) << none << SnapMode::None << QPointF(8.9, 0.2);
    QTest::newRow("off bit") << "line" << int(OsEndpoint | OsOff) << QPointF(9.6, 0.3) << none << SnapMode::None << QPointF(9.6, 0.3);

    // The choice: a place beats a point that only follows; then the nearer point; at a
    // tie SnapMode's order.
    QTest::newRow("endpoint beats a nearer nearest") << "line" << int(OsEndpoint | OsNearest) << QPointF(9.6, 0.3) << none << SnapMode::Endpoint << QPointF(10, 0);
    // The midpoint is 0.2 away and the endpoint 0.3. In the next row the cursor has moved by 0.1
    // and the two distances change places.
    QTest::newRow("nearer midpoint beats endpoint") << "short" << int(OsEndpoint | OsMidpoint) << QPointF(0.7, 0) << none << SnapMode::Midpoint << QPointF(0.5, 0);
    QTest::newRow("nearer endpoint beats midpoint") << "short" << int(OsEndpoint | OsMidpoint) << QPointF(0.8, 0) << none << SnapMode::Endpoint << QPointF(1, 0);
    // Both modes offer (0,0) at the same distance, so only the order of SnapMode can decide.
    QTest::newRow("endpoint before intersection at the same point") << "corner" << int(OsEndpoint | OsIntersection) << QPointF(0.3, 0.3) << none << SnapMode::Endpoint << QPointF(0, 0);

    QTest::newRow("circle centre near it") << "circle" << int(OsCenter) << QPointF(0.4, -0.3) << none << SnapMode::Center << QPointF(0, 0);
    QTest::newRow("circle centre from its curve") << "circle" << int(OsCenter) << c << none << SnapMode::Center << QPointF(0, 0);
    // From here the quadrant is 0.36 away and the centre 4.81. Both are places, so the nearer one
    // wins even though the curve would allow the centre.
    QTest::newRow("quadrant beats centre from the curve") << "circle" << int(OsCenter | OsQuadrant) << QPointF(0.3, 4.8) << none << SnapMode::Quadrant << QPointF(0, 5);
    // The point on the curve is much nearer than the centre, but it only follows the cursor and so
    // gives way.
    QTest::newRow("centre from the curve beats nearest") << "circle" << int(OsCenter | OsNearest) << c << none << SnapMode::Center << QPointF(0, 0);
    QTest::newRow("circle quadrant") << "circle" << int(OsQuadrant) << QPointF(-4.6, 0.5) << none << SnapMode::Quadrant << QPointF(-5, 0);
    // The expected point is the cursor pushed outwards from the centre (0,0) until its distance is
    // 5.
    QTest::newRow("circle nearest") << "circle" << int(OsNearest) << c << none << SnapMode::Nearest << c * (5.0 / std::hypot(c.x(), c.y()));
    // Seen from (10,0) the tangent touches where the cosine of the angle at the centre is 5/10, so
    // at 60 degrees: (2.5, 4.33).
    QTest::newRow("circle tangent") << "circle" << int(OsTangent) << QPointF(2.7, 4.1) << QVariant(QPointF(10, 0)) << SnapMode::Tangent << QPointF(2.5, 5 * std::sqrt(0.75));
    QTest::newRow("no tangent from inside") << "circle" << int(OsTangent) << QPointF(2.7, 4.1) << QVariant(QPointF(1, 0)) << SnapMode::None << QPointF(2.7, 4.1);
    // The line from the base through the centre meets the circle squarely twice, at (5,0) and
    // (-5,0). The far one counts as well, and the cursor chooses between them.
    QTest::newRow("circle perpendicular, far side") << "circle" << int(OsPerpendicular) << QPointF(-4.5, 0.3) << QVariant(QPointF(10, 0)) << SnapMode::Perpendicular << QPointF(-5, 0);
    QTest::newRow("line crossing a circle") << "circle+line" << int(OsIntersection) << QPointF(4.3, 3.2) << none << SnapMode::Intersection << QPointF(4, 3);
    QTest::newRow("two circles") << "two circles" << int(OsIntersection) << QPointF(4.2, 2.6) << none << SnapMode::Intersection << QPointF(4, 3);

    QTest::newRow("arc endpoint") << "arc" << int(OsEndpoint) << QPointF(0.4, 4.6) << none << SnapMode::Endpoint << QPointF(0, 5);
    QTest::newRow("arc midpoint") << "arc" << int(OsMidpoint) << polar(5.3, 43) << none << SnapMode::Midpoint << polar(5, 45);
    QTest::newRow("arc centre from its curve") << "arc" << int(OsCenter) << polar(5.5, 30) << none << SnapMode::Center << QPointF(0, 0);
    QTest::newRow("arc quadrant on it") << "arc" << int(OsQuadrant) << QPointF(0.3, 5.2) << none << SnapMode::Quadrant << QPointF(0, 5);
    // The circle has a quadrant at (-5,0), but this arc covers only the first quarter, so the
    // candidate is dropped.
    QTest::newRow("arc quadrant off it") << "arc" << int(OsQuadrant) << QPointF(-4.6, 0.3) << none << SnapMode::None << QPointF(-4.6, 0.3);
    // Below the start of the arc the nearest point is its end (5,0), not the point of the full
    // circle in the cursor's direction.
    QTest::newRow("arc nearest past its end") << "arc" << int(OsNearest) << QPointF(4.6, -0.5) << none << SnapMode::Nearest << QPointF(5, 0);
    QTest::newRow("arc tangent on it") << "arc" << int(OsTangent) << QPointF(2.7, 4.1) << QVariant(QPointF(10, 0)) << SnapMode::Tangent << QPointF(2.5, 5 * std::sqrt(0.75));
    // The second tangent point, (2.5, -4.33), is at 300 degrees and lies on the circle but not on
    // the arc.
    QTest::newRow("arc tangent off it") << "arc" << int(OsTangent) << QPointF(2.7, -4.1) << QVariant(QPointF(10, 0)) << SnapMode::None << QPointF(2.7, -4.1);
    QTest::newRow("arc perpendicular") << "arc" << int(OsPerpendicular) << polar(4.6, 60) << QVariant(polar(10, 60)) << SnapMode::Perpendicular << polar(5, 60);
    // The same cursor is used in the next row. A true intersection needs the arc itself at (4,3);
    // the apparent one accepts the circle it belongs to.
    QTest::newRow("line crossing the arc's circle beside the arc") << "open arc+line" << int(OsIntersection) << QPointF(4.2, 3.2) << none << SnapMode::None << QPointF(4.2, 3.2);
    QTest::newRow("apparent intersection with the arc's circle") << "open arc+line" << int(OsApparentIntersection) << QPointF(4.2, 3.2) << none << SnapMode::ApparentIntersection << QPointF(4, 3);

    QTest::newRow("polyline vertex") << "polyline" << int(OsEndpoint) << QPointF(10.3, 0.2) << none << SnapMode::Endpoint << QPointF(10, 0);
    QTest::newRow("polyline arc midpoint") << "polyline" << int(OsMidpoint) << QPointF(14.6, 5.3) << none << SnapMode::Midpoint << QPointF(15, 5);
    QTest::newRow("polyline arc centre") << "polyline" << int(OsCenter) << QPointF(10.4, 5.3) << none << SnapMode::Center << QPointF(10, 5);
    QTest::newRow("polyline arc quadrant") << "polyline" << int(OsQuadrant) << QPointF(14.7, 5.4) << none << SnapMode::Quadrant << QPointF(15, 5);
    // Neighbouring pieces always share their joint, so counting it would put an intersection on
    // each vertex. In the next row the half circle is 0.19 from the cursor and the segment 0.36,
    // which is why the expected point lies on the curve.
    QTest::newRow("polyline joint is no intersection") << "polyline" << int(OsIntersection) << QPointF(10.3, 0.2) << none << SnapMode::None << QPointF(10.3, 0.2);
    // Nor an apparent one: only the nearer piece is marked, to rest on.
    QTest::newRow("polyline joint is no apparent intersection") << "polyline" << int(OsIntersection | OsApparentIntersection) << QPointF(10.3, 0.2) << none << SnapMode::ApparentIntersection << QPointF(10, 5) + QPointF(0.3, -4.8) * (5 / std::hypot(0.3, 4.8));
    QTest::newRow("polyline crossing itself") << "bow tie" << int(OsIntersection) << QPointF(2.3, 1.8) << none << SnapMode::Intersection << QPointF(2, 2);
    // The line is 0.2 from the cursor and the node 0.5, yet the node wins because it is a fixed
    // place.
    QTest::newRow("node on a point") << "point" << int(OsNode | OsNearest) << QPointF(3.4, 3.3) << none << SnapMode::Node << QPointF(3, 3);
}

// Each row gets its own engine, so nothing acquired in one row can change the next.
void tst_SnapEngine::objectSnapLandsOnTheModesPoint()
{
    QFETCH(QString, drawing);
    QFETCH(int, osMode);
    QFETCH(QPointF, cursor);
    QFETCH(QVariant, base);
    QFETCH(SnapMode, mode);
    QFETCH(QPointF, point);

    const Drawing d = scene(drawing);
    SnapEngine engine;
    SnapQuery q = at(cursor);
    if (base.isValid())
        q.basePoint = base.toPointF();
    const SnapResult r = engine.snap(d, osnapOnly(osMode), q);
    QCOMPARE(r.mode, mode);
    QCOMPARE(r.point, point);
}

void tst_SnapEngine::objectSnapReportsObjectsMarkerAndMagnet()
{
    Drawing d;
    const EntityId a = d.add(Line{{0, 0}, {10, 0}});
    const EntityId b = d.add(Line{{5, -5}, {5, 5}});
    SnapEngine engine;
    AidSettings s = osnapOnly(OsIntersection);
    SnapResult r = engine.snap(d, s, at({5.4, 0.3}));
    // Both crossing objects are reported, and the comparison fixes their order as well: the one
    // added first comes first.
    QCOMPARE(r.objects, (std::vector<EntityId>{a, b}));
    QCOMPARE(r.marker, QPointF(5, 0));
    QCOMPARE(r.crosshair, QPointF(5, 0));
    QVERIFY(r.showMarker);
    QVERIFY(r.showTooltip);

    s.autoSnap = 0; // no marker, no tooltip, no magnet: the click still lands on the snap
    r = engine.snap(d, s, at({5.4, 0.3}));
    // The point of the result and the crosshair are separate: without the magnet the crosshair
    // stays at the mouse, and the click still uses r.point.
    QCOMPARE(r.point, QPointF(5, 0));
    QCOMPARE(r.crosshair, QPointF(5.4, 0.3));
    QVERIFY(!r.showMarker);
    QVERIFY(!r.showTooltip);
}

void tst_SnapEngine::polylineEndpointsAreTheStoredVertices()
{
    // A bulged segment's arc is computed with sines and cosines; its ends must still be
    // the vertices as stored, to the last bit.
    const QPointF end(10.1, 0.3);
    Drawing d;
    d.add(Polyline{{{{0, 0}, 0.7}, {end, 0}}, false});
    // The cursor stands beside the second vertex, so the engine has to find the point and cannot
    // simply hand back its input.
    const SnapResult r = SnapEngine().snap(d, osnapOnly(OsEndpoint), at(end + QPointF(0.2, 0.1)));
    QCOMPARE(r.mode, SnapMode::Endpoint);
    // Compared coordinate by coordinate because the equality of QPointF allows a small tolerance
    // and would hide a difference in the last bits.
    QVERIFY(r.point.x() == end.x() && r.point.y() == end.y());
}

void tst_SnapEngine::gridSnap_data()
{
    QTest::addColumn<bool>("isometric");
    QTest::addColumn<QPointF>("unit");
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<QPointF>("point");
    // In the isometric rows an X unit of 9 shows that only Y counts. Columns are 0.5 * r3 = 0.866
    // apart. The cursor (0.8, 0.1) rounds to column 1, row 0, whose sum is odd and so no lattice
    // point; of its neighbours column 1, row 1 is nearest, at 0.40.
    const double r3 = std::sqrt(3.0);

    // 1.26 / 0.5 = 2.52 rounds to 3 and -0.74 / 0.5 = -1.48 rounds to -1, giving (1.5, -0.5).
    QTest::newRow("rectangular") << false << QPointF(0.5, 0.5) << QPointF(1.26, -0.74) << QPointF(1.5, -0.5);
    QTest::newRow("rectangular, unequal spacing") << false << QPointF(2, 0.5) << QPointF(2.9, 0.3) << QPointF(2, 0.5);
    // Isometric, SNAPUNIT Y 0.5: lattice (i * 0.5 * sqrt 3, j * 0.5) with i + j even.
    QTest::newRow("isometric, odd cell corner refused") << true << QPointF(9, 0.5) << QPointF(0.8, 0.1) << QPointF(0.5 * r3, 0.5);
    // Column 0, row 2: the sum is even, so plain rounding already lands on the lattice. In this
    // column the points are a whole unit apart, not half a unit.
    QTest::newRow("isometric, column point") << true << QPointF(9, 0.5) << QPointF(0.1, 0.9) << QPointF(0, 1);
    QTest::newRow("isometric, row point") << true << QPointF(9, 0.5) << QPointF(1.7, 0.05) << QPointF(r3, 0);
    QTest::newRow("isometric, negative side") << true << QPointF(9, 0.5) << QPointF(-0.9, -0.45) << QPointF(-0.5 * r3, -0.5);
    // So far out that one step no longer changes the index: it must still end.
    QTest::newRow("isometric, far out") << true << QPointF(9, 0.5) << QPointF(1e17, 1e17) << QPointF(1e17, 1e17);
}

void tst_SnapEngine::gridSnap()
{
    QFETCH(bool, isometric);
    QFETCH(QPointF, unit);
    QFETCH(QPointF, cursor);
    QFETCH(QPointF, point);

    // No object mode is on and the drawing is empty, so grid snap alone can answer.
    AidSettings s = osnapOnly(0);
    s.snapMode = true;
    s.snapIsometric = isometric;
    s.snapUnit = unit;
    const SnapResult r = SnapEngine().snap(Drawing(), s, at(cursor));
    QCOMPARE(r.mode, SnapMode::Grid);
    QCOMPARE(r.point, point);
}

void tst_SnapEngine::objectSnapWinsOverTrackingAndGrid()
{
    const Drawing d = scene("line");
    // The snap unit is not set here; the last check counts on the preset, by which (7.3, 3.1)
    // rounds to (7.5, 3).
    AidSettings s = osnapOnly(OsEndpoint);
    s.snapMode = true;
    s.autoSnap |= AutoPolar;
    s.polarAng = 45 * kDeg;
    SnapEngine engine;
    // Near the endpoint, on the 0-degree polar ray from (0,0), off the grid.
    QCOMPARE(engine.snap(d, s, at({9.7, 0.1}, QPointF(0, 0))).mode, SnapMode::Endpoint);
    // Away from the endpoint the polar ray takes over from the grid.
    QCOMPARE(engine.snap(d, s, at({7.3, 0.1}, QPointF(0, 0))).mode, SnapMode::PolarTracking);
    // From (0,0) this cursor is at 23 degrees, about midway between the rays at 0 and 45, so
    // tracking lets go and the grid takes over.
    QCOMPARE(engine.snap(d, s, at({7.3, 3.1}, QPointF(0, 0))).point, QPointF(7.5, 3));
}

void tst_SnapEngine::polarTrackingLocksToTheNearestRay_data()
{
    QTest::addColumn<double>("increment");  // degrees
    QTest::addColumn<double>("angBase");    // degrees
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<int>("polarMode");
    QTest::addColumn<QList<double>>("additional"); // directions in degrees, as converted
    QTest::addColumn<QVariant>("lastSegment");     // degrees
    QTest::addColumn<double>("cursorAngle");
    QTest::addColumn<QVariant>("ray");             // degrees; none: no lock
    const QVariant none;
    const QList<double> noAngles;

    QTest::newRow("45 on the ray") << 45.0 << 0.0 << false << 0 << noAngles << none << 47.0 << QVariant(45.0);
    // 15 degrees off the nearest ray is 2.6 units at the distance of 10 the test uses; at 2
    // degrees it is 0.35 and locks.
    QTest::newRow("45 between rays") << 45.0 << 0.0 << false << 0 << noAngles << none << 30.0 << none;
    QTest::newRow("90 the downward ray") << 90.0 << 0.0 << false << 0 << noAngles << none << 272.0 << QVariant(270.0);
    // The rays start at 10 degrees, so the next one is at 55 and not at 45.
    QTest::newRow("steps from ANGBASE") << 45.0 << 10.0 << false << 0 << noAngles << none << 56.0 << QVariant(55.0);
    // 100 does not divide a turn: the rays go the way ANGDIR measures.
    QTest::newRow("100 counter-clockwise") << 100.0 << 0.0 << false << 0 << noAngles << none << 260.0 << none;
    // Clockwise steps of 100 lead to 0, 260, 160 and 60. The row before, counted the other way,
    // has 200 and 300, both too far from 260.
    QTest::newRow("100 clockwise") << 100.0 << 0.0 << true << 0 << noAngles << none << 260.0 << QVariant(260.0);
    // Starting at 90 and going 100 clockwise gives -10, which is the direction 350.
    QTest::newRow("100 clockwise from ANGBASE 90") << 100.0 << 90.0 << true << 0 << noAngles << none << 350.0 << QVariant(350.0);
    QTest::newRow("additional angle ignored without its bit") << 90.0 << 0.0 << false << 0 << QList<double>{30.0} << none << 31.0 << none;
    QTest::newRow("additional angle") << 90.0 << 0.0 << false << int(PolarAdditional) << QList<double>{30.0} << none << 31.0 << QVariant(30.0);
    // ANGBASE 90, ANGDIR 1: the typed 30 is the direction 60.
    QTest::newRow("additional under ANGBASE 90 clockwise") << 90.0 << 90.0 << true << int(PolarAdditional) << QList<double>{60.0} << none << 61.0 << QVariant(60.0);
    // With the last segment at 30 the rays are 30, 120, 210 and 300; 118 is near the second.
    QTest::newRow("relative to the last segment") << 90.0 << 0.0 << false << int(PolarRelative) << noAngles << QVariant(30.0) << 118.0 << QVariant(120.0);
    // Relative rays replace the absolute ones instead of joining them, so the ray at 90 is no
    // longer there for a cursor at 89.
    QTest::newRow("relative, absolute ray gone") << 90.0 << 0.0 << false << int(PolarRelative) << noAngles << QVariant(30.0) << 89.0 << none;
    QTest::newRow("relative with no last segment is absolute") << 90.0 << 0.0 << false << int(PolarRelative) << noAngles << none << 89.0 << QVariant(90.0);
    // The typed 20 (direction 70 under ANGBASE 90 clockwise) is 20 clockwise from the
    // last segment.
    QTest::newRow("relative additional under ANGBASE 90 clockwise") << 90.0 << 90.0 << true << int(PolarRelative | PolarAdditional) << QList<double>{70.0} << QVariant(0.0) << 341.0 << QVariant(340.0);
}

void tst_SnapEngine::polarTrackingLocksToTheNearestRay()
{
    QFETCH(double, increment);
    QFETCH(double, angBase);
    QFETCH(bool, clockwise);
    QFETCH(int, polarMode);
    QFETCH(QList<double>, additional);
    QFETCH(QVariant, lastSegment);
    QFETCH(double, cursorAngle);
    QFETCH(QVariant, ray);

    AidSettings s = polarOnly(increment);
    s.angBase = angBase * kDeg;
    s.angDirClockwise = clockwise;
    s.polarMode = polarMode;
    for (double a : additional)
        s.polarAddAng.push_back(a * kDeg);
    // Not the origin, so a ray wrongly drawn from (0,0) would not give the expected point.
    const QPointF base(2, 1);
    const QPointF cursor = base + polar(10, cursorAngle);
    SnapQuery q = at(cursor, base);
    if (lastSegment.isValid())
        q.lastSegmentAngle = lastSegment.toDouble() * kDeg;

    const SnapResult r = SnapEngine().snap(Drawing(), s, q);
    // No expected ray means the cursor must come back unchanged.
    if (!ray.isValid()) {
        QCOMPARE(r.mode, SnapMode::None);
        QCOMPARE(r.point, cursor);
        return;
    }
    QCOMPARE(r.mode, SnapMode::PolarTracking);
    QCOMPARE(r.point, onRay(base, ray.toDouble(), cursor));
    // The size is checked before guides[0] is read; QCOMPARE leaves the function on a mismatch.
    QCOMPARE(r.guides.size(), std::size_t(1));
    QCOMPARE(r.guides[0].origin, base);
    QCOMPARE(r.guides[0].angle, normalizedAngle(ray.toDouble() * kDeg));
}

void tst_SnapEngine::polarTrackingReportsTheTooltipValues()
{
    AidSettings s = polarOnly(90);
    s.polarMode = PolarRelative;
    // The cursor is 1 degree past the ray at 120, which is the last segment's 30 plus one step of
    // 90.
    SnapQuery q = at(QPointF(1, 1) + polar(3.5, 121), QPointF(1, 1));
    q.lastSegmentAngle = 30 * kDeg;
    SnapResult r = SnapEngine().snap(Drawing(), s, q);
    QCOMPARE(r.mode, SnapMode::PolarTracking);
    // The distance is measured along the ray to the snapped point, 3.5 * cos(1°) = 3.4995, not to
    // the cursor. The optional values are read only after the mode has been confirmed, since they
    // would be empty without a lock.
    QVERIFY(qAbs(*r.trackDistance - 3.5 * std::cos(kDeg)) < 1e-9);
    QCOMPARE(*r.trackAngle, 120 * kDeg);
    // trackAngle is the absolute direction, 120; relativeAngle is the turn from the last segment,
    // 120 - 30 = 90.
    QCOMPARE(*r.relativeAngle, 90 * kDeg);

    // Measured clockwise, the same turn reads 270; handed to the host's conversion as
    // directionShowing(), base 90 clockwise, it shows as that turn again.
    s.angDirClockwise = true;
    s.angBase = 90 * kDeg;
    r = SnapEngine().snap(Drawing(), s, q);
    QCOMPARE(*r.relativeAngle, 270 * kDeg);
    // Undoes the host's display rule by hand: a direction shows as base minus direction when
    // angles run clockwise. For 270 to appear, the direction must be 90 - 270 = -180, and 90 less
    // that gives 270 again.
    const double shown = normalizedAngle(s.angBase - directionShowing(*r.relativeAngle, s));
    QVERIFY(qAbs(shown - 270 * kDeg) < 1e-12);
}

void tst_SnapEngine::polarSnapRoundsTheDistanceAlongTheRay_data()
{
    QTest::addColumn<double>("polarDist");
    QTest::addColumn<double>("snapX");
    QTest::addColumn<double>("cursorDistance");
    QTest::addColumn<double>("distance");

    // 6.7 / 2.5 = 2.68 rounds to 3 steps, 7.5. In the next row 6.2 / 2.5 = 2.48 rounds to 2 steps,
    // 5.
    QTest::newRow("rounds up") << 2.5 << 0.5 << 6.7 << 7.5;
    QTest::newRow("rounds down") << 2.5 << 0.5 << 6.2 << 5.0;
    // A polar distance of 0 could not be divided by, so the X spacing serves instead: 6.7 / 2 =
    // 3.35 rounds to 3 steps, 6.
    QTest::newRow("no polar distance: snap X spacing") << 0.0 << 2.0 << 6.7 << 6.0;
}

void tst_SnapEngine::polarSnapRoundsTheDistanceAlongTheRay()
{
    QFETCH(double, polarDist);
    QFETCH(double, snapX);
    QFETCH(double, cursorDistance);
    QFETCH(double, distance);

    AidSettings s = polarOnly(45);
    s.snapMode = true;
    s.snapPolar = true;
    s.polarDist = polarDist;
    // Y differs from X in the row that falls back on the snap spacing, so using the wrong one
    // would give 6.5 instead of 6.
    s.snapUnit = QPointF(snapX, 0.5);
    const QPointF base(1, 2);
    SnapEngine engine;
    // The cursor is 1 degree off the ray, so both corrections are needed: onto the direction of 45
    // first, then to a whole step along it.
    SnapResult r = engine.snap(Drawing(), s, at(base + polar(cursorDistance, 44), base));
    QCOMPARE(r.mode, SnapMode::PolarSnap);
    QCOMPARE(r.point, base + polar(distance, 45));
    QCOMPARE(*r.trackDistance, distance);

    // Off every tracked direction polar snap leaves the cursor alone.
    const QPointF free = base + polar(cursorDistance, 25);
    // The direction 25 is 20 degrees from the nearest ray. The result is no snap at all: with
    // polar snap chosen, snapMode does not fall back on the grid.
    r = engine.snap(Drawing(), s, at(free, base));
    QCOMPARE(r.mode, SnapMode::None);
    QCOMPARE(r.point, free);
}

void tst_SnapEngine::objectTrackingFollowsAcquiredPoints_data()
{
    QTest::addColumn<QList<QPointF>>("acquired");
    QTest::addColumn<int>("polarMode");
    QTest::addColumn<bool>("polar");
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<SnapMode>("mode");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("guides");

    const QList<QPointF> one{{5, 5}};
    QTest::newRow("horizontal alignment") << one << 0 << false << QPointF(9, 5.3) << SnapMode::ObjectTracking << QPointF(9, 5) << 1;
    // An acquired point tracks both ways along each axis, so a cursor below it is aligned as well
    // as one above.
    QTest::newRow("vertical alignment below") << one << 0 << false << QPointF(4.6, -3) << SnapMode::ObjectTracking << QPointF(5, -3) << 1;
    // From (5,5) the cursor is 7.2 across and 6.9 up, almost on the diagonal, but without
    // PolarTrackAll only the horizontal and the vertical count.
    QTest::newRow("45 only along polar angles") << one << 0 << false << QPointF(12.2, 11.9) << SnapMode::None << QPointF(12.2, 11.9) << 0;
    // Now the diagonal counts: (7.2 + 6.9) / 2 = 7.05 along each axis from (5,5) gives (12.05,
    // 12.05).
    QTest::newRow("45 with every polar angle") << one << int(PolarTrackAll) << false << QPointF(12.2, 11.9) << SnapMode::ObjectTracking << QPointF(12.05, 12.05) << 1;
    // The horizontal through (5,5) meets the vertical through (10,0) at (10,5). Both alignments
    // are reported as guides, hence 2.
    QTest::newRow("two acquired points cross") << QList<QPointF>{{5, 5}, {10, 0}} << 0 << false << QPointF(10.3, 5.2) << SnapMode::ObjectTracking << QPointF(10, 5) << 2;
    // Base point (0,0), polar step 45: the 45-degree ray meets the vertical through (10,2).
    QTest::newRow("alignment crosses a polar ray") << QList<QPointF>{{10, 2}} << 0 << true << QPointF(10.2, 9.7) << SnapMode::ObjectTracking << QPointF(10, 10) << 2;
}

void tst_SnapEngine::objectTrackingFollowsAcquiredPoints()
{
    QFETCH(QList<QPointF>, acquired);
    QFETCH(int, polarMode);
    QFETCH(bool, polar);
    QFETCH(QPointF, cursor);
    QFETCH(SnapMode, mode);
    QFETCH(QPointF, point);
    QFETCH(int, guides);

    AidSettings s = polarOnly(45);
    // Overwrites the polar bit from polarOnly(); the base point passed below then gives rays only
    // in the row that turns it on again.
    s.autoSnap = AutoTracking | (polar ? AutoPolar : 0);
    s.polarMode = polarMode;
    SnapEngine engine;
    // acquire() has to come before snap(), as the engine tracks only what it already holds.
    for (const QPointF& p : acquired)
        engine.acquire(p);
    const SnapResult r = engine.snap(Drawing(), s, at(cursor, QPointF(0, 0)));
    QCOMPARE(r.mode, mode);
    QCOMPARE(r.point, point);
    QCOMPARE(int(r.guides.size()), guides);
}

void tst_SnapEngine::acquiringAgainReleasesAPointAndAnEighthReleasesTheOldest()
{
    SnapEngine engine;
    engine.acquire(QPointF(1, 1));
    engine.acquire(QPointF(2, 2));
    // The same place a second time is a toggle: it releases (1,1) instead of storing it twice, so
    // only (2,2) is left.
    engine.acquire(QPointF(1, 1));
    QCOMPARE(engine.acquired().size(), std::size_t(1));
    QCOMPARE(engine.acquired().front().point, QPointF(2, 2));
    // With (2,2) still held, the seventh call would make eight; the limit is seven, and the list
    // is kept oldest first.
    for (int i = 0; i < 7; ++i)
        engine.acquire(QPointF(10 + i, 0));
    QCOMPARE(engine.acquired().size(), std::size_t(7));
    QCOMPARE(engine.acquired().front().point, QPointF(10, 0)); // (2,2), the oldest, went
    engine.clearAcquired();
    QVERIFY(engine.acquired().empty());
}

void tst_SnapEngine::extensionAndParallelFollowAcquiredObjects_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<int>("osMode");
    QTest::addColumn<QPointF>("hover");  // where the user rests to acquire
    QTest::addColumn<QVariant>("base");
    QTest::addColumn<double>("polarStep"); // degrees; 0: polar tracking off
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<SnapMode>("mode");
    QTest::addColumn<QPointF>("point");
    const QVariant none;

    QTest::newRow("line extension") << "line" << int(OsEndpoint | OsExtension) << QPointF(9.8, 0.1) << none << 0.0 << QPointF(14, 0.4) << SnapMode::Extension << QPointF(14, 0);
    // The extension mode has to offer the line's end for resting on even when the endpoint mode is
    // off.
    QTest::newRow("line extension acquired by itself") << "line" << int(OsExtension) << QPointF(9.8, 0.1) << none << 0.0 << QPointF(14, 0.4) << SnapMode::Extension << QPointF(14, 0);
    // The cursor is past the other end, (0,0), but only the end at (10,0) was acquired, and from
    // there the extension runs away from the line.
    QTest::newRow("no extension back over the line") << "line" << int(OsExtension) << QPointF(9.8, 0.1) << none << 0.0 << QPointF(-3, 0.4) << SnapMode::None << QPointF(-3, 0.4);
    // An arc is extended along its own circle: the radius goes from 5.4 back to 5 while the angle
    // of -30 is kept, outside the arc's 0 to 90.
    QTest::newRow("arc extension round its circle") << "arc" << int(OsEndpoint | OsExtension) << QPointF(5.1, 0.2) << none << 0.0 << polar(5.4, -30) << SnapMode::Extension << polar(5, -30);
    // The line is horizontal, so the parallel through (2,6) is y = 6, and the cursor's x is kept.
    QTest::newRow("parallel through the base point") << "line" << int(OsParallel) << QPointF(5, 0.1) << QVariant(QPointF(2, 6)) << 0.0 << QPointF(9, 6.4) << SnapMode::Parallel << QPointF(9, 6);
    // The arc lies far from the cursor; once acquired its circle still counts.
    QTest::newRow("apparent intersection with an acquired arc") << "arc+far line" << int(OsEndpoint | OsApparentIntersection) << QPointF(5.1, 0.2) << none << 0.0 << QPointF(4.2, -2.8) << SnapMode::ApparentIntersection << QPointF(4, -3);
    // The ray at 45 degrees from (10,-3) reaches y = 0 at x = 13, where it crosses the line's
    // extension.
    QTest::newRow("extension meets a polar ray") << "line" << int(OsEndpoint | OsExtension) << QPointF(9.8, 0.1) << QVariant(QPointF(10, -3)) << 45.0 << QPointF(13.3, 0.3) << SnapMode::Extension << QPointF(13, 0);
}

// Goes through the two steps a user takes: rest on an object so that the engine acquires what was
// snapped, then move on and snap again with the same engine.
void tst_SnapEngine::extensionAndParallelFollowAcquiredObjects()
{
    QFETCH(QString, drawing);
    QFETCH(int, osMode);
    QFETCH(QPointF, hover);
    QFETCH(QVariant, base);
    QFETCH(double, polarStep);
    QFETCH(QPointF, cursor);
    QFETCH(SnapMode, mode);
    QFETCH(QPointF, point);

    const Drawing d = scene(drawing);
    AidSettings s = osnapOnly(osMode);
    if (polarStep > 0) {
        s.autoSnap |= AutoPolar;
        s.polarAng = polarStep * kDeg;
    }
    SnapEngine engine;
    // The rest that acquires happens while the same prompt asks, with the same base.
    SnapQuery q = at(hover);
    if (base.isValid())
        q.basePoint = base.toPointF();
    const SnapResult rested = engine.snap(d, s, q);
    // A rest that snapped to nothing would leave nothing to acquire, and the failure would then
    // show up in the wrong place.
    QVERIFY(rested.isObjectSnap());
    engine.acquire(rested);
    q.cursor = cursor;
    const SnapResult r = engine.snap(d, s, q);
    QCOMPARE(r.mode, mode);
    QCOMPARE(r.point, point);
    // The object rested on is the first in each of these drawings. It must be named exactly once,
    // although it can be found both as acquired and as near the cursor.
    if (mode != SnapMode::None)
        QVERIFY(std::count(r.objects.begin(), r.objects.end(), d.entities().begin()->first) == 1);
}

void tst_SnapEngine::polarRayCrossingAnObjectIsAnIntersection()
{
    Drawing d;
    const EntityId wall = d.add(Line{{10, -5}, {10, 20}});
    AidSettings s = polarOnly(45);
    s.osMode = OsIntersection;
    // The ray at 45 degrees from (0,0) meets the wall's x = 10 at (10,10). The ray is no object,
    // so only the wall is listed, and the ray is reported as the one guide.
    const SnapResult r = SnapEngine().snap(d, s, at({10.4, 9.8}, QPointF(0, 0)));
    QCOMPARE(r.mode, SnapMode::Intersection);
    QCOMPARE(r.point, QPointF(10, 10));
    QCOMPARE(r.objects, std::vector<EntityId>{wall});
    QCOMPARE(r.guides.size(), std::size_t(1));
}

// Two lines far apart whose extensions cross at (10, 0), far from both.
void tst_SnapEngine::apparentIntersectionAloneCrossesTwoRestedObjects()
{
    Drawing d;
    const EntityId first = d.add(Line { { 0, 0 }, { 4, 0 } });
    const EntityId second = d.add(Line { { 10, 2 }, { 10, 8 } });
    const AidSettings s = osnapOnly(OsApparentIntersection);
    SnapEngine engine;
    // Each rest takes the nearest point on one line, which the mode offers for this purpose; both
    // objects must be held before they can cross.
    for (const QPointF& rest : { QPointF(2, 0.1), QPointF(10.1, 5) }) {
        const SnapResult rested = engine.snap(d, s, at(rest));
        QVERIFY(rested.isObjectSnap());
        engine.acquire(rested);
    }

    // The nearer line ends 1.6 above this cursor, so neither is found by looking around it; the
    // crossing can only come from the acquired objects.
    const SnapResult r = engine.snap(d, s, at({ 10.3, 0.4 }));
    QCOMPARE(r.mode, SnapMode::ApparentIntersection);
    QCOMPARE(r.point, QPointF(10, 0));
    QCOMPARE(r.objects, (std::vector<EntityId> { first, second }));
}

void tst_SnapEngine::orthogonalTrackingLinesCrossAtTheAcquiredCoordinates_data()
{
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("second");
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<QPointF>("point"); // exactly

    // x comes from the first point and y from the second; the next row takes them the other way
    // round.
    QTest::newRow("below the first, beside the second")
        << QPointF(1.1, 2.3) << QPointF(4.7, 0.9) << QPointF(1.3, 0.8) << QPointF(1.1, 0.9);
    QTest::newRow("beside the first, below the second")
        << QPointF(1.1, 2.3) << QPointF(4.7, 0.9) << QPointF(4.5, 2.4) << QPointF(4.7, 2.3);
    // The cosine of 90 degrees comes out as about 6e-17 instead of 0. Over a million units that is
    // a drift of 6e-11, which the exact comparison can catch.
    QTest::newRow("far out") << QPointF(1e6 + 0.1, 3.7) << QPointF(-2.9, 1e6 + 0.3)
                             << QPointF(1e6 + 0.2, 1e6 + 0.2) << QPointF(1e6 + 0.1, 1e6 + 0.3);
}

// Not only near: every bit from the acquired points, as typed coordinates would give.
void tst_SnapEngine::orthogonalTrackingLinesCrossAtTheAcquiredCoordinates()
{
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    QFETCH(QPointF, cursor);
    QFETCH(QPointF, point);
    AidSettings s = polarOnly(90);
    // Tracking alone, without polar rays or object modes, so the crossing of the two alignments is
    // the only fixed place on offer.
    s.autoSnap = AutoTracking;
    SnapEngine engine;
    engine.acquire(first);
    engine.acquire(second);

    const SnapResult r = engine.snap(Drawing(), s, at(cursor));
    QCOMPARE(r.mode, SnapMode::ObjectTracking);
    // Seventeen digits tell any two doubles apart, so a failure in the last bit can be read from
    // the message.
    QVERIFY2(r.point.x() == point.x() && r.point.y() == point.y(),
        qPrintable(QString("%1, %2").arg(r.point.x(), 0, 'g', 17).arg(r.point.y(), 0, 'g', 17)));
}

void tst_SnapEngine::orthoConstrainsToTheSnapAxes_data()
{
    QTest::addColumn<bool>("isometric");
    QTest::addColumn<int>("plane");
    QTest::addColumn<bool>("gridSnap"); // SNAPUNIT 0.5, 0.5
    QTest::addColumn<QPointF>("cursor"); // the base point is (1, 1)
    QTest::addColumn<SnapMode>("mode");
    QTest::addColumn<QPointF>("point");

    const QPointF base(1, 1);
    // The point at distance t from the base in the given direction; it builds both cursors and
    // expected points for the slanted axes.
    const auto along = [&](double degrees, double t) {
        return base + QPointF(std::cos(degrees * kDeg), std::sin(degrees * kDeg)) * t;
    };
    // The offset from the base is (4.3, 0.8), so the horizontal axis is nearer and y falls back to
    // 1.
    QTest::newRow("horizontal") << false << 0 << false << QPointF(5.3, 1.8) << SnapMode::Ortho
                                << QPointF(5.3, 1);
    QTest::newRow("vertical, below")
        << false << 0 << false << QPointF(1.7, -4.2) << SnapMode::Ortho << QPointF(1, -4.2);
    QTest::newRow("on the grid along the axis")
        << false << 0 << true << QPointF(5.3, 1.8) << SnapMode::Ortho << QPointF(5.5, 1);
    // The endpoint (10,0) is on neither axis through (1,1); object snap may leave the constraint.
    QTest::newRow("object snap before ortho")
        << false << 0 << false << QPointF(9.7, 0.2) << SnapMode::Endpoint << QPointF(10, 0);
    // Left plane: 90 and 150 degrees; top: 30 and 150; right: 30 and 90.
    QTest::newRow("left plane, up")
        << true << 0 << false << QPointF(1.9, 5) << SnapMode::Ortho << QPointF(1, 5);
    // The cursor is pushed off the axis by (0.2, 0.3); the part of that along 150 degrees is 0.3 *
    // 0.5 - 0.2 * 0.866 = -0.023, so the foot is at 3.977 and not at 4.
    QTest::newRow("left plane, 150")
        << true << 0 << false << along(150, 4) + QPointF(0.2, 0.3) << SnapMode::Ortho
        << along(150, 4 + 0.3 * 0.5 - 0.2 * std::sqrt(0.75));
    QTest::newRow("top plane, 30") << true << 1 << false << along(30, 3) + QPointF(0, 0.4)
                                   << SnapMode::Ortho << along(30, 3.2);
    // Straight up by 4 is equally far from the axes at 30 and 150 degrees, each giving 4 * 0.5 = 2
    // along it. The tie is expected to go to 30.
    QTest::newRow("top plane has no vertical")
        << true << 1 << false << QPointF(1, 5) << SnapMode::Ortho << along(30, 2);
    // In an isometric lattice of 0.5 the points of a column are 1 apart, so 3.7 goes to 4; half
    // steps would give 3.5.
    QTest::newRow("right plane, up on the lattice")
        << true << 2 << true << QPointF(1.2, 3.7) << SnapMode::Ortho << QPointF(1, 4);
}

void tst_SnapEngine::orthoConstrainsToTheSnapAxes()
{
    QFETCH(bool, isometric);
    QFETCH(int, plane);
    QFETCH(bool, gridSnap);
    QFETCH(QPointF, cursor);
    QFETCH(SnapMode, mode);
    QFETCH(QPointF, point);
    AidSettings s = osnapOnly(OsEndpoint);
    s.autoSnap |= AutoPolar | AutoTracking; // ortho stands before the tracking lines
    s.orthoMode = true;
    s.snapIsometric = isometric;
    s.isoPlane = IsoPlane(plane);
    s.snapMode = gridSnap;

    const SnapResult r = SnapEngine().snap(scene("line"), s, at(cursor, QPointF(1, 1)));
    QCOMPARE(r.mode, mode);
    // The slanted axes go through sines and cosines, so a small distance is allowed here; the
    // rectangular ones are held to the exact coordinate further down.
    QVERIFY2(std::hypot(r.point.x() - point.x(), r.point.y() - point.y()) < 1e-12,
        qPrintable(QString("%1, %2").arg(r.point.x(), 0, 'g', 17).arg(r.point.y(), 0, 'g', 17)));
    // The crosshair stays with the mouse; the rubber band shows the point.
    if (mode == SnapMode::Ortho && !gridSnap)
        QCOMPARE(r.crosshair, cursor);
    // A rectangular axis keeps the base point's coordinate bit for bit.
    if (!isometric && mode == SnapMode::Ortho)
        QVERIFY(r.point.x() == 1.0 || r.point.y() == 1.0);
    // Without a base point ortho has nothing to follow.
    QCOMPARE(SnapEngine().snap(Drawing(), s, at(cursor)).mode,
        gridSnap ? SnapMode::Grid : SnapMode::None);
}

void tst_SnapEngine::theIndexFindsWhatAScanFinds()
{
    // The same random drawing twice, once over the R-tree and once over the scan; every
    // mode on, cursors all over it.
    std::mt19937 random(7);
    // The generator has a fixed seed, so a run can be repeated. The standard leaves the
    // distributions' method open, though, so another library may produce other shapes and cursors.
    std::uniform_real_distribution<double> where(0.0, 100.0);
    std::uniform_real_distribution<double> size(0.5, 8.0);
    Drawing tree;
    Drawing scan(makeBruteForceIndex());
    for (int i = 0; i < 600; ++i) {
        const QPointF p(where(random), where(random));
        Shape shape;
        switch (i % 4) {
        case 0:
            shape = Line{p, p + QPointF(size(random), size(random) - 4)};
            break;
        case 1:
            shape = Circle{p, size(random)};
            break;
        case 2:
            // The angles are up to 8 and 16 radians, so the arcs include ones beyond a full turn
            // and ones whose end is below their start.
            shape = Arc{p, size(random), size(random), size(random) * 2};
            break;
        default:
            shape = Polyline{{{p, 0.4}, {p + QPointF(size(random), 0), 0}, {p + QPointF(0, size(random)), 0}}, true};
        }
        // The shapes go into both drawings in the same order, since the object ids are compared
        // later on.
        tree.add(shape);
        scan.add(shape);
    }
    AidSettings s;
    s.osMode = 0x3fff;
    s.autoSnap = 63;
    s.polarMode = PolarTrackAll;
    // One engine serves both drawings, so the acquired point is the same for each pair of calls
    // and a difference must come from the drawings.
    SnapEngine engine;
    engine.acquire(QPointF(50, 50));
    int snapped = 0;
    for (int i = 0; i < 400; ++i) {
        const SnapQuery q = at(QPointF(where(random), where(random)), QPointF(50, 40));
        const SnapResult a = engine.snap(tree, s, q);
        const SnapResult b = engine.snap(scan, s, q);
        // The objects are compared in order, so it is not enough for the tree to find the same
        // ones; they must also be reported in the same sequence as by the scan.
        if (a.mode != b.mode || a.point != b.point || a.objects != b.objects)
            QFAIL(qPrintable(QStringLiteral("cursor %1: the index and the scan disagree").arg(i)));
        snapped += a.mode != SnapMode::None;
    }
    // Most cursors found something, so the comparison covered the modes.
    QVERIFY2(snapped > 200, qPrintable(QString::number(snapped)));
}

void tst_SnapEngine::degenerateShapesGiveFinitePoints()
{
    // Zero-length lines, circles and arcs of no radius, an arc whose ends meet, repeated
    // polyline vertices, and everything on one spot: every mode on, cursors all round it,
    // also exactly on the shared point and on the base point.
    Drawing d;
    d.add(Line{{1, 1}, {1, 1}});
    d.add(Circle{{1, 1}, 0});
    d.add(Arc{{1, 1}, 0, 0, 1});
    // Start and end are the same angle, which can be read as no arc or as a full turn.
    d.add(Arc{{1, 1}, 2, 1, 1});
    // The bulges sit on segments of no length as well as on a real one; a curve from a point to
    // itself gives no chord to work out a radius from.
    d.add(Polyline{{{{1, 1}, 0.5}, {{1, 1}, 0}, {{3, 1}, -2}, {{3, 1}, 0}}, true});
    d.add(PointEntity{{1, 1}});
    d.add(Line{{1, 1}, {3, 1}});
    // The same line twice: the two overlap along their whole length, so there is no single
    // crossing point to compute.
    d.add(Line{{1, 1}, {3, 1}});
    AidSettings s;
    s.osMode = 0x3fff;
    s.snapMode = true;
    s.snapPolar = true;
    s.polarMode = PolarTrackAll | PolarAdditional | PolarRelative;
    s.polarAddAng = {0.0, kPi};
    SnapEngine engine;
    engine.acquire(QPointF(1, 1));
    // Built by hand so that several objects are held at once, with no need for a snap to find
    // them. The values go by position, so a change in the members of SnapResult has to be followed
    // here.
    engine.acquire(SnapResult{{3, 1}, SnapMode::Endpoint, {3, 1}, {3, 1}, true, true, {1, 4, 7}, {}, {}, {}, {}});
    std::mt19937 random(3);
    std::uniform_real_distribution<double> where(-1.0, 5.0);
    // The first cursor is exactly the base point, which leaves no direction to measure; the third
    // is barely off it.
    std::vector<QPointF> cursors{{1, 1}, {3, 1}, {1, 1.05}};
    for (int i = 0; i < 300; ++i)
        cursors.emplace_back(where(random), where(random));
    for (const QPointF& cursor : cursors) {
        SnapQuery q = at(cursor, QPointF(1, 1));
        // Relative polar angles need a last segment; without one the rays would be absolute and
        // that branch would not be reached.
        q.lastSegmentAngle = 0.0;
        const SnapResult r = engine.snap(d, s, q);
        // Only finiteness is checked, not the place: which of the coinciding candidates wins is
        // left open, but a division by a zero length would show up as infinity or not a number.
        if (!std::isfinite(r.point.x()) || !std::isfinite(r.point.y()))
            QFAIL(qPrintable(QStringLiteral("(%1, %2) lands nowhere").arg(cursor.x()).arg(cursor.y())));
    }
}

QTEST_GUILESS_MAIN(tst_SnapEngine)
#include "tst_snapengine.moc"
