// The editing operations as functions from shapes to shapes: exact where geometry allows,
// and each refusal a reason the command can say.

#include "BreakJoin.h"
#include "Corners.h"
#include "Explode.h"
#include "Offset.h"
#include "PlaneMap.h"
#include "Segments.h"
#include "Stretch.h"
#include "TrimExtend.h"

#include <QTest>

#include <cmath>

using namespace zu::drafting;

// Runs the editing functions on small hand-computed drawings and compares the resulting
// coordinates, radii, angles or refusal codes with values worked out beforehand. A slot whose name
// has a _data twin is run by QTest once per row of that table, and its body fetches the columns by
// name. The functions that can refuse hand back an EditResult, which the tests unpack with
// only<T>(), while moved, turned and mirrored shapes are flattened by positionsOf() so that one
// loop can serve many kinds. The tests share no state, so their order does not matter. The
// declaration here lets a PlaneMap be stored as a column of such a table.
Q_DECLARE_METATYPE(zu::drafting::PlaneMap)

namespace {

// One object of every kind, each holding positions away from the origin.
std::vector<Shape> everyKind()
{
    Polyline polyline;
    // The bulges are positive, zero and negative: an arc turning left, a straight segment, and an
    // arc turning right.
    polyline.vertices = { { { 1, 2 }, 0.5, 0.1, 0.2 }, { { 4, 2 }, 0.0 }, { { 4, 6 }, -0.3 } };
    Spline spline;
    spline.degree = 2;
    spline.knots = { 0, 0, 0, 1, 1, 1 };
    spline.controlPoints = { { 1, 1, 0 }, { 2, 3, 0 }, { 4, 1, 0 } };
    spline.fitPoints = { { 1, 1, 0 }, { 4, 1, 0 } };
    spline.startTangent = { 1, 0, 0 };
    Text text;
    text.text = QStringLiteral("A");
    text.position = { 2, 3 };
    text.alignPoint = { 5, 3 };
    text.height = 2.5;
    MText mtext;
    mtext.text = QStringLiteral("B");
    mtext.position = { 7, 8 };
    mtext.height = 1;
    mtext.width = 10;
    Insert insert;
    insert.block = QStringLiteral("B1");
    insert.position = { 5, 6 };
    Attribute attribute;
    attribute.text = text;
    attribute.tag = QStringLiteral("T");
    insert.attributes.push_back(attribute);
    Dimension dimension;
    dimension.definitionPoint = { 1, 2, 0 };
    dimension.textPoint = { 3, 4, 0 };
    dimension.points = { { { 5, 6, 0 }, { 7, 8, 0 }, { 9, 10, 0 }, { 11, 12, 0 } } };
    Leader leader;
    leader.vertices = { { 1, 1, 0 }, { 3, 4, 0 } };
    Hatch hatch;
    HatchLoop loop;
    loop.flags = 1;
    // The edges join end to end: the line arrives at (4,0), the arc about (4,2) with radius 2
    // climbs from there to (4,4), and the last line returns to (0,0).
    loop.edges = { { Line { { 0, 0 }, { 4, 0 } } }, { Arc { { 4, 2 }, 2, -kPi / 2, kPi / 2 } },
        { Line { { 4, 4 }, { 0, 0 } } } };
    hatch.loops = { loop };
    hatch.origin = { 1, 1 };
    Solid solid;
    // The third and fourth corners lie crosswise, (0,2) before (2,2), whereas the face below lists
    // its corners in order round the square.
    solid.corners = { { { 0, 0 }, { 2, 0 }, { 0, 2 }, { 2, 2 } } };
    Trace trace;
    trace.corners = solid.corners;
    Face face;
    face.corners = { { { 0, 0, 1 }, { 2, 0, 1 }, { 2, 2, 1 }, { 0, 2, 1 } } };
    ConstructionLine xline;
    xline.base = { 1, 2, 0 };
    xline.direction = { 1, 1, 0 };
    Ray ray;
    ray.base = { 3, 4, 0 };
    ray.direction = { 0, 1, 0 };
    Image image;
    image.file = QStringLiteral("a.png");
    image.position = { 2, 2, 0 };
    image.u = { 0.1, 0, 0 };
    image.v = { 0, 0.1, 0 };
    return { Line { { 1, 2 }, { 5, 7 } }, Circle { { 3, 4 }, 2 }, Arc { { 3, 4 }, 2, 0.5, 2.0 },
        PointEntity { { 6, 7 } }, polyline, Ellipse { { 2, 3 }, { 4, 0 }, 0.5, 0.0, kTwoPi },
        spline, text, mtext, insert, dimension, leader, hatch, solid, trace, face, xline, ray,
        image };
}

// Collects what visitNumbers() reports, split into places and sizes, because the two behave
// differently: a move shifts a place but leaves a size alone. Values that arrive through number()
// are accepted and dropped, so comparing two of these says nothing about them.
struct Positions : NumberVisitor {
    std::vector<QPointF> points;
    std::vector<double> lengths;
    bool position(const QPointF& p) override
    {
        points.push_back(p);
        return true;
    }
    bool length(double x) override
    {
        lengths.push_back(x);
        return true;
    }
    bool number(double) override { return true; }
};

// The tests pair entry i before an edit with entry i after it, so this relies on the visitor
// reporting a given kind in the same order each time.
Positions positionsOf(const Shape& shape)
{
    Positions p;
    visitNumbers(shape, p);
    return p;
}

// A wrong kind makes std::get throw and a missing shape makes at() throw, so a refused or
// misshapen result cannot pass for a value. The reference points into r: callers that pass a
// temporary result must copy what they get, as in "const Arc a = only<Arc>(trimmed(...))", and may
// bind a reference only when the result has a name.
template <typename T> const T& only(const EditResult& r, std::size_t index = 0)
{
    return std::get<T>(r.shapes.at(index));
}

// Positive when b lies less than half a turn counter-clockwise from a: (1,0) and (0,1) give 1, and
// the other way round -1.
double cross(const QPointF& a, const QPointF& b)
{
    return a.x() * b.y() - a.y() * b.x();
}

} // namespace

class tst_Editing : public QObject {
    Q_OBJECT
private slots:
    void mapsAreExact_data();
    void mapsAreExact();
    void everyKindMovesWhole();
    void aStretchMovesWhatItsWindowPlaces();
    void everyKindTurnsAndScales();
    void mirroredArcsAndPolylinesKeepTheirCurve();
    void mirroredEllipseKeepsItsPoints();
    void mirroredInsertPlacesItsBlockAsTheMirrorDoes();
    void mirroredTextReadsUpright_data();
    void mirroredTextReadsUpright();

    void offsetLinesCirclesAndArcs_data();
    void offsetLinesCirclesAndArcs();
    void offsetPolylineMeetsAtItsCorners();
    void offsetEllipseFollowsTheCurve();
    void offsetRefusals_data();
    void offsetRefusals();
    void offsetThroughAPoint();

    void trimCutsBetweenTheNearestEdges_data();
    void trimCutsBetweenTheNearestEdges();
    void trimCircleLeavesAnArc();
    void trimPolylineKeepsItsSegments();
    void trimWithNothingToCutIsRefused();
    void extendReachesTheNearestBoundary_data();
    void extendReachesTheNearestBoundary();
    void ellipsesAndSplinesCutAndBound();

