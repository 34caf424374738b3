// The picture of single objects, pixel by pixel: their resolved colour, layers that hide
// them, dash patterns, lineweights, point figures, and kinds drawn within the view.

#include "DrawingCommands.h"
#include "DrawingView.h"
#include "EntityPainter.h"
#include "SnapEngine.h"
#include "SplineCurve.h"

#include <TestHost.h>

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QtTest>

namespace dr = zu::drafting;

namespace {

// An odd side puts y = 30 in the middle row: the flip kSide - 1 - y turns 30 into 30, so an object
// at that height has the same number in the drawing and in the image. Other heights differ, as y =
// 10 is pixel row 50.
constexpr int kSide = 61; // pixels; one unit a pixel, the origin the bottom left pixel

// A line along the row of y = 30 (pixel row 30), from x = 5 to 55.
dr::Line row30()
{
    return dr::Line { { 5, 30 }, { 55, 30 } };
}

// Without further arguments an object lies on layer "0" with default properties, so its colour,
// linetype and lineweight come from the layer. The first field is 0 for each object, even where
// several go into one drawing.
dr::Entity entity(dr::Shape shape, const QString& layer = "0", dr::EntityProperties p = {})
{
    return dr::Entity { 0, std::move(shape), layer, p };
}

dr::EntityProperties coloured(dr::Colour colour)
{
    dr::EntityProperties p;
    p.colour = colour;
    return p;
}

// The two flags are independent: a frozen layer in these tests is still `on`, so that only the
// freeze can hide its objects. Linetype and lineweight keep their defaults unless a test sets them
// on the layer afterwards.
dr::Layer layer(const QString& name, dr::Colour colour, bool on = true, bool frozen = false)
{
    dr::Layer l;
    l.name = name;
    l.colour = colour;
    l.on = on;
    l.frozen = frozen;
    return l;
}

// Builds a drawing from the objects and paints it whole into a fresh image. The default view has
// drawing point (0, 0) at the bottom left and a scale of 1, so coordinates in the tests can be
// read as pixels.
QImage picture(const std::vector<dr::Entity>& entities, dr::DrawingTables tables = {},
    DrawingLook look = {}, const QColor& background = Qt::black,
    const ViewTransform& view = ViewTransform(QPointF(0, 0), 1.0))
{
    // An ink set by the caller is kept; otherwise it follows the background. A test that passes an
    // empty look with its own background therefore gets the ink the real view would choose.
    if (!look.ink.isValid())
        look.ink = DrawingView::drawingColor(background);
    // The drawing is a local that stands before the painter working on it, so it outlives that
    // painter. The same holds for the image and its QPainter.
    const dr::Drawing drawing = dr::Drawing::fromEntities(entities, std::move(tables));
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    const QRectF area = ViewTransform::pixelArea(image.rect());
    EntityPainter painterOf(&painter, view, area, drawing, look);
    for (const auto& [id, e] : drawing.entities())
        painterOf.paint(e, std::nullopt);
    // finish() comes after the last object and before the image is read; a new way of painting
    // added here has to keep that order.
    painterOf.finish();
    return image;
}

// The top left pixel stands for the background. A test using this must leave that corner bare:
// were it covered, bare pixels would count as inked and inked ones as bare.
bool inked(const QImage& image, int x, int y)
{
    return image.pixel(x, y) != image.pixel(0, 0);
}

// y counts up from the bottom row, as the drawing does.
bool at(const QImage& image, int x, int y)
{
    return inked(image, x, kSide - 1 - y);
}

// Tables with a linetype DASHED of dashes and gaps this long.
dr::DrawingTables dashedOf(double dash, double gap)
{
    // A pattern holds dashes as positive lengths and gaps as negative ones, while patternLength is
    // the sum without signs: for 10 and 5 the pattern is { 10, -5 } and its length 15.
    dr::Linetype dashed;
    dashed.name = "DASHED";
    dashed.pattern = { dash, -gap };
    dashed.patternLength = dash + gap;
    dr::DrawingTables tables;
    tables.linetypes = { dashed };
    return tables;
}

// Only the name and contents are set. Together with insertOf(), which sets neither position nor
// scale, a block's line at y = 30 lands at y = 30 in the picture, so the same pixel can be tested
// with and without an insert.
dr::Block block(const QString& name, std::vector<dr::Entity> entities)
{
    dr::Block b;
    b.name = name;
    b.entities = std::move(entities);
    return b;
}

dr::Insert insertOf(const QString& name)
{
    dr::Insert i;
    i.block = name;
    return i;
}

} // namespace

// QtTest needs these types known to the meta-type system before they can be columns in the data
// tables below. The macro specialises a Qt template, so it has to stand outside any namespace.
Q_DECLARE_METATYPE(dr::Entity)
Q_DECLARE_METATYPE(dr::DrawingTables)

class tst_EntityPainter : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs each private slot as a test. One whose name ends in _data is not a test of its
    // own: it fills the table for the slot of the same name, which then runs once per row.
    // Renaming one of a pair means renaming both.
    void eachObjectTakesItsResolvedColour_data();
    void eachObjectTakesItsResolvedColour();
    void colourSevenFollowsTheBackground();
    void layersOffOrFrozenHideTheirObjects_data();
    void layersOffOrFrozenHideTheirObjects();
    void linetypesDashLinesAndCurves();
    void lineweightsShowWhenAskedFor();
    void pointsShowAsTheirStyleSays_data();
    void pointsShowAsTheirStyleSays();
    void aCurvedLeaderIsDrawnOnItsCurve();
    void endlessLinesAndFillsStayInTheirPlace();
    void textsStandWhereTheirAlignmentSays_data();
    void textsStandWhereTheirAlignmentSays();
    void aTextRepaintedAtAnotherSizeTakesThatSize();
    void anArrayTooLargeToShowIsItsBox();
    void keptPensServeUntilTheDrawingChanges();
    void aFanOfNestedInsertsIsDrawnWithinABound();
    void hiddenLayersAreNotSnappedTo();
    void aViewOfPartShowsWhatTheIndexHoldsNoPiecesOf();
    void whatSpansAFewPixelsIsItsBox_data();
    void whatSpansAFewPixelsIsItsBox();
    void aTextTooSmallToReadIsTheLineThroughIt_data();
    void aTextTooSmallToReadIsTheLineThroughIt();
    void widePolylinesFillTheirOutline_data();
    void widePolylinesFillTheirOutline();
    void aWidePolylineIsSolidAndIgnoresLineweights();
};

