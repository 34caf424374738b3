/*
 * Qt Test cases that build small drawings, ask SnapEngine for one snap at a cursor position, and
 * check both the mode it reports and the point it returns. Most run over tables of rows: a scene
 * becomes a Drawing, the engine is queried with chosen object snap modes, and the distance from
 * the expected point is counted in units in the last place. Expected points come from closed
 * forms, or from Newton iterations in long double that share no code with the engine. The
 * remaining cases query the drawing's spatial index directly, or keep one engine through two
 * snaps, because acquired points live in the engine.
 */
#include "Drawing.h"
#include "SnapEngine.h"
#include "SnapTesting.h"

#include <QtTest>

#include <cmath>
#include <functional>

using namespace zu::drafting;

// The object snaps on every kind of object, and on what inserts draw, placed.
class tst_SnapKinds : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests and pairs each with the slot of the same name plus
    // _data, which fills the row table first. Renaming one of a pair without the other leaves the
    // test without its rows.
    void everyModeActsOnEveryKind_data();
    void everyModeActsOnEveryKind();
    void snapsReachIntoNestedRotatedMirroredAndArrayedInserts_data();
    void snapsReachIntoNestedRotatedMirroredAndArrayedInserts();
    void extensionAndParallelFollowCurvesAndUnboundedLines_data();
    void extensionAndParallelFollowCurvesAndUnboundedLines();
    void aQueryFindsTheConstructionLinesAndRaysThatCrossIt();
    void aPointOnAConstructionLineIsTheSameWhereverTheCursorRests();
    void aPolarRayCrossingACurveIsAnIntersection();
    void anInsertIsOneIndexEntryAndItsBlockIsIndexedOnce();
    void aQueryFindsOnlyTheCopiesOfAnArrayNearIt();
    void aDimensionSnapsAsItsBlockShowsIt();
    void layersHideWhatInsertsDraw_data();
    void layersHideWhatInsertsDraw();
};

namespace {

using Real = long double;

// The content of a drawing as a plain value, so that it can travel in a test table column. The
// meta-type system needs the default constructor. The other constructor lets a row write just its
// shapes and leave the blocks out.
struct Scene {
    Scene() = default;
    Scene(std::vector<Shape> shapes, std::vector<Block> blocks = {})
        : shapes(std::move(shapes))
        , blocks(std::move(blocks))
    {
    }
    std::vector<Shape> shapes;
    std::vector<Block> blocks;
};

// The rational flag follows from whether weights are given, so the two can't disagree. The caller
// must pass matching sizes: knots number points plus degree plus one, as with the 4 points and 8
// knots of the cubic below, and weights, if present, number one for each point.
Spline splineOf(
    int degree, std::vector<double> knots, std::vector<double> weights, std::vector<Point3> points)
{
    Spline s;
    s.degree = degree;
    s.knots = std::move(knots);
    s.weights = std::move(weights);
    s.controlPoints = std::move(points);
    s.rational = !s.weights.empty();
    return s;
}

// Entities go in with id 0, so a test that needs an id reads it back from drawing.entities().
// Layer names are left empty here; the layer test therefore builds its drawing itself.
Drawing drawingOf(const Scene& scene)
{
    std::vector<Entity> entities;
    for (const Shape& s : scene.shapes)
        entities.push_back(Entity { 0, s, {}, {} });
    DrawingTables tables;
    tables.blocks = scene.blocks;
    return Drawing::fromEntities(std::move(entities), std::move(tables));
}

using snaptest::at;
using snaptest::osnapOnly;

// How many doubles lie between a and b, the larger of both coordinates.
double ulpsApart(const QPointF& a, const QPointF& b)
{
    // Counts the gap in spacings of the larger magnitude: 1 and the next double above it are 1
    // apart. An expected coordinate of exactly zero leaves practically no slack, since a stray
    // 1e-17 is then measured in its own tiny spacing and comes out as more than 1e15.
    const auto apart = [](double x, double y) {
        if (x == y)
            return 0.0;
        // The spacing is taken upwards from the larger magnitude. Just below a power of two
        // doubles lie twice as close, so 1 and its lower neighbour count as half a unit, not a
        // whole one.
        const double ulp = std::nextafter(std::max(std::fabs(x), std::fabs(y)), INFINITY)
            - std::max(std::fabs(x), std::fabs(y));
        return std::fabs(x - y) / ulp;
    };
    return std::max(apart(a.x(), b.x()), apart(a.y(), b.y()));
}

QString howFar(const QPointF& found, const QPointF& expected)
{
    // Seventeen significant digits tell any two different doubles apart, so a failure by a single
    // unit still shows as two different numbers.
    return QStringLiteral("(%1, %2) is %3 ulps from (%4, %5)")
        .arg(found.x(), 0, 'g', 17)
        .arg(found.y(), 0, 'g', 17)
        .arg(ulpsApart(found, expected))
        .arg(expected.x(), 0, 'g', 17)
        .arg(expected.y(), 0, 'g', 17);
}

// The one place where references are rounded to double. Keeping long double up to here means that,
// where it is wider than double, the reference itself adds hardly more than half a unit of error.
QPointF toPoint(Real x, Real y)
{
    return QPointF(double(x), double(y));
}

// References computed another way: in long double, from the curves' own equations.
struct EllipseRef {
    // Centre, then the two half axis vectors u and v. A point is c + u cos t + v sin t, so t is
    // the ellipse's own parameter and not the angle seen from the centre, unless both axes are
    // equally long.
    Real cx, cy, ux, uy, vx, vy;
    void at(Real t, Real& x, Real& y) const
    {
        x = cx + ux * std::cos(t) + vx * std::sin(t);
        y = cy + uy * std::cos(t) + vy * std::sin(t);
    }
    QPointF point(Real t) const
    {
        Real x, y;
        at(t, x, y);
        return toPoint(x, y);
    }
    // Newton on f(t) = 0 in long double, f from the point, its derivative and second.
    template <typename F> Real solve(Real t, F f) const
    {
        for (int i = 0; i < 100; ++i) {
            const Real c = std::cos(t), s = std::sin(t);
            const Real px = cx + ux * c + vx * s, py = cy + uy * c + vy * s;
            const Real dx = -ux * s + vx * c, dy = -uy * s + vy * c;
            const Real ex = -(ux * c + vx * s), ey = -(uy * c + vy * s);
            const auto [value, slope] = f(px, py, dx, dy, ex, ey);
            const Real step = value / slope;
            // The step is applied before its size is tested, so the last small correction is kept.
            // Where long double is too coarse for steps to fall below 1e-19, the loop still ends
            // after 100 rounds with the latest t.
            t -= step;
            if (std::fabs(step) < 1e-19L)
                break;
        }
        return t;
    }
    // The foot of a perpendicular from b is where (p - b) . p' = 0. Its derivative is p' . p' + (p
    // - b) . p'', the second value of the pair. The farthest point satisfies the same equation as
    // the nearest, so t0 decides between them.
    QPointF foot(Real bx, Real by, Real t0) const
    {
        return point(solve(t0, [&](Real px, Real py, Real dx, Real dy, Real ex, Real ey) {
            return std::make_pair((px - bx) * dx + (py - by) * dy,
                dx * dx + dy * dy + (px - bx) * ex + (py - by) * ey);
        }));
    }
    // The line from b touches the curve where the cross product of p - b and p' is zero. In its
    // derivative the term p' x p' drops out, which leaves (p - b) x p''. From outside there are
    // two such points, and t0 picks one.
    QPointF tangent(Real bx, Real by, Real t0) const
    {
        return point(solve(t0, [&](Real px, Real py, Real dx, Real dy, Real ex, Real ey) {
            return std::make_pair((px - bx) * dy - (py - by) * dx, (px - bx) * ey - (py - by) * ex);
        }));
    }
};

// The ellipse most rows use: centre (10, 20), half axes 4 along X and 2 along Y.
const Ellipse kEllipse { { 10, 20 }, { 4, 0 }, 0.5 };
// The same ellipse as kEllipse written as vectors: v is u turned a quarter and halved, (0, 2). The
// two must be changed together, or the references describe another curve.
const EllipseRef kEllipseRef { 10, 20, 4, 0, 0, 2 };

// A cubic Bezier curve, symmetric about x = 2.
const Spline kBezier
    = splineOf(3, { 0, 0, 0, 0, 1, 1, 1, 1 }, {}, { { 0, 0 }, { 1, 2 }, { 3, 2 }, { 4, 0 } });
// The Bernstein form with the control points' x values 0, 1, 3 and 4; the first term is zero. At t
// = 0.5 it gives 0.375 + 1.125 + 0.5 = 2. The y values 0, 2, 2, 0 reduce to 6 t (1 - t), which is
// 1.5 there.
Real bezierX(Real t)
{
    const Real s = 1 - t;
    return 3 * s * s * t * 1 + 3 * s * t * t * 3 + t * t * t * 4;
}

// A quarter of the unit circle, as a rational quadratic spline.
Spline quarterCircle()
{
    // The middle weight must be the cosine of half the arc's angle, cos 45 degrees, for the curve
    // to be a true circle. At t = 0.5 each coordinate is then (0.25 + 0.3536) / (0.5 + 0.3536) =
    // 0.7071. With weight 1 it would be a parabola.
    return splineOf(
        2, { 0, 0, 0, 1, 1, 1 }, { 1, std::sqrt(0.5), 1 }, { { 1, 0 }, { 1, 1 }, { 0, 1 } });
}

// A rectangle 4 by 2 with a half circle on top, round (2, 2): the centroid lies on x = 2
// at the areas' weighted mean height.
Polyline cappedRectangle(bool clockwise)
{
    // A bulge is the tangent of a quarter of the arc's angle, positive for counter-clockwise, and
    // belongs to the vertex where the arc starts. Bulge 1 is thus a half circle from (4, 2) over
    // the top to (0, 2).
    if (!clockwise)
        return Polyline { { { { 0, 0 } }, { { 4, 0 } }, { { 4, 2 }, 1 }, { { 0, 2 } } }, true };
    // Walked the other way, the arc starts at (0, 2) and needs the opposite sign to stay on top.
    // With +1 it would dip into the rectangle and the shape would have another centroid.
    return Polyline { { { { 0, 0 } }, { { 0, 2 }, -1 }, { { 4, 2 } }, { { 4, 0 } } }, true };
}
QPointF cappedRectangleCentroid()
{
    const Real pi = 3.14159265358979323846264338327950288L;
    const Real rectangle = 8, cap = 2 * pi;
    // A half disc of radius r has its centroid 4r / (3 pi) above its flat side: 8 / (3 pi), or
    // 0.849, above y = 2. Weighted with the rectangle's area 8 at height 1 and the cap's 6.283 at
    // 2.849, the result is about y = 1.813.
    const Real capHeight = 2 + 8 / (3 * pi);
    return toPoint(2, (rectangle * 1 + cap * capHeight) / (rectangle + cap));
}

Text textAt(const QPointF& position, int horizontal, const QPointF& alignPoint)
{
    // Both points are set whatever the alignment. The rows rely on the difference: with alignment
    // 0 the snap is expected at position, while the centred text, at (1, 4) with alignment point
    // (3, 4), is expected at (3, 4).
    Text t;
    t.text = QStringLiteral("Nord");
    t.position = position;
    t.alignPoint = alignPoint;
    t.height = 2.5;
    t.horizontalAlignment = horizontal;
    return t;
}

} // namespace

