// Which grips each kind of object shows, and what putting one down somewhere else makes
// of the object.

#include "Geometry.h"
#include "Grips.h"

#include <QTest>

#include <cmath>
#include <optional>

using namespace zu::drafting;

// The data tables carry both types in columns, which needs them known to the meta-type system; the
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(zu::drafting::Shape)
Q_DECLARE_METATYPE(std::vector<zu::drafting::Grip>)

namespace {

// An absolute tolerance, because turned points leave residues such as 6e-17 where 0 is expected. A
// coordinate that is not a number fails the comparison.
bool near(const QPointF& a, const QPointF& b)
{
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
}

// The second vertex has a bulge, so the side from (4,0) to (4,3) is curved; the tables still
// expect vertex grips only, none for the curve.
Polyline triangle()
{
    Polyline p;
    p.vertices = { { { 0, 0 }, 0.0 }, { { 4, 0 }, 0.5 }, { { 4, 3 }, 0.0 } };
    p.closed = true;
    return p;
}

// The alignment point lies 3 to the right of the position, so a test can tell whether it moved
// along or was left behind.
Text text()
{
    Text t;
    t.text = QStringLiteral("A");
    t.position = { 2, 3 };
    t.alignPoint = { 5, 3 };
    t.height = 1;
    return t;
}

Insert insert()
{
    Insert i;
    i.block = QStringLiteral("B");
    i.position = { 1, 1 };
    return i;
}

// Three control points of degree 2 need 3 + 2 + 1 = 6 knots. Fit points are filled in as well, to
// show that the grips come from the control points: there are three, not two.
Spline spline()
{
    Spline s;
    s.degree = 2;
    s.knots = { 0, 0, 0, 1, 1, 1 };
    s.controlPoints = { { 0, 0, 0 }, { 1, 2, 0 }, { 3, 0, 0 } };
    s.fitPoints = { { 0, 0, 0 }, { 3, 0, 0 } };
    return s;
}

Ray ray()
{
    Ray r;
    r.base = { 1, 1, 0 };
    r.direction = { 1, 0, 0 };
    return r;
}

// The order given here counts: grips are compared by index, and the same index names the grip to
// move.
std::vector<Grip> g(std::initializer_list<std::pair<QPointF, GripKind>> grips)
{
    std::vector<Grip> all;
    for (const auto& [point, kind] : grips)
        all.push_back({ point, kind });
    return all;
}

} // namespace

class tst_Grips : public QObject {
    Q_OBJECT

private slots:
    void eachKindShowsItsGrips_data();
    void eachKindShowsItsGrips();
    void aGripPutDownReshapesTheObject_data();
    void aGripPutDownReshapesTheObject();
    void aMovedTextTakesItsAlignmentPointAlong();
    void kindsWithoutHandlesHaveNoGrips();
};

void tst_Grips::eachKindShowsItsGrips_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<std::vector<Grip>>("grips");
    using K = GripKind;
    QTest::newRow("line") << Shape(Line { { 0, 0 },
        { 4, 2 } }) << g({ { { 0, 0 }, K::End }, { { 2, 1 }, K::Midpoint }, { { 4, 2 }, K::End } });
    // Quadrants follow the centre counter-clockwise from the east, an order the move tests rely on
    // when they pick grip 2 as the northern one.
    QTest::newRow("circle") << Shape(Circle { { 1, 1 }, 2 })
                            << g({ { { 1, 1 }, K::Center }, { { 3, 1 }, K::Quadrant },
                                   { { 1, 3 }, K::Quadrant }, { { -1, 1 }, K::Quadrant },
                                   { { 1, -1 }, K::Quadrant } });
    QTest::newRow("arc, a half from the east")
        << Shape(Arc { { 0, 0 }, 2, 0, M_PI })
        << g({ { { 0, 0 }, K::Center }, { { 2, 0 }, K::End }, { { 0, 2 }, K::Midpoint },
               { { -2, 0 }, K::End } });
    // The end angle is smaller than the start, so the arc runs through 0 and its midpoint is
    // (1,0). Averaging 270 and 90 degrees would give 180, on the wrong side.
    QTest::newRow("arc across the east") << Shape(Arc { { 0, 0 }, 1, 3 * M_PI / 2, M_PI / 2 })
                                         << g({ { { 0, 0 }, K::Center }, { { 0, -1 }, K::End },
                                                { { 1, 0 }, K::Midpoint }, { { 0, 1 }, K::End } });
    QTest::newRow("ellipse") << Shape(Ellipse { { 0, 0 }, { 4, 0 }, 0.5 })
                             << g({ { { 0, 0 }, K::Center }, { { 4, 0 }, K::Quadrant },
                                    { { 0, 2 }, K::Quadrant }, { { -4, 0 }, K::Quadrant },
                                    { { 0, -2 }, K::Quadrant } });
    QTest::newRow("polyline") << Shape(triangle())
                              << g({ { { 0, 0 }, K::Vertex }, { { 4, 0 }, K::Vertex },
                                     { { 4, 3 }, K::Vertex } });
    QTest::newRow("spline: its control points")
        << Shape(spline())
        << g({ { { 0, 0 }, K::Vertex }, { { 1, 2 }, K::Vertex }, { { 3, 0 }, K::Vertex } });
    QTest::newRow("point") << Shape(PointEntity { { 5, 6 } }) << g({ { { 5, 6 }, K::Insertion } });
    QTest::newRow("text") << Shape(text()) << g({ { { 2, 3 }, K::Insertion } });
    QTest::newRow("insert") << Shape(insert()) << g({ { { 1, 1 }, K::Insertion } });
    QTest::newRow("ray") << Shape(ray()) << g({ { { 1, 1 }, K::Insertion }, { { 2, 1 }, K::End } });
}