void tst_EntityPainter::eachObjectTakesItsResolvedColour_data()
{
    QTest::addColumn<dr::Entity>("object");
    QTest::addColumn<dr::DrawingTables>("tables");
    QTest::addColumn<uint>("rgb");

    // Layer "0" has index 3, green, which no row expects. An object that wrongly falls back on
    // that layer is therefore seen at once.
    dr::DrawingTables tables;
    tables.layers = { layer("0", dr::Colour::indexed(3)), layer("blue", dr::Colour::indexed(5)),
        layer("tinted", dr::Colour::trueColour(qRgb(10, 200, 30), 3)) };
    QTest::newRow("index 1") << entity(row30(), "0", coloured(dr::Colour::indexed(1))) << tables
                             << 0xFF0000u;
    QTest::newRow("index 30") << entity(row30(), "0", coloured(dr::Colour::indexed(30))) << tables
                              << 0xFF7F00u;
    QTest::newRow("true colour") << entity(
        row30(), "0", coloured(dr::Colour::trueColour(qRgb(1, 2, 3), 7)))
                                 << tables << 0x010203u;
    QTest::newRow("by layer") << entity(row30(), "blue") << tables << 0x0000FFu;
    // The layer carries index 3 beside its true colour, and the true colour must win: 10, 200, 30
    // is 0A, C8, 1E in hexadecimal.
    QTest::newRow("by layer, a true colour") << entity(row30(), "tinted") << tables << 0x0AC81Eu;

    // A block's object by block takes the insert's colour; one on layer 0 its layer.
    dr::DrawingTables blocks = tables;
    // The by-block line lies on "blue" although no by-block row expects blue. Should the painter
    // take the colour of the line's layer instead of the insert's, the result would be 0000FF and
    // the row would fail.
    blocks.blocks = { block(
                          "byblock", { entity(row30(), "blue", coloured(dr::Colour::byBlock())) }),
        block("onzero", { entity(row30(), "0") }), block("own", { entity(row30(), "blue") }) };
    QTest::newRow("by block from the insert")
        << entity(insertOf("byblock"), "0", coloured(dr::Colour::indexed(6))) << blocks
        << 0xFF00FFu;
    // Here the insert has no colour of its own, so that has to be resolved first, through its
    // layer "tinted", and the result handed down to the line.
    QTest::newRow("by block, the insert by layer")
        << entity(insertOf("byblock"), "tinted") << blocks << 0x0AC81Eu;
    QTest::newRow("layer 0 takes the insert's layer")
        << entity(insertOf("onzero"), "blue") << blocks << 0x0000FFu;
    // The counterpart of the row before: only contents on layer "0" move to the insert's layer.
    // This line is on "blue" and stays blue, though its insert is on "tinted".
    QTest::newRow("another layer keeps its own")
        << entity(insertOf("own"), "tinted") << blocks << 0x0000FFu;
    // The inner insert is itself by block, so it has no colour to give until the outer one
    // supplies it. Index 2 goes from the outer insert to the inner one and then to the line, which
    // must come out yellow.
    dr::DrawingTables nested = blocks;
    nested.blocks.push_back(
        block("outer", { entity(insertOf("byblock"), "0", coloured(dr::Colour::byBlock())) }));
    QTest::newRow("by block through two inserts")
        << entity(insertOf("outer"), "0", coloured(dr::Colour::indexed(2))) << nested << 0xFFFF00u;
}

void tst_EntityPainter::eachObjectTakesItsResolvedColour()
{
    QFETCH(dr::Entity, object);
    QFETCH(dr::DrawingTables, tables);
    QFETCH(uint, rgb);
    // One pixel in the middle of the line is enough, as each row draws a single line of one
    // colour. The mask drops the alpha byte, and comparing as base 16 text makes a failure print
    // both colours in readable form.
    const QImage image = picture({ object }, tables);
    QCOMPARE(
        QString::number(image.pixel(30, kSide - 1 - 30) & 0xFFFFFFu, 16), QString::number(rgb, 16));
}

void tst_EntityPainter::colourSevenFollowsTheBackground()
{
    dr::DrawingTables tables;
    tables.layers = { layer("0", dr::Colour::indexed(7)) };
    // Two ways to colour 7: the upper line names it on the object, the lower one gets it from its
    // layer. Both must end in the same ink.
    const std::vector<dr::Entity> both = { entity(row30(), "0", coloured(dr::Colour::indexed(7))),
        entity(dr::Line { { 5, 10 }, { 55, 10 } }) };
    for (const QColor background : { QColor(Qt::black), QColor(Qt::white), QColor(33, 40, 48) }) {
        const QImage image = picture(both, tables, {}, background);
        const QColor ink = DrawingView::drawingColor(background);
        QCOMPARE(image.pixelColor(30, kSide - 1 - 30), ink); // index 7
        QCOMPARE(image.pixelColor(30, kSide - 1 - 10), ink); // by layer 7
        // Dark ink on a light ground and light ink on a dark one. The third background, 33, 40,
        // 48, has a lightness of (33 + 48) / 2, about 40, so it counts as dark and needs light
        // ink.
        QVERIFY((ink.lightness() < 128) == (background.lightness() >= 128));
    }
}

void tst_EntityPainter::layersOffOrFrozenHideTheirObjects_data()
{
    QTest::addColumn<dr::Entity>("object");
    QTest::addColumn<bool>("shown");

    QTest::newRow("on") << entity(row30(), "on") << true;
    QTest::newRow("off") << entity(row30(), "off") << false;
    QTest::newRow("frozen") << entity(row30(), "frozen") << false;
    // A layer name without an entry in the table is no reason to hide an object: it is drawn.
    QTest::newRow("a layer the table lacks") << entity(row30(), "nowhere") << true;
    // Being visible takes both: the insert's layer is on here, but the line inside lies on a layer
    // that is off, and that hides it.
    QTest::newRow("in a block, on an off layer") << entity(insertOf("offinside"), "on") << false;
    QTest::newRow("on layer 0 of an insert on an off layer")
        << entity(insertOf("onzero"), "off") << false;
    // Off and frozen part ways at an insert. An insert's layer that is off hides only contents
    // which take that layer; a line on its own visible layer still shows. A frozen one, in the
    // next row, hides the whole insert.
    QTest::newRow("its own layer, the insert's off") << entity(insertOf("own"), "off") << true;
    QTest::newRow("the insert's layer frozen") << entity(insertOf("own"), "frozen") << false;
}