    void filletAtRightAngles();
    void filletArcIsTangentToBothLines_data();
    void filletArcIsTangentToBothLines();
    void filletBetweenALineAndAnArc_data();
    void filletBetweenALineAndAnArc();
    void filletRefusals_data();
    void filletRefusals();
    void chamferByDistancesAndAngle();
    void polylineCornersRoundedAndBevelled();

    void breakRemovesThePartBetween_data();
    void breakRemovesThePartBetween();
    void joinMakesOne_data();
    void joinMakesOne();
    void joinRefusesWhatDoesNotMeet();

    void explodePolylineIntoSegments();
    void explodeInsertPlacesEveryCopy();
};

// Each row holds a map, a point and its image. In the first turn, (13,-6) lies 10 to the right of
// the centre (3,-6), so a quarter turn puts it 10 above, at (3,4). Halving about the same centre
// takes (3,4), which is 10 above it, to 5 above, at (3,-1).
void tst_Editing::mapsAreExact_data()
{
    QTest::addColumn<PlaneMap>("map");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::newRow("move by @3,4") << PlaneMap::translation({ 3, 4 }) << QPointF(10, 0)
                                  << QPointF(13, 4);
    // The sums are written out so that the expected value carries the same rounding as the map's
    // own addition: 0.7 + 0.1 in doubles is not the double nearest to 0.8.
    QTest::newRow("move tiny") << PlaneMap::translation({ 0.1, 0.2 }) << QPointF(0.7, 0.3)
                               << QPointF(0.7 + 0.1, 0.3 + 0.2);
    QTest::newRow("turn 90 about 3,-6")
        << PlaneMap::rotation({ 3, -6 }, kPi / 2) << QPointF(13, -6) << QPointF(3, 4);
    QTest::newRow("turn 180") << PlaneMap::rotation({ 1.5, 2.5 }, kPi) << QPointF(0.1, 0.7)
                              << QPointF(1.5 - (0.1 - 1.5), 2.5 - (0.7 - 2.5));
    QTest::newRow("turn -90") << PlaneMap::rotation({ 0, 0 }, -kPi / 2) << QPointF(0.3, 0.7)
                              << QPointF(0.7, -0.3);
    QTest::newRow("scale 0.5 about 3,-6")
        << PlaneMap::scaling({ 3, -6 }, 0.5) << QPointF(3, 4) << QPointF(3, -1);
    QTest::newRow("mirror in x = 0")
        << PlaneMap::mirror({ 0, 0 }, { 0, 1 }) << QPointF(3, -6) << QPointF(-3, -6);
    // The two axis points run from right to left here, which must make no difference: a mirror
    // depends on the line and not on its direction. The point 1.3 below the line lands 1.3 above
    // it, at y = 3.3.
    QTest::newRow("mirror in y = 2") << PlaneMap::mirror({ 5, 2 }, { -1, 2 }) << QPointF(0.3, 0.7)
                                     << QPointF(0.3, 2 - (0.7 - 2));
}

void tst_Editing::mapsAreExact()
{
    QFETCH(PlaneMap, map);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    const QPointF got = map.map(from);
    // The coordinates are compared one at a time, and QCOMPARE on doubles allows only a tiny
    // relative difference. No row expects a zero coordinate, where a relative tolerance would
    // leave no room for the rounding of a sine or cosine.
    QCOMPARE(got.x(), to.x());
    QCOMPARE(got.y(), to.y());
}

void tst_Editing::everyKindMovesWhole()
{
    const QPointF by(3, 4);
    for (const Shape& shape : everyKind()) {
        const Positions before = positionsOf(shape);
        const Positions after = positionsOf(transformed(shape, PlaneMap::translation(by)));
        // Without this check a kind that reported no positions would pass, because the loop below
        // would have nothing to compare.
        QVERIFY2(!before.points.empty(), "a kind without positions");
        QCOMPARE(after.points.size(), before.points.size());
        for (std::size_t i = 0; i < before.points.size(); ++i)
            QCOMPARE(after.points[i], before.points[i] + by);
        // Directions, such as that of the construction line, do not shift under a move, so the
        // loop above holds only while the visitor does not report them as positions.
        QCOMPARE(after.lengths, before.lengths); // radii, heights, axes and sides stay
    }
}

// A text or an insert (held boxed in a shape) moves when its position lies in the window.
void tst_Editing::aStretchMovesWhatItsWindowPlaces()
{
    Text text;
    text.position = { 1, 1 };
    Insert insert;
    insert.position = { 1, 1 };
    const QRectF window(QPointF(0, 0), QPointF(2, 2));
    // The position goes from (1,1) to (4,1) because it lies within the window from (0,0) to (2,2).
    // The last check shifts the window to (5,5)-(7,7), which leaves the text outside, so the same
    // displacement must have no effect.
    QCOMPARE(shapeAs<Text>(stretched(text, window, { 3, 0 }))->position, QPointF(4, 1));
    QCOMPARE(shapeAs<Insert>(stretched(insert, window, { 3, 0 }))->position, QPointF(4, 1));
    QCOMPARE(
        shapeAs<Text>(stretched(text, window.translated(5, 5), { 3, 0 }))->position, QPointF(1, 1));
}

void tst_Editing::everyKindTurnsAndScales()
{
    // A quarter turn and a doubling about the origin: (x, y) -> (-2y, 2x), exactly.
    const PlaneMap map = PlaneMap::scaling({}, 2).after(PlaneMap::rotation({}, kPi / 2));
    for (const Shape& shape : everyKind()) {
        const Positions before = positionsOf(shape);
        const Positions after = positionsOf(transformed(shape, map));
        QCOMPARE(after.points.size(), before.points.size());
        for (std::size_t i = 0; i < before.points.size(); ++i)
            QCOMPARE(after.points[i], QPointF(-2 * before.points[i].y(), 2 * before.points[i].x()));
    }
    // The loop looks only at positions, since lengths are meant to change under a scaling. One
    // circle stands in for them here, its radius going from 1.5 to 3.
    const Circle c = std::get<Circle>(transformed(Circle { { 1, 1 }, 1.5 }, map));
    QCOMPARE(c.radius, 3.0);
}

void tst_Editing::mirroredArcsAndPolylinesKeepTheirCurve()
{
    const PlaneMap mirror = PlaneMap::mirror({ 0, 0 }, { 0, 1 });
    const Arc arc { { 2, 0 }, 1, 0, kPi / 2 }; // from (3,0) to (2,1)
    const Arc m = std::get<Arc>(transformed(arc, mirror));
    QCOMPARE(m.center, QPointF(-2, 0));
    // An arc runs counter-clockwise from start to end and a mirror reverses that sense, so the
    // ends have to change places. The old start (3,0) becomes (-3,0) and is now the end, while the
    // old end (2,1) becomes (-2,1) and is now the start.
    QVERIFY(samePoint(arcStart(m), QPointF(-2, 1)));
    QVERIFY(samePoint(arcEnd(m), QPointF(-3, 0)));

    Polyline p;
    p.vertices = { { { 0, 0 }, 1.0 }, { { 2, 0 }, 0.0 } }; // a half circle below the chord
    const Polyline mp = std::get<Polyline>(transformed(p, mirror));
    // A polyline keeps its vertex order and flips the sign of the bulge instead. The chord now
    // runs from (0,0) to (-2,0), and with the old sign the half circle would jump above it.
    QCOMPARE(mp.vertices[0].bulge, -1.0);
    const Arc half = std::get<Arc>(segment(mp, 0));
    QVERIFY(samePoint(half.center, QPointF(-1, 0)));
    QVERIFY(arcContains(half, 3 * kPi / 2)); // still below the chord
}