// The declarations specialise a template of the global namespace, so they stand outside the
// unnamed one. Without them neither type could be a column of a test table.
Q_DECLARE_METATYPE(Scene)
Q_DECLARE_METATYPE(SnapMode)

void tst_SnapKinds::everyModeActsOnEveryKind_data()
{
    // Rows stream their values in exactly this order and with exactly these types; Qt Test checks
    // the type of each value. That is why the flags are written int(OsEndpoint) and not passed as
    // the enumeration.
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<int>("osMode");
    QTest::addColumn<QPointF>("cursor");
    // A QVariant so that a row can say it has no base point: an invalid variant becomes an empty
    // optional in the test.
    QTest::addColumn<QVariant>("base");
    QTest::addColumn<QPointF>("expected");
    // Rows that expect SnapMode::None give the cursor itself as the expected point, since an
    // unsnapped result is expected to hand the cursor back unchanged.
    QTest::addColumn<SnapMode>("mode");
    QTest::addColumn<double>("ulps"); // 0: exact to the last bit

    const QVariant none;
    const Real r2 = std::sqrt(0.5L);
    // The arc runs from (14, 20) to (10, 22). The cosine of kPi / 2 is about 6e-17 and not zero,
    // but four times that is lost when added to 10, so the end can still be expected to the last
    // bit.
    const Ellipse quarterArc { { 10, 20 }, { 4, 0 }, 0.5, 0.0, kPi / 2 };
    // Running from -45 to 45 degrees round the major axis, it has its middle at (14, 20) whether
    // one halves the parameter or the arc length, so the row doesn't depend on that choice.
    const Ellipse symmetricArc { { 10, 20 }, { 4, 0 }, 0.5, -kPi / 4, kPi / 4 };
    // The major half axis (3, 4) is 5 long. The minor one is that turned a quarter and halved,
    // (-2, 1.5), which puts quadrants at (13, 24) and (8, 21.5), both exact in double.
    const Ellipse turned { { 10, 20 }, { 3, 4 }, 0.5 };
    // Bulge 1 from (0, 0) to (2, 0) runs counter-clockwise, hence below the chord: a half circle
    // round (1, 0) whose middle is (1, -1).
    const Polyline bulged { { { { 0, 0 }, 1 }, { { 2, 0 } }, { { 2, 3 } } }, false };

    QTest::newRow("endpoint, elliptic arc")
        << Scene { { quarterArc } } << int(OsEndpoint) << QPointF(10.2, 21.8) << none
        << QPointF(10, 22) << SnapMode::Endpoint << 0.0;
    QTest::newRow("endpoint, spline")
        << Scene { { kBezier } } << int(OsEndpoint) << QPointF(3.8, 0.3) << none << QPointF(4, 0)
        << SnapMode::Endpoint << 0.0;
    QTest::newRow("endpoint, rational spline")
        << Scene { { quarterCircle() } } << int(OsEndpoint) << QPointF(0.1, 0.8) << none
        << QPointF(0, 1) << SnapMode::Endpoint << 0.0;
    QTest::newRow("endpoint, polyline arc")
        << Scene { { bulged } } << int(OsEndpoint) << QPointF(1.8, 0.3) << none << QPointF(2, 0)
        << SnapMode::Endpoint << 0.0;

    QTest::newRow("midpoint, elliptic arc")
        << Scene { { symmetricArc } } << int(OsMidpoint) << QPointF(13.7, 20.2) << none
        << QPointF(14, 20) << SnapMode::Midpoint << 2.0;
    QTest::newRow("midpoint, spline")
        << Scene { { kBezier } } << int(OsMidpoint) << QPointF(2.3, 1.2) << none << QPointF(2, 1.5)
        << SnapMode::Midpoint << 2.0;
    QTest::newRow("midpoint, polyline arc")
        << Scene { { bulged } } << int(OsMidpoint) << QPointF(1.2, -0.8) << none << QPointF(1, -1)
        << SnapMode::Midpoint << 2.0;

    // The cursor rests by the curve, 4.3 from the centre, so touching the ellipse anywhere must be
    // enough to offer its centre. The next row has the cursor near the centre of an arc instead.
    QTest::newRow("centre, ellipse, by its curve")
        << Scene { { kEllipse } } << int(OsCenter) << QPointF(14.3, 20.1) << none << QPointF(10, 20)
        << SnapMode::Center << 0.0;
    QTest::newRow("centre, elliptic arc")
        << Scene { { quarterArc } } << int(OsCenter) << QPointF(10.3, 20.2) << none
        << QPointF(10, 20) << SnapMode::Center << 0.0;

    QTest::newRow("quadrant, ellipse")
        << Scene { { kEllipse } } << int(OsQuadrant) << QPointF(10.3, 21.8) << none
        << QPointF(10, 22) << SnapMode::Quadrant << 0.0;
    QTest::newRow("quadrant, turned ellipse, its major axis")
        << Scene { { turned } } << int(OsQuadrant) << QPointF(12.8, 24.3) << none << QPointF(13, 24)
        << SnapMode::Quadrant << 0.0;
    QTest::newRow("quadrant, turned ellipse, its minor axis")
        << Scene { { turned } } << int(OsQuadrant) << QPointF(8.2, 21.3) << none << QPointF(8, 21.5)
        << SnapMode::Quadrant << 0.0;

    QTest::newRow("nearest, ellipse")
        << Scene { { kEllipse } } << int(OsNearest) << QPointF(13.5, 21.5) << none
        << kEllipseRef.foot(13.5, 21.5, 0.7) << SnapMode::Nearest << 4.0;
    QTest::newRow("nearest, rational spline")
        << Scene { { quarterCircle() } } << int(OsNearest) << QPointF(0.9, 0.9) << none
        << toPoint(r2, r2) << SnapMode::Nearest << 4.0;
    QTest::newRow("nearest, spline")
        << Scene { { kBezier } } << int(OsNearest) << QPointF(2, 1.9) << none
        << toPoint(bezierX(0.5L), 1.5L) << SnapMode::Nearest << 4.0;

    QTest::newRow("perpendicular, ellipse")
        << Scene { { kEllipse } } << int(OsPerpendicular) << QPointF(13.2, 21.3)
        << QVariant(QPointF(20, 25)) << kEllipseRef.foot(20, 25, 0.8) << SnapMode::Perpendicular
        << 4.0;
    QTest::newRow("perpendicular, spline")
        << Scene { { kBezier } } << int(OsPerpendicular) << QPointF(2.2, 1.4)
        << QVariant(QPointF(2, 5)) << QPointF(2, 1.5) << SnapMode::Perpendicular << 2.0;
    QTest::newRow("perpendicular, rational spline")
        << Scene { { quarterCircle() } } << int(OsPerpendicular) << QPointF(0.6, 0.6)
        << QVariant(QPointF(3, 3)) << toPoint(r2, r2) << SnapMode::Perpendicular << 4.0;

    // The tangent points from (20, 20) have x - 10 = 16 / 10, so x = 11.6, and lie above and below
    // the axis at parameters of about 1.16 and -1.16. Starting at 1.2 selects the upper one, near
    // (11.6, 21.83), where the cursor is.
    QTest::newRow("tangent, ellipse")
        << Scene { { kEllipse } } << int(OsTangent) << QPointF(11.8, 21.6)
        << QVariant(QPointF(20, 20)) << kEllipseRef.tangent(20, 20, 1.2) << SnapMode::Tangent
        << 4.0;
    // From (2, 0) the unit circle is touched at 60 degrees.
    QTest::newRow("tangent, rational spline")
        << Scene { { quarterCircle() } } << int(OsTangent) << QPointF(0.6, 0.8)
        << QVariant(QPointF(2, 0)) << toPoint(0.5L, std::sqrt(3.0L) / 2) << SnapMode::Tangent
        << 4.0;

    // y = x + 6 on the ellipse: (x-10)^2/16 + (x-14)^2/4 = 1, the smaller root.
    const Real a = 1.0L / 16 + 1.0L / 4, b = -20.0L / 16 - 28.0L / 4,
               c = 100.0L / 16 + 196.0L / 4 - 1;
    // With a = 0.3125, b = -8.25 and c = 54.25 the discriminant is 0.25, so the roots are 12.4 and
    // 14. The smaller gives (12.4, 18.4), and the cursor beside it must not be drawn to the other
    // crossing at (14, 20).
    const Real x = (-b - std::sqrt(b * b - 4 * a * c)) / (2 * a);
    QTest::newRow("intersection, line and ellipse")
        << Scene { { kEllipse, Line { { 0, 6 }, { 20, 26 } } } } << int(OsIntersection)
        << toPoint(x + 0.2, x + 6.1) << none << toPoint(x, x + 6) << SnapMode::Intersection << 4.0;
    QTest::newRow("intersection, line and rational spline")
        << Scene { { quarterCircle(), Line { { 0, 0 }, { 2, 2 } } } } << int(OsIntersection)
        << QPointF(0.8, 0.6) << none << toPoint(r2, r2) << SnapMode::Intersection << 4.0;
    // y = 1 on the Bezier curve, where 6 t (1 - t) = 1.
    const Real t = (1 - std::sqrt(1 - 4.0L / 6)) / 2;
    // The smaller root is t = 0.211, where x is about 0.749. The mirrored crossing lies at about
    // 3.251, well away from the cursor.
    QTest::newRow("intersection, spline and polyline")
        << Scene { { kBezier, Polyline { { { { -1, 1 } }, { { 5, 1 } } }, false } } }
        << int(OsIntersection) << toPoint(bezierX(t) + 0.1, 1.2) << none << toPoint(bezierX(t), 1)
        << SnapMode::Intersection << 4.0;
    QTest::newRow("intersection, ellipse and circle")
        << Scene { { kEllipse, Circle { { 14, 20 }, 1 } } } << int(OsIntersection)
        << QPointF(13.3, 20.7) << none
        << kEllipseRef.point(kEllipseRef.solve(0.4L,
               [](Real px, Real py, Real dx, Real dy, Real, Real) {
                   // Zero where the ellipse's point is at distance 1 from (14, 20), with the
                   // derivative of the squared distance as slope; the second derivatives aren't
                   // needed. From 0.4 it settles near t = 0.468, at about (13.57, 20.90), the
                   // upper of the two crossings.
                   return std::make_pair((px - 14) * (px - 14) + (py - 20) * (py - 20) - 1,
                       2 * (px - 14) * dx + 2 * (py - 20) * dy);
               }))
        << SnapMode::Intersection << 4.0;
    // y = 21 stops at x = 5.8, within the aperture; the ellipse meets it at 10 - 2 sqrt 3.
    QTest::newRow("apparent intersection, line short of an ellipse")
        << Scene { { kEllipse, Line { { 0, 21 }, { 5.8, 21 } } } } << int(OsApparentIntersection)
        << toPoint(10 - 2 * std::sqrt(3.0L) + 0.1, 21.1) << none
        << toPoint(10 - 2 * std::sqrt(3.0L), 21) << SnapMode::ApparentIntersection << 4.0;

    Insert insert;
    insert.block = QStringLiteral("nowhere"); // a block the drawing lacks: the point still stands
    insert.position = { 7, 8 };
    // Copied before the attribute exists, so the plain insert stays without one. The attribute
    // sits 5 units from the insertion point, which keeps the two candidates apart.
    Insert withAttribute = insert;
    Attribute attribute;
    attribute.text = textAt({ 12, 8 }, 0, {});
    withAttribute.attributes.push_back(attribute);
    MText mtext;
    mtext.text = QStringLiteral("Nord\\POst");
    mtext.position = { 3, 4 };
    QTest::newRow("insertion, text")
        << Scene { { textAt({ 3, 4 }, 0, {}) } } << int(OsInsertion) << QPointF(3.3, 4.2) << none
        << QPointF(3, 4) << SnapMode::Insertion << 0.0;
    QTest::newRow("insertion, centred text")
        << Scene { { textAt({ 1, 4 }, 1, { 3, 4 }) } } << int(OsInsertion) << QPointF(3.3, 4.2)
        << none << QPointF(3, 4) << SnapMode::Insertion << 0.0;
    QTest::newRow("insertion, paragraph text")
        << Scene { { mtext } } << int(OsInsertion) << QPointF(3.3, 4.2) << none << QPointF(3, 4)
        << SnapMode::Insertion << 0.0;
    QTest::newRow("insertion, insert")
        << Scene { { insert } } << int(OsInsertion) << QPointF(7.3, 8.2) << none << QPointF(7, 8)
        << SnapMode::Insertion << 0.0;
    QTest::newRow("insertion, attribute")
        << Scene { { withAttribute } } << int(OsInsertion) << QPointF(11.7, 8.2) << none
        << QPointF(12, 8) << SnapMode::Insertion << 0.0;

    Dimension dimension;
    dimension.type = 1; // aligned
    dimension.definitionPoint = { 0, 5 };
    dimension.points[0] = { 0, 0 };
    dimension.points[1] = { 6, 0 };
    QTest::newRow("node, point") << Scene { { PointEntity { { 3, 3 } } } } << int(OsNode)
                                 << QPointF(3.3, 3.2) << none << QPointF(3, 3) << SnapMode::Node
                                 << 0.0;
    QTest::newRow("node, dimension's definition point")
        << Scene { { dimension } } << int(OsNode) << QPointF(0.3, 4.8) << none << QPointF(0, 5)
        << SnapMode::Node << 0.0;
    QTest::newRow("node, dimension's second extension point")
        << Scene { { dimension } } << int(OsNode) << QPointF(5.7, 0.2) << none << QPointF(6, 0)
        << SnapMode::Node << 0.0;

    // The cursor is close to the right edge and almost 2 units from the centroid, so the snap has
    // to be offered from the boundary. Both directions of travel must give the same point, as a
    // centroid formula divides the sign of the area out.
    QTest::newRow("geometric centre, counter-clockwise polyline with a bulge")
        << Scene { { cappedRectangle(false) } } << int(OsGeometricCenter) << QPointF(3.8, 1.0)
        << none << cappedRectangleCentroid() << SnapMode::GeometricCenter << 4.0;
    QTest::newRow("geometric centre, clockwise polyline with a bulge")
        << Scene { { cappedRectangle(true) } } << int(OsGeometricCenter) << QPointF(3.8, 1.0)
        << none << cappedRectangleCentroid() << SnapMode::GeometricCenter << 4.0;
    // A solid has four corners; a triangle repeats the last. The doubled corner must not count
    // twice: the triangle's centroid is (1, 1), whereas averaging the four corners would give
    // (0.75, 1.5).
    QTest::newRow("geometric centre, solid triangle")
        << Scene { { Solid { { { { 0, 0 }, { 3, 0 }, { 0, 3 }, { 0, 3 } } } } } }
        << int(OsGeometricCenter) << QPointF(1.2, 0.8) << none << QPointF(1, 1)
        << SnapMode::GeometricCenter << 4.0;
    QTest::newRow("geometric centre, an open polyline has none")
        << Scene { { Polyline { { { { 0, 0 } }, { { 1, 0 } }, { { 1, 1 } } }, false } } }
        << int(OsGeometricCenter) << QPointF(0.6, 0.4) << none << QPointF(0.6, 0.4)
        << SnapMode::None << 0.0;

    // A solid hatch: a polyline loop round (0, 0) to (10, 10) bulging at its right and top,
    // and a hole of edges: a line, an arc held clockwise (its angles mirrored, as the file
    // has them) from (6, 4) round to (7, 3), a Bezier curve from (7, 3) and an elliptic arc.
    Hatch hatch;
    HatchLoop outer;
    outer.flags = 1 | 2;
    outer.polyline.vertices
        = { { { 0.1, 0.2 } }, { { 10.3, 0.1 }, 0.37 }, { { 10.7, 9.9 }, 0.61 }, { { 0, 10 } } };
    HatchLoop hole;
    hole.flags = 0;
    hole.edges.push_back(HatchEdge { Line { { 2, 2 }, { 4, 2 } } });
    // The stored angles 270 and 0 degrees are mirrored to 90 and 0, so the edge runs clockwise
    // from (6, 4) to (7, 3) with its middle at 45 degrees, (6.707, 3.707). Read without mirroring,
    // the middle would be at (6.707, 2.293), which the midpoint row tells apart.
    hole.edges.push_back(HatchEdge { Arc { { 6, 3 }, 1, 3 * kPi / 2, 0 }, false });
    hole.edges.push_back(HatchEdge { Spline(
        splineOf(3, { 0, 0, 0, 0, 1, 1, 1, 1 }, {}, { { 7, 3 }, { 7, 5 }, { 8, 5 }, { 8, 7 } })) });
    hole.edges.push_back(HatchEdge { Ellipse { { 3, 7 }, { 2, 0 }, 0.5, 0, kPi } });
    hatch.loops = { outer, hole };
    Block hatched;
    hatched.name = QStringLiteral("hatched");
    hatched.entities.push_back(Entity { 0, hatch, {}, {} });
    Insert hatchedInsert;
    hatchedInsert.block = hatched.name;
    // Shifts the hatch by 100 along X without turning or scaling it, so the corner (10.7, 9.9) is
    // expected at (110.7, 9.9).
    hatchedInsert.position = { 100, 0 };
    const Real arcHalf = std::sqrt(0.5L);
    // No tolerance, although arcs meet here: the vertex is expected as stored. A corner worked out
    // again from an arc's centre, radius and angle could differ in the last bits.
    QTest::newRow("endpoint, hatch's polyline loop, at a bulge, as held")
        << Scene { { hatch } } << int(OsEndpoint) << QPointF(10.5, 9.8) << none
        << QPointF(10.7, 9.9) << SnapMode::Endpoint << 0.0;
    QTest::newRow("endpoint, hatch's spline edge")
        << Scene { { hatch } } << int(OsEndpoint) << QPointF(8.1, 6.8) << none << QPointF(8, 7)
        << SnapMode::Endpoint << 0.0;
    QTest::newRow("midpoint, hatch's line edge")
        << Scene { { hatch } } << int(OsMidpoint) << QPointF(3.1, 2.2) << none << QPointF(3, 2)
        << SnapMode::Midpoint << 0.0;
    QTest::newRow("midpoint, hatch's clockwise arc edge")
        << Scene { { hatch } } << int(OsMidpoint) << QPointF(6.8, 3.6) << none
        << toPoint(6 + arcHalf, 3 + arcHalf) << SnapMode::Midpoint << 2.0;
    QTest::newRow("quadrant, hatch's elliptic edge")
        << Scene { { hatch } } << int(OsQuadrant) << QPointF(3.1, 7.8) << none << QPointF(3, 8)
        << SnapMode::Quadrant << 0.0;
    // The filled inside must not count as a place on the object. The cursor is on the fill but
    // away from both loops, so Nearest has nothing to take.
    QTest::newRow("nearest, inside a solid hatch: nothing")
        << Scene { { hatch } } << int(OsNearest) << QPointF(4.5, 5) << none << QPointF(4.5, 5)
        << SnapMode::None << 0.0;
    QTest::newRow("perpendicular, hatch's line edge")
        << Scene { { hatch } } << int(OsPerpendicular) << QPointF(3.5, 2.2)
        << QVariant(QPointF(3.5, -20)) << QPointF(3.5, 2) << SnapMode::Perpendicular << 0.0;
    QTest::newRow("tangent, hatch's arc edge")
        << Scene { { hatch } } << int(OsTangent) << QPointF(6.1, 4.2) << QVariant(QPointF(2, 4))
        << QPointF(6, 4) << SnapMode::Tangent << 2.0;
    QTest::newRow("intersection, hatch's edge and a line")
        << Scene { { hatch, Line { { 3, 0 }, { 3, 3 } } } } << int(OsIntersection)
        << QPointF(3.1, 2.1) << none << QPointF(3, 2) << SnapMode::Intersection << 0.0;
    QTest::newRow("endpoint, hatch in a block")
        << Scene { { hatchedInsert }, { hatched } } << int(OsEndpoint) << QPointF(110.5, 9.8)
        << none << QPointF(110.7, 9.9) << SnapMode::Endpoint << 0.0;

    // Drawn smooth through (0, 0), (2, 2) and (4, 0): level at its middle point, where it
    // is highest.
    Leader curved;
    curved.pathType = 1;
    curved.vertices = { { 0, 0 }, { 2, 2 }, { 4, 0 } };
    // Only fit points are given, no knots or control points, so the curve has to be derived before
    // anything can snap to it. Symmetry about x = 2 makes its top level at (2, 2), the nearest
    // point to a cursor straight above.
    Spline fitted;
    fitted.fitPoints = curved.vertices;
    QTest::newRow("endpoint, spline leader")
        << Scene { { curved } } << int(OsEndpoint) << QPointF(3.8, 0.3) << none << QPointF(4, 0)
        << SnapMode::Endpoint << 0.0;
    QTest::newRow("midpoint, spline leader")
        << Scene { { curved } } << int(OsMidpoint) << QPointF(2.3, 1.8) << none << QPointF(2, 2)
        << SnapMode::Midpoint << 2.0;
    QTest::newRow("perpendicular, spline leader")
        << Scene { { curved } } << int(OsPerpendicular) << QPointF(2.2, 2.1)
        << QVariant(QPointF(2, 5)) << QPointF(2, 2) << SnapMode::Perpendicular << 2.0;
    QTest::newRow("nearest, spline of fit points only")
        << Scene { { fitted } } << int(OsNearest) << QPointF(2, 2.4) << none << QPointF(2, 2)
        << SnapMode::Nearest << 4.0;

    // y = x through (1, 1); y = 3 through (-7, 3); x = 2 upwards from (2, 0). Each is cut
    // to the place a query asks about, where it has no end.
    const ConstructionLine diagonal { { 1, 1 }, { 1, 1 } };
    const ConstructionLine level { { -7, 3 }, { 2, 0 } };
    const Ray upwards { { { 2, 0 }, { 0, 1 } } };
    // Taking osMode as an int parameter converts combined flags such as OsEndpoint | OsMidpoint to
    // the column's type, so these rows need no casts.
    const auto unbounded = [&](const char* name, Scene scene, int osMode, QPointF cursor,
                               QVariant base, QPointF expected, SnapMode mode, double ulps) {
        QTest::newRow(name) << scene << osMode << cursor << base << expected << mode << ulps;
    };
    // Where a line is cut to the queried area, the cut ends and their middle are artefacts. This
    // row and the one for a ray at height 50 fail if such points are offered as endpoints or
    // midpoints.
    unbounded("endpoint, construction line: none", Scene { { diagonal } }, OsEndpoint | OsMidpoint,
        QPointF(40.2, 40.1), none, QPointF(40.2, 40.1), SnapMode::None, 0.0);
    unbounded("endpoint, ray: its base", Scene { { upwards } }, OsEndpoint, QPointF(2.2, 0.3), none,
        QPointF(2, 0), SnapMode::Endpoint, 0.0);
    unbounded("endpoint and midpoint, ray: none along it", Scene { { upwards } },
        OsEndpoint | OsMidpoint, QPointF(2.1, 50), none, QPointF(2.1, 50), SnapMode::None, 0.0);
    unbounded("midpoint, construction line: its base", Scene { { diagonal } }, OsMidpoint,
        QPointF(1.2, 1.1), none, QPointF(1, 1), SnapMode::Midpoint, 0.0);
    unbounded("midpoint, ray: not its base", Scene { { upwards } }, OsMidpoint, QPointF(2.2, 0.3),
        none, QPointF(2.2, 0.3), SnapMode::None, 0.0);
    unbounded("nearest, construction line", Scene { { diagonal } }, OsNearest, QPointF(3, 2.6),
        none, QPointF(2.8, 2.8), SnapMode::Nearest, 4.0);
    unbounded("nearest, ray: not behind its base", Scene { { upwards } }, OsNearest,
        QPointF(2.1, -0.5), none, QPointF(2, 0), SnapMode::Nearest, 0.0);
    unbounded("perpendicular, construction line", Scene { { diagonal } }, OsPerpendicular,
        QPointF(2.1, 2.3), QVariant(QPointF(4, 0)), QPointF(2, 2), SnapMode::Perpendicular, 1.0);
    unbounded("perpendicular, ray", Scene { { upwards } }, OsPerpendicular, QPointF(2.1, 2.9),
        QVariant(QPointF(5, 3)), QPointF(2, 3), SnapMode::Perpendicular, 0.0);
    // The foot of (5, -3) on the ray's full line would be (2, -3), but the ray starts at (2, 0)
    // and goes up. No snap is expected, in contrast to Nearest, which stops at the base.
    unbounded("perpendicular, ray: no foot behind its base", Scene { { upwards } }, OsPerpendicular,
        QPointF(2.1, -2.9), QVariant(QPointF(5, -3)), QPointF(2.1, -2.9), SnapMode::None, 0.0);
    unbounded("intersection, construction line and line",
        Scene { { diagonal, Line { { 0, 6 }, { 6, 0 } } } }, OsIntersection, QPointF(3.2, 3.1),
        none, QPointF(3, 3), SnapMode::Intersection, 1.0);
    unbounded("intersection, construction lines", Scene { { diagonal, level } }, OsIntersection,
        QPointF(3.2, 2.9), none, QPointF(3, 3), SnapMode::Intersection, 1.0);
    unbounded("intersection, construction line and ray", Scene { { diagonal, upwards } },
        OsIntersection, QPointF(2.2, 2.1), none, QPointF(2, 2), SnapMode::Intersection, 1.0);
    // The line y = 3 cuts the circle of radius 5 at x = -4 and x = 4. The cursor picks the left
    // one, which is exact because 3, 4 and 5 are whole numbers.
    unbounded("intersection, construction line and circle",
        Scene { { level, Circle { { 0, 0 }, 5 } } }, OsIntersection, QPointF(-4.2, 3.1), none,
        QPointF(-4, 3), SnapMode::Intersection, 0.0);
    unbounded("intersection, ray and circle", Scene { { upwards, Circle { { 2, 0 }, 1 } } },
        OsIntersection, QPointF(2.1, 0.8), none, QPointF(2, 1), SnapMode::Intersection, 0.0);
    unbounded("intersection, ray and circle: none behind its base",
        Scene { { upwards, Circle { { 2, 0 }, 1 } } }, OsIntersection, QPointF(2.1, -0.8), none,
        QPointF(2.1, -0.8), SnapMode::None, 0.0);
    unbounded("intersection, ray and line far from the base",
        Scene { { upwards, Line { { 0, 1000.5 }, { 4, 1000.5 } } } }, OsIntersection,
        QPointF(2.1, 1000.3), none, QPointF(2, 1000.5), SnapMode::Intersection, 0.0);
    // Both objects fall short: the line begins at x = 2.5 and the crossing (2, -1) is behind the
    // ray's base. An apparent intersection may extend a ray backwards, which the plain
    // intersection two rows up must not.
    unbounded("apparent intersection, ray and line short of it",
        Scene { { upwards, Line { { 2.5, -1 }, { 8, -1 } } } }, OsApparentIntersection,
        QPointF(2.1, -0.9), none, QPointF(2, -1), SnapMode::ApparentIntersection, 0.0);
}