void tst_Grips::eachKindShowsItsGrips()
{
    QFETCH(Shape, shape);
    QFETCH(std::vector<Grip>, grips);
    const std::vector<Grip> shown = gripsOf(shape);
    QCOMPARE(shown.size(), grips.size());
    // The sizes were compared first and a mismatch leaves the function, so neither list is read
    // past its end.
    for (std::size_t i = 0; i < grips.size(); ++i) {
        QVERIFY2(near(shown[i].point, grips[i].point), qPrintable(QString::number(i)));
        QCOMPARE(shown[i].kind, grips[i].kind);
    }
}

void tst_Grips::aGripPutDownReshapesTheObject_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<int>("grip");
    QTest::addColumn<QPointF>("to");
    // The grips of the result; none where the object refuses the move.
    QTest::addColumn<QList<QPointF>>("after");
    using Points = QList<QPointF>;
    const Shape line = Line { { 0, 0 }, { 4, 2 } };
    QTest::newRow("a line's end moves alone")
        << line << 2 << QPointF(4, 6) << Points { { 0, 0 }, { 2, 3 }, { 4, 6 } };
    // The midpoint goes from (2,1) to (3,4), a shift of (1,3), which both ends receive.
    QTest::newRow("a line's midpoint moves the line")
        << line << 1 << QPointF(3, 4) << Points { { 1, 3 }, { 3, 4 }, { 5, 5 } };
    QTest::newRow("a line's end onto the other end: no line")
        << line << 0 << QPointF(4, 2) << Points();
    const Shape circle = Circle { { 1, 1 }, 2 };
    // Only the distance to the centre matters: (4,5) is 3 across and 4 up from (1,1), so the
    // radius becomes 5, and the grips stay on the axes.
    QTest::newRow("a quadrant sets the radius")
        << circle << 2 << QPointF(4, 5)
        << Points { { 1, 1 }, { 6, 1 }, { 1, 6 }, { -4, 1 }, { 1, -4 } };
    QTest::newRow("the centre moves the circle")
        << circle << 0 << QPointF(0, 0)
        << Points { { 0, 0 }, { 2, 0 }, { 0, 2 }, { -2, 0 }, { 0, -2 } };
    QTest::newRow("a quadrant onto the centre: no circle")
        << circle << 1 << QPointF(1, 1) << Points();
    const Shape arc = Arc { { 0, 0 }, 2, 0, M_PI };
    // The circle through (2,0), (0,2) and (0,-2) is still the old one, but the arc now sweeps 270
    // degrees, which puts its midpoint at 135.
    QTest::newRow("an arc's end: the arc through its three grips")
        << arc << 3 << QPointF(0, -2)
        << Points { { 0, 0 }, { 2, 0 }, { -std::sqrt(2.0), std::sqrt(2.0) }, { 0, -2 } };
    // Arcs run counter-clockwise, so passing through (0,-2) means starting at (-2,0); the two end
    // grips change places.
    QTest::newRow("an arc's midpoint across the chord turns it round")
        << arc << 2 << QPointF(0, -2) << Points { { 0, 0 }, { -2, 0 }, { 0, -2 }, { 2, 0 } };
    // Three points on one line define no circle, so the move is refused.
    QTest::newRow("an arc's midpoint onto its chord: no arc")
        << arc << 2 << QPointF(0, 0) << Points();
    QTest::newRow("an arc's centre moves it")
        << arc << 0 << QPointF(1, 1) << Points { { 1, 1 }, { 3, 1 }, { 1, 3 }, { -1, 1 } };
    const Shape ellipse = Ellipse { { 0, 0 }, { 4, 0 }, 0.5 };
    // The minor half axis keeps its length of 2 while the major grows to 5, so the ratio drops
    // from 0.5 to 0.4. The quarter turn carries the northern grip to (-2,0).
    QTest::newRow("an ellipse's major end turns and stretches the axis")
        << ellipse << 1 << QPointF(0, 5)
        << Points { { 0, 0 }, { 0, 5 }, { -2, 0 }, { 0, -5 }, { 2, 0 } };
    QTest::newRow("an ellipse's minor end sets the ratio")
        << ellipse << 4 << QPointF(0, -3)
        << Points { { 0, 0 }, { 4, 0 }, { 0, 3 }, { -4, 0 }, { 0, -3 } };
    QTest::newRow("a minor axis past the major one: refused")
        << ellipse << 2 << QPointF(0, 5) << Points();
    QTest::newRow("a polyline's vertex moves alone")
        << Shape(triangle()) << 1 << QPointF(5, -1) << Points { { 0, 0 }, { 5, -1 }, { 4, 3 } };
    QTest::newRow("a spline's control point")
        << Shape(spline()) << 1 << QPointF(1, 4) << Points { { 0, 0 }, { 1, 4 }, { 3, 0 } };
    QTest::newRow("an insert's insertion point moves it")
        << Shape(insert()) << 0 << QPointF(-2, 7) << Points { { -2, 7 } };
    // The second grip is expected where it was put, 2 away from the base, not drawn back to the
    // unit distance it had before.
    QTest::newRow("a ray's second grip turns it")
        << Shape(ray()) << 1 << QPointF(1, 3) << Points { { 1, 1 }, { 1, 3 } };
    QTest::newRow("a grip it does not have") << line << 3 << QPointF(1, 1) << Points();
    QTest::newRow("a point that is no number") << line << 0 << QPointF(std::nan(""), 1) << Points();
}

