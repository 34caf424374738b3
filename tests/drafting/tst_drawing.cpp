/*
 * Exercises a drawing as an undoable store of entities: what it holds, what its spatial index
 * finds, and how far its extents reach. Entities get in one by one, in a batch, through a loader
 * or from a ready list. The tests then check the same facts from several sides: ids in walking
 * order, area queries, the extents box and the count of changes. Removal and undo must keep all of
 * these in step, so a test often repeats its query after each. The later tests cover the shapes
 * themselves: their pieces, how an insert places its block, and how tables are looked up by name.
 */
#include "Drawing.h"

#include <QtTest>

using namespace zu::drafting;

// Each test builds its own drawings, so no state passes between them and their order does not
// matter. Qt Test runs the private slots by itself; the one ending in _data only fills the rows
// for its namesake, which then runs once for each row.
class tst_Drawing : public QObject {
    Q_OBJECT

private slots:
    void undoTakesBackTheWholeCommand();
    void undoOfARemovalRestoresIdPlaceAndIndex();
    void undoLastEntityTakesBackOnlyTheLastChangeOfTheOpenCommand();
    void undoWithNothingToUndoChangesNothing();
    void redoMakesTheUndoneChangesAgain();
    void idsAreNeverReused();
    void extentsCoverEveryPieceAndFollowUndo();
    void addAllIsOneStepAndIndexed();
    void shapesThatAreNotFiniteAreRefused();
    void aDrawingFromEntitiesHasNothingToUndo();
    void theLoaderBuildsTheDrawingInItsStorage();
    void entitiesStayPutWhileOthersComeAndGo();
    void extentsAreExactAndShrinkWhenTheirEdgeGoes();
    void kindsGiveTheirExactPieces_data();
    void kindsGiveTheirExactPieces();
    void kindsWithoutPiecesAreHeldAndIndexedByWhatTheyShow();
    void anInsertPlacesItsBlockScaledRotatedMirroredAndArrayed();
    void tablesAreFoundByNameWithoutCase();
};

namespace {

// With the default reach this is a square 0.2 wide centred on the point, small enough to touch one
// shape's edge and miss its neighbours.
QRectF around(const QPointF& p, double r = 0.1)
{
    return QRectF(p - QPointF(r, r), p + QPointF(r, r));
}

// The ids come in the order the drawing walks its entities, so comparing this list checks order as
// well as membership.
std::vector<EntityId> entityIds(const Drawing& d)
{
    std::vector<EntityId> out;
    for (const auto& [id, entity] : d.entities())
        out.push_back(id);
    return out;
}

} // namespace

// One command both adds and removes, so undo and redo must each reverse a mixed pair of changes.
void tst_Drawing::redoMakesTheUndoneChangesAgain()
{
    Drawing drawing;
    const EntityId kept = drawing.add(Line { { 0, 0 }, { 1, 0 } });
    drawing.beginCommand();
    const EntityId added = drawing.add(Circle { { 5, 5 }, 1 });
    drawing.remove(kept);
    drawing.endCommand();
    QVERIFY(drawing.undoCommand());
    QVERIFY(drawing.find(kept) && !drawing.find(added));
    QVERIFY(drawing.canRedo());
    QVERIFY(drawing.redoCommand());
    // The same ids, the index in step, and the step undoable again.
    QVERIFY(!drawing.find(kept) && drawing.find(added));
    // The circle's box runs from 4 to 6 both ways, which is just this area.
    QCOMPARE(drawing.query(QRectF(4, 4, 2, 2)).size(), std::size_t(1));
    QVERIFY(drawing.query(QRectF(-1, -1, 0.5, 0.5)).empty());
    QVERIFY(drawing.undoCommand());
    QVERIFY(drawing.find(kept) && !drawing.find(added));
    // A change after an undo drops what could have been redone.
    drawing.add(Line { { 2, 2 }, { 3, 3 } });
    // The add above is a new step of its own, which leaves the undone command nothing to return
    // to.
    QVERIFY(!drawing.canRedo());
    QVERIFY(!drawing.redoCommand());
}