void tst_Editing::mirroredEllipseKeepsItsPoints()
{
    const Ellipse e { { 1, 2 }, { 3, 1 }, 0.5, 0.3, 2.0 };
    const PlaneMap mirror = PlaneMap::mirror({ 0, -1 }, { 1, 3 });
    // Copied within the statement, because the shape that transformed() returns is gone at the end
    // of it, and the pointer from shapeAs() would be left dangling.
    const Ellipse m = *shapeAs<Ellipse>(transformed(e, mirror));
    // Evaluates the ellipse at a parameter, which is not the true angle unless the ratio is 1. The
    // minor axis is the major one turned a quarter to the left and shortened by the ratio: (3,1)
    // with ratio 0.5 gives (-0.5,1.5).
    const auto at = [](const Ellipse& x, double t) {
        const QPointF minor(-x.majorAxis.y() * x.ratio, x.majorAxis.x() * x.ratio);
        return x.center + x.majorAxis * std::cos(t) + minor * std::sin(t);
    };
    // The mirrored curve runs from the mirror of the old end to the mirror of the old start.
    QVERIFY(samePoint(at(m, m.startParam), mirror.map(at(e, e.endParam))));
    QVERIFY(samePoint(at(m, m.endParam), mirror.map(at(e, e.startParam))));
    // The ends alone would also fit the complementary part of the ellipse, so the middle decides
    // which one was kept. Averaging the parameters works only if the mirrored end parameter is not
    // wrapped below the start, as that would put the middle half a turn away.
    QVERIFY(samePoint(at(m, 0.5 * (m.startParam + m.endParam)),
        mirror.map(at(e, 0.5 * (e.startParam + e.endParam)))));
}

void tst_Editing::mirroredInsertPlacesItsBlockAsTheMirrorDoes()
{
    Block block;
    block.basePoint = { 1, 1 };
    Insert insert;
    insert.position = { 10, 5 };
    insert.rotation = 0.4;
    insert.xScale = insert.yScale = 2;
    insert.columns = 2;
    insert.rows = 3;
    insert.columnSpacing = 4;
    insert.rowSpacing = 3;
    // The mirror line is slanted and the insert is turned, scaled and arrayed, so rotation, scale
    // signs and both spacings have to agree for the copies to land in place.
    const PlaneMap mirror = PlaneMap::mirror({ 0, 0 }, { 1, 2 });
    const Insert m = *shapeAs<Insert>(transformed(insert, mirror));
    // The placements are compared rather than the fields, because one placement can be written in
    // several ways: a negative x scale turned by half a turn equals a negative y scale. Three
    // points that do not lie on one line settle an affine map completely, so agreement on these
    // means agreement for the entire block.
    for (const QPointF p : { QPointF(1, 1), QPointF(3, 2), QPointF(-1, 4) }) {
        for (int column : { 0, 1 }) {
            for (int row : { 0, 2 }) {
                const QPointF want = mirror.map(insertTransform(insert, block, column, row).map(p));
                const QPointF got = insertTransform(m, block, column, row).map(p);
                QVERIFY2(distance(want, got) < 1e-12,
                    qPrintable(QStringLiteral("%1,%2 copy %3 %4")
                                   .arg(p.x())
                                   .arg(p.y())
                                   .arg(column)
                                   .arg(row)));
            }
        }
    }
}

// Rotations are expected between 0 and a full turn. Text at 30 degrees mirrored in a vertical line
// would read along 150 degrees, upside down. Turning it by 180 gives 330 degrees, which is 11 *
// kPi / 6, and an equivalent answer of -30 degrees would fail the comparison.
void tst_Editing::mirroredTextReadsUpright_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<double>("expected");
    QTest::newRow("in a vertical line") << QPointF(0, 0) << QPointF(0, 1) << 0.0 << 0.0;
    QTest::newRow("in a horizontal line") << QPointF(0, 0) << QPointF(1, 0) << 0.0 << 0.0;
    QTest::newRow("turned text, vertical line")
        << QPointF(0, 0) << QPointF(0, 1) << kPi / 6 << 11 * kPi / 6;
}

void tst_Editing::mirroredTextReadsUpright()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(double, rotation);
    QFETCH(double, expected);
    Text t;
    t.position = { 3, 4 };
    t.rotation = rotation;
    const Text m = *shapeAs<Text>(transformed(t, PlaneMap::mirror(a, b)));
    QCOMPARE(m.position, PlaneMap::mirror(a, b).map(t.position));
    // An absolute tolerance is needed because two rows expect 0, where a relative comparison would
    // reject the slightest rounding.
    QVERIFY(std::fabs(m.rotation - expected) < 1e-12);
}

void tst_Editing::offsetLinesCirclesAndArcs_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<double>("distance");
    QTest::addColumn<QPointF>("side");
    QTest::addColumn<Shape>("expected");
    // QTest requires the streamed type to match the column's type exactly, hence the wrapping in
    // Shape(...) and distances written as 2.0 rather than 2.
    QTest::newRow("line above") << Shape(Line { { 0, 0 }, { 10, 0 } }) << 2.0 << QPointF(5, 1)
                                << Shape(Line { { 0, 2 }, { 10, 2 } });
    // The side point only chooses the direction. It lies 7 below the line, yet the result moves by
    // the given distance of 2.
    QTest::newRow("line below") << Shape(Line { { 0, 0 }, { 10, 0 } }) << 2.0 << QPointF(5, -7)
                                << Shape(Line { { 0, -2 }, { 10, -2 } });
    // Inside or outside is decided by comparing the side point's distance from the centre with the
    // radius: (9,1) is 8 away from (1,1), more than 3, so the circle grows. In the next row (1,2)
    // is 1 away, so it shrinks.
    QTest::newRow("circle outside")
        << Shape(Circle { { 1, 1 }, 3 }) << 0.5 << QPointF(9, 1) << Shape(Circle { { 1, 1 }, 3.5 });
    QTest::newRow("circle inside")
        << Shape(Circle { { 1, 1 }, 3 }) << 0.5 << QPointF(1, 2) << Shape(Circle { { 1, 1 }, 2.5 });
    QTest::newRow("arc inside") << Shape(Arc { { 0, 0 }, 5, 0, 1 }) << 1.0 << QPointF(1, 1)
                                << Shape(Arc { { 0, 0 }, 4, 0, 1 });
}