void tst_Grips::aGripPutDownReshapesTheObject()
{
    QFETCH(Shape, shape);
    QFETCH(int, grip);
    QFETCH(QPointF, to);
    QFETCH(QList<QPointF>, after);
    const std::optional<Shape> moved = gripMoved(shape, grip, to);
    // An empty list stands for a refused move; that works because each kind in the table has at
    // least one grip.
    QCOMPARE(moved.has_value(), !after.isEmpty());
    if (!moved)
        return;
    // The move must not turn the object into another kind, such as an arc into a circle.
    QCOMPARE(moved->index(), shape.index());
    const std::vector<Grip> grips = gripsOf(*moved);
    QCOMPARE(qsizetype(grips.size()), after.size());
    for (std::size_t i = 0; i < grips.size(); ++i) {
        QVERIFY2(near(grips[i].point, after.at(qsizetype(i))),
            qPrintable(QStringLiteral("grip %1 at %2,%3")
                           .arg(i)
                           .arg(grips[i].point.x())
                           .arg(grips[i].point.y())));
    }
}

void tst_Grips::aMovedTextTakesItsAlignmentPointAlong()
{
    // The shift is (1,2). The alignment point has no grip of its own, so the table above could not
    // show it; the text itself has to be read.
    const std::optional<Shape> moved = gripMoved(text(), 0, QPointF(3, 5));
    QVERIFY(moved);
    const Text* t = shapeAs<Text>(*moved);
    QVERIFY(t);
    QCOMPARE(t->position, QPointF(3, 5));
    QCOMPARE(t->alignPoint, QPointF(6, 5)); // exactly: a move adds, it does not turn
    QCOMPARE(t->text, QStringLiteral("A"));
}

void tst_Grips::kindsWithoutHandlesHaveNoGrips()
{
    QVERIFY(gripsOf(Hatch {}).empty());
    QVERIFY(gripsOf(Dimension {}).empty());
    // Index 0 is out of range when there are no grips, so the move gives nothing back.
    QVERIFY(!gripMoved(Hatch {}, 0, QPointF(1, 1)));
}

QTEST_APPLESS_MAIN(tst_Grips)
#include "tst_grips.moc"