void tst_EntityPainter::layersOffOrFrozenHideTheirObjects()
{
    QFETCH(dr::Entity, object);
    QFETCH(bool, shown);
    dr::DrawingTables tables;
    tables.layers
        = { layer("on", dr::Colour::indexed(1)), layer("off", dr::Colour::indexed(1), false),
              layer("frozen", dr::Colour::indexed(1), true, true) };
    tables.blocks = { block("offinside", { entity(row30(), "off") }),
        block("onzero", { entity(row30(), "0") }), block("own", { entity(row30(), "on") }) };
    const QImage image = picture({ object }, tables);
    QCOMPARE(at(image, 30, 30), shown);
}

void tst_EntityPainter::linetypesDashLinesAndCurves()
{
    dr::DrawingTables tables = dashedOf(10.0, 5.0);
    tables.layers = { layer("0", dr::Colour::indexed(7)) };
    tables.layers[0].linetype = "DASHED";
    const dr::Line line { { 0, 30 }, { 60, 30 } };
    // Reads the row y = 30 from left to right as text, so a failed comparison shows where the
    // dashes went wrong.
    const auto lit = [](const QImage& image) {
        QString row;
        for (int x = 0; x < kSide; ++x)
            row += at(image, x, 30) ? '#' : '.';
        return row;
    };
    // By layer: dashes of 10 pixels, gaps of 5, from the start.
    // (A line covers the pixels of both its ends.)
    QCOMPARE(lit(picture({ entity(line) }, tables)).left(32),
        QString("###########....###########....##"));
    // LTSCALE and the object's own scale multiply.
    DrawingLook twice;
    // The drawing's scale and the object's are multiplied: 2.0 times 0.5 is 1, so the picture must
    // equal the unscaled one.
    twice.linetypeScale = 2.0;
    dr::EntityProperties half;
    half.linetypeScale = 0.5;
    QCOMPARE(lit(picture({ entity(line, "0", half) }, tables, twice)),
        lit(picture({ entity(line) }, tables)));
    // With the scale of 2 alone, dashes are 20 long and gaps 10. Counting both end pixels, a dash
    // inks 21 pixels, 9 stay bare, and the next dash starts at x = 30.
    QCOMPARE(lit(picture({ entity(line) }, tables, twice)).left(32),
        QString("#####################.........##"));
    // Finer than two pixels a repeat: solid.
    dr::EntityProperties fine;
    // A tenth of the pattern's 15 units is a repeat of 1.5 pixels, below the limit of two, so the
    // whole row must be inked.
    fine.linetypeScale = 0.1;
    QCOMPARE(lit(picture({ entity(line, "0", fine) }, tables)), QString(kSide, '#'));
    // Named on the object, over its layer's continuous line.
    dr::DrawingTables named = tables;
    // The same table with a continuous layer "0". It shows that an object's own linetype wins over
    // its layer's, and further down it supplies the solid figures the dashed ones are measured
    // against.
    named.layers[0].linetype = "CONTINUOUS";
    dr::EntityProperties own;
    own.linetype = "dashed"; // names compare without case
    QCOMPARE(
        lit(picture({ entity(line, "0", own) }, named)), lit(picture({ entity(line) }, tables)));

    // Curves too: a dashed circle shows about two thirds of a solid one's pixels.
    const auto count = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                n += inked(image, x, y);
        return n;
    };
    const dr::Circle circle { { 30, 30 }, 25 };
    const int solid = count(picture({ entity(circle) }, named));
    const int dashes = count(picture({ entity(circle) }, tables));
    // Dashes make up 10 of each 15 units, 67 percent. The limits of 55 and 78 leave room for end
    // pixels, which lengthen each dash, and for a last repeat cut short where the curve closes: a
    // radius of 25 gives about 157 units, some ten and a half repeats.
    QVERIFY2(dashes > solid * 55 / 100 && dashes < solid * 78 / 100,
        qPrintable(QStringLiteral("%1 of %2").arg(dashes).arg(solid)));
    dr::Ellipse ellipse;
    ellipse.center = { 30, 30 };
    ellipse.majorAxis = { 25, 0 };
    ellipse.ratio = 0.5;
    const int ellipseSolid = count(picture({ entity(ellipse) }, named));
    const int ellipseDashed = count(picture({ entity(ellipse) }, tables));
    QVERIFY(ellipseDashed > ellipseSolid * 55 / 100 && ellipseDashed < ellipseSolid * 78 / 100);
}

void tst_EntityPainter::lineweightsShowWhenAskedFor()
{
    dr::EntityProperties heavy;
    heavy.lineweight = 100; // 1 mm: 4 pixels
    // The line is level, so the inked pixels in one column are its thickness. Column 30 is far
    // from both ends, where caps could change the count.
    const auto thickness = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < kSide; ++y)
            n += at(image, 30, y);
        return n;
    };
    // Without lineweights asked for, even a heavy line is one pixel wide; the weight only counts
    // once `shown` is passed below.
    QCOMPARE(thickness(picture({ entity(row30(), "0", heavy) })), 1);
    DrawingLook shown;
    shown.lineweights = true;
    QCOMPARE(thickness(picture({ entity(row30(), "0", heavy) }, {}, shown)), 4);
    dr::DrawingTables tables;
    tables.layers = { layer("0", dr::Colour::indexed(7)) };
    tables.layers[0].lineweight = 50; // by layer: 2 pixels
    // The object has no lineweight of its own and takes the 50 of its layer.
    QCOMPARE(thickness(picture({ entity(row30()) }, tables, shown)), 2);
    QCOMPARE(thickness(picture({ entity(row30(), "0", {}) }, {}, shown)), 1); // the default
}