void tst_Editing::offsetLinesCirclesAndArcs()
{
    QFETCH(Shape, shape);
    QFETCH(double, distance);
    QFETCH(QPointF, side);
    QFETCH(Shape, expected);
    const EditResult r = offset(shape, distance, side);
    QVERIFY(r.ok());
    QCOMPARE(r.shapes.size(), std::size_t(1));
    // Comparing through the visitor lets one body serve lines, circles and arcs without asking
    // which kind the row holds.
    QCOMPARE(positionsOf(r.shapes[0]).points, positionsOf(expected).points);
    QCOMPARE(positionsOf(r.shapes[0]).lengths, positionsOf(expected).lengths);
}

void tst_Editing::offsetPolylineMeetsAtItsCorners()
{
    Polyline square;
    square.closed = true;
    square.vertices = { { { 0, 0 } }, { { 10, 0 } }, { { 10, 10 } }, { { 0, 10 } } };
    // The square runs counter-clockwise and (20,5) lies outside it, so its sides move out by 1 and
    // are lengthened until they meet again. The corners must keep their order and first vertex,
    // since they are compared by index.
    const Polyline out = only<Polyline>(offset(square, 1, { 20, 5 }));
    QVERIFY(out.closed);
    QCOMPARE(out.vertices.size(), std::size_t(4));
    const QPointF want[] = { { -1, -1 }, { 11, -1 }, { 11, 11 }, { -1, 11 } };
    for (int i = 0; i < 4; ++i)
        QCOMPARE(out.vertices[std::size_t(i)].point, want[i]);

    // A line into a quarter arc that turns left, tangent at (10,0): offset outward (to the
    // right of the way it runs) the arc grows and still meets the line's offset.
    Polyline rounded;
    // A bulge is the tangent of a quarter of the arc's turn, so tan(kPi / 8) is a quarter turn.
    // From (10,0) to (15,5) that gives the centre (10,5) and radius 5. An offset to the outside
    // keeps the centre and makes the radius 6, which moves the end from (15,5) to (16,5).
    rounded.vertices = { { { 0, 0 }, 0.0 }, { { 10, 0 }, std::tan(kPi / 8) }, { { 15, 5 } } };
    const Polyline o = only<Polyline>(offset(rounded, 1, { 5, -3 }));
    QCOMPARE(o.vertices.size(), std::size_t(3));
    QVERIFY(samePoint(o.vertices[0].point, QPointF(0, -1)));
    QVERIFY(samePoint(o.vertices[1].point, QPointF(10, -1)));
    QVERIFY(samePoint(o.vertices[2].point, QPointF(16, 5)));
    const Arc grown = std::get<Arc>(segment(o, 1));
    QVERIFY(samePoint(grown.center, QPointF(10, 5)));
    QVERIFY(std::fabs(grown.radius - 6) < 1e-12);
}

void tst_Editing::offsetEllipseFollowsTheCurve()
{
    const Ellipse e { { 0, 0 }, { 4, 0 }, 0.5, 0, kTwoPi };
    const Polyline out = only<Polyline>(offset(e, 1, { 10, 0 }));
    QVERIFY(out.closed);
    // The ellipse reaches 4 to the right, so the first vertex, at parameter 0, belongs at 4 + 1 =
    // 5 on the axis.
    QVERIFY(samePoint(out.vertices.front().point, QPointF(5, 0)));
    for (const Vertex& v : out.vertices) {
        // Every vertex lies one unit from the ellipse: further than 1 from its nearest
        // sampled point is impossible, nearer than 1 - 1e-9 would cut into it.
        double nearest = 1e9;
        // Neighbouring samples lie at most about 0.0013 apart, so missing the true nearest point
        // adds less than a millionth to a distance of 1. The tolerance of 1e-3 below therefore
        // measures the offset and not the sampling.
        for (int i = 0; i < 20000; ++i) {
            const double t = kTwoPi * i / 20000;
            nearest
                = std::min(nearest, distance(v.point, QPointF(4 * std::cos(t), 2 * std::sin(t))));
        }
        QVERIFY(std::fabs(nearest - 1.0) < 1e-3);
    }
}

void tst_Editing::offsetRefusals_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<double>("distance");
    QTest::addColumn<QPointF>("side");
    QTest::addColumn<int>("refusal");
    // Shrinking a radius of 1 by 1 leaves 0, so the limit itself is already refused.
    QTest::newRow("circle shrinks to nothing")
        << Shape(Circle { { 0, 0 }, 1 }) << 1.0 << QPointF(0.2, 0) << int(EditRefusal::NoSize);
    QTest::newRow("no distance") << Shape(Line { { 0, 0 }, { 1, 0 } }) << 0.0 << QPointF(0, 1)
                                 << int(EditRefusal::ThroughItself);
    // The point (5,0) is beyond the line's end at (1,0) but still on its extension. The side is
    // therefore judged against the endless line, on which neither side can be chosen.
    QTest::newRow("side on the line itself") << Shape(Line { { 0, 0 }, { 1, 0 } }) << 1.0
                                             << QPointF(5, 0) << int(EditRefusal::ThroughItself);
    QTest::newRow("a text") << Shape(Text {}) << 1.0 << QPointF(0, 1)
                            << int(EditRefusal::KindNotEdited);
}

void tst_Editing::offsetRefusals()
{
    QFETCH(Shape, shape);
    QFETCH(double, distance);
    QFETCH(QPointF, side);
    QFETCH(int, refusal);
    QCOMPARE(int(offset(shape, distance, side).refusal), refusal);
}

// offsetDistance() turns a picked point into the distance that offset() takes. For a circle that
// is the gap to the curve and not to the centre: a point 5 from the centre of a circle of radius 2
// gives 3. A kind that cannot be offset gives an empty optional, so the value must be tested
// before it is read.
void tst_Editing::offsetThroughAPoint()
{
    const Line l { { 0, 0 }, { 10, 0 } };
    const auto d = offsetDistance(l, { 3, 2.5 });
    QVERIFY(d);
    QCOMPARE(*d, 2.5);
    QCOMPARE(*offsetDistance(Circle { { 0, 0 }, 2 }, { 0, 5 }), 3.0);
    QVERIFY(!offsetDistance(Text {}, { 0, 0 }));
}

void tst_Editing::trimCutsBetweenTheNearestEdges_data()
{
    QTest::addColumn<QPointF>("pick");
    QTest::addColumn<QList<QLineF>>("left");
    // The pick marks the part to remove and not the part to keep. With one edge at x = 70, picking
    // at 74 removes 70 to 75 and leaves 65 to 70.
    QTest::newRow("past the last edge") << QPointF(74, 0) << QList<QLineF> { { 65, 0, 70, 0 } };
    QTest::newRow("before the first edge") << QPointF(66, 0) << QList<QLineF> { { 70, 0, 75, 0 } };
}