void tst_SnapKinds::everyModeActsOnEveryKind()
{
    QFETCH(Scene, scene);
    QFETCH(int, osMode);
    QFETCH(QPointF, cursor);
    QFETCH(QVariant, base);
    QFETCH(QPointF, expected);
    QFETCH(SnapMode, mode);
    QFETCH(double, ulps);

    const Drawing drawing = drawingOf(scene);
    // Only a valid variant becomes a base point. A default QPointF would be a real base at the
    // origin and could change what perpendicular and tangent find.
    const std::optional<QPointF> b
        = base.isValid() ? std::optional<QPointF>(base.toPointF()) : std::nullopt;
    // A new engine for each row, so nothing acquired in an earlier one can influence the result.
    const SnapResult r = SnapEngine().snap(drawing, osnapOnly(osMode), at(cursor, b));
    QCOMPARE(r.mode, mode);
    QVERIFY2(ulpsApart(r.point, expected) <= ulps, qPrintable(howFar(r.point, expected)));
}

namespace {

// A block of a little of everything, round its base point (1, 1).
Block sampleBlock()
{
    Block b;
    b.name = QStringLiteral("sample");
    // The base point isn't the origin on purpose: a placement that forgot to subtract it would
    // shift all points and fail the rows.
    b.basePoint = { 1, 1 };
    const auto add = [&](Shape s) { b.entities.push_back(Entity { 0, std::move(s), {}, {} }); };
    add(Line { { 1, 1 }, { 3, 1 } });
    add(Line { { 2, 1 }, { 2, 5 } }); // through the circle's lowest point
    // The vertical line passes through the centre and crosses the circle at (2, 2) and (2, 4). The
    // intersection probe uses the lower crossing.
    add(Circle { { 2, 3 }, 1 });
    add(Arc { { 5, 1 }, 1, 0, kPi / 2 });
    add(Ellipse { { 5, 4 }, { 1, 0 }, 0.5 });
    add(PointEntity { { 0, 5 } });
    return b;
}

Insert insertOf(
    const QString& block, const QPointF& at, double xScale, double yScale, double rotation)
{
    // Rows, columns and spacings keep their defaults. Callers that want an array set them
    // afterwards, before any placement is computed from the insert.
    Insert i;
    i.block = block;
    i.position = at;
    i.xScale = xScale;
    i.yScale = yScale;
    i.rotation = rotation;
    return i;
}

} // namespace