void tst_Drawing::undoTakesBackTheWholeCommand()
{
    Drawing d;
    // An add outside beginCommand and endCommand is a step by itself, so the test needs two undos
    // to reach an empty drawing.
    const EntityId first = d.add(Line { { 0, 0 }, { 1, 0 } });
    d.beginCommand();
    d.add(Line { { 1, 0 }, { 1, 1 } });
    d.add(Circle { { 5, 5 }, 1 });
    d.remove(first);
    d.endCommand();
    // One line before the command, two shapes added and one removed within it: 1 + 2 - 1 = 2.
    QCOMPARE(d.size(), std::size_t(2));

    QVERIFY(d.undoCommand());
    QCOMPARE(entityIds(d), std::vector<EntityId> { first });
    // (5, 4) lies on the circle of radius 1 about (5, 5), so a stale index entry would show up
    // here.
    QVERIFY(d.query(around({ 5, 4 })).empty());
    QVERIFY(d.undoCommand());
    QVERIFY(d.isEmpty());
    QVERIFY(!d.undoCommand());
}

void tst_Drawing::undoOfARemovalRestoresIdPlaceAndIndex()
{
    Drawing d;
    const EntityId a = d.add(Line { { 0, 0 }, { 1, 0 } }, QStringLiteral("walls"));
    const EntityId b = d.add(Circle { { 3, 0 }, 1 });
    const EntityId c = d.add(PointEntity { { 9, 9 } });
    QVERIFY(d.remove(b));
    QVERIFY(!d.find(b));
    // (4, 0) is the circle's rightmost point: centre x 3 plus radius 1.
    QVERIFY(d.query(around({ 4, 0 })).empty());

    QVERIFY(d.undoCommand());
    // The entity returns between its neighbours under its old id, not at the end as a new add
    // would.
    QCOMPARE(entityIds(d), (std::vector<EntityId> { a, b, c }));
    QCOMPARE(d.query(around({ 4, 0 })).size(), std::size_t(1));
    QCOMPARE(d.find(a)->layer, QStringLiteral("walls"));
}

void tst_Drawing::undoLastEntityTakesBackOnlyTheLastChangeOfTheOpenCommand()
{
    Drawing d;
    // Without an open command there is no last change to take back, and the call says so by
    // returning false.
    QVERIFY(!d.undoLastEntityOfCommand());
    d.beginCommand();
    const EntityId a = d.add(Line { { 0, 0 }, { 1, 0 } });
    d.add(Line { { 1, 0 }, { 1, 1 } });
    QVERIFY(d.undoLastEntityOfCommand());
    QCOMPARE(entityIds(d), std::vector<EntityId> { a });
    QVERIFY(d.undoLastEntityOfCommand());
    // Both adds are gone by now, so the call fails although the command is still open.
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
    // Taken after the empty command, so the comparison below covers the failed undo alone.
    const auto before = d.changeCount();
    QVERIFY(!d.undoCommand());
    QCOMPARE(d.changeCount(), before);
}

void tst_Drawing::idsAreNeverReused()
{
    Drawing d;
    const EntityId a = d.add(Line { { 0, 0 }, { 1, 0 } });
    QVERIFY(d.undoCommand());
    const EntityId b = d.add(Line { { 0, 0 }, { 1, 0 } });
    // An id kept from before the undo must not come to mean a different entity, even one of the
    // same shape.
    QVERIFY(b != a);
}