void tst_Editing::trimCutsBetweenTheNearestEdges()
{
    QFETCH(QPointF, pick);
    QFETCH(QList<QLineF>, left);
    const Line target { { 65, 0 }, { 75, 0 } };
    const EditResult r = trimmed(target, pick, { Line { { 70, -5 }, { 70, 5 } } });
    QVERIFY(r.ok());
    QCOMPARE(int(r.shapes.size()), left.size());
    for (int i = 0; i < left.size(); ++i) {
        const Line& l = only<Line>(r, std::size_t(i));
        QCOMPARE(QLineF(l.start, l.end), left[i]);
    }

    // Between two edges, both ends stay.
    const EditResult between = trimmed(Line { { 0, 0 }, { 10, 0 } }, { 5, 0 },
        { Line { { 2, -1 }, { 2, 1 } }, Line { { 7, -1 }, { 7, 1 } }, Circle { { 9, 0 }, 0.5 } });
    QCOMPARE(between.shapes.size(), std::size_t(2));
    QCOMPARE(only<Line>(between, 0).end, QPointF(2, 0));
    QCOMPARE(only<Line>(between, 1).start, QPointF(7, 0));
    QCOMPARE(only<Line>(between, 1).end, QPointF(10, 0));
}

void tst_Editing::trimCircleLeavesAnArc()
{
    const Circle c { { 0, 0 }, 2 };
    // The edge x = 1 meets the circle of radius 2 where y squared is 4 - 1 = 3. A circle has no
    // ends, so the two crossings bound the removed part and a single arc remains.
    const EditResult r = trimmed(c, { 2, 0 }, { Line { { 1, -3 }, { 1, 3 } } });
    const Arc a = only<Arc>(r);
    // The right-hand part is gone: the arc runs counter-clockwise from (1, sqrt 3) round
    // the left to (1, -sqrt 3).
    QVERIFY(samePoint(arcStart(a), QPointF(1, std::sqrt(3.0))));
    QVERIFY(samePoint(arcEnd(a), QPointF(1, -std::sqrt(3.0))));
    QVERIFY(arcContains(a, kPi));
    QCOMPARE(int(trimmed(c, { 2, 0 }, { Line { { 5, -3 }, { 5, 3 } } }).refusal),
        int(EditRefusal::NothingToCut));
}

void tst_Editing::trimPolylineKeepsItsSegments()
{
    Polyline p;
    p.vertices = { { { 0, 0 } }, { { 10, 0 } }, { { 10, 10 } } };
    // The edge crosses the second segment at (10,5) and the pick lies beyond it. The last vertex
    // moves back from (10,10) to the crossing, while the first segment and the vertex count stay
    // as they were.
    const EditResult r = trimmed(p, { 10, 8 }, { Line { { 5, 5 }, { 15, 5 } } });
    const Polyline left = only<Polyline>(r);
    QCOMPARE(left.vertices.size(), std::size_t(3));
    QCOMPARE(left.vertices[2].point, QPointF(10, 5));
}

void tst_Editing::trimWithNothingToCutIsRefused()
{
    QCOMPARE(int(trimmed(Line { { 0, 0 }, { 1, 0 } }, { 0.5, 0 }, {}).refusal),
        int(EditRefusal::NothingToCut));
    // A text with no edges could be refused for either reason. The kind has to win, because adding
    // edges would not help.
    QCOMPARE(int(trimmed(Text {}, { 0.5, 0 }, {}).refusal), int(EditRefusal::KindNotEdited));
}

// The end nearer the pick is the one that moves. Picking at 84 on the line from 80 to 85 carries
// its end to the boundary at 90 and not to the one at 100, while picking at 93 on the line from 92
// to 95 carries its start back to 90.
void tst_Editing::extendReachesTheNearestBoundary_data()
{
    QTest::addColumn<Shape>("target");
    QTest::addColumn<QPointF>("pick");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("end");
    QTest::newRow("line's end") << Shape(Line { { 80, 0 }, { 85, 0 } }) << QPointF(84, 0)
                                << QPointF(80, 0) << QPointF(90, 0);
    QTest::newRow("line's start") << Shape(Line { { 92, 0 }, { 95, 0 } }) << QPointF(93, 0)
                                  << QPointF(90, 0) << QPointF(95, 0);
    // The arc ends at (87,0), close to the pick, and is carried on counter-clockwise by a quarter
    // turn to (90,-3). Its start at (90,3) already touches the boundary and has to stay.
    QTest::newRow("arc to the line") << Shape(Arc { { 90, 0 }, 3, kPi / 2, kPi })
                                     << QPointF(87.2, 0.5) << QPointF(90, 3) << QPointF(90, -3);
}

void tst_Editing::extendReachesTheNearestBoundary()
{
    QFETCH(Shape, target);
    QFETCH(QPointF, pick);
    QFETCH(QPointF, start);
    QFETCH(QPointF, end);
    const std::vector<Shape> edges { Line { { 90, -5 }, { 90, 5 } },
        Line { { 100, -5 }, { 100, 5 } } };
    const EditResult r = extended(target, pick, edges);
    QVERIFY(r.ok());
    if (const auto* l = std::get_if<Line>(&r.shapes[0])) {
        QCOMPARE(l->start, start);
        QCOMPARE(l->end, end);
    } else {
        const Arc& a = only<Arc>(r);
        QVERIFY(samePoint(arcStart(a), start));
        QVERIFY(samePoint(arcEnd(a), end));
    }
    // The pick is at the start, which extends toward negative x. Both boundaries lie the other
    // way, beyond the end, so they must not count.
    QCOMPARE(int(extended(Line { { 0, 0 }, { 1, 0 } }, { 0, 0 }, edges).refusal),
        int(EditRefusal::NoBoundary));
}

// A flat ellipse round 0,0 (10 by 2) and a spline's arch from -10,-10 up to 0,-7.5 and down
// to 10,-10 as cutting edges and boundaries.
void tst_Editing::ellipsesAndSplinesCutAndBound()
{
    Ellipse ellipse;
    ellipse.majorAxis = { 10, 0 };
    ellipse.ratio = 0.2;
    Spline spline;
    spline.degree = 2;
    spline.knots = { 0, 0, 0, 1, 1, 1 };
    spline.controlPoints = { { -10, -10 }, { 0, -5 }, { 10, -10 } };
    const std::vector<Shape> edges { ellipse, spline };
    const auto near = [](const QPointF& a, const QPointF& b) { return distance(a, b) < 1e-9; };

    // The line crosses the ellipse at -10 and 10, and the pick at 15 is past the second crossing,
    // so everything up to 10 stays in one piece.
    const Line trimmedLine = only<Line>(trimmed(Line { { -20, 0 }, { 20, 0 } }, { 15, 0 }, edges));
    QCOMPARE(trimmedLine.start, QPointF(-20, 0));
    QVERIFY(near(trimmedLine.end, QPointF(10, 0)));
    // The circle's lower part goes; what is left runs over the top between the crossings.
    const Arc arc = only<Arc>(trimmed(Circle { { 0, -10 }, 5 }, { 0, -15 }, edges));
    QVERIFY(arcContains(arc, kPi / 2));
    for (const QPointF& end : { arcStart(arc), arcEnd(arc) }) {
        const double x = end.x();
        QVERIFY(std::fabs(x) > 4.0);
        // With x = -10 + 20t the spline's height is -10 + 10t(1 - t), which is the parabola used
        // here. The circle meets it at about x = 4.59 and x = -4.59, which also satisfies the
        // bound above. The ellipse stays out of it, since its lowest point is -2 and the circle's
        // top is -5.
        QVERIFY(std::fabs(end.y() - (-10 + (100 - x * x) / 40)) < 1e-9); // on the arch
    }

    const EditResult r = extended(Line { { 0, -20 }, { 0, -15 } }, { 0, -15.5 }, edges);
    const Line& longer = only<Line>(r);
    QVERIFY(near(longer.end, QPointF(0, -7.5)));
    // This line starts above the arch, so the next curve in its way is the underside of the
    // ellipse at -2. The line before it started below and had to stop at the arch's peak.
    const Line further = only<Line>(extended(Line { { 0, -6 }, { 0, -5 } }, { 0, -5.2 }, edges));
    QVERIFY(near(further.end, QPointF(0, -2)));
}