Q_DECLARE_METATYPE(QTransform)

void tst_SnapKinds::snapsReachIntoNestedRotatedMirroredAndArrayedInserts_data()
{
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<int>("osMode");
    QTest::addColumn<QPointF>("expected");
    QTest::addColumn<SnapMode>("mode");
    QTest::addColumn<double>("ulps"); // 0: exact to the last bit

    struct Placed {
        const char* name;
        Scene scene;
        QTransform placement; // of the sample block's points
        QPointF insertion; // of the insert that draws them
    };
    const Block sample = sampleBlock();
    std::vector<Placed> inserts;
    {
        const Insert turned = insertOf(sample.name, { 100, 50 }, 2, 2, kPi / 6);
        inserts.push_back({ "rotated", Scene { { turned }, { sample } },
            insertTransform(turned, sample), turned.position });
    }
    {
        // Only the x scale is negative, so the block is mirrored and counter-clockwise arcs turn
        // clockwise. An arc's endpoint probe shows whether its ends survive that.
        const Insert mirrored = insertOf(sample.name, { -40, 10 }, -2, 2, 0.3);
        inserts.push_back({ "mirrored", Scene { { mirrored }, { sample } },
            insertTransform(mirrored, sample), mirrored.position });
    }
    {
        // Unequal scales turn the block's circle into an ellipse of half axes 2 and 1, so centre
        // and intersection must also work on the changed kind of curve.
        const Insert uneven = insertOf(sample.name, { 5, -5 }, 2, 1, 0);
        inserts.push_back({ "scaled unevenly", Scene { { uneven }, { sample } },
            insertTransform(uneven, sample), uneven.position });
    }
    {
        Block nest;
        nest.name = QStringLiteral("nest");
        const Insert inner = insertOf(sample.name, { 10, 0 }, 1, -1, kPi / 2);
        nest.entities.push_back(Entity { 0, inner, {}, {} });
        const Insert outer = insertOf(nest.name, { 200, 200 }, 1.5, 1.5, kPi / 4);
        const QTransform outerPlacement = insertTransform(outer, nest);
        // QTransform products apply the left factor first: sample to nest, then nest to drawing.
        // Reversing them would place the points elsewhere. The insertion expected is that of the
        // inner insert, carried out by the outer placement.
        inserts.push_back({ "nested, the inner one mirrored", Scene { { outer }, { sample, nest } },
            insertTransform(inner, sample) * outerPlacement, outerPlacement.map(inner.position) });
    }
    {
        Insert array = insertOf(sample.name, { 0, 0 }, 1.5, 1.5, 0.2);
        array.columns = 3;
        array.rows = 2;
        array.columnSpacing = 10;
        array.rowSpacing = 20;
        // Column and row count from 0, so 2 and 1 name the last copy of the 3 by 2 array. Probing
        // that one shows that snaps aren't limited to the first copy.
        const QTransform last = insertTransform(array, sample, 2, 1);
        // A copy's insertion point is where the block's base point lands.
        inserts.push_back(
            { "arrayed, the last copy", Scene { { array }, { sample } }, last, array.position });
    }
    struct Probe {
        const char* name;
        int osMode;
        QPointF inBlock;
        SnapMode mode;
        double ulps;
    };
    // Points the block holds, or ends that map directly, must match insertTransform to the bit.
    // The intersection and the ellipse's quadrant are computed on placed curves and may round
    // differently, hence their 4 units.
    const Probe probes[] = {
        { "endpoint of a line", OsEndpoint, { 3, 1 }, SnapMode::Endpoint, 0 },
        { "endpoint of an arc", OsEndpoint, { 5, 2 }, SnapMode::Endpoint, 0 },
        { "centre of a circle", OsCenter, { 2, 3 }, SnapMode::Center, 0 },
        { "node", OsNode, { 0, 5 }, SnapMode::Node, 0 },
        { "intersection of a line and a circle", OsIntersection, { 2, 2 }, SnapMode::Intersection,
            4 },
        { "quadrant of an ellipse", OsQuadrant, { 6, 4 }, SnapMode::Quadrant, 4 },
    };
    for (const Placed& p : inserts) {
        for (const Probe& probe : probes) {
            QTest::addRow("%s, %s", p.name, probe.name)
                << p.scene << probe.osMode << p.placement.map(probe.inBlock) << probe.mode
                << probe.ulps;
        }
        // Averages the two placed ends instead of placing the block's own midpoint (2, 1). The two
        // ways can differ in the last bit, and this row allows no difference.
        QTest::addRow("%s, midpoint of a line", p.name)
            << p.scene << int(OsMidpoint)
            << (p.placement.map(QPointF(1, 1)) + p.placement.map(QPointF(3, 1))) / 2.0
            << SnapMode::Midpoint << 0.0;
        QTest::addRow("%s, insertion", p.name)
            << p.scene << int(OsInsertion) << p.insertion << SnapMode::Insertion << 0.0;
    }
}