void tst_Drawing::extentsCoverEveryPieceAndFollowUndo()
{
    Drawing d;
    // An empty drawing has no extents at all, which differs from the zero-sized box a single point
    // gives next.
    QVERIFY(!d.extents());
    d.add(PointEntity { { 0, 0 } });
    QCOMPARE(*d.extents(), QRectF(0, 0, 0, 0));
    // A half circle from (0,0) to (2,0) counter-clockwise: it bulges down to y = -1.
    d.add(Polyline { { { { 0, 0 }, 1.0 }, { { 2, 0 }, 0.0 } }, false });
    // A bulge is the tangent of a quarter of the arc's angle, so 1.0 means a half circle: here
    // centre (1, 0) and radius 1, passing through (1, -1). In QRectF top is the smaller y, so the
    // lowest point is found in top().
    const QRectF box = *d.extents();
    QCOMPARE(box.left(), 0.0);
    QCOMPARE(box.right(), 2.0);
    QCOMPARE(box.top(), -1.0);
    // The upper edge comes from the arc's ends and may carry rounding, so it is held to a small
    // distance from zero; a relative comparison would be useless there.
    QVERIFY(qAbs(box.bottom()) < 1e-12);
    const auto before = d.changeCount();
    QVERIFY(d.undoCommand());
    // The count rises on undo too instead of going back, so an equal count means that nothing has
    // changed.
    QVERIFY(d.changeCount() > before);
    QCOMPARE(*d.extents(), QRectF(0, 0, 0, 0));

    // A square frame 1 wide reaches half its width beyond its centre line; its first
    // segment is 3 wide (a vertex's own widths stand before the polyline's constant one).
    Polyline frame { { { { 0, 0 }, 0.0, 3.0, 3.0 }, { { 10, 0 } }, { { 10, 10 } }, { { 0, 10 } } },
        true };
    frame.constantWidth = 1.0;
    Drawing framed;
    framed.add(frame);
    // The first segment runs from (0, 0) to (10, 0) and reaches 3 / 2 = 1.5 to every side, past
    // its ends too: left and top -1.5, right 11.5. The far side at y = 10 has only the constant
    // width and reaches 0.5, giving 10.5.
    QCOMPARE(*framed.extents(), QRectF(QPointF(-1.5, -1.5), QPointF(11.5, 10.5)));
}

void tst_Drawing::addAllIsOneStepAndIndexed()
{
    Drawing d;
    const EntityId kept = d.add(Line { { 0, 0 }, { 1, 0 } });
    std::vector<Entity> read(100);
    for (int i = 0; i < 100; ++i)
        read[std::size_t(i)].shape = Circle { { 10.0 * (i + 1), 0 }, 1 };
    // The batch is moved in, so the ids returned are the only link from the list to the drawing.
    const auto ids = d.addAll(std::move(read));
    QCOMPARE(ids.size(), std::size_t(100));
    // The circle with i = 50 has its centre at x = 10 * 51 = 510, and (510, 1) is on its edge. The
    // next query shows that the batch left the earlier line in the index.
    QCOMPARE(d.query(around({ 510, 1 })).size(), std::size_t(1));
    QCOMPARE(d.query(around({ 0.5, 0 })).size(), std::size_t(1));
    QVERIFY(d.undoCommand());
    QCOMPARE(entityIds(d), std::vector<EntityId> { kept });
    QVERIFY(d.query(around({ 510, 1 })).empty());
}

void tst_Drawing::shapesThatAreNotFiniteAreRefused()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Drawing d;
    QCOMPARE(d.add(Line { { 0, 0 }, { nan, 1 } }), kNoEntity);
    QCOMPARE(d.add(Circle { { 0, 0 }, inf }), kNoEntity);
    QCOMPARE(d.add(Polyline { { { { 0, 0 }, nan }, { { 1, 1 }, 0 } }, false }), kNoEntity);
    std::vector<Entity> refused(1);
    refused[0].shape = PointEntity { { nan, 0 } };
    QCOMPARE(d.addAll(std::move(refused)), std::vector<EntityId> { kNoEntity });
    // A refused shape counts as no change and makes no undo step, not even when a whole batch is
    // refused.
    QCOMPARE(d.changeCount(), std::uint64_t(0));
    QVERIFY(!d.canUndo());

    std::vector<Entity> read(3);
    read[0].shape = Line { { 0, 0 }, { 1, 1 } };
    read[1].shape = Arc { { 0, 0 }, 1, 0, inf };
    read[2].shape = PointEntity { { 2, 2 } };
    const auto ids = d.addAll(std::move(read));
    // The list of ids keeps one place for each entity given, with kNoEntity for a refused one, so
    // a caller can match results to input by position.
    QCOMPARE(ids.size(), std::size_t(3));
    QVERIFY(ids[0] != kNoEntity && ids[2] != kNoEntity);
    QCOMPARE(ids[1], kNoEntity);
    QCOMPARE(d.size(), std::size_t(2));
    // The refused arc adds nothing: the line reaches (1, 1) and the point (2, 2).
    QCOMPARE(*d.extents(), QRectF(0, 0, 2, 2));
}