void tst_Editing::filletAtRightAngles()
{
    const Shape a = Line { { 100, 0 }, { 110, 0 } };
    const Shape b = Line { { 100, 0 }, { 100, 10 } };
    // Each object comes with the point where it was picked, which tells which part of it survives.
    // At a right angle the tangent points lie one radius from the corner, so the lines now begin
    // at (102,0) and (100,2). The result lists the first line, the second line and then the arc,
    // an order that the index arguments below rely on.
    const EditResult r = fillet({ a, { 105, 0 } }, { b, { 100, 5 } }, 2);
    QVERIFY(r.ok());
    QCOMPARE(QLineF(only<Line>(r, 0).start, only<Line>(r, 0).end), QLineF(102, 0, 110, 0));
    QCOMPARE(QLineF(only<Line>(r, 1).start, only<Line>(r, 1).end), QLineF(100, 2, 100, 10));
    const Arc& arc = only<Arc>(r, 2);
    QCOMPARE(arc.center, QPointF(102, 2));
    QCOMPARE(arc.radius, 2.0);
    QCOMPARE(arc.startAngle, kPi);
    QCOMPARE(arc.endAngle, 3 * kPi / 2);

    // Radius 0: the lines meet at their corner, lengthened where they fall short.
    const EditResult corner = fillet({ Shape(Line { { 0, 0 }, { 4, 0 } }), { 1, 0 } },
        { Shape(Line { { 6, 1 }, { 6, 9 } }), { 6, 5 } }, 0);
    QCOMPARE(corner.shapes.size(), std::size_t(2));
    QCOMPARE(only<Line>(corner, 0).end, QPointF(6, 0));
    QCOMPARE(only<Line>(corner, 1).start, QPointF(6, 0));
}

// The angle is the one between the two arms at the corner. The arc touches each arm at radius /
// tan(angle / 2) from the corner: about 2.6 for 30 degrees with 0.7, and about 408 in the last
// row, which still fits on arms 1000 long.
void tst_Editing::filletArcIsTangentToBothLines_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("radius");
    QTest::newRow("30 degrees") << kPi / 6 << 0.7;
    QTest::newRow("120 degrees") << 2 * kPi / 3 << 3.0;
    QTest::newRow("almost straight") << kPi - 0.05 << 0.01;
    QTest::newRow("large coordinates") << 1.1 << 250.0;
}

void tst_Editing::filletArcIsTangentToBothLines()
{
    QFETCH(double, angle);
    QFETCH(double, radius);
    const QPointF corner(1234.5, -678.25);
    const QPointF along(std::cos(angle), std::sin(angle));
    const Shape a = Line { corner + QPointF(1000, 0), corner };
    const Shape b = Line { corner, corner + along * 1000.0 };
    const EditResult r
        = fillet({ a, corner + QPointF(500, 0) }, { b, corner + along * 500.0 }, radius);
    QVERIFY(r.ok());
    const Line la = only<Line>(r, 0);
    const Line lb = only<Line>(r, 1);
    const Arc arc = only<Arc>(r, 2);
    // Rounding errors grow with the coordinates, so the tolerance is scaled by them: 1000 + 1234.5
    // + 678.25 makes it about 3e-9.
    const double size = 1000.0 + std::fabs(corner.x()) + std::fabs(corner.y());
    for (const Line& l : { la, lb }) {
        const auto c = carrierOf(l);
        QVERIFY(std::fabs(distanceTo(*c, arc.center) - radius) < 1e-12 * size);
    }
    // The arc's ends are the lines' new ends.
    const QPointF ends[] = { arcStart(arc), arcEnd(arc) };
    // The first line runs toward the corner and the second away from it, so the ends that were cut
    // are the end of one and the start of the other. Which of them meets the arc's start depends
    // on the turn, so the loop accepts the nearer arc end.
    const QPointF lineEnds[] = { la.end, lb.start };
    for (const QPointF& e : lineEnds) {
        const double d = std::min(distance(e, ends[0]), distance(e, ends[1]));
        QVERIFY2(d < 1e-12 * size, qPrintable(QString::number(d)));
    }
    // The arc bulges toward the corner, and turns less than half a turn.
    QVERIFY(arcSweep(arc) < kPi);
    QVERIFY(cross(arcStart(arc) - arc.center, arcEnd(arc) - arc.center) > 0);
}

void tst_Editing::filletBetweenALineAndAnArc_data()
{
    QTest::addColumn<Shape>("curve");
    QTest::addColumn<QPointF>("curvePick");
    QTest::addColumn<double>("radius");
    // A line along the X axis and a curve over it; the fillet lies between them.
    QTest::newRow("arc above the line")
        << Shape(Arc { { 5, 4 }, 2, 0, kPi }) << QPointF(3.1, 4.5) << 1.0;
    // The centre is 0.75 above the line and 2.5 + 0.75 = 3.25 from (8,3). That holds at about x =
    // 5.66 and x = 10.35, and the pick on the left of the circle chooses the first.
    QTest::newRow("circle beside it")
        << Shape(Circle { { 8, 3 }, 2.5 }) << QPointF(5.6, 2.5) << 0.75;
    QTest::newRow("arc crossing the line")
        << Shape(Arc { { 5, 0 }, 3, 0, kPi }) << QPointF(2.2, 1.0) << 0.5;
}

void tst_Editing::filletBetweenALineAndAnArc()
{
    QFETCH(Shape, curve);
    QFETCH(QPointF, curvePick);
    QFETCH(double, radius);
    const Shape line = Line { { -10, 0 }, { 20, 0 } };
    const EditResult r = fillet({ line, { -5, 0 } }, { curve, curvePick }, radius);
    QVERIFY2(r.ok(), qPrintable(QString::number(int(r.refusal))));
    QCOMPARE(r.shapes.size(), std::size_t(3));
    const Arc& round = only<Arc>(r, 2);
    QVERIFY(std::fabs(round.radius - radius) < 1e-15);
    // Tangent to the line: its centre one radius above it; to the curve: its centre one
    // radius off the curve's circle.
    QVERIFY(std::fabs(std::fabs(round.center.y()) - radius) < 1e-12);
    const auto* arc = std::get_if<Arc>(&curve);
    const QPointF centre = arc ? arc->center : std::get<Circle>(curve).center;
    const double curveRadius = arc ? arc->radius : std::get<Circle>(curve).radius;
    // The absolute value allows a fillet on either side of the curve, since its centre lies at the
    // curve's radius plus or minus its own.
    const double gap = std::fabs(distance(round.center, centre) - curveRadius);
    QVERIFY2(std::fabs(gap - radius) < 1e-12, qPrintable(QString::number(gap)));
    // The line now ends where the rounding starts.
    const Line& kept = only<Line>(r, 0);
    QVERIFY(samePoint(kept.end, arcStart(round)) || samePoint(kept.end, arcEnd(round)));
    QCOMPARE(kept.start, QPointF(-10, 0));
}