void tst_EntityPainter::pointsShowAsTheirStyleSays_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("size");
    QTest::addColumn<QList<QPoint>>("lit"); // from the point, y up
    QTest::addColumn<QList<QPoint>>("dark");

    using P = QList<QPoint>;
    const P centre { { 0, 0 } };
    QTest::newRow("0 a dot") << 0 << 10.0 << centre << P { { 1, 0 }, { 0, 1 } };
    QTest::newRow("1 nothing") << 1 << 10.0 << P {} << centre;
    // The size is the width of the whole figure, so with 10 the arms reach 5 from the point. The
    // dark pixel lies between the arms and tells the cross from the x of the next row.
    QTest::newRow("2 a cross") << 2 << 10.0 << P { { 5, 0 }, { -5, 0 }, { 0, 5 }, { 0, -5 } }
                               << P { { 3, 3 } };
    QTest::newRow("3 an x") << 3 << 10.0 << P { { 4, 4 }, { -4, -4 }, { 4, -4 } } << P { { 4, 0 } };
    QTest::newRow("4 a tick up") << 4 << 10.0 << P { { 0, 4 } } << P { { 0, -3 }, { 3, 0 } };
    // From here on the mode is a sum: 32 adds a circle and 64 a square to the figure given by the
    // rest. So 33 is 32 + 1, a circle around nothing; 34 is 32 + 2, a circle with the cross; 96 is
    // 32 + 64, both around the dot.
    QTest::newRow("33 a circle") << 33 << 10.0 << P { { 5, 0 }, { 0, -5 } } << centre;
    QTest::newRow("34 a cross in a circle")
        << 34 << 10.0 << P { { 5, 0 }, { 2, 0 }, { 0, 5 } } << P { { 3, 3 } };
    QTest::newRow("64 a dot in a square")
        << 64 << 10.0 << P { { 0, 0 }, { 5, 5 }, { -5, 2 } } << P { { 2, 2 } };
    QTest::newRow("96 circle and square")
        << 96 << 10.0 << P { { 5, 5 }, { 5, 0 } } << P { { 2, 2 } };
    QTest::newRow("in drawing units") << 2 << 20.0 << P { { 10, 0 } } << P {};
    // Negative: a percentage of the view's 60 pixels; 0: five percent.
    QTest::newRow("-40 percent") << 2 << -40.0 << P { { 12, 0 } } << P { { 14, 0 } };
    // Five percent of 60 pixels is 3, so an arm is 1.5 long: lit one pixel out, dark three out. In
    // the row above, 40 percent is 24 and an arm is 12.
    QTest::newRow("0: five percent") << 2 << 0.0 << P { { 1, 0 } } << P { { 3, 0 } };
}

void tst_EntityPainter::pointsShowAsTheirStyleSays()
{
    QFETCH(int, mode);
    QFETCH(double, size);
    QFETCH(QList<QPoint>, lit);
    QFETCH(QList<QPoint>, dark);
    DrawingLook look;
    look.points.mode = mode;
    look.points.size = size;
    const QImage image = picture({ entity(dr::PointEntity { { 30, 30 } }) }, {}, look);
    for (const QPoint& p : lit)
        QVERIFY2(at(image, 30 + p.x(), 30 + p.y()),
            qPrintable(QStringLiteral("lit %1, %2").arg(p.x()).arg(p.y())));
    for (const QPoint& p : dark)
        QVERIFY2(!at(image, 30 + p.x(), 30 + p.y()),
            qPrintable(QStringLiteral("dark %1, %2").arg(p.x()).arg(p.y())));
}

// Drawn on the curve its snaps find, not along the chords between its vertices.
void tst_EntityPainter::aCurvedLeaderIsDrawnOnItsCurve()
{
    dr::Leader leader;
    // An arrowhead would add ink beside the path at its tip, and this test is about the path
    // alone.
    leader.arrowHead = false;
    leader.vertices = { { 10, 10 }, { 30, 50 }, { 50, 10 } };
    const QImage straight = picture({ entity(leader) });
    leader.pathType = 1;
    const QImage curved = picture({ entity(leader) });
    // The expected curve comes from the geometry functions and not from the painter, through the
    // same three vertices as the leader.
    const std::optional<dr::NurbsCurve> curve
        = dr::curveThrough({ QPointF(10, 10), QPointF(30, 50), QPointF(50, 10) });
    QVERIFY(curve);
    const std::vector<QPointF> along = dr::curvePath(*curve, 16);
    // Ink within a pixel of the point, as a line one pixel wide sets it.
    const auto near = [](const QImage& image, const QPointF& p) {
        // Looks at the three by three pixels around the point, because a point on the curve may
        // round to a pixel just beside the inked one.
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (at(image, int(std::floor(p.x())) + dx, int(std::floor(p.y())) + dy))
                    return true;
            }
        }
        return false;
    };
    // Guards against an empty test. If the curve ran within a pixel of the chords, a leader drawn
    // straight would pass the first check too; more than four points must lie clear of them.
    int off = 0; // points of the curve away from the chords
    for (const QPointF& p : along) {
        QVERIFY2(near(curved, p), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
        off += int(!near(straight, p));
    }
    QVERIFY(off > 4);
}

void tst_EntityPainter::endlessLinesAndFillsStayInTheirPlace()
{
    dr::ConstructionLine xline;
    xline.base = { 30, 30 };
    xline.direction = { 1, 0 };
    dr::Ray ray;
    ray.base = { 30, 20 };
    ray.direction = { 1, 0 };
    const QImage lines = picture({ entity(xline), entity(ray) });
    QVERIFY(at(lines, 0, 30) && at(lines, 60, 30)); // across the whole view
    // The base of the ray is x = 30: nothing at 25, ink at 35, and ink up to the right edge at 60.
    QVERIFY(!at(lines, 25, 20) && at(lines, 35, 20) && at(lines, 60, 20)); // from its base on

    dr::Hatch hatch; // a square with a square hole, filled by turns
    dr::HatchLoop outer;
    outer.flags = 2;
    outer.polyline.vertices = { { { 10, 10 } }, { { 50, 10 } }, { { 50, 50 } }, { { 10, 50 } } };
    // Copied for its flags, which go with an outline given as a polyline; only the vertices are
    // replaced.
    dr::HatchLoop hole = outer;
    hole.polyline.vertices = { { { 20, 20 } }, { { 40, 20 } }, { { 40, 40 } }, { { 20, 40 } } };
    hatch.loops = { outer, hole };
    dr::Solid solid;
    // The corners go bottom left, bottom right, top left, top right, not round the outline. Joined
    // in this order they would cross like a bow tie, so the painter has to swap the last two to
    // fill the square.
    solid.corners = { QPointF(52, 2), QPointF(58, 2), QPointF(52, 8), QPointF(58, 8) };
    const QImage fills = picture({ entity(hatch), entity(solid) });
    // Filling by turns: (15, 15) lies inside one loop and is filled, (30, 30) inside both and
    // stays bare.
    QVERIFY(at(fills, 15, 15) && at(fills, 45, 30));
    QVERIFY(!at(fills, 30, 30) && !at(fills, 5, 5));
    QVERIFY(at(fills, 55, 5));

    dr::Face face; // the second edge invisible
    face.corners = { dr::Point3 { 10, 10 }, dr::Point3 { 50, 10 }, dr::Point3 { 50, 50 },
        dr::Point3 { 10, 50 } };
    // The flags are bits, one per edge, so 2 means the second edge, from (50, 10) to (50, 50). The
    // other three must still be drawn.
    face.invisibleEdges = 2;
    const QImage edges = picture({ entity(face) });
    QVERIFY(at(edges, 30, 10) && at(edges, 30, 50) && at(edges, 10, 30));
    QVERIFY(!at(edges, 50, 30));

    // u and v are the steps of one image pixel: 100 pixels of 0.5 units make sides of 50, so the
    // frame runs from (5, 5) to (55, 55). Three of its sides are tested.
    dr::Image frame;
    frame.position = { 5, 5 };
    frame.u = { 0.5, 0 };
    frame.v = { 0, 0.5 };
    frame.width = 100;
    frame.height = 100;
    frame.file = "/somewhere/plan.png";
    const QImage image = picture({ entity(frame) });
    QVERIFY(at(image, 30, 5) && at(image, 55, 30) && at(image, 30, 55));
}