void tst_Drawing::aDrawingFromEntitiesHasNothingToUndo()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<Entity> read(3);
    read[0].shape = Line { { 0, 0 }, { 4, 0 } };
    read[1].shape = Line { { nan, 0 }, { 1, 1 } };
    read[2].shape = Circle { { 10, 10 }, 2 };
    Drawing d = Drawing::fromEntities(std::move(read));
    // The line with the NaN is left out and the other two stay; one bad entity does not spoil the
    // rest.
    QCOMPARE(d.size(), std::size_t(2));
    QCOMPARE(d.query(around({ 2, 0 })).size(), std::size_t(1));
    // From the line's start at (0, 0) to the circle's far edge, 10 + 2 = 12.
    QCOMPARE(*d.extents(), QRectF(0, 0, 12, 12));
    QVERIFY(!d.canUndo());
    QVERIFY(!d.undoCommand());
    QCOMPARE(d.size(), std::size_t(2));

    // The first command after it is undone alone.
    const EntityId drawn = d.add(Line { { 0, 5 }, { 1, 5 } });
    QVERIFY(d.undoCommand());
    QVERIFY(!d.find(drawn));
    QCOMPARE(d.size(), std::size_t(2));
    QVERIFY(!d.undoCommand());
}

// Tables that come after the entities still give an insert its block's box.
void tst_Drawing::theLoaderBuildsTheDrawingInItsStorage()
{
    // The loader numbers what it accepts from 1 upwards and ignores the id an entity brings along:
    // the line comes with 99 and gets 1. The refused point uses up no number, so the insert after
    // it gets 2.
    Drawing::Loader loader;
    loader.reserve(3);
    Entity line { 99, Line { { 0, 0 }, { 4, 0 } }, QStringLiteral("Wände"), {} };
    line.properties.colour = Colour::indexed(3);
    QCOMPARE(loader.append(line), EntityId(1));
    QCOMPARE(loader.append(Entity { 0, PointEntity { { std::nan(""), 0 } }, {}, {} }), kNoEntity);
    Insert insert;
    insert.block = QStringLiteral("door");
    insert.position = { 20, 0 };
    QCOMPARE(loader.append(Entity { 0, insert, {}, {} }), EntityId(2));
    // What a file gives later amends what came before; what it finds unfit is left out.
    const EntityId later = loader.append(Entity { 0, Circle { { 50, 50 }, 1 }, {}, {} });
    const EntityId unfit = loader.append(Entity { 0, Circle { { 60, 60 }, 1 }, {}, {} });
    const EntityId spoilt = loader.append(Entity { 0, Circle { { 70, 70 }, 1 }, {}, {} });
    // The entity is changed in place after it was appended, and the attribute must still be there
    // once the drawing is finished.
    shapeAs<Insert>(loader.amend(2)->shape)->attributes.push_back(Attribute {});
    QVERIFY(loader.drop(unfit));
    // A dropped id is gone for good: it can be neither dropped again nor amended. 99 was never an
    // id here, only the number the line brought with it.
    QVERIFY(!loader.drop(unfit) && !loader.amend(unfit) && !loader.amend(99));
    // The shape was fit when appended and is spoilt only now, so append could not catch it; finish
    // leaves it out.
    loader.amend(spoilt)->shape = Circle { { 70, 70 }, std::nan("") };
    // Five were accepted and one dropped. The spoilt circle still counts until finish.
    QCOMPARE(loader.size(), std::size_t(4));
    DrawingTables tables;
    Block door { QStringLiteral("door") };
    door.entities.push_back(Entity { 0, Line { { 0, 0 }, { 0, 3 } }, {}, {} });
    tables.blocks.push_back(door);
    loader.setTables(std::move(tables));

    const Drawing d = loader.finish();
    QCOMPARE(entityIds(d), (std::vector<EntityId> { 1, 2, later }));
    QCOMPARE(shapeAs<Insert>(d.find(2)->shape)->attributes.size(), std::size_t(1));
    QCOMPARE(d.find(1)->layer, QStringLiteral("Wände"));
    QCOMPARE(d.find(1)->properties.colour, Colour::indexed(3));
    // The block's line from (0, 0) to (0, 3) stands at x = 20 once placed, so (20, 2) meets it.
    // The key names entity 2 and its piece 0.
    QCOMPARE(d.query(around({ 20, 2 })), (std::vector<IndexKey> { { 2, 0 } }));
    // The circle about (50, 50) sets the far corner at 51; the dropped or the spoilt one would
    // have pushed it to 61 or 71.
    QCOMPARE(*d.extents(), QRectF(0, 0, 51, 51));
    QVERIFY(d.block(QStringLiteral("DOOR")));
    QVERIFY(!d.canUndo());
    // Finishing hands the entities over to the drawing and leaves the loader empty.
    QCOMPARE(loader.size(), std::size_t(0));
}