void tst_Editing::filletRefusals_data()
{
    QTest::addColumn<Shape>("first");
    QTest::addColumn<Shape>("second");
    QTest::addColumn<double>("radius");
    QTest::addColumn<int>("refusal");
    // At a right angle a radius of 2 needs 2 units of each line, and these are only 1 long.
    QTest::newRow("radius too large")
        << Shape(Line { { 0, 0 }, { 1, 0 } }) << Shape(Line { { 0, 0 }, { 0, 1 } }) << 2.0
        << int(EditRefusal::TooLarge);
    QTest::newRow("parallel") << Shape(Line { { 0, 0 }, { 1, 0 } })
                              << Shape(Line { { 0, 1 }, { 1, 1 } }) << 0.5
                              << int(EditRefusal::Parallel);
    QTest::newRow("a text") << Shape(Text {}) << Shape(Line { { 0, 0 }, { 0, 1 } }) << 0.5
                            << int(EditRefusal::KindNotEdited);
}

void tst_Editing::filletRefusals()
{
    QFETCH(Shape, first);
    QFETCH(Shape, second);
    QFETCH(double, radius);
    QFETCH(int, refusal);
    QCOMPARE(int(fillet({ first, { 0.5, 0 } }, { second, { 0, 0.5 } }, radius).refusal), refusal);
}

void tst_Editing::chamferByDistancesAndAngle()
{
    const Shape a = Line { { 0, 0 }, { 10, 0 } };
    const Shape b = Line { { 0, 0 }, { 0, 10 } };
    // The first distance is measured along the first line and the second along the second, so 2
    // and 3 give a bevel from (2,0) to (0,3). Unequal values reveal a swap.
    const EditResult r = chamfer({ a, { 5, 0 } }, { b, { 0, 5 } }, 2, 3);
    QCOMPARE(QLineF(only<Line>(r, 2).start, only<Line>(r, 2).end), QLineF(2, 0, 0, 3));
    QCOMPARE(only<Line>(r, 0).start, QPointF(2, 0));
    QCOMPARE(only<Line>(r, 1).start, QPointF(0, 3));
    // 45 degrees at right angles: the same distance on both lines.
    const EditResult angled = chamferByAngle({ a, { 5, 0 } }, { b, { 0, 5 } }, 2, kPi / 4);
    QVERIFY(samePoint(only<Line>(angled, 2).end, QPointF(0, 2)));
    QCOMPARE(
        int(chamfer({ a, { 5, 0 } }, { b, { 0, 5 } }, 20, 1).refusal), int(EditRefusal::TooLarge));
}

void tst_Editing::polylineCornersRoundedAndBevelled()
{
    Polyline square;
    square.closed = true;
    square.vertices = { { { 0, 0 } }, { { 10, 0 } }, { { 10, 10 } }, { { 0, 10 } } };
    const Polyline rounded = only<Polyline>(filletPolyline(square, 2));
    QCOMPARE(rounded.vertices.size(), std::size_t(8));
    // Each corner becomes two vertices, the tangent point on the side coming in and then the one
    // on the side going out. The first carries the bulge, so segment 0 is the arc that replaces
    // the corner (0,0).
    QCOMPARE(rounded.vertices[0].point, QPointF(0, 2));
    QCOMPARE(rounded.vertices[1].point, QPointF(2, 0));
    QCOMPARE(rounded.vertices[0].bulge, std::tan(kPi / 8)); // a quarter turn to the left
    const Arc corner = std::get<Arc>(segment(rounded, 0));
    QVERIFY(samePoint(corner.center, QPointF(2, 2)));
    QVERIFY(std::fabs(corner.radius - 2) < 1e-12);

    const Polyline bevelled = only<Polyline>(chamferPolyline(square, 1));
    QCOMPARE(bevelled.vertices.size(), std::size_t(8));
    QCOMPARE(bevelled.vertices[2].point, QPointF(9, 0));
    QCOMPARE(bevelled.vertices[3].point, QPointF(10, 1));
    QCOMPARE(bevelled.vertices[3].bulge, 0.0);

    // An open polyline keeps its ends; a corner beside an arc stays.
    Polyline open;
    // The middle segment is an arc, so both inner corners have it as a neighbour. Neither can be
    // rounded, and the four vertices remain.
    open.vertices = { { { 0, 0 } }, { { 4, 0 }, 0.5 }, { { 8, 0 } }, { { 8, 4 } } };
    const Polyline o = only<Polyline>(filletPolyline(open, 1));
    QCOMPARE(o.vertices.size(), std::size_t(4));
    // A radius of 6 would fit a side of 10 once, but corners at both of its ends need 12.
    QCOMPARE(int(filletPolyline(square, 6).refusal), int(EditRefusal::TooLarge));
}

void tst_Editing::breakRemovesThePartBetween_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("second");
    QTest::addColumn<int>("pieces");
    // A pick need not lie on the shape: (3,0.1) is taken to the nearest point on the line, so the
    // pieces are 0 to 3 and 6 to 10. In the next row (12,0) is past the end, so nothing is left on
    // that side and one piece remains.
    QTest::newRow("line in the middle")
        << Shape(Line { { 0, 0 }, { 10, 0 } }) << QPointF(3, 0.1) << QPointF(6, 0) << 2;
    QTest::newRow("line to its end")
        << Shape(Line { { 0, 0 }, { 10, 0 } }) << QPointF(3, 0) << QPointF(12, 0) << 1;
    QTest::newRow("split at one point")
        << Shape(Line { { 0, 0 }, { 10, 0 } }) << QPointF(4, 0) << QPointF(4, 0) << 2;
    // On a circle the order of the points matters. The quarter running counter-clockwise from the
    // first point to the second is removed, and swapping them would remove the other three
    // quarters.
    QTest::newRow("circle") << Shape(Circle { { 0, 0 }, 1 }) << QPointF(1, 0) << QPointF(0, 1) << 1;
}

void tst_Editing::breakRemovesThePartBetween()
{
    QFETCH(Shape, shape);
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    QFETCH(int, pieces);
    const EditResult r = broken(shape, first, second);
    QVERIFY(r.ok());
    QCOMPARE(int(r.shapes.size()), pieces);
    if (std::holds_alternative<Circle>(shape)) {
        // What is left runs from the second point on round to the first.
        const Arc& a = only<Arc>(r);
        QVERIFY(samePoint(arcStart(a), QPointF(0, 1)));
        QVERIFY(samePoint(arcEnd(a), QPointF(1, 0)));
    } else if (pieces == 2) {
        QCOMPARE(only<Line>(r, 0).start, QPointF(0, 0));
        QCOMPARE(only<Line>(r, 1).end, QPointF(10, 0));
        // Equality is allowed because a split at one point leaves two pieces that share it.
        QCOMPARE(only<Line>(r, 0).end.x() <= only<Line>(r, 1).start.x(), true);
    }
}