void tst_EntityPainter::textsStandWhereTheirAlignmentSays_data()
{
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    // QRect counts whole pixels: one at 30 with a width of 25 covers 30 to 54. As y goes up here,
    // the rectangle's top() is the lower edge of the text, and text hung below the point by "top"
    // spans 19 to 29.
    QTest::addColumn<QRect>("inside"); // drawing units, y up: where the ink lies
    // "HH", 10 high at (30, 30): about 16 wide.
    QTest::newRow("left, on the baseline") << 0 << 0 << QRect(30, 30, 25, 11);
    QTest::newRow("right") << 2 << 0 << QRect(5, 30, 25, 11);
    QTest::newRow("centre, top") << 1 << 3 << QRect(17, 19, 26, 11);
    QTest::newRow("middle") << 4 << 0 << QRect(17, 24, 26, 12);
}

void tst_EntityPainter::textsStandWhereTheirAlignmentSays()
{
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(QRect, inside);
    dr::Text text;
    text.text = "HH";
    text.height = 10;
    text.position = { 30, 30 };
    // Both points are the same, so the expected rectangles hold whichever of the two an alignment
    // starts from.
    text.alignPoint = { 30, 30 };
    text.horizontalAlignment = horizontal;
    text.verticalAlignment = vertical;
    const QImage image = picture({ entity(text) });
    int ink = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (!at(image, x, y))
                continue;
            ++ink;
            QVERIFY2(inside.adjusted(-1, -1, 1, 1).contains(x, y),
                qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
        }
    }
    // The loop only checks ink that it finds, so an empty picture would pass it; this demands that
    // letters were drawn.
    QVERIFY(ink > 40);
}

void tst_EntityPainter::aTextRepaintedAtAnotherSizeTakesThatSize()
{
    // The rows with ink: the letters' height in pixels.
    const auto inkRows = [](double height) {
        dr::Text text;
        text.text = "HH";
        text.height = height;
        text.position = { 5, 5 };
        const QImage image = picture({ entity(text) });
        int rows = 0;
        // Counts a row once however many of its pixels are inked. Capitals are as high as the
        // text, so a height of 10 should give about 10 rows.
        for (int y = 0; y < kSide; ++y) {
            bool ink = false;
            for (int x = 0; x < kSide; ++x)
                ink = ink || at(image, x, y);
            rows += ink ? 1 : 0;
        }
        return rows;
    };
    // Shaped letters are kept between repaints: each size still shows its own.
    const int small = inkRows(10);
    const int large = inkRows(20);
    QVERIFY2(small >= 9 && small <= 11, qPrintable(QString::number(small)));
    QVERIFY2(large >= 19 && large <= 21, qPrintable(QString::number(large)));
    // Going back to the first size after the larger one would expose letters kept from the larger
    // text and used again without regard to the height.
    QCOMPARE(inkRows(10), small);
}

void tst_EntityPainter::anArrayTooLargeToShowIsItsBox()
{
    dr::DrawingTables tables;
    // The dot is exactly as large as the spacing, so a million copies drawn one by one would cover
    // 1000 times 0.04, or 40 units each way, without visible gaps. The bare middle at (30, 30) is
    // what shows that only the box from 10 to 50 was drawn.
    tables.blocks = { block("dot", { entity(dr::Line { { 0, 0 }, { 0.04, 0.04 } }) }) };
    dr::Insert array = insertOf("dot");
    array.position = { 10, 10 };
    array.columns = 1000;
    array.rows = 1000;
    array.columnSpacing = 0.04;
    array.rowSpacing = 0.04;
    const QImage image = picture({ entity(array) }, tables);
    QVERIFY(at(image, 10, 30) && at(image, 30, 10) && at(image, 50, 30) && at(image, 30, 50));
    QVERIFY(!at(image, 30, 30));
}

void tst_EntityPainter::aFanOfNestedInsertsIsDrawnWithinABound()
{
    // Nine levels of ten inserts each, all in place: a billion copies of one line.
    dr::DrawingTables tables;
    tables.blocks = { block("level0", { entity(row30()) }) };
    // Each level multiplies the copies by ten. They all lie on the same pixels, so the line shows
    // as soon as one copy is drawn, and the painter may stop early; following each copy would keep
    // the test from ending in any useful time.
    for (int level = 1; level <= 9; ++level) {
        std::vector<dr::Entity> inserts(
            10, entity(insertOf(QStringLiteral("level%1").arg(level - 1))));
        tables.blocks.push_back(block(QStringLiteral("level%1").arg(level), inserts));
    }
    const QImage image = picture({ entity(insertOf("level9")) }, tables);
    QVERIFY(at(image, 30, 30));
}