// Slots lie in blocks of a thousand and more: a pointer stays good over many adds, a block
// whose entities all went is given back, and undo brings them back in their order.
void tst_Drawing::entitiesStayPutWhileOthersComeAndGo()
{
    // The ids run on without gaps: the line is 1, the circles are 2 to 5001 with their centre at x
    // = id - 2, and the points are 5002 to 5101.
    Drawing d;
    const EntityId first = d.add(Line { { 0, 0 }, { 1, 1 } }, QStringLiteral("erste"));
    const Entity* held = d.find(first);
    std::vector<Entity> more(5000);
    for (std::size_t i = 0; i < more.size(); ++i)
        more[i].shape = Circle { { double(i), 0 }, 0.5 };
    d.addAll(std::move(more));
    for (int i = 0; i < 100; ++i)
        d.add(PointEntity { { double(i), 9 } });
    QCOMPARE(d.find(first), held);
    QCOMPARE(held->layer, QStringLiteral("erste"));

    d.beginCommand();
    for (EntityId id = 2; id <= 3000; ++id)
        QVERIFY(d.remove(id));
    d.endCommand();
    QCOMPARE(d.size(), std::size_t(5101 - 2999));
    QVERIFY(!d.find(2) && !d.find(3000) && d.find(3001));
    // Circle 102 has its centre at (100, 0). The area lies wholly inside it without touching its
    // curve, yet after the undo below the query counts it, since boxes decide; the neighbours'
    // boxes end at 99.5 and begin at 100.5.
    QVERIFY(d.query(around({ 100, 0 })).empty());
    std::vector<EntityId> expected { first };
    for (EntityId id = 3001; id <= 5101; ++id)
        expected.push_back(id);
    QCOMPARE(entityIds(d), expected);
    QCOMPARE(d.lastId(), EntityId(5101));
    // Stepping back from the end must land on the last entity held, so the walk has to work in
    // reverse as well.
    QCOMPARE(std::prev(d.entities().end())->first, EntityId(5101));

    QVERIFY(d.undoCommand());
    QCOMPARE(d.size(), std::size_t(5101));
    const std::vector<EntityId> all = entityIds(d);
    QCOMPARE(all.size(), std::size_t(5101));
    // Sorted, 5101 long, and running from 1 to 5101: the 2999 entities returned to their old
    // places, not behind those that had stayed.
    QVERIFY(std::is_sorted(all.begin(), all.end()) && all.front() == 1 && all.back() == 5101);
    QCOMPARE(d.query(around({ 100, 0 })).size(), std::size_t(1));
    QCOMPARE(shapeAs<Circle>(d.find(102)->shape)->center, QPointF(100, 0));

    // Removing the last ones leaves the one before as the last.
    QVERIFY(d.remove(5101) && d.remove(5100));
    // lastId tells the last entity still held, not the highest id ever given. The next add gets
    // 5102 all the same, and the refused line in between takes no id.
    QCOMPARE(d.lastId(), EntityId(5099));
    QVERIFY(!d.add(Line { { 0, 0 }, { std::nan(""), 0 } }));
    QCOMPARE(d.add(PointEntity {}), EntityId(5102));
    // And over blocks given back.
    for (EntityId id = 2049; id <= 5102; ++id)
        d.remove(id);
    QCOMPARE(d.lastId(), EntityId(2048));
    // Ids 1 to 2048 are all present, as the undo brought back those removed earlier. The loop also
    // passes over 5100 and 5101, which were already gone, without effect.
    QCOMPARE(d.size(), std::size_t(2048));
    // A drawing moved away leaves an empty one behind, safe to walk.
    const Drawing moved = std::move(d);
    QCOMPARE(moved.size(), std::size_t(2048));
    QVERIFY(d.size() == 0 && entityIds(d).empty() && !d.find(1));
}

