/*
 * Exercises a drawing's entities, its undo steps and the lookup by area, and checks that they stay
 * in agreement. An add() or remove() outside a command is a step of its own, those between
 * beginCommand() and endCommand() share one, and addAll() makes a single step for its whole batch.
 * After an undo the tests compare ids in order, query small squares or read extents(), since each
 * of these could go stale separately. changeCount() rises with an undo that succeeds, but not with
 * refused shapes.
 */
#include "Drawing.h"

#include <QtTest>

using namespace zu::drafting;

class tst_Drawing : public QObject {
    Q_OBJECT

private slots:
    void undoTakesBackTheWholeCommand();
    void undoOfARemovalRestoresIdPlaceAndIndex();
    void undoLastEntityTakesBackOnlyTheLastChangeOfTheOpenCommand();
    void undoWithNothingToUndoChangesNothing();
    void idsAreNeverReused();
    void extentsCoverEveryPieceAndFollowUndo();
    void addAllIsOneStepAndIndexed();
    void shapesThatAreNotFiniteAreRefused();
    void aDrawingFromEntitiesHasNothingToUndo();
};

namespace {

// A square reaching r to each side of the point, so that a hit does not hang on exact coordinates.
QRectF around(const QPointF& p, double r = 0.1)
{
    return QRectF(p - QPointF(r, r), p + QPointF(r, r));
}

std::vector<EntityId> entityIds(const Drawing& d)
{
    std::vector<EntityId> out;
    for (const auto& [id, entity] : d.entities())
        out.push_back(id);
    return out;
}

} // namespace

void tst_Drawing::undoTakesBackTheWholeCommand()
{
    Drawing d;
    const EntityId first = d.add(Line{{0, 0}, {1, 0}});
    d.beginCommand();
    d.add(Line{{1, 0}, {1, 1}});
    d.add(Circle{{5, 5}, 1});
    // This entity comes from an earlier step, so undoing the command has to bring it back as well
    // as drop the two additions.
    d.remove(first);
    d.endCommand();
    QCOMPARE(d.size(), std::size_t(2));

    QVERIFY(d.undoCommand());
    QCOMPARE(entityIds(d), std::vector<EntityId>{first});
    // (5, 4) lies on the edge of the undone circle, so a stale index entry would show up here.
    QVERIFY(d.query(around({5, 4})).empty());
    QVERIFY(d.undoCommand());
    QVERIFY(d.isEmpty());
    QVERIFY(!d.undoCommand());
}

void tst_Drawing::undoOfARemovalRestoresIdPlaceAndIndex()
{
    Drawing d;
    const EntityId a = d.add(Line{{0, 0}, {1, 0}}, QStringLiteral("walls"));
    const EntityId b = d.add(Circle{{3, 0}, 1});
    const EntityId c = d.add(PointEntity{{9, 9}});
    QVERIFY(d.remove(b));
    QVERIFY(!d.find(b));
    QVERIFY(d.query(around({4, 0})).empty());

    QVERIFY(d.undoCommand());
    // The circle was removed from the middle and must return there, not at the end.
    QCOMPARE(entityIds(d), (std::vector<EntityId>{a, b, c}));
    QCOMPARE(d.query(around({4, 0})).size(), std::size_t(1));
    QCOMPARE(d.find(a)->layer, QStringLiteral("walls"));
}

void tst_Drawing::undoLastEntityTakesBackOnlyTheLastChangeOfTheOpenCommand()
{
    Drawing d;
    // False without an open command, and further down also when the open one has nothing left to
    // take back.
    QVERIFY(!d.undoLastEntityOfCommand());
    d.beginCommand();
    const EntityId a = d.add(Line{{0, 0}, {1, 0}});
    d.add(Line{{1, 0}, {1, 1}});
    QVERIFY(d.undoLastEntityOfCommand());
    QCOMPARE(entityIds(d), std::vector<EntityId>{a});
    QVERIFY(d.undoLastEntityOfCommand());
    QVERIFY(!d.undoLastEntityOfCommand());
    d.endCommand();
    // The emptied command left no step behind.
    QVERIFY(!d.canUndo());
}

void tst_Drawing::undoWithNothingToUndoChangesNothing()
{
    Drawing d;
    d.beginCommand();
    d.endCommand();
    const auto before = d.changeCount();
    QVERIFY(!d.undoCommand());
    QCOMPARE(d.changeCount(), before);
}

void tst_Drawing::idsAreNeverReused()
{
    Drawing d;
    const EntityId a = d.add(Line{{0, 0}, {1, 0}});
    QVERIFY(d.undoCommand());
    // The same shape again, after the undo has emptied the drawing, must still get a new id.
    const EntityId b = d.add(Line{{0, 0}, {1, 0}});
    QVERIFY(b != a);
}