void tst_EntityPainter::keptPensServeUntilTheDrawingChanges()
{
    dr::DrawingTables tables;
    tables.layers = { layer("0", dr::Colour::indexed(1)), layer("other", dr::Colour::indexed(3)) };
    dr::Drawing drawing = dr::Drawing::fromEntities(
        { entity(row30()), entity(dr::Line { { 5, 10 }, { 55, 10 } }, "other") }, tables);
    // The cache lives outside the lambda, while each call makes a new image and a new
    // EntityPainter. Whatever is kept from one repaint to the next is kept here.
    RepaintCache cache;
    const auto paint = [&](const QColor& ink) {
        QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        DrawingLook look;
        look.ink = ink;
        EntityPainter entities(&painter, ViewTransform(QPointF(0, 0), 1.0),
            ViewTransform::pixelArea(image.rect()), drawing, look);
        entities.paintAll(std::nullopt, cache);
        entities.finish();
        return image;
    };
    const QImage first = paint(Qt::white);
    QCOMPARE(first.pixel(30, kSide - 1 - 30), qRgb(255, 0, 0));
    QCOMPARE(paint(Qt::white), first); // from the kept pens

    // The first paints have left red pens and a visible second line in the cache. After
    // setTables() neither may survive: the first line turns from red to blue, and the one on
    // "other" disappears.
    tables.layers[0].colour = dr::Colour::indexed(5);
    tables.layers[1].on = false;
    drawing.setTables(tables);
    const QImage changed = paint(Qt::white);
    QCOMPARE(changed.pixel(30, kSide - 1 - 30), qRgb(0, 0, 255));
    QVERIFY(!at(changed, 30, 10));

    tables.layers[0].colour = dr::Colour::indexed(7); // the ink changes with the background
    drawing.setTables(tables);
    // Fills the cache with white pens for index 7. The next paint changes only the ink, not the
    // drawing, and must still come out black; a pen kept from here would leave the line white on
    // the black ground.
    paint(Qt::white);
    QCOMPARE(paint(Qt::black).pixel(30, kSide - 1 - 30), qRgb(0, 0, 0) | 0xFF000000u);
}

void tst_EntityPainter::hiddenLayersAreNotSnappedTo()
{
    for (const char* name : { "on", "off", "frozen" }) {
        dr::DrawingTables tables;
        tables.layers
            = { layer("on", dr::Colour::indexed(1)), layer("off", dr::Colour::indexed(1), false),
                  layer("frozen", dr::Colour::indexed(1), true, true) };
        // Stands before the commands, which are built on its variables, and so is destroyed after
        // them.
        zutest::TestHost host;
        DrawingCommands commands({}, host.host().vars());
        commands.replaceDrawing(
            dr::Drawing::fromEntities({ entity(dr::Line { { 0, 0 }, { 10, 0 } }, name) }, tables),
            DrawingCommands::Framing::Kept);
        const bool shown = QByteArray(name) == "on";
        dr::SnapQuery query;
        // The end at (10, 0) is about 0.36 units away, under 4 pixels at 0.1 units a pixel and
        // well within the aperture of 10. Only the layer can keep the snap from finding it.
        query.cursor = QPointF(9.7, 0.2);
        query.unitsPerPixel = 0.1;
        query.aperturePixels = 10;
        dr::AidSettings endpoints;
        // Endpoint is the only mode asked for, so no other kind of snap can stand in for a hidden
        // line.
        endpoints.osMode = dr::OsEndpoint;
        endpoints.autoSnap = dr::AutoMarker | dr::AutoMagnet;
        const dr::SnapResult snap = dr::SnapEngine().snap(commands.drawing(), endpoints, query);
        QCOMPARE(snap.mode == dr::SnapMode::Endpoint, shown);
    }
}

void tst_EntityPainter::aViewOfPartShowsWhatTheIndexHoldsNoPiecesOf()
{
    zutest::TestHost host;
    // Grid marks would count as ink in the pixel areas below.
    host.plant("GRIDMODE", 0);
    DrawingCommands commands({}, host.host().vars());
    dr::Text text;
    text.text = "HH";
    text.height = 2;
    text.position = { 5, 1 };
    commands.replaceDrawing(dr::Drawing::fromEntities({ entity(dr::Line { { 0, 0 }, { 100, 100 } }),
                                entity(dr::Line { { 0, 100 }, { 100, 0 } }), entity(text) }),
        DrawingCommands::Framing::Kept);
    DrawingView view(host.host().vars());
    view.resize(100, 100);
    view.setCommands(&commands);
    const auto inkNear = [&](const QRectF& shown, const QRect& pixels) {
        // A view 100 pixels wide has 99 steps between its first and last pixel, hence 99. The
        // corner given as topLeft() is the lower left one on the screen, since y goes up.
        view.setTransform(ViewTransform(shown.topLeft(), 99.0 / shown.width()));
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        view.render(&image);
        int ink = 0;
        // The bounds are inclusive, as QRect's bottom() and right() name the last row and column.
        // Pixel (99, 50), the middle of the right edge, stands for the background: the lines and
        // the text miss it in both views used here.
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                ink += image.pixel(x, y) != image.pixel(99, 50);
        return ink;
    };
    // The whole drawing walked, then a tenth of it through the index: the text stays.
    QVERIFY(inkNear(QRectF(0, 0, 100, 100), QRect(4, 96, 4, 3)) > 0);
    // At 9.9 pixels a unit the text starts near x = 50 and stands between rows 69 and 89, inside
    // this area. The diagonal passes above it, from row 54 upwards, so the ink counted is the
    // text's alone.
    QVERIFY(inkNear(QRectF(0, 0, 10, 10), QRect(45, 60, 40, 30)) > 20);
    // The new line is at x = 50, far outside the tenth of the drawing in view. It adds no ink
    // there, but the text has to be found again after the change.
    commands.drawing().add(dr::Line { { 50, 0 }, { 50, 100 } }); // a change: found again
    QVERIFY(inkNear(QRectF(0, 0, 10, 10), QRect(45, 60, 40, 30)) > 20);
}

namespace {

// The outline of a box in drawing units, as four lines, clockwise on the screen from its
// top left corner.
std::vector<dr::Entity> outline(const QRectF& box)
{
    // QRectF calls the larger y bottom(), which is the upper edge on a screen where y goes up;
    // hence the first corner is the top left one.
    const QPointF corners[] = { { box.left(), box.bottom() }, { box.right(), box.bottom() },
        { box.right(), box.top() }, { box.left(), box.top() } };
    std::vector<dr::Entity> sides;
    for (int i = 0; i < 4; ++i)
        sides.push_back(entity(dr::Line { corners[i], corners[(i + 1) % 4] }));
    return sides;
}

} // namespace