// The index holds boxes as floats; the extents stay the exact boxes' union.
void tst_Drawing::extentsAreExactAndShrinkWhenTheirEdgeGoes()
{
    // Values such as 0.1 and 1.3 have no exact float: 1.3 is off by about 5e-8, more than QRectF's
    // comparison lets pass. Extents taken from the index's boxes would fail here.
    Drawing d;
    d.add(Line { { 0.1, 0.2 }, { 0.3, 0.7 } });
    const EntityId outer = d.add(Line { { -0.1, 0.2 }, { 1.3, 0.7 } });
    const EntityId inner = d.add(Line { { 0.15, 0.25 }, { 0.2, 0.3 } });
    QCOMPARE(*d.extents(), QRectF(QPointF(-0.1, 0.2), QPointF(1.3, 0.7)));
    QVERIFY(d.remove(inner));
    // The inner line touches no edge of the box, so its removal must change nothing; removing the
    // outer one then shrinks the box to the first line's.
    QCOMPARE(*d.extents(), QRectF(QPointF(-0.1, 0.2), QPointF(1.3, 0.7)));
    QVERIFY(d.remove(outer));
    QCOMPARE(*d.extents(), QRectF(QPointF(0.1, 0.2), QPointF(0.3, 0.7)));
    QVERIFY(d.undoCommand());
    QCOMPARE(*d.extents(), QRectF(QPointF(-0.1, 0.2), QPointF(1.3, 0.7)));
    // An area that meets a box only at its exact edge finds it.
    QCOMPARE(d.query(QRectF(QPointF(1.3, 0.7), QPointF(2, 2))).size(), std::size_t(1));
}

// Lets a Shape travel through the test's data table. The macro must stand outside any namespace
// and before the first use of Shape as a column.
Q_DECLARE_METATYPE(Shape)