void tst_Drawing::extentsCoverEveryPieceAndFollowUndo()
{
    Drawing d;
    QVERIFY(!d.extents());
    d.add(PointEntity{{0, 0}});
    QCOMPARE(*d.extents(), QRectF(0, 0, 0, 0));
    // A half circle from (0,0) to (2,0) counter-clockwise: it bulges down to y = -1.
    d.add(Polyline{{{{0, 0}, 1.0}, {{2, 0}, 0.0}}, false});
    // A QRectF's top is its smallest y, so the arc's lowest point appears as top(). The bottom is
    // allowed a rounding error.
    const QRectF box = *d.extents();
    QCOMPARE(box.left(), 0.0);
    QCOMPARE(box.right(), 2.0);
    QCOMPARE(box.top(), -1.0);
    QVERIFY(qAbs(box.bottom()) < 1e-12);
    const auto before = d.changeCount();
    QVERIFY(d.undoCommand());
    QVERIFY(d.changeCount() > before);
    QCOMPARE(*d.extents(), QRectF(0, 0, 0, 0));
}

void tst_Drawing::addAllIsOneStepAndIndexed()
{
    Drawing d;
    const EntityId kept = d.add(Line{{0, 0}, {1, 0}});
    std::vector<Entity> read(100);
    for (int i = 0; i < 100; ++i)
        read[std::size_t(i)].shape = Circle{{10.0 * (i + 1), 0}, 1};
    const auto ids = d.addAll(std::move(read));
    QCOMPARE(ids.size(), std::size_t(100));
    // The centres run from 10 to 1000 in steps of 10. (510, 1) is on the circle made with i = 50,
    // and its neighbours are 10 away, so exactly one hit is due.
    QCOMPARE(d.query(around({510, 1})).size(), std::size_t(1));
    QCOMPARE(d.query(around({0.5, 0})).size(), std::size_t(1));
    QVERIFY(d.undoCommand());
    QCOMPARE(entityIds(d), std::vector<EntityId>{kept});
    QVERIFY(d.query(around({510, 1})).empty());
}

void tst_Drawing::shapesThatAreNotFiniteAreRefused()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Drawing d;
    QCOMPARE(d.add(Line{{0, 0}, {nan, 1}}), kNoEntity);
    QCOMPARE(d.add(Circle{{0, 0}, inf}), kNoEntity);
    QCOMPARE(d.add(Polyline{{{{0, 0}, nan}, {{1, 1}, 0}}, false}), kNoEntity);
    std::vector<Entity> refused(1);
    refused[0].shape = PointEntity{{nan, 0}};
    // A refused entity keeps its place in the result as kNoEntity, so the ids still line up with
    // the input, as with the arc at index 1 of the mixed batch below.
    QCOMPARE(d.addAll(std::move(refused)), std::vector<EntityId>{kNoEntity});
    QCOMPARE(d.changeCount(), std::uint64_t(0));
    QVERIFY(!d.canUndo());

    std::vector<Entity> read(3);
    read[0].shape = Line{{0, 0}, {1, 1}};
    read[1].shape = Arc{{0, 0}, 1, 0, inf};
    read[2].shape = PointEntity{{2, 2}};
    const auto ids = d.addAll(std::move(read));
    QCOMPARE(ids.size(), std::size_t(3));
    QVERIFY(ids[0] != kNoEntity && ids[2] != kNoEntity);
    QCOMPARE(ids[1], kNoEntity);
    QCOMPARE(d.size(), std::size_t(2));
    QCOMPARE(*d.extents(), QRectF(0, 0, 2, 2));
}

void tst_Drawing::aDrawingFromEntitiesHasNothingToUndo()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<Entity> read(3);
    read[0].shape = Line{{0, 0}, {4, 0}};
    read[1].shape = Line{{nan, 0}, {1, 1}};
    read[2].shape = Circle{{10, 10}, 2};
    Drawing d = Drawing::fromEntities(std::move(read));
    QCOMPARE(d.size(), std::size_t(2));
    QCOMPARE(d.query(around({2, 0})).size(), std::size_t(1));
    // The circle reaches 10 + 2 = 12 and the first line starts at 0; the refused line adds
    // nothing.
    QCOMPARE(*d.extents(), QRectF(0, 0, 12, 12));
    QVERIFY(!d.canUndo());
    QVERIFY(!d.undoCommand());
    QCOMPARE(d.size(), std::size_t(2));

    // The first command after it is undone alone.
    const EntityId drawn = d.add(Line{{0, 5}, {1, 5}});
    QVERIFY(d.undoCommand());
    QVERIFY(!d.find(drawn));
    QCOMPARE(d.size(), std::size_t(2));
    QVERIFY(!d.undoCommand());
}

// No test here opens a window, so a main() without a GUI application is enough.
QTEST_GUILESS_MAIN(tst_Drawing)
#include "tst_drawing.moc"