void tst_EntityPainter::whatSpansAFewPixelsIsItsBox_data()
{
    QTest::addColumn<dr::Entity>("object");
    QTest::addColumn<dr::DrawingTables>("tables");
    QTest::addColumn<QRectF>("box"); // drawing units, at a pixel a unit

    // Half a circle above its centre: the box spans 30.2 plus and minus 1.2 across, but upwards
    // only from 30.3 to 31.5. The box of the full circle would be wrong.
    QTest::newRow("an arc") << entity(dr::Arc { { 30.2, 30.3 }, 1.2, 0.0, dr::kPi })
                            << dr::DrawingTables {}
                            << QRectF(QPointF(29.0, 30.3), QPointF(31.4, 31.5));
    QTest::newRow("a circle") << entity(dr::Circle { { 30.5, 30.5 }, 1.1 }) << dr::DrawingTables {}
                              << QRectF(QPointF(29.4, 29.4), QPointF(31.6, 31.6));
    dr::DrawingTables symbol;
    // The strokes reach 1 from the middle and the circle only 0.9, so the strokes set the box: 2
    // by 2 around (30.5, 30.5). It is the insert as a whole that becomes a box, not each piece.
    symbol.blocks = { block("mark",
        { entity(dr::Line { { -1, -1 }, { 1, 1 } }), entity(dr::Line { { -1, 1 }, { 1, -1 } }),
            entity(dr::Circle { { 0, 0 }, 0.9 }) }) };
    dr::Insert mark = insertOf("mark");
    mark.position = { 30.5, 30.5 };
    QTest::newRow("an insert") << entity(mark) << symbol << QRectF(29.5, 29.5, 2, 2);
    dr::Hatch hatch;
    hatch.solid = false;
    dr::HatchLoop loop;
    loop.flags = 2;
    loop.polyline.vertices = { { { 29.2, 29.7 } }, { { 31.6, 29.7 } }, { { 31.6, 31.3 } } };
    hatch.loops = { loop };
    hatch.patternLines = { dr::HatchPatternLine { 0.0, {}, { 0, 0.5 }, {} } };
    QTest::newRow("a hatch") << entity(hatch) << dr::DrawingTables {}
                             << QRectF(QPointF(29.2, 29.7), QPointF(31.6, 31.3));
}

// Not piece by piece: the pixels of its box's outline, no more.
void tst_EntityPainter::whatSpansAFewPixelsIsItsBox()
{
    QFETCH(dr::Entity, object);
    QFETCH(dr::DrawingTables, tables);
    QFETCH(QRectF, box);
    const QImage shown = picture({ object }, tables);
    // Both sides go through the same painter, so the images can be compared exactly. The line
    // after it rules out that both are empty.
    QCOMPARE(shown, picture(outline(box)));
    QVERIFY(shown != picture({}));
}

void tst_EntityPainter::aTextTooSmallToReadIsTheLineThroughIt_data()
{
    QTest::addColumn<dr::Entity>("object");
    QTest::addColumn<double>("height"); // pixels
    QTest::addColumn<bool>("aLine");
    const auto text = [](double height) {
        dr::Text t;
        t.text = "MMMMMMMM";
        t.position = { 10, 20 };
        t.height = height;
        return entity(t);
    };
    QTest::newRow("under a pixel high") << text(0.6) << 0.6 << true;
    QTest::newRow("two pixels high") << text(2.0) << 2.0 << true;
    QTest::newRow("tall enough to read") << text(8.0) << 8.0 << false;
    dr::MText paragraph;
    // A paragraph is placed by its top left corner: 22 less the height of 2 puts the baseline at
    // 20, where the other texts have theirs. One check of the row thus serves both kinds.
    paragraph.text = "MMMMMMMM";
    paragraph.position = { 10, 22 }; // its top left corner
    paragraph.height = 2.0;
    paragraph.attachment = 1;
    QTest::newRow("a paragraph text two pixels high") << entity(paragraph) << 2.0 << true;
}