void tst_Drawing::kindsGiveTheirExactPieces_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<int>("pieceCount");
    QTest::addColumn<QPointF>("onAPiece");

    // A triangle's third and fourth corners are one: three sides, running 1, 2, 4, 3.
    QTest::newRow("solid triangle")
        << Shape(Solid { { { { 0, 0 }, { 4, 0 }, { 0, 3 }, { 0, 3 } } } }) << 3 << QPointF(2, 1.5);
    // Taken in the order 1, 2, 4, 3 the corners make a rectangle, whose side from (4, 0) to (4, 1)
    // holds the point. Taken as 1, 2, 3, 4 two sides would cross and this one would be missing.
    QTest::newRow("trace") << Shape(Trace { { { { { 0, 0 }, { 4, 0 }, { 0, 1 }, { 4, 1 } } } } })
                           << 4 << QPointF(4, 0.5);
    // The second edge is invisible.
    QTest::newRow("face") << Shape(
        Face { { { { 0, 0, 1 }, { 2, 0, 1 }, { 2, 2, 1 }, { 0, 2, 1 } } }, 2 })
                          << 3 << QPointF(1, 2);
    // The major axis (0, 2) starts the arc at (1, 3). A quarter turn counter-clockwise leads to
    // the centre plus (-2, 0), which is (-1, 1), the arc's end.
    QTest::newRow("circular elliptical arc")
        << Shape(Ellipse { { 1, 1 }, { 0, 2 }, 1.0, 0.0, kPi / 2 }) << 1 << QPointF(-1, 1);
    QTest::newRow("ellipse") << Shape(Ellipse { { 0, 0 }, { 2, 0 }, 0.5 }) << 1 << QPointF(0, 1);
    // Three control points and degree 1 need 3 + 1 + 1 = 5 knots and give two straight pieces; the
    // point is the middle of the second.
    QTest::newRow("spline of degree 1")
        << Shape(Spline { 1, { 0, 0, 1, 2, 2 }, {}, { { 0, 0 }, { 1, 1 }, { 2, 0 } } }) << 2
        << QPointF(1.5, 0.5);
    QTest::newRow("cubic spline") << Shape(
        Spline { 3, { 0, 0, 0, 0, 1, 1, 1, 1 }, {}, { { 0, 0 }, { 1, 1 }, { 2, 1 }, { 3, 0 } } })
                                  << 1 << QPointF(3, 0);
    Image image;
    image.position = { 10, 10 };
    image.u = { 0.5, 0 };
    image.v = { 0, 0.25 };
    image.width = 20;
    image.height = 8;
    // Each pixel steps by u or v: 20 * 0.5 = 10 across and 8 * 0.25 = 2 up, so the corner opposite
    // (10, 10) is (20, 12).
    QTest::newRow("image frame") << Shape(image) << 4 << QPointF(20, 12);
    QTest::newRow("leader") << Shape(Leader { { { 0, 0 }, { 1, 1 }, { 3, 1 } } }) << 2
                            << QPointF(2, 1);
}

// What the view shows and the snaps find of each kind: exact lines, arcs and curves, never an
// approximation of a curve.
void tst_Drawing::kindsGiveTheirExactPieces()
{
    QFETCH(Shape, shape);
    QFETCH(int, pieceCount);
    QFETCH(QPointF, onAPiece);

    Drawing d;
    const EntityId id = d.add(shape);
    QVERIFY(id != kNoEntity);
    const std::vector<Piece> all = pieces(shape);
    QCOMPARE(int(all.size()), pieceCount);
    if (pieceCount == 0)
        return;
    QVERIFY(std::any_of(
        all.begin(), all.end(), [&](const Piece& p) { return onPiece(p, onAPiece, 1e-12); }));
    // The whole extents as the area must find each piece once, which ties the index to what
    // pieces() gives.
    QCOMPARE(int(d.query(d.extents().value()).size()), pieceCount);
    // Pieces are numbered from 0, so the last is pieceCount - 1 and the next number gives nothing.
    QVERIFY(d.piece(IndexKey { id, std::uint32_t(pieceCount - 1) }));
    QVERIFY(!d.piece(IndexKey { id, std::uint32_t(pieceCount) }));
}