void tst_Editing::joinMakesOne_data()
{
    QTest::addColumn<std::vector<Shape>>("shapes");
    QTest::addColumn<int>("kind");
    // The second line runs backwards, from 8 to 3. The joined line covers both and keeps the
    // direction of the first, from 0 to 8.
    QTest::newRow("overlapping lines") << std::vector<Shape> { Line { { 0, 0 }, { 5, 0 } },
        Line { { 8, 0 }, { 3, 0 } } } << int(Shape(Line {}).index());
    QTest::newRow("arcs to a circle") << std::vector<Shape> { Arc { { 0, 0 }, 1, 0, kPi },
        Arc { { 0, 0 }, 1, kPi, 0 } } << int(Shape(Circle {}).index());
    // The arc rises from (10,0) to (10,4), but the last line ends there instead of starting there,
    // so it has to be taken backwards. The chain is then (0,0), (10,0), (10,4), (0,4), four
    // vertices with a bulge of 1 on the second for the half turn.
    QTest::newRow("lines and an arc end to end")
        << std::vector<Shape> { Line { { 0, 0 }, { 10, 0 } },
               Arc { { 10, 2 }, 2, 3 * kPi / 2, kPi / 2 }, Line { { 0, 4 }, { 10, 4 } } }
        << int(Shape(Polyline {}).index());
}

void tst_Editing::joinMakesOne()
{
    QFETCH(std::vector<Shape>, shapes);
    QFETCH(int, kind);
    const EditResult r = joined(shapes);
    QVERIFY(r.ok());
    QCOMPARE(r.shapes.size(), std::size_t(1));
    QCOMPARE(int(r.shapes[0].index()), kind);
    if (const auto* l = std::get_if<Line>(&r.shapes[0])) {
        QCOMPARE(l->start, QPointF(0, 0));
        QCOMPARE(l->end, QPointF(8, 0));
    }
    if (const auto* p = std::get_if<Polyline>(&r.shapes[0])) {
        QCOMPARE(p->vertices.size(), std::size_t(4));
        QVERIFY(samePoint(p->vertices[2].point, QPointF(10, 4)));
        QVERIFY(std::fabs(p->vertices[1].bulge - 1.0) < 1e-12); // the half circle turning left
    }
}

void tst_Editing::joinRefusesWhatDoesNotMeet()
{
    // The lines are parallel but 1 apart in height and share no end, so they neither overlap nor
    // chain.
    QCOMPARE(int(joined({ Line { { 0, 0 }, { 1, 0 } }, Line { { 2, 1 }, { 3, 1 } } }).refusal),
        int(EditRefusal::NotConnected));
    QCOMPARE(int(joined({ Line { { 0, 0 }, { 1, 0 } }, Text {} }).refusal),
        int(EditRefusal::KindNotEdited));
}

void tst_Editing::explodePolylineIntoSegments()
{
    Polyline p;
    p.closed = true;
    p.elevation = 3;
    // Being closed, three vertices make three segments: a line, the half circle from (4,0) to
    // (4,4), and the closing line back to (0,0). The layer is checked on that last one, and the
    // elevation on the arc.
    p.vertices = { { { 0, 0 }, 0.0 }, { { 4, 0 }, 1.0 }, { { 4, 4 }, 0.0 } };
    const Entity e { 7, p, QStringLiteral("walls"), {} };
    const Exploded out = exploded(e, Drawing());
    QCOMPARE(out.entities.size(), std::size_t(3));
    QVERIFY(std::holds_alternative<Line>(out.entities[0].shape));
    QCOMPARE(std::get<Arc>(out.entities[1].shape).elevation, 3.0);
    QCOMPARE(out.entities[2].layer, QStringLiteral("walls"));
}

void tst_Editing::explodeInsertPlacesEveryCopy()
{
    DrawingTables tables;
    Block block;
    block.name = QStringLiteral("B");
    block.basePoint = { 1, 0 };
    EntityProperties byBlock;
    byBlock.colour = Colour::byBlock();
    // The two objects differ in what they inherit. This one is on layer "0" with the colour set by
    // block, so it takes the layer and colour of the reference. The circle names its own layer and
    // must keep it.
    block.entities.push_back({ 0, Line { { 1, 0 }, { 3, 0 } }, QStringLiteral("0"), byBlock });
    block.entities.push_back({ 0, Circle { { 2, 1 }, 0.5 }, QStringLiteral("kept"), {} });
    tables.blocks.push_back(block);
    Drawing drawing = Drawing::fromEntities({}, tables);

    Insert insert;
    // The block is stored as "B", so finding it here depends on a lookup that ignores case.
    insert.block = QStringLiteral("b");
    insert.position = { 10, 10 };
    insert.rotation = kPi / 2;
    // The signs differ but the sizes are equal, so the block is mirrored without distortion and a
    // circle stays a circle. In the first copy the base point (1,0) lands on (10,10). The line's
    // other end is 2 to its right, becomes 4 to its left when scaled and 4 below when turned, so
    // it lands on (10,6).
    insert.xScale = -2;
    insert.yScale = 2;
    insert.columns = 2;
    insert.columnSpacing = 5;
    EntityProperties red;
    red.colour = Colour::indexed(1);
    const Entity reference { 9, insert, QStringLiteral("doors"), red };
    const Exploded out = exploded(reference, drawing);
    QCOMPARE(out.entities.size(), std::size_t(4));
    for (std::size_t i = 0; i < out.entities.size(); ++i) {
        const Entity& e = out.entities[i];
        // The pieces come copy by copy, with the block's two objects in order within each: indices
        // 0 and 1 belong to the first column, 2 and 3 to the second.
        const int column = int(i / 2);
        // Each placed object lies where the reference shows the block's.
        const QTransform t = insertTransform(insert, block, column, 0);
        const Positions want = positionsOf(block.entities[i % 2].shape);
        const Positions got = positionsOf(e.shape);
        for (std::size_t k = 0; k < want.points.size(); ++k)
            QVERIFY(distance(got.points[k], t.map(want.points[k])) < 1e-12);
    }
    QCOMPARE(out.entities[0].layer, QStringLiteral("doors"));
    QCOMPARE(out.entities[0].properties.colour, Colour::indexed(1));
    QCOMPARE(out.entities[1].layer, QStringLiteral("kept"));
    QCOMPARE(std::get<Circle>(out.entities[1].shape).radius, 1.0);

    // Scales of -2 and 3 would turn the block's circle into an ellipse, and the reference as a
    // whole is refused, although its line could have been placed.
    insert.yScale = 3;
    QCOMPARE(
        int(exploded({ 9, insert, {}, {} }, drawing).refusal), int(EditRefusal::KindNotEdited));
}

// Runs the slots without creating an application object, which these purely geometric tests do not
// need. The include that follows brings in the meta-object code for a Q_OBJECT class defined in a
// source file, without which it would not link.
QTEST_APPLESS_MAIN(tst_Editing)
#include "tst_editing.moc"