// The line through the middle of its capitals, where its letters would stand; a text
// that can be read keeps its letters.
void tst_EntityPainter::aTextTooSmallToReadIsTheLineThroughIt()
{
    QFETCH(dr::Entity, object);
    QFETCH(double, height);
    QFETCH(bool, aLine);
    const QImage image = picture({ object });
    QSet<int> rows;
    // The bounds start outside the picture, so `right` is still -1 when nothing was inked.
    // Checking that first also makes it valid to read the first element of `rows` later.
    int left = kSide, right = -1;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (!inked(image, x, y))
                continue;
            rows.insert(y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    QVERIFY(right >= 0);
    QCOMPARE(rows.size() == 1, aLine);
    // From the insertion point on, about as long as the letters.
    QVERIFY2(std::abs(left - 10) <= 1, qPrintable(QString::number(left)));
    // Eight letters, each allowed 0.4 to 1.2 times the height in width. For a height of 2 the line
    // must be 6.4 to 21.2 pixels long.
    QVERIFY2(right - left >= 8 * 0.4 * height && right - left <= 8 * 1.2 * height + 2,
        qPrintable(QString::number(right - left)));
    // The middle of the capitals is half the height above the baseline: with a height of 2 it is
    // at y = 21, pixel row 39, give or take one.
    if (aLine)
        QVERIFY(std::abs(*rows.begin() - (kSide - 1 - 20 - height / 2)) <= 1);
}

namespace {

// The vertices below are written as point, bulge, width at the start and width at the end of the
// segment that follows. With `width` left at 0, those widths of the vertices apply.
dr::Polyline polylineThrough(
    std::vector<dr::Vertex> vertices, double width = 0.0, bool closed = false)
{
    dr::Polyline p;
    p.vertices = std::move(vertices);
    p.constantWidth = width;
    p.closed = closed;
    return p;
}

// A band around the arc from `start` to `end` (radians, counter-clockwise), its width
// running from `from` to `to`, finely cut.
QPolygonF band(
    const QPointF& centre, double radius, double start, double end, double from, double to)
{
    // The outer edge is appended and the inner one prepended, so the inner runs backwards and the
    // two join into one ring without crossing. An end below the start works as well: from pi to 0
    // the angle falls and the band passes over the top, through pi / 2.
    constexpr int kSteps = 720;
    QPolygonF outer, inner;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = double(i) / kSteps, angle = start + (end - start) * t;
        const double half = (from + (to - from) * t) / 2.0;
        const QPointF radial(std::cos(angle), std::sin(angle));
        outer << centre + radial * (radius + half);
        inner.prepend(centre + radial * (radius - half));
    }
    return outer + inner;
}

QPainterPath pathOf(const QPolygonF& polygon)
{
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

} // namespace

void tst_EntityPainter::widePolylinesFillTheirOutline_data()
{
    QTest::addColumn<dr::Entity>("object");
    QTest::addColumn<dr::DrawingTables>("tables");
    QTest::addColumn<QPainterPath>("expected"); // in drawing units

    // Half the width lies on each side of the line: 10 around y = 30 fills 25 to 35.
    QTest::newRow("straight, of a constant width")
        << entity(polylineThrough({ { { 5, 30 } }, { { 55, 30 } } }, 10)) << dr::DrawingTables {}
        << pathOf(QRectF(QPointF(5, 25), QPointF(55, 35)));
    QTest::newRow("tapered to an arrow's point")
        << entity(polylineThrough({ { { 5, 30 }, 0, 20, 0 }, { { 55, 30 } } }))
        << dr::DrawingTables {} << pathOf(QPolygonF({ { 5, 20 }, { 55, 30 }, { 5, 40 } }));
    // Clockwise over the top, from a width of 4 to one of 12.
    QTest::newRow("an arc, its width varying along it")
        << entity(polylineThrough({ { { 10, 20 }, -1, 4, 12 }, { { 50, 20 } } }))
        << dr::DrawingTables {} << pathOf(band({ 30, 20 }, 20, M_PI, 0, 4, 12));
    // Its outline on half pixels: a notch at a corner leaves out whole pixels.
    QPainterPath frame = pathOf(QRectF(QPointF(6.5, 6.5), QPointF(53.5, 53.5)));
    // A second rectangle in the path makes a hole, as QPainterPath fills by the odd-even rule by
    // default. A width of 7 reaches 3.5 each way from the square of 10 to 50, so the outline is
    // 6.5 to 53.5 outside and 13.5 to 46.5 inside.
    frame.addRect(QRectF(QPointF(13.5, 13.5), QPointF(46.5, 46.5)));
    QTest::newRow("closed, its corners mitred, the last one too") << entity(polylineThrough(
        { { { 10, 10 } }, { { 50, 10 } }, { { 50, 50 } }, { { 10, 50 } } }, 7, true))
                                                                  << dr::DrawingTables {} << frame;
    // Widths in the block's units, scaled with the insert.
    dr::Insert twice = insertOf("BAR");
    // Twice the block's line from 2.5 to 27.5 at y = 15, of width 5, is a line from 5 to 55 at y =
    // 30, of width 10: the same bar as in the first row.
    twice.xScale = twice.yScale = 2.0;
    dr::DrawingTables tables;
    tables.blocks
        = { block("BAR", { entity(polylineThrough({ { { 2.5, 15 } }, { { 27.5, 15 } } }, 5)) }) };
    QTest::newRow("in a block inserted twice its size")
        << entity(twice) << tables << pathOf(QRectF(QPointF(5, 25), QPointF(55, 35)));
}

// Pixels whose centre and neighbours lie all inside or all outside the expected outline
// are inked as it says; those at its edge may fall either way.
void tst_EntityPainter::widePolylinesFillTheirOutline()
{
    QFETCH(dr::Entity, object);
    QFETCH(dr::DrawingTables, tables);
    QFETCH(QPainterPath, expected);
    const QImage image = picture({ object }, tables);
    int inside = 0;
    for (int y = 1; y < kSide - 1; ++y) {
        for (int x = 1; x < kSide - 1; ++x) {
            // Drawing units and pixels coincide in the default view, so the pixel's numbers can be
            // looked up directly in the expected outline.
            const bool in = expected.contains(QPointF(x, y));
            bool clear = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    clear = clear && expected.contains(QPointF(x + dx, y + dy)) == in;
            if (!clear)
                continue;
            inside += in;
            QVERIFY2(at(image, x, y) == in,
                qPrintable(QStringLiteral("(%1, %2) %3").arg(x).arg(y).arg(in ? "bare" : "inked")));
        }
    }
    // Pixels near the edge are skipped and bare ones prove little, so a fair number must have been
    // tested inside the outline.
    QVERIFY(inside > 100);
}

void tst_EntityPainter::aWidePolylineIsSolidAndIgnoresLineweights()
{
    // Gaps are longer than dashes here. From the start at x = 5, the first dash ends at 15 and the
    // gap at 30, so column 7 below lies in a dash and column 22 in a gap.
    const dr::DrawingTables tables = dashedOf(10.0, 15.0);
    dr::EntityProperties looks = coloured(dr::Colour::indexed(1));
    looks.linetype = "DASHED";
    looks.lineweight = 211; // 8 pixels where shown
    DrawingLook shown;
    shown.lineweights = true;
    const auto column = [](const QImage& image, int x) {
        QString lit;
        for (int y = 24; y <= 36; ++y)
            lit += at(image, x, y) ? '#' : '.';
        return lit;
    };
    // Five units wide, whatever the lineweight; no gaps along it; in the object's colour.
    const QImage wide
        = picture({ entity(polylineThrough({ { { 5, 30 } }, { { 55, 30 } } }, 5), "0", looks) },
            tables, shown);
    // The end columns 5 and 55 are left out. In between, the width of 5 covers 27.5 to 32.5, rows
    // 28 to 32, though the object is dashed and has a lineweight of 8 pixels.
    for (int x = 6; x < 55; ++x)
        QCOMPARE(column(wide, x), QString("....#####...."));
    QCOMPARE(wide.pixel(30, kSide - 1 - 30), qRgb(255, 0, 0));
    // Under a pixel wide: the centre line, dashed and of its lineweight, as without a width.
    const QImage narrow
        = picture({ entity(polylineThrough({ { { 5, 30 } }, { { 55, 30 } } }, 0.5), "0", looks) },
            tables, shown);
    QCOMPARE(narrow,
        picture({ entity(polylineThrough({ { { 5, 30 } }, { { 55, 30 } } }), "0", looks) }, tables,
            shown));
    QCOMPARE(column(narrow, 7), QString("...########.."));
    QCOMPARE(column(narrow, 22), QString("............."));
    // Seen from as close as the view goes, its outline millions of pixels across: the view
    // lies inside it, its edge crosses the middle.
    const ViewTransform close(QPointF(15, 32.5 - 30.5e-8), ViewTransform::kMaximumScale);
    const QImage inside = picture({ entity(polylineThrough({ { { 5, 30 } }, { { 55, 30 } } }, 5)) },
        {}, {}, Qt::black, close);
    // The upper edge of the polyline is at 30 + 2.5 = 32.5, and the view begins 30.5e-8 below it,
    // which at 1e8 pixels a unit is 30.5 pixels. So rows 24 to 30 are inked and 31 to 36 bare.
    // That offset belongs to kMaximumScale and has to change with it.
    QCOMPARE(column(inside, 30), QString("#######......"));
}

// Supplies main() with an application object, which painting text and showing a widget need. The
// .moc file is included because the class with Q_OBJECT is defined in this source file and not in
// a header.
QTEST_MAIN(tst_EntityPainter)
#include "tst_entitypainter.moc"