void tst_Drawing::kindsWithoutPiecesAreHeldAndIndexedByWhatTheyShow()
{
    Drawing d;
    Text text;
    text.text = QStringLiteral("Nord");
    text.position = { 5, 5 };
    text.height = 2.5;
    const EntityId t = d.add(text, QStringLiteral("Beschriftung"));
    const EntityId x = d.add(ConstructionLine { { 0, 0 }, { 1, 0 } });
    QVERIFY(t != kNoEntity && x != kNoEntity);
    QCOMPARE(d.size(), std::size_t(2));
    // The text by its insertion point; the construction line, endless, not at all.
    QCOMPARE(d.extents(), std::optional<QRectF>(QRectF(5, 5, 0, 0)));
    // The index knows the text by a box, but there is no line or curve behind its key, so a caller
    // has to be ready for an empty piece.
    QVERIFY(!d.piece(IndexKey { t, 0 }));
    QCOMPARE(shapeAs<Text>(d.find(t)->shape)->text, QStringLiteral("Nord"));
    // Asking for another kind than the one held gives null, not a conversion.
    QVERIFY(!shapeAs<MText>(d.find(t)->shape));
    // A boxed kind copies as a value: the undone removal brings back a copy of the text
    // the drawing was given, not the caller's, which changed since.
    text.text = QStringLiteral("Süd");
    QVERIFY(d.remove(t));
    QVERIFY(d.undoCommand());
    QCOMPARE(shapeAs<Text>(d.find(t)->shape)->text, QStringLiteral("Nord"));

    // The check for finite numbers reaches into kinds without pieces too: a text's height here, a
    // spline's knots below.
    text.height = std::nan("");
    QCOMPARE(d.add(text), kNoEntity);
    Spline spline;
    spline.knots = { 0, std::numeric_limits<double>::infinity() };
    QCOMPARE(d.add(spline), kNoEntity);
}

void tst_Drawing::anInsertPlacesItsBlockScaledRotatedMirroredAndArrayed()
{
    Block block;
    block.name = QStringLiteral("door");
    block.basePoint = { 1, 1 };
    Insert insert;
    insert.block = block.name;
    insert.position = { 10, 20 };
    insert.xScale = -2; // mirrored in X
    insert.yScale = 3;
    insert.rotation = kPi / 2;
    insert.columns = 3;
    insert.rows = 2;
    insert.columnSpacing = 5;
    insert.rowSpacing = 7;
    // (2, 1) is one unit right of the base point: scaled to (-2, 0), turned to (0, -2).
    const QPointF placed = insertTransform(insert, block).map(QPointF(2, 1));
    QVERIFY(samePoint(placed, QPointF(10, 18)));
    // Columns step along the turned X axis, rows along the turned Y axis.
    const QPointF stepped = insertTransform(insert, block, 2, 1).map(QPointF(1, 1));
    QVERIFY(samePoint(stepped, QPointF(10 - 7, 20 + 10)));
    QCOMPARE(insertCopies(insert), 6LL);
    insert.columns = 100000;
    insert.rows = 100000;
    // 100000 * 100000 is beyond 32 bits, so the product has to be formed in a wider type.
    QCOMPARE(insertCopies(insert), 10000000000LL);
}

void tst_Drawing::tablesAreFoundByNameWithoutCase()
{
    DrawingTables tables;
    tables.layers.push_back(Layer { QStringLiteral("Wände"), Colour::indexed(1) });
    tables.linetypes.push_back(Linetype { QStringLiteral("DASHED"), {}, { 0.5, -0.25 }, 0.75 });
    tables.textStyles.push_back(TextStyle { QStringLiteral("Standard") });
    tables.blocks.push_back(Block { QStringLiteral("Tür") });
    Drawing d = Drawing::fromEntities({}, std::move(tables));
    // The match without case must cover letters beyond ASCII as well, here ä and Ä.
    QCOMPARE(d.layer(QStringLiteral("WÄNDE"))->colour, Colour::indexed(1));
    QVERIFY(d.linetype(QStringLiteral("dashed")));
    QVERIFY(d.textStyle(QStringLiteral("STANDARD")));
    // The lookup ignores case, but the name keeps the spelling it was given.
    QCOMPARE(d.block(QStringLiteral("tür"))->name, QStringLiteral("Tür"));
    QVERIFY(!d.block(QStringLiteral("Fenster")));
    // No layer is made up for a name the tables lack, not even for "0"; the caller gets null.
    QVERIFY(!d.layer(QStringLiteral("0")));
    QVERIFY(!d.canUndo());
}

// Runs the tests under a QCoreApplication, so they need no display. As the class is declared in a
// source file, its moc output has to be included after it.
QTEST_GUILESS_MAIN(tst_Drawing)
#include "tst_drawing.moc"