// What an insert draws snaps as if it were drawn in place: each point is the block's own
// point placed by insertTransform (composed for a nested insert), and the object found is
// the insert.
void tst_SnapKinds::snapsReachIntoNestedRotatedMirroredAndArrayedInserts()
{
    QFETCH(Scene, scene);
    QFETCH(int, osMode);
    QFETCH(QPointF, expected);
    QFETCH(SnapMode, mode);
    QFETCH(double, ulps);

    const Drawing drawing = drawingOf(scene);
    // The cursor is set slightly off the expected point, so a result that merely echoes the cursor
    // fails, while the offset is small beside the distances between the block's features.
    const SnapResult r
        = SnapEngine().snap(drawing, osnapOnly(osMode), at(expected + QPointF(0.05, 0.04)));
    QCOMPARE(r.mode, mode);
    // Each of these scenes holds a single top-level entity, so the first id is the insert's. For
    // the nested case that is the outer insert, not the one inside the block.
    QCOMPARE(r.objects.front(), drawing.entities().begin()->first);
    QVERIFY2(ulpsApart(r.point, expected) <= ulps, qPrintable(howFar(r.point, expected)));
}

// An acquired end of an elliptic arc goes on along its tangent; a point acquired on an
// ellipse gives a parallel to its direction there.
void tst_SnapKinds::aQueryFindsTheConstructionLinesAndRaysThatCrossIt()
{
    Drawing d;
    const EntityId diagonal = d.add(ConstructionLine { { 0, 0 }, { 1, 1 } });
    const EntityId ray = d.add(Ray { { { 10, 0 }, { 0, -1 } } });
    d.add(ConstructionLine { { 0, 0 }, { 0, 0, 1 } }); // upright: nothing in plan
    // Reduces index keys to sorted ids, so the order in which the index yields them doesn't
    // matter. Duplicates are kept, so an object reported twice for one area fails the comparison.
    const auto found = [&](const QRectF& area) {
        std::vector<EntityId> ids;
        for (const IndexKey& key : d.query(area))
            ids.push_back(key.entity);
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    using Ids = std::vector<EntityId>;
    QCOMPARE(found(QRectF(1e6, 1e6 - 1, 1, 1)), Ids { diagonal }); // its corner only
    QCOMPARE(found(QRectF(9, -1e6, 2, 1)), Ids { ray });
    QCOMPARE(found(QRectF(9, 1, 2, 2)), Ids {}); // behind the ray's base
    // The area reaches from y = -1 to 0: the diagonal crosses its left part and the ray leaves
    // (10, 0) downwards through its right. The extra parentheses keep the macro from splitting its
    // argument at the comma.
    QCOMPARE(found(QRectF(-1, -1, 12, 1)), (Ids { diagonal, ray }));
    QVERIFY(d.remove(diagonal));
    QCOMPARE(found(QRectF(-1, -1, 12, 1)), Ids { ray });
    // Removal and undo must both reach the unbounded objects' lookup, and the restored line must
    // come back under its former id.
    QVERIFY(d.undoCommand());
    QCOMPARE(found(QRectF(-1, -1, 12, 1)), (Ids { diagonal, ray }));
    // Read from a file, they are found too.
    std::vector<Entity> read;
    for (const auto& [id, e] : d.entities())
        read.push_back(e);
    const Drawing opened = Drawing::fromEntities(std::move(read));
    QCOMPARE(opened.query(QRectF(9, -1e6, 2, 1)).size(), std::size_t(1));
}

// Found from the line itself, not from the part of it cut round the cursor: two clicks
// at one crossing give one point, to the bit.
void tst_SnapKinds::aPointOnAConstructionLineIsTheSameWhereverTheCursorRests()
{
    // A direction that binary fractions can't hold exactly, so almost any recomputation from a cut
    // piece would show in the last bits. The crossing with x = 5.3 is at y = 0.3 + 5.2 * 2 / 7,
    // about 1.786.
    const ConstructionLine line { { 0.1, 0.3 }, { 0.7, 0.2 } };
    const Drawing drawing = drawingOf(Scene { { line, Line { { 5.3, -100 }, { 5.3, 100 } } } });
    const QPointF base(3.65, 7.55); // its foot on the line lies near the crossing
    for (const int mode : { int(OsIntersection), int(OsPerpendicular) }) {
        std::optional<QPointF> first;
        for (int i = 0; i < 20; ++i) {
            // Twenty positions from x = 4.7 to 5.84, on both sides of the crossing, with three
            // heights in turn. Each would cut the line at a different place.
            const QPointF cursor(5.3 - 0.6 + 0.06 * i, 1.79 + 0.01 * (i % 3));
            const SnapResult r = SnapEngine().snap(drawing, osnapOnly(mode), at(cursor, base));
            QVERIFY(r.isObjectSnap());
            // The first answer is the reference; its exact value isn't the matter here, only that
            // the other nineteen equal it without any tolerance.
            if (!first)
                first = r.point;
            QVERIFY2(ulpsApart(r.point, *first) == 0, qPrintable(howFar(r.point, *first)));
        }
    }
}

using TangentAt = std::function<double(const QPointF&)>;
// Lets a row carry a function as a column. The direction of a curve depends on where the engine
// acquired it, which is known only while the test runs.
Q_DECLARE_METATYPE(TangentAt)

// Resting on an end acquires it, and the object goes on beyond; resting on the object while
// a base point is set gives a parallel through it, along the object where it rested. A
// ray's base is an end to go on from, backwards; a construction line has none.
void tst_SnapKinds::extensionAndParallelFollowCurvesAndUnboundedLines_data()
{
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<QPointF>("endCursor");
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<QPointF>("beyondCursor");
    QTest::addColumn<QPointF>("beyond"); // on the extension
    QTest::addColumn<QPointF>("onCursor"); // rests on the object for a parallel
    QTest::addColumn<QPointF>("base");
    QTest::addColumn<QPointF>("parallelCursor");
    QTest::addColumn<TangentAt>("tangentAt"); // where the parallel was acquired

    // At its start the arc runs straight up: it goes on straight down. Its direction where
    // acquired is the tangent -u sin s + v cos s.
    QTest::newRow("elliptic arc") << Scene { { Ellipse {
        { 10, 20 }, { 4, 0 }, 0.5, 0.0, kPi / 2 } } }
                                  << QPointF(14.1, 20.1) << QPointF(14, 20) << QPointF(14.3, 15)
                                  << QPointF(14, 15) << QPointF(10.05, 22.1) << QPointF(0, 0)
                                  << QPointF(5, 0.3) << TangentAt([](const QPointF& p) {
                                         // Dividing by the half axes 4 and 2 recovers the
                                         // ellipse's parameter s from the point. The tangent there
                                         // is (-4 sin s, 2 cos s), given to atan2 as y, then x.
                                         // Near the top, where the cursor rests, it is almost
                                         // level.
                                         const QPointF t = p - QPointF(10, 20);
                                         const double s = std::atan2(t.y() / 2, t.x() / 4);
                                         return std::atan2(2 * std::cos(s), -4 * std::sin(s));
                                     });
    // The ray is extended backwards from its base (2, 0) to (2, -7). The other line has direction
    // (3, 4), so the parallel through (20, 0) passes (23, 4), beside the last cursor. That
    // direction is constant, so the function ignores its point.
    QTest::newRow("ray and construction line")
        << Scene { { Ray { { { 2, 0 }, { 0, 1 } } }, ConstructionLine { { 0, 0 }, { 3, 4 } } } }
        << QPointF(2.1, 0.1) << QPointF(2, 0) << QPointF(2.3, -7) << QPointF(2, -7)
        << QPointF(300.1, 400.1) << QPointF(20, 0) << QPointF(23.1, 4)
        << TangentAt([](const QPointF&) { return std::atan2(4.0, 3.0); });
}

void tst_SnapKinds::extensionAndParallelFollowCurvesAndUnboundedLines()
{
    QFETCH(Scene, scene);
    QFETCH(QPointF, endCursor);
    QFETCH(QPointF, end);
    QFETCH(QPointF, beyondCursor);
    QFETCH(QPointF, beyond);
    QFETCH(QPointF, onCursor);
    QFETCH(QPointF, base);
    QFETCH(QPointF, parallelCursor);
    QFETCH(TangentAt, tangentAt);

    const Drawing drawing = drawingOf(scene);
    {
        // One engine for all three calls: acquire stores the end, and only then can the second
        // snap, 5 or 7 units beyond it, find the extension. A new engine at that point would know
        // of no end.
        SnapEngine engine;
        const AidSettings settings = osnapOnly(OsExtension);
        const SnapResult acquired = engine.snap(drawing, settings, at(endCursor));
        QCOMPARE(acquired.mode, SnapMode::Extension);
        QCOMPARE(acquired.point, end);
        engine.acquire(acquired);
        const SnapResult r = engine.snap(drawing, settings, at(beyondCursor));
        QCOMPARE(r.mode, SnapMode::Extension);
        QCOMPARE(r.point, beyond);
    }
    {
        // A second engine, so the end acquired above can't add an extension here. The first snap
        // already needs the base point, because the parallel is drawn through it.
        SnapEngine engine;
        const AidSettings settings = osnapOnly(OsParallel);
        const SnapResult on = engine.snap(drawing, settings, at(onCursor, base));
        QCOMPARE(on.mode, SnapMode::Parallel);
        engine.acquire(on);
        const SnapResult r = engine.snap(drawing, settings, at(parallelCursor, base));
        QCOMPARE(r.mode, SnapMode::Parallel);
        const double along = tangentAt(on.point);
        // A direction and its opposite are the same line, so the angles are compared modulo pi.
        // The remainder function brings the difference to between -pi/2 and pi/2; a plain fmod
        // could return nearly pi for a tiny negative error.
        QVERIFY(std::fabs(std::remainder(r.guides.front().angle - along, kPi)) < 1e-12);
    }
}

// Where a polar tracking ray meets an ellipse, to the ulp.
void tst_SnapKinds::aPolarRayCrossingACurveIsAnIntersection()
{
    const Drawing drawing = drawingOf(Scene { { kEllipse } });
    AidSettings settings = osnapOnly(OsIntersection);
    settings.autoSnap |= AutoPolar;
    // Rays every 90 degrees from the base (0, 20). The one along X enters the ellipse at (6, 20)
    // and leaves at (14, 20); the cursor is by the first. OsIntersection alone is on, so the
    // crossing has to be reported under that mode.
    settings.polarAng = kPi / 2;
    const SnapResult r = SnapEngine().snap(drawing, settings, at({ 6.1, 20.3 }, QPointF(0, 20)));
    QCOMPARE(r.mode, SnapMode::Intersection);
    QVERIFY2(ulpsApart(r.point, QPointF(6, 20)) <= 2, qPrintable(howFar(r.point, QPointF(6, 20))));
}

// Fifty inserts of one block of a hundred lines: fifty entries in the drawing's index,
// a hundred in the block's, and a query near a line of one insert finds that line placed.
void tst_SnapKinds::anInsertIsOneIndexEntryAndItsBlockIsIndexedOnce()
{
    Block block;
    block.name = QStringLiteral("rungs");
    for (int i = 0; i < 100; ++i)
        block.entities.push_back(Entity { 0, Line { { 0, double(i) }, { 5, double(i) } }, {}, {} });
    Scene scene { {}, { block } };
    for (int i = 0; i < 50; ++i)
        scene.shapes.push_back(insertOf(block.name, { 100.0 * i, 0 }, 1, 1, 0));
    const Drawing drawing = drawingOf(scene);

    const auto all = drawing.query(*drawing.extents());
    QCOMPARE(all.size(), std::size_t(50));
    for (const IndexKey& key : all)
        QCOMPARE(key.piece, 0u);
    // The block is named in lower case and looked up in capitals: block names match without regard
    // to case. The count of 100 is per block, however many inserts use it.
    QCOMPARE(drawing.blockIndexes().find(QStringLiteral("RUNGS"))->index->size(), std::size_t(100));
    // The last insert stands at x = 4900 and its lines are 5 long; the top line is at y = 99.
    QCOMPARE(*drawing.extents(), QRectF(QPointF(0, 0), QPointF(4905, 99)));

    std::vector<PlacedPiece> found;
    // The area lies within the insert at x = 700 and only about the line at y = 42; its neighbours
    // at 41 and 43 stay outside. Pieces arrive through the first callback, anchors through the
    // second, which drops them.
    placedNear(
        drawing, QRectF(QPointF(702, 41.9), QPointF(703, 42.1)),
        [&](PlacedPiece p) { found.push_back(std::move(p)); }, [](PlacedAnchor) {});
    QCOMPARE(found.size(), std::size_t(1));
    // The insert at 700 is the eighth shape, hence the first id plus 7. This relies on
    // fromEntities numbering entities in the order given.
    QCOMPARE(found[0].entity, all.empty() ? 0 : drawing.entities().begin()->first + 7);
    QCOMPARE(std::get<Line>(found[0].piece).start, QPointF(700, 42));
    QCOMPARE(std::get<Line>(found[0].piece).end, QPointF(705, 42));

    // Redefining the block places every insert again.
    DrawingTables tables = drawing.tables();
    // Leaves only the line at y = 0. The extents must shrink to height 0 while the width stays
    // 4905, which fails if setTables keeps boxes measured from the old block.
    tables.blocks[0].entities.resize(1);
    Drawing changed = drawingOf(scene);
    changed.setTables(tables);
    QCOMPARE(*changed.extents(), QRectF(QPointF(0, 0), QPointF(4905, 0)));
}

// An array of a billion copies is one entry, and a query looks at the copies near it only.
void tst_SnapKinds::aQueryFindsOnlyTheCopiesOfAnArrayNearIt()
{
    Block block;
    block.name = QStringLiteral("dot");
    block.entities.push_back(Entity { 0, PointEntity { { 0, 0 } }, {}, {} });
    Insert array = insertOf(block.name, { 0, 0 }, 1, 1, kPi / 2);
    // 100000 columns by 10000 rows are a billion placements, far too many to visit one by one, so
    // the copies near a point have to be computed from the spacings.
    array.columns = 100000;
    array.rows = 10000;
    array.columnSpacing = 2;
    array.rowSpacing = 3;
    const Drawing drawing = drawingOf(Scene { { array }, { block } });
    QCOMPARE(drawing.query(*drawing.extents()).size(), std::size_t(1));
    // Turned a quarter: columns step up, rows step left.
    const QPointF copy = insertTransform(array, block, 5000, 70).map(QPointF(0, 0));
    // The chosen copy is at (-210, 10000): 5000 columns of 2 go up, 70 rows of 3 go left. The
    // cursor is about 0.36 away and the next copies 2 and 3, so only this one can be right.
    const SnapResult r
        = SnapEngine().snap(drawing, osnapOnly(OsNode), at(copy + QPointF(0.3, 0.2)));
    QCOMPARE(r.mode, SnapMode::Node);
    QCOMPARE(r.point, copy);
}

// A dimension is shown through its block, which lies in place: its lines snap there, and
// the snap names the dimension.
void tst_SnapKinds::aDimensionSnapsAsItsBlockShowsIt()
{
    Block picture;
    picture.name = QStringLiteral("*D1");
    picture.entities.push_back(Entity { 0, Line { { 0, 5 }, { 6, 5 } }, {}, {} });
    Dimension dimension;
    dimension.block = picture.name;
    dimension.definitionPoint = { 0, 5 };
    dimension.points[0] = { 0, 0 };
    dimension.points[1] = { 6, 0 };
    const Drawing drawing = drawingOf(Scene { { dimension }, { picture } });
    // The end at (6, 5) exists only in the block's line; the dimension's own points are (0, 5),
    // (0, 0) and (6, 0). Finding it shows that the block was used, and used without a shift.
    const SnapResult r = SnapEngine().snap(drawing, osnapOnly(OsEndpoint), at({ 5.8, 5.1 }));
    QCOMPARE(r.mode, SnapMode::Endpoint);
    QCOMPARE(r.point, QPointF(6, 5));
    QCOMPARE(r.objects.front(), drawing.entities().begin()->first);
}

void tst_SnapKinds::layersHideWhatInsertsDraw_data()
{
    QTest::addColumn<QString>("hidden"); // the layer switched off or frozen
    QTest::addColumn<bool>("frozen");
    QTest::addColumn<bool>("onZero"); // the block's line on layer 0, drawn on the insert's
    QTest::addColumn<bool>("onOwn"); // the block's line on a layer of its own
    QTest::addColumn<bool>("insertion");
    QTest::newRow("all shown") << QString() << false << true << true << true;
    // The line on layer 0 takes the insert's layer and vanishes with it, as does the insertion
    // point; the line on B stays. Frozen, in the next row, the same layer takes the line on B away
    // too.
    QTest::newRow("the insert's layer off") << "I" << false << false << true << false;
    QTest::newRow("the insert's layer frozen") << "I" << true << false << false << false;
    QTest::newRow("the inner layer off") << "B" << false << true << false << true;
    QTest::newRow("the inner layer frozen") << "B" << true << true << false << true;
}

// As the view draws it: an insert on a layer that is off still shows what its block holds
// on other layers; frozen, nothing.
void tst_SnapKinds::layersHideWhatInsertsDraw()
{
    QFETCH(QString, hidden);
    QFETCH(bool, frozen);
    QFETCH(bool, onZero);
    QFETCH(bool, onOwn);
    QFETCH(bool, insertion);
    Block block;
    block.name = QStringLiteral("pair");
    block.entities.push_back(Entity { 0, Line { { 0, 0 }, { 5, 0 } }, QStringLiteral("0"), {} });
    block.entities.push_back(Entity { 0, Line { { 0, 2 }, { 5, 2 } }, QStringLiteral("B"), {} });
    DrawingTables tables;
    tables.blocks = { block };
    for (const char* name : { "0", "I", "B" }) {
        Layer layer;
        layer.name = QLatin1String(name);
        // Off and frozen are set separately: a frozen layer remains on, and a layer that is off
        // isn't frozen. Each row thus tests one of the two switches by itself.
        layer.on = !(layer.name == hidden && !frozen);
        layer.frozen = layer.name == hidden && frozen;
        tables.layers.push_back(layer);
    }
    const Drawing drawing = Drawing::fromEntities(
        { Entity { 0, insertOf(block.name, { 10, 10 }, 1, 1, 0), QStringLiteral("I"), {} } },
        std::move(tables));
    // A hit needs both a snap and the right point. Asking for the point as well keeps a snap to
    // the other line, 2 units away, from passing as the one meant.
    const auto snapsTo = [&](int mode, const QPointF& cursor, const QPointF& expected) {
        const SnapResult r = SnapEngine().snap(drawing, osnapOnly(mode), at(cursor));
        return r.mode != SnapMode::None && r.point == expected;
    };
    QCOMPARE(snapsTo(OsEndpoint, { 14.9, 10.1 }, { 15, 10 }), onZero);
    QCOMPARE(snapsTo(OsEndpoint, { 14.9, 12.1 }, { 15, 12 }), onOwn);
    // The cursor is between the lines at y = 10 and y = 12 but near the insertion point, and
    // OsInsertion alone is on, so the answer depends on the insert's layer and not on what its
    // block draws.
    QCOMPARE(snapsTo(OsInsertion, { 10.2, 10.8 }, { 10, 10 }), insertion);
}

// Runs with a core application only, so no display is needed. The generated moc code is included
// below it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_SnapKinds)
#include "tst_snapkinds.moc"
