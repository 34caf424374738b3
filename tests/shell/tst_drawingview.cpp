/*
 * Checks what the drawing view paints and how it answers input, mostly by rendering into a small
 * image and reading pixels back. The static painters for the grid, the markers, the tooltips and
 * the guides are called directly, while the tests of pieces, zooming and panning build a view or a
 * batch and compare it with a second way to the same picture. Variables are planted in a test host
 * and read through it, so each test sets up its own. Pixel rows count downwards and drawing y
 * upwards, and expected positions are mostly worked out at the default scale of 40 pixels a unit.
 */
#include "DrawingCommands.h"
#include "DrawingView.h"
#include "DynamicInput.h"
#include "HostAidSettings.h"
#include "PiecePainter.h"
#include "UnitText.h"

#include <TestHost.h>

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>
#include <functional>
#include <random>

// Needed for the type to be a test data column; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(GridSettings)

namespace {

// The spacing is the same both ways, and five lines make a major step. The tests' pixel positions
// are worked out from that five.
GridSettings grid(double spacing, bool dots = false, bool on = true)
{
    GridSettings settings;
    settings.on = on;
    settings.spacing = QPointF(spacing, spacing);
    settings.major = 5;
    settings.dots = dots;
    return settings;
}

} // namespace

// No state is kept in the class: each test builds its host, view and image itself, so the tests do
// not depend on their order.
class tst_DrawingView : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression("QObject::connect")); }
    void theGridIsDrawnAsItsSettingsSay_data();
    void theGridIsDrawnAsItsSettingsSay();
    void theSettingsComeFromTheVariables();
    void aBatchShowsWhatEachPieceAloneShows_data();
    void aBatchShowsWhatEachPieceAloneShows();
    void curvesAreDrawnAlongThemselves_data();
    void curvesAreDrawnAlongThemselves();
    void theViewShowsEveryPieceInView_data();
    void theViewShowsEveryPieceInView();
    void eachMarkerIsItsModesFigure_data();
    void eachMarkerIsItsModesFigure();
    void theIsometricGridRunsAtThirtyDegrees();
    void aViewFarOutShowsAGridOnlyWhereItsLinesCanBeTold_data();
    void aViewFarOutShowsAGridOnlyWhereItsLinesCanBeTold();
    void theTooltipSaysWhatTheAidFound_data();
    void theTooltipSaysWhatTheAidFound();
    void theTooltipIsStyledAsThePreviewShowsIt();
    void tooltipsAreLaidOutClearOfEachOther_data();
    void tooltipsAreLaidOutClearOfEachOther();
    void pointerInputShowsTheChosenFormat_data();
    void pointerInputShowsTheChosenFormat();
    void typedFieldsBecomeOneInput();
    void trackingLinesAreDottedRaysOrLines();
    void theWheelZoomsAboutTheCursor();
    void theMiddleButtonAndTheArrowsPan();
    void aPanShowsWhatAFullRepaintShows_data();
    void aPanShowsWhatAFullRepaintShows();
};

void tst_DrawingView::theGridIsDrawnAsItsSettingsSay_data()
{
    QTest::addColumn<GridSettings>("settings");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("expected"); // background, minor or major

    // 0.5 units are 20 pixels; a major line every 5 lines, every 100 pixels. The origin is
    // the bottom left pixel (0, 200), so rows lie at y = 200, 180, ...
    QTest::newRow("minor column") << grid(0.5) << QPoint(20, 50) << "minor";
    // At 0.5 units the major step is 5 * 0.5 * 40 = 100 pixels.
    QTest::newRow("major column") << grid(0.5) << QPoint(100, 50) << "major";
    QTest::newRow("minor row") << grid(0.5) << QPoint(50, 180) << "minor";
    QTest::newRow("major row") << grid(0.5) << QPoint(50, 100) << "major";
    // Where both kinds of line meet, the major colour has to win, so the order of drawing matters.
    QTest::newRow("major column over a minor row") << grid(0.5) << QPoint(100, 180) << "major";
    QTest::newRow("between lines") << grid(0.5) << QPoint(10, 50) << "background";
    // Column 20 and row 180 cross here. A dot takes the major colour even where two minor lines
    // meet.
    QTest::newRow("dot at a crossing") << grid(0.5, true) << QPoint(20, 180) << "major";
    QTest::newRow("no line between dots") << grid(0.5, true) << QPoint(20, 50) << "background";
    QTest::newRow("grid off") << grid(0.5, false, false) << QPoint(100, 50) << "background";
    // 2-pixel minor lines are left out; the 10-pixel major lines stay.
    QTest::newRow("dense: major kept") << grid(0.05) << QPoint(10, 55) << "major";
    // The minor step is 0.05 * 40 = 2 pixels, so column 2 would carry a line if minors were drawn.
    // Row 55 lies on no grid row, which leaves the column alone to decide.
    QTest::newRow("dense: minor left out") << grid(0.05) << QPoint(2, 55) << "background";
    // Here even the major lines are just 5 * 0.01 * 40 = 2 pixels apart. Column 0 is the origin's
    // and would be lit if anything were drawn.
    QTest::newRow("too dense: nothing") << grid(0.01) << QPoint(0, 50) << "background";
    // A spacing of zero or less must give an empty grid and still return; stepping by it would not
    // get across the image.
    QTest::newRow("zero spacing") << grid(0.0) << QPoint(0, 50) << "background";
    QTest::newRow("negative spacing") << grid(-0.5) << QPoint(0, 50) << "background";
}

void tst_DrawingView::theGridIsDrawnAsItsSettingsSay()
{
    QFETCH(GridSettings, settings);
    QFETCH(QPoint, pixel);
    QFETCH(QString, expected);
    const QColor background(Qt::black);
    // 201 pixels hold five units and the origin's own pixel. The image is left unfilled, because
    // paintGrid() gets the background and has to paint it too.
    QImage image(201, 201, QImage::Format_RGB32);
    {
        // The painter lives in its own block so that it has finished before the pixels are read.
        QPainter painter(&image);
        DrawingView::paintGrid(&painter, image.rect(), settings, background);
    }

    const QColor colour = expected == "minor" ? DrawingView::minorColor(background)
        : expected == "major"                 ? DrawingView::majorColor(background)
                                              : background;
    QCOMPARE(image.pixelColor(pixel).rgb(), colour.rgb());
}

namespace {

// The pieces in a 41 pixel square at 10 pixels a unit, the origin at the bottom left
// pixel: one by one as PiecePainter draws them, or gathered in a batch.
QImage paintPieces(const std::vector<zu::drafting::Piece>& pieces, bool batched)
{
    // The extra pixel beyond 40 holds the far edge: 4 units * 10 pixels end at pixel 40.
    QImage image(41, 41, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    const QRectF area = ViewTransform::pixelArea(image.rect());
    const ViewTransform view(QPointF(0, 0), 10.0);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::white, 1));
    // Made in either case; when the pieces are drawn alone it stays empty and the flush has
    // nothing to draw.
    PieceBatch batch(&painter, view, area);
    for (const zu::drafting::Piece& piece : pieces) {
        // The batch is passed by name so that a single object gathers all the pieces, while
        // PiecePainter draws at once and can be a new temporary each time.
        if (batched)
            std::visit(batch, piece);
        else
            std::visit(PiecePainter { &painter, view, area }, piece);
    }
    // Gathered pieces may still be waiting in the batch, so it has to be flushed while the painter
    // is alive and before the image is returned.
    batch.flush();
    return image;
}

// Row by row.
QList<QPoint> litPixels(const QImage& image)
{
    // The order of the result counts, since the tests compare whole lists: expected pixels must be
    // given by row from the top, then from left to right.
    QList<QPoint> lit;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Anything other than black counts, so a pixel that is covered in part is lit as well.
            if (image.pixel(x, y) != qRgb(0, 0, 0))
                lit << QPoint(x, y);
        }
    }
    return lit;
}

} // namespace

// Lets a list of pieces, and below it a single piece, be a test data column.
Q_DECLARE_METATYPE(std::vector<zu::drafting::Piece>)
Q_DECLARE_METATYPE(zu::drafting::Piece)

void tst_DrawingView::aBatchShowsWhatEachPieceAloneShows_data()
{
    namespace dr = zu::drafting;
    QTest::addColumn<std::vector<dr::Piece>>("pieces");
    QTest::addColumn<QList<QPoint>>("lit"); // empty: as PiecePainter draws them

    // These pieces are many pixels long, so the batch must match PiecePainter exactly and no
    // pixels are listed.
    QTest::newRow("long lines, a circle and an arc") << std::vector<dr::Piece> {
        dr::Line { { 0.5, 0.5 }, { 3.5, 3.2 } }, dr::Line { { 2, 0 }, { 2, 4 } },
        dr::Circle { { 2, 2 }, 1.2 }, dr::Arc { { 2, 2 }, 0.8, 0.0, 2.0 }
    } << QList<QPoint>();
    // Pixel (x, y) holds the drawing points from (x / 10, (40 - y) / 10) a tenth right and down.
    QTest::newRow("a line shorter than a pixel is a dot")
        << std::vector<dr::Piece> { dr::Line { { 1.01, 2.99 }, { 1.03, 2.98 } } }
        << QList<QPoint> { { 10, 10 } };
    // The radius is a tenth of a pixel. The centre falls at x = 20 and y = 40 - 20 = 20.
    QTest::newRow("a circle smaller than a pixel is a dot")
        << std::vector<dr::Piece> { dr::Circle { { 2.0, 2.0 }, 0.01 } }
        << QList<QPoint> { { 20, 20 } };
    // The points lie at most a tenth of a pixel apart, at about x = 5 and y = 35, and all fall
    // into one pixel.
    QTest::newRow("a point, and many on one pixel")
        << std::vector<dr::Piece> { dr::PointEntity { { 0.5, 0.5 } },
               dr::PointEntity { { 0.51, 0.5 } }, dr::PointEntity { { 0.5, 0.49 } } }
        << QList<QPoint> { { 5, 35 } };
    // The line runs from pixel (10, 30) to (13, 29), and both end pixels are part of it. The start
    // stands last in the list because its row is the lower one.
    QTest::newRow("a short line covers its pixels from end to end")
        << std::vector<dr::Piece> { dr::Line { { 1.0, 1.0 }, { 1.3, 1.1 } } }
        << QList<QPoint> { { 11, 29 }, { 12, 29 }, { 13, 29 }, { 10, 30 } };
    // The first line covers columns -1 to 1 and the second 39 to 42. Just the columns from 0 to 40
    // exist, and the rest must be dropped without a trace at the edge.
    QTest::newRow("at the edges, the pixels inside only") << std::vector<dr::Piece> {
        dr::Line { { -0.1, 2.0 }, { 0.1, 2.0 } }, dr::Line { { 3.9, 0.0 }, { 4.2, 0.0 } }
    } << QList<QPoint> { { 0, 20 }, { 1, 20 }, { 39, 40 }, { 40, 40 } };
}

void tst_DrawingView::aBatchShowsWhatEachPieceAloneShows()
{
    QFETCH(std::vector<zu::drafting::Piece>, pieces);
    QFETCH(QList<QPoint>, lit);
    const QImage batched = paintPieces(pieces, true);
    // An empty list asks for the comparison with PiecePainter, so a row cannot use it to say that
    // nothing is lit.
    if (lit.isEmpty())
        QCOMPARE(batched, paintPieces(pieces, false));
    else
        QCOMPARE(litPixels(batched), lit);
}

void tst_DrawingView::curvesAreDrawnAlongThemselves_data()
{
    namespace dr = zu::drafting;
    QTest::addColumn<dr::Piece>("piece");
    QTest::addColumn<QList<QPointF>>("on");
    QTest::addColumn<QList<QPointF>>("off");
    QTest::addColumn<bool>("batched");
    const dr::Piece ellipse = dr::EllipticArc { { 2, 2 }, { 1.5, 0 }, { 0, 1 }, 0.0, dr::kTwoPi };
    // The ends of both axes: 1.5 to each side of the centre 2,2 and 1 above and below it.
    const QList<QPointF> ellipseOn { { 3.5, 2 }, { 2, 3 }, { 0.5, 2 }, { 2, 1 } };
    // The centre shows that the ellipse is not filled, and the corner of its box that it is not
    // drawn as a rectangle.
    const QList<QPointF> ellipseOff { { 2, 2 }, { 3.5, 3 } };
    // Quadratic and clamped: at t = 1/2 it is a quarter of each end and half the middle.
    const dr::Piece nurbs = dr::NurbsCurve { 2, { 0, 0, 0, 1, 1, 1 }, {},
        { { 0.5, 0.5 }, { 2, 3.5 }, { 3.5, 0.5 } }, false };
    // The middle one is at t = 1/2: y = 0.5 / 4 + 3.5 / 2 + 0.5 / 4 = 2, and x is 2 likewise.
    const QList<QPointF> nurbsOn { { 0.5, 0.5 }, { 2, 2 }, { 3.5, 0.5 } };
    // The middle control point, which the curve bends towards but does not reach, and the middle
    // of the straight line between the ends.
    const QList<QPointF> nurbsOff { { 2, 3.5 }, { 2, 0.5 } };
    // Each curve is tested both ways, since the batch and the painter handle it separately.
    for (bool batched : { false, true }) {
        const char* how = batched ? "batched" : "alone";
        QTest::addRow("an ellipse, %s", how) << ellipse << ellipseOn << ellipseOff << batched;
        QTest::addRow("a spline, %s", how) << nurbs << nurbsOn << nurbsOff << batched;
    }
}

void tst_DrawingView::curvesAreDrawnAlongThemselves()
{
    QFETCH(zu::drafting::Piece, piece);
    QFETCH(QList<QPointF>, on);
    QFETCH(QList<QPointF>, off);
    QFETCH(bool, batched);
    const QImage image = paintPieces({ piece }, batched);
    // Whether a pixel next to the point's is lit, the point's own included.
    const auto near = [&](const QPointF& p) {
        // The same mapping as in paintPieces(). A neighbour is accepted because rounding may shift
        // a curve by a pixel, so the points tested must lie at least a pixel inside the image.
        const int x = int(std::floor(p.x() * 10)), y = int(std::floor(40 - p.y() * 10));
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (image.pixel(x + dx, y + dy) != qRgb(0, 0, 0))
                    return true;
            }
        }
        return false;
    };
    for (const QPointF& p : on)
        QVERIFY2(near(p), qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
    for (const QPointF& p : off)
        QVERIFY2(!near(p), qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
}

void tst_DrawingView::theViewShowsEveryPieceInView_data()
{
    // The rows go from a view that holds everything to one that must leave most pieces out, so a
    // piece wrongly dropped at an edge shows up.
    QTest::addColumn<QRectF>("shown"); // the drawing's rectangle fitted into the view
    // The drawing spans (0, 0) to (20, 10).
    QTest::newRow("all of it") << QRectF(-1, -1, 22, 12);
    QTest::newRow("half of it") << QRectF(5, 0, 11, 10);
    QTest::newRow("a corner") << QRectF(14, 6, 3, 2);
}

// Whichever way the view finds what is in view, it shows what drawing every piece shows.
void tst_DrawingView::theViewShowsEveryPieceInView()
{
    namespace dr = zu::drafting;
    QFETCH(QRectF, shown);
    zutest::TestHost host;
    // The expected picture below has no grid, so the view must not draw one either.
    host.plant("GRIDMODE", 0);
    DrawingCommands commands({}, host.host().vars());
    std::vector<dr::Piece> pieces;
    // The lines run from (i, 0) to (20 - i, 10) and all cross at (10, 5), so many of them pass
    // through a partial view with both ends outside it.
    for (int i = 0; i < 20; ++i) {
        const dr::Line line { { double(i), 0.0 }, { 20.0 - i, 10.0 } };
        commands.drawing().add(line);
        pieces.push_back(line);
    }
    commands.drawing().add(dr::Circle { { 15, 7 }, 2 });
    pieces.push_back(dr::Circle { { 15, 7 }, 2 });
    const dr::Polyline polyline { { { { 2, 8 }, 0.0 }, { { 18, 2 }, 0.5 }, { { 18, 9 }, 0.0 } },
        false };
    // The drawing holds the polyline as one object, while the expected picture needs its segments
    // one by one. It is open, so three vertices make two segments, the second an arc by its bulge.
    commands.drawing().add(polyline);
    for (int i = 0; i < dr::segmentCount(polyline); ++i)
        pieces.push_back(dr::segment(polyline, i));
    DrawingView view(host.host().vars());
    view.resize(300, 200);
    // The view is given a pointer, and the commands are declared before it so that they outlive
    // it.
    view.setCommands(&commands);
    ViewTransform transform;
    transform.fit(shown, ViewTransform::pixelArea(view.rect()));
    view.setTransform(transform);
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    view.render(&image);

    QImage expected(view.size(), QImage::Format_ARGB32_Premultiplied);
    // Taken from the corner pixel, which therefore has to be free of pieces in each row. The
    // drawing colour is derived from it as well.
    const QColor background = image.pixelColor(0, 0);
    expected.fill(background);
    {
        QPainter painter(&expected);
        painter.setPen(QPen(DrawingView::drawingColor(background), 1));
        const QRectF area = ViewTransform::pixelArea(view.rect());
        for (const dr::Piece& piece : pieces)
            std::visit(PiecePainter { &painter, transform, area }, piece);
    }
    // Guards against a hollow success: if both pictures were empty they would be equal too.
    QImage blank(view.size(), QImage::Format_ARGB32_Premultiplied);
    blank.fill(background);
    QVERIFY(image != blank);
    QCOMPARE(image, expected);
}

void tst_DrawingView::theSettingsComeFromTheVariables()
{
    zutest::TestHost host;
    host.plant("GRIDMODE", 1);
    // Different values for x and y show that the two are not mixed up.
    host.plant("GRIDUNIT", QPointF(0.25, 2));
    host.plant("GRIDMAJOR", 10);
    // The value is a set of bits. The bit 1 turns the dots on here, whether or not 4 is set with
    // it.
    host.plant("GRIDSTYLE", 1 | 4);

    const GridSettings settings = GridSettings::fromVars(host.host().vars());

    QVERIFY(settings.on);
    QCOMPARE(settings.spacing, QPointF(0.25, 2));
    QCOMPARE(settings.major, 10);
    QVERIFY(settings.dots);
    host.plant("GRIDSTYLE", 4); // a dot grid in paper space only
    QVERIFY(!GridSettings::fromVars(host.host().vars()).dots);
}

void tst_DrawingView::eachMarkerIsItsModesFigure_data()
{
    QTest::addColumn<int>("mode");
    // In pixels with y downwards, so (0, -6) is the top. Each row pairs a pixel its figure covers
    // with one that a similar figure would cover but this one leaves open.
    QTest::addColumn<QPoint>("drawn"); // from the snap point
    QTest::addColumn<QPoint>("clear");

    using dr = zu::drafting::SnapMode;
    // Half size 6: the figures reach 6 pixels to each side.
    QTest::newRow("endpoint: square corner") << int(dr::Endpoint) << QPoint(-6, -6) << QPoint(0, 0);
    QTest::newRow("midpoint: triangle apex")
        << int(dr::Midpoint) << QPoint(0, -6) << QPoint(-6, -6);
    QTest::newRow("center: circle, no corner")
        << int(dr::Center) << QPoint(-6, 0) << QPoint(-6, -6);
    QTest::newRow("intersection: cross")
        << int(dr::Intersection) << QPoint(-3, -3) << QPoint(-6, 0);
    // (-3, 3) lies on a diagonal of the cross, and (0, 4) in the gap between the cross and the
    // lower side of the square.
    QTest::newRow("apparent: square and cross")
        << int(dr::ApparentIntersection) << QPoint(-3, 3) << QPoint(0, 4);
    QTest::newRow("perpendicular: corner")
        << int(dr::Perpendicular) << QPoint(-6, 6) << QPoint(6, -6);
    // The strokes cross at the middle, and the sides are open, unlike a square's.
    QTest::newRow("nearest: hourglass waist") << int(dr::Nearest) << QPoint(0, 0) << QPoint(-6, 0);
    // (4, -6) is on the line along the top but outside the circle, and the clear middle shows that
    // the circle is hollow.
    QTest::newRow("tangent: line over a circle")
        << int(dr::Tangent) << QPoint(4, -6) << QPoint(0, 0);
}

void tst_DrawingView::eachMarkerIsItsModesFigure()
{
    QFETCH(int, mode);
    QFETCH(QPoint, drawn);
    QFETCH(QPoint, clear);
    QImage image(41, 41, QImage::Format_RGB32);
    image.fill(Qt::black);
    const QPoint centre(20, 20);
    // The kind is optional, as not every mode need have a marker, so it is checked before it is
    // used.
    const std::optional<int> kind = AidOverlay::markerKind(zu::drafting::SnapMode(mode));
    QVERIFY(kind);
    {
        QPainter painter(&image);
        AidOverlay::paintMarker(&painter, *kind, centre, 6.0);
    }

    // A plain difference from black is asked for, not the marker's own colour.
    QVERIFY(image.pixelColor(centre + drawn) != QColor(Qt::black)); // slanted strokes are smoothed
    QCOMPARE(image.pixelColor(centre + clear), QColor(Qt::black));
}

void tst_DrawingView::theIsometricGridRunsAtThirtyDegrees()
{
    GridSettings settings = grid(0.5);
    settings.isometric = true;
    QImage image(201, 201, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        DrawingView::paintGrid(&painter, image.rect(), settings, Qt::black);
    }
    // Rows 0.5 units (20 pixels) apart, columns 20 * sqrt(3); lines at 30 degrees run
    // through the lattice: from the origin's pixel (0, 200) up and to the right.
    // The rasterizer may put a slanted line a pixel off its exact row.
    const auto lineAt = [&](double x) {
        // A slope of 30 degrees rises 1 / sqrt(3) pixels for each pixel across: at x = 60 that is
        // 34.6, so row 165 is expected, give or take one.
        const int row = int(std::round(200 - x / std::sqrt(3.0)));
        for (int y = row - 1; y <= row + 1; ++y) {
            if (image.pixelColor(int(x), y) != QColor(Qt::black))
                return true;
        }
        return false;
    };
    QVERIFY(lineAt(60));
    QVERIFY(lineAt(120));
    QCOMPARE(image.pixelColor(30, 190), QColor(Qt::black)); // no rectangular rows
    // 20 * sqrt(3) is 34.64, so the first column of the lattice right of the origin is looked for
    // at pixel 35.
    QVERIFY(image.pixelColor(std::lround(20 * std::sqrt(3.0)), 100) != QColor(Qt::black));
}

void tst_DrawingView::aViewFarOutShowsAGridOnlyWhereItsLinesCanBeTold_data()
{
    QTest::addColumn<bool>("isometric");
    QTest::addColumn<bool>("dots");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<bool>("drawn");

    // Near 1e20 neighbouring doubles are 16384 apart, so grid lines half a unit from each other
    // cannot be told apart. Near 1e9 the step is about 1e-7, which is fine enough.
    const QPointF far(1e20, 1e20);
    QTest::newRow("lines, far") << false << false << far << false;
    QTest::newRow("dots, far") << false << true << far << false;
    QTest::newRow("isometric lines, far") << true << false << far << false;
    QTest::newRow("isometric dots, far") << true << true << far << false;
    // With just one coordinate far out the grid must still be left out, as the slanted lattice
    // depends on both.
    QTest::newRow("isometric dots, far up only") << true << true << QPointF(0, 1e20) << false;
    QTest::newRow("lines, far but countable") << false << false << QPointF(1e9, 1e9) << true;
    QTest::newRow("isometric, far but countable") << true << false << QPointF(1e9, 1e9) << true;
}

void tst_DrawingView::aViewFarOutShowsAGridOnlyWhereItsLinesCanBeTold()
{
    QFETCH(bool, isometric);
    QFETCH(bool, dots);
    QFETCH(QPointF, origin);
    QFETCH(bool, drawn);
    GridSettings settings = grid(0.5, dots);
    settings.isometric = isometric;
    QImage image(201, 201, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        // The scale is the usual 40, so distance from the origin is the sole reason for a grid to
        // be missing.
        DrawingView::paintGrid(
            &painter, image.rect(), settings, Qt::black, ViewTransform(origin, 40));
    }
    QImage empty(image.size(), image.format());
    empty.fill(Qt::black);
    // An image that is all black counts as no grid, which also needs the background to have been
    // painted.
    QCOMPARE(image != empty, drawn);
}

void tst_DrawingView::theTooltipSaysWhatTheAidFound_data()
{
    using zu::drafting::SnapMode;
    // Names and values alternate in one flat list.
    QTest::addColumn<QStringList>("settings"); // variable, value, ...
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("degrees"); // the tracked direction; negative: none
    QTest::addColumn<double>("relative"); // the turn from the last segment; negative: none
    QTest::addColumn<bool>("snapTip"); // AUTOSNAP 2
    QTest::addColumn<QString>("text");

    const QStringList none;
    QTest::newRow("polar") << none << int(SnapMode::PolarTracking) << 45.0 << -1.0 << false
                           << "Polar: 3.5000 < 45";
    // Snapping to a distance along a polar direction is worded just as tracking is.
    QTest::newRow("polar snap") << none << int(SnapMode::PolarSnap) << 45.0 << -1.0 << false
                                << "Polar: 3.5000 < 45";
    // North is 0, clockwise: the direction 30 degrees shows as 60.
    QTest::newRow("base 90, clockwise")
        << QStringList { "ANGBASE", "1.5707963267948966", "ANGDIR", "1" }
        << int(SnapMode::PolarTracking) << 30.0 << -1.0 << false << "Polar: 3.5000 < 60";
    // Each setting shapes its own part: LUNITS turns 3.5 into inches with a fraction, and AUPREC
    // gives the angle two places.
    QTest::newRow("architectural, 2 places")
        << QStringList { "LUNITS", "4", "AUPREC", "2" } << int(SnapMode::PolarTracking) << 22.5
        << -1.0 << false << "Polar: 3 1/2\" < 22.50";
    // The angle shown is the turn of 30 from the last segment, not the tracked direction of 75.
    QTest::newRow("relative to the last segment") << none << int(SnapMode::PolarTracking) << 75.0
                                                  << 30.0 << false << "Relative polar: 3.5000 < 30";
    QTest::newRow("tracking") << none << int(SnapMode::ObjectTracking) << 0.0 << -1.0 << false
                              << "Object snap tracking: 3.5000 < 0";
    QTest::newRow("object snap") << none << int(SnapMode::Tangent) << -1.0 << -1.0 << true
                                 << "Tangent";
    QTest::newRow("object snap, tooltips off")
        << none << int(SnapMode::Tangent) << -1.0 << -1.0 << false << "";
    // The tooltips are on, yet a snap to the grid gives no text.
    QTest::newRow("grid snap") << none << int(SnapMode::Grid) << -1.0 << -1.0 << true << "";
}

void tst_DrawingView::theTooltipSaysWhatTheAidFound()
{
    QFETCH(QStringList, settings);
    QFETCH(int, mode);
    QFETCH(double, degrees);
    QFETCH(double, relative);
    QFETCH(bool, snapTip);
    QFETCH(QString, text);
    zutest::TestHost host;
    // Steps by two, and the bound on i + 1 keeps a name without a value from being read past the
    // end.
    for (qsizetype i = 0; i + 1 < settings.size(); i += 2) {
        const QString& name = settings.at(i);
        // The text is converted to the type the variable has already: ANGBASE holds a double in
        // radians, while the units settings are whole numbers.
        const QVariant value = host.value(name).typeId() == QMetaType::Double
            ? QVariant(settings.at(i + 1).toDouble())
            : QVariant(settings.at(i + 1).toInt());
        host.plant(name, value);
    }
    zu::drafting::SnapResult result;
    result.mode = zu::drafting::SnapMode(mode);
    result.showTooltip = snapTip;
    // For a negative angle the tracking fields stay unset, which is how a result that has no
    // tracked direction looks.
    if (degrees >= 0) {
        result.trackDistance = 3.5;
        result.trackAngle = degrees * M_PI / 180.0;
    }
    if (relative >= 0)
        result.relativeAngle = relative * M_PI / 180.0;

    const zu::drafting::AidSettings aids = readAidSettings(host.host().vars());
    QCOMPARE(AidOverlay::tooltipText(result, UnitText(host.host().vars()), aids), text);
}

void tst_DrawingView::theTooltipIsStyledAsThePreviewShowsIt()
{
    zutest::TestHost host;
    host.plant("TOOLTIPSIZE", 2);
    host.plant("TOOLTIPTRANSPARENCY", 35);
    AidOverlay::TooltipStyle style = AidOverlay::TooltipStyle::fromVars(host.host().vars());
    QCOMPARE(style.font().pointSize(), 13);
    // 35 percent transparent leaves 0.65 * 255 = 165.75, rounded to 166.
    QCOMPARE(style.fillAlpha(), 166);

    QCOMPARE(AidOverlay::TooltipStyle::forAids(host.host().vars()).fillAlpha(), 166);
    // forAids() now falls back to an opaque tooltip in the plain size, while fromVars() goes on
    // reading the stored values.
    host.plant("DYNTOOLTIPS", 0); // the settings for dynamic input only
    QCOMPARE(AidOverlay::TooltipStyle::forAids(host.host().vars()).fillAlpha(), 255);
    QCOMPARE(AidOverlay::TooltipStyle::forAids(host.host().vars()).font().pointSize(), 11);
    QCOMPARE(AidOverlay::TooltipStyle::fromVars(host.host().vars()).fillAlpha(), 166);

    // A stored 9 must not give a font past the largest one, 17 points. A transparency of 100 makes
    // the fill vanish altogether.
    host.plant("TOOLTIPSIZE", 9); // stored past the range: as the dialog's slider holds it
    host.plant("TOOLTIPTRANSPARENCY", 100);
    style = AidOverlay::TooltipStyle::fromVars(host.host().vars());
    QCOMPARE(style.font().pointSize(), 17);
    QCOMPARE(style.fillAlpha(), 0);

    // Drawn as the preview draws its samples: the fills let the background through as
    // the transparency says, the outline and the text stay black.
    QImage image(200, 80, QImage::Format_RGB32);
    image.fill(Qt::black);
    // Leaves a fifth of the fill, 0.2 * 255 = 51, so the colours expected below can be worked out
    // over black.
    style.transparency = 80;
    QRectF box;
    QRectF field;
    {
        QPainter painter(&image);
        // Both tooltips go through the same layout, so the second is moved clear of the first
        // although both ask for the same place.
        AidOverlay::TooltipLayout layout { QRectF(image.rect()) };
        box = AidOverlay::paintTooltip(&painter, "Endpoint", QPointF(10, 10), layout, style);
        // The last argument draws an input field, with a white fill in place of the grey and a
        // highlight behind its value.
        field = AidOverlay::paintTooltip(&painter, "2.34", QPointF(10, 10), layout, style, true);
    }
    QCOMPARE(style.fillAlpha(), 51);
    const auto pixel = [&](const QPointF& at) { return image.pixelColor(at.toPoint()); };
    // Over black just the fill's share remains: 192 * 51 / 255 is 38 in whole numbers.
    QCOMPARE(pixel(box.topLeft() + QPointF(2, 2)).red(), 192 * 51 / 255); // grey over black
    QCOMPARE(pixel(box.topLeft()), QColor(Qt::black)); // the outline
    QCOMPARE(pixel(field.topLeft() + QPointF(1.5, 1.5)).red(), 51); // white over black
    // The value's highlight over the field's fill.
    const auto over = [](int top, int below) { return qRound(below + (top - below) * 51 / 255.0); };
    // Three pixels below the top edge is inside the highlight and above the text. The blue part,
    // for example, is 51 + (255 - 51) * 51 / 255 = 91.8, so 92.
    QCOMPARE(pixel(QPointF(field.center().x(), field.top() + 3)),
        QColor(over(49, 51), over(157, 51), over(255, 51)));
    // The loop starts and stops inside the outline, which is black as well. The fill lifts the
    // background above black, so what is still black in there is the text.
    int black = 0;
    for (int y = int(box.top()) + 1; y < int(box.bottom()); ++y) {
        for (int x = int(box.left()) + 1; x < int(box.right()); ++x)
            black += image.pixelColor(x, y) == QColor(Qt::black);
    }
    QVERIFY2(black > 10, "the text is opaque black");
}

void tst_DrawingView::tooltipsAreLaidOutClearOfEachOther_data()
{
    QTest::addColumn<QList<QPointF>>("wanted");
    QTest::addColumn<QPointF>("first"); // where the first one stands
    // Three equal wishes force the layout to move all but one of them.
    const QList<QPointF> stack { { 100, 100 }, { 100, 100 }, { 100, 100 } };
    QTest::newRow("all at one point") << stack << QPointF(100, 100);
    // Flipped to the cursor's other side: above and left of it by twice the gap.
    QTest::newRow("near the bottom")
        << QList<QPointF> { { 100, 190 }, { 100, 195 }, { 100, 199 } } << QPointF(100, 138);
    // The box of 80 by 20 fits neither to the right nor below, so both directions flip: 290 - 80 -
    // 32 = 178 and 190 - 20 - 32 = 138.
    QTest::newRow("near the right corner")
        << QList<QPointF> { { 290, 190 }, { 280, 195 } } << QPointF(178, 138);
}

void tst_DrawingView::tooltipsAreLaidOutClearOfEachOther()
{
    QFETCH(QList<QPointF>, wanted);
    QFETCH(QPointF, first);
    const QRectF area(0, 0, 300, 200);
    AidOverlay::TooltipLayout layout(area);
    // The size is the same for each tooltip and the results are read back from the layout
    // afterwards.
    for (const QPointF& at : wanted)
        layout.place(QSizeF(80, 20), at);

    const std::vector<QRectF>& placed = layout.placed();
    QCOMPARE(placed.size(), std::size_t(wanted.size()));
    for (std::size_t i = 0; i < placed.size(); ++i) {
        QVERIFY(area.contains(placed[i]));
        // Comparing each box with the earlier ones covers every pair once.
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY(!placed[i].intersects(placed[j]));
    }
    // Just the first box has a fixed place. The others need only be inside the area and clear of
    // each other, so the way the layout searches may change.
    QCOMPARE(placed.front().topLeft(), first);
}

void tst_DrawingView::pointerInputShowsTheChosenFormat_data()
{
    QTest::addColumn<int>("format"); // DYNPIFORMAT
    QTest::addColumn<int>("coords"); // DYNPICOORDS
    QTest::addColumn<bool>("base"); // a last point at (1, 1)
    QTest::addColumn<QString>("text");

    // The cursor at (4, 5): 3, 4 from the last point, 5 units at 53.13 degrees.
    QTest::newRow("polar, relative") << 0 << 0 << true << "@5.0000 < 53";
    QTest::newRow("cartesian, relative") << 1 << 0 << true << "@3.0000, 4.0000";
    QTest::newRow("cartesian, absolute") << 1 << 1 << true << "4.0000, 5.0000";
    // Measured from the origin instead: sqrt(16 + 25) = 6.4031 at 51.3 degrees.
    QTest::newRow("polar, absolute") << 0 << 1 << true << "6.4031 < 51";
    // The settings ask for a relative polar form, but without a last point there is nothing to
    // measure from and the plain coordinates appear.
    QTest::newRow("first point: where it is") << 0 << 0 << false << "4.0000, 5.0000";
}

void tst_DrawingView::pointerInputShowsTheChosenFormat()
{
    QFETCH(int, format);
    QFETCH(int, coords);
    QFETCH(bool, base);
    QFETCH(QString, text);
    zutest::TestHost host;
    host.plant("DYNPIFORMAT", format);
    host.plant("DYNPICOORDS", coords);
    const DynamicInput::Settings settings = DynamicInput::Settings::fromVars(host.host().vars());

    // No value stands for the first point of a command, when none has been given yet.
    const std::optional<QPointF> last = base ? std::optional<QPointF>(QPointF(1, 1)) : std::nullopt;
    QCOMPARE(DynamicInput::pointerText(settings, UnitText(host.host().vars()), QPointF(4, 5), last),
        text);
}

void tst_DrawingView::typedFieldsBecomeOneInput()
{
    DynamicInput input;
    DynamicInput::Settings settings;
    // Returns whether the fields took the key; a key they refuse is left to the command line. The
    // settings are captured by reference, so the change made further down affects the keys after
    // it.
    const auto key = [&](Qt::Key code, const QString& text = QString()) {
        return input.takeKey(QKeyEvent(QEvent::KeyPress, code, Qt::NoModifier, text), settings);
    };
    // As long as nothing is typed there is no entry, even though the cursor could supply both
    // values.
    QVERIFY(!input.entry("2", "0"));
    QVERIFY(!key(Qt::Key_At, "@")); // a typed point: the command line's
    QVERIFY(!key(Qt::Key_Space, " "));
    // In decimal units a blank after a number ends the input; in feet and inches it is
    // part of it.
    QVERIFY(key(Qt::Key_3, "3") && !key(Qt::Key_Space, " "));
    // The 3 typed before stays in the field, so the same blank that was just refused is now taken.
    settings.blankInDistance = true;
    // The field becomes 3 1/2". In the finished entry a hyphen replaces its blank and the angle
    // loses its blanks, so the whole reaches the command line as one answer.
    QVERIFY(key(Qt::Key_Space, " ") && key(Qt::Key_1, "1"));
    QVERIFY(key(Qt::Key_Slash, "/") && key(Qt::Key_2, "2") && key(Qt::Key_QuoteDbl, "\""));
    // The angle not typed is the cursor's, in full.
    QCOMPARE(input.entry("9", "N 45d12'30\" E"), QString("@3-1/2\"<N45d12'30\"E"));

    // Tab leaves the distance as typed and sends the next keys to the angle.
    QVERIFY(key(Qt::Key_Tab));
    QCOMPARE(input.current(), DynamicInput::Angle);
    QVERIFY(key(Qt::Key_9, "9") && key(Qt::Key_0, "0") && key(Qt::Key_Backspace));
    // The typed 9, after Backspace took the 0 away, now stands in for the cursor's angle.
    QCOMPARE(input.entry("9", "0"), QString("@3-1/2\"<9"));
    // Clearing forgets both fields, so the entry is empty again as at the start.
    input.clear();
    QVERIFY(!input.entry("9", "0"));
}

void tst_DrawingView::trackingLinesAreDottedRaysOrLines()
{
    const auto draw = [](bool bothWays) {
        QImage image(201, 41, QImage::Format_RGB32);
        image.fill(Qt::black);
        // The direction is left at its default, which runs along the x axis: the test reads row 20
        // alone.
        zu::drafting::Guide guide;
        guide.origin = QPointF(2.5, 0.5); // pixel (100, 20) at the first scale
        guide.bothWays = bothWays;
        QPainter painter(&image);
        AidOverlay::paintGuides(&painter, { guide }, ViewTransform(), QRectF(0, 0, 200, 40));
        return image;
    };
    // Counts the pixels of row 20 in the guide's colour and those in any other, from the first
    // column up to but not including the last.
    const auto dotsBetween = [](const QImage& image, int from, int to) {
        int dots = 0;
        int gaps = 0;
        for (int x = from; x < to; ++x)
            ++(image.pixelColor(x, 20) == AidOverlay::guideColor() ? dots : gaps);
        return std::make_pair(dots, gaps);
    };

    const QImage ray = draw(false);
    // Starts one pixel past the origin at column 100. Requiring many dots and many gaps rules out
    // a solid line as well as a missing one.
    const auto [ahead, between] = dotsBetween(ray, 101, 200);
    QVERIFY(ahead > 20 && between > 20); // dotted, to the area's edge
    QCOMPARE(dotsBetween(ray, 0, 99).first, 0); // nothing behind a ray's origin
    QVERIFY(dotsBetween(draw(true), 0, 99).first > 20);
}

void tst_DrawingView::theWheelZoomsAboutTheCursor()
{
    zutest::TestHost host;
    DrawingView view(host.host().vars());
    view.resize(400, 300);
    const QPointF pixel(120, 80);
    const QRectF area = ViewTransform::pixelArea(view.rect());
    // The drawing point under the cursor before the zoom, which must still be under it afterwards.
    const QPointF before = view.transform().toDrawing(pixel, area);

    // A wheel notch is 120, so 240 stands for two notches and the scale grows by 1.25 twice.
    QWheelEvent wheel(pixel, view.mapToGlobal(pixel), QPoint(), QPoint(0, 240), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);

    QCOMPARE(view.transform().scale(), ViewTransform::kDefaultScale * 1.25 * 1.25);
    const QPointF after = view.transform().toDrawing(pixel, area);
    QVERIFY(std::abs(after.x() - before.x()) < 1e-12 && std::abs(after.y() - before.y()) < 1e-12);
}

void tst_DrawingView::theMiddleButtonAndTheArrowsPan()
{
    zutest::TestHost host;
    DrawingView view(host.host().vars());
    view.resize(400, 300);
    view.show();
    // Waits for the window so that the mouse and key events below go to a view that is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QTest::mousePress(&view, Qt::MiddleButton, {}, QPoint(100, 100));
    // The event names no button as its cause but the middle one as held, which is what marks it as
    // a drag.
    QMouseEvent drag(QEvent::MouseMove, QPointF(140, 60), view.mapToGlobal(QPointF(140, 60)),
        Qt::NoButton, Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &drag);
    QTest::mouseRelease(&view, Qt::MiddleButton, {}, QPoint(140, 60));
    // The drawing moved with the pointer: 40 pixels right and up are one unit each.
    QCOMPARE(view.transform().origin(), QPointF(-1, -1));

    // 400 pixels wide at 40 a unit makes the tenth one unit, which takes the origin's x from -1
    // back to 0.
    QTest::keyClick(&view, Qt::Key_Right); // a tenth of the width further right
    QCOMPARE(view.transform().origin(), QPointF(-1 + 40.0 / 40.0, -1));
}

namespace {

// Seeded objects of every kind that a pan meets at the view's edges: long and short lines
// in several colours, circles, arcs, polylines with widths, turned texts, a hatch of lines
// and a solid one,
// points, a construction line and a ray, inserts of a block with a text; some with a heavy
// lineweight and a dash pattern.
std::vector<zu::drafting::Entity> objectsAcrossTheView()
{
    namespace dr = zu::drafting;
    // A fixed seed gives the same numbers on each run, so a failing pan can be repeated. All
    // objects up to the polylines draw from this one generator, and an extra draw would shift
    // every later object.
    std::mt19937 random(7);
    // The range goes at least ten units past the 30 by 20 that most rows show, so that objects lie
    // across all four edges.
    std::uniform_real_distribution<double> x(-10, 50), y(-10, 40), reach(-25, 25);
    std::uniform_real_distribution<double> size(0.1, 6), turn(0, dr::kTwoPi);
    std::uniform_int_distribution<int> colour(1, 7);
    std::vector<dr::Entity> objects;
    // The index chooses the looks: multiples of 5 get the heavy lineweight, multiples of 7 the
    // dashes, and 0 and 35 both. The rest follow their layer.
    const auto add = [&](dr::Shape shape, int i) {
        dr::EntityProperties looks;
        looks.colour = dr::Colour::indexed(colour(random));
        looks.lineweight = i % 5 == 0 ? 100 : dr::kLineweightByLayer;
        looks.linetype = i % 7 == 0 ? QStringLiteral("DASHED") : QStringLiteral("ByLayer");
        objects.push_back(dr::Entity { 0, std::move(shape), QStringLiteral("0"), looks });
    };
    for (int i = 0; i < 200; ++i) {
        const QPointF from(x(random), y(random));
        // Every third line keeps its full reach of up to 25 units each way and can cross the whole
        // view; the others are cut to a tenth.
        add(dr::Line { from, from + QPointF(reach(random), reach(random)) * (i % 3 ? 0.1 : 1) }, i);
    }
    for (int i = 0; i < 40; ++i) {
        add(dr::Circle { { x(random), y(random) }, size(random) }, i);
        add(dr::Arc { { x(random), y(random) }, size(random), turn(random), turn(random) }, i);
        dr::PointEntity point;
        point.position = QPointF(x(random), y(random));
        add(point, i);
    }
    for (int i = 0; i < 20; ++i) {
        dr::Text text;
        text.text = QStringLiteral("Part %1 (rev. B)").arg(i);
        text.position = QPointF(x(random), y(random));
        text.height = size(random) / 2;
        // Odd texts are turned and even ones stay level, so both ways of drawing a text meet the
        // edges.
        text.rotation = i % 2 ? turn(random) : 0.0;
        add(text, i);
    }
    dr::Hatch lines;
    lines.solid = false;
    dr::HatchLoop loop;
    loop.flags = 2;
    // The last vertex has a bulge, so the side that closes the loop is an arc.
    loop.polyline.vertices
        = { { { -3.3, 2.1 } }, { { 24.7, -4.2 } }, { { 33.9, 18.4 } }, { { 1.2, 27.5 }, 0.4 } };
    lines.loops = { loop };
    // Two sets of lines at different angles, so the pattern has to continue unbroken across the
    // seam in more than one direction.
    lines.patternLines = { dr::HatchPatternLine { 0.6, { 0.3, 0.1 }, { -0.5, 0.9 }, {} },
        dr::HatchPatternLine { 2.1, { 0, 0 }, { 0.7, 1.3 }, { 0.8, -0.4 } } };
    add(lines, 1);
    dr::Hatch solid;
    // The loop is used again with new corners; the first hatch holds its own copy and does not
    // change.
    loop.polyline.vertices = { { { 20.3, 9.1 } }, { { 41.7, 12.2 } }, { { 35.1, 31.4 } } };
    solid.loops = { loop };
    add(solid, 2);
    dr::ConstructionLine xline;
    xline.base = { 3.3, 4.4 };
    xline.direction = { 0.8, 0.6 };
    add(xline, 3);
    dr::Ray ray;
    ray.base = { 12.1, 9.7 };
    ray.direction = { -0.28, 0.96 };
    // The index 7 gives the ray the dashes, so their phase must also match after a pan.
    add(ray, 7);
    for (int i = 0; i < 30; ++i) {
        dr::Insert mark;
        // Just a name: the caller has to supply a block called MARK, and likewise the linetype
        // DASHED, in the drawing's tables.
        mark.block = QStringLiteral("MARK");
        mark.position = QPointF(x(random), y(random));
        mark.rotation = turn(random);
        mark.xScale = mark.yScale = size(random) / 2;
        add(mark, i);
    }
    // Polylines with widths, tapered, with arcs, some closed: what a strip paints of them
    // reaches beyond their centre lines. Their own numbers: the objects above stay where
    // they were.
    std::mt19937 wideRandom(11);
    std::uniform_real_distribution<double> width(0, 3), bulge(-1.5, 1.5);
    for (int i = 0; i < 12; ++i) {
        dr::Polyline wide;
        QPointF at(x(wideRandom), y(wideRandom));
        for (int k = 0; k < 4; ++k) {
            // Every other segment is an arc, and start and end widths are drawn separately, which
            // makes the segments taper.
            wide.vertices.push_back(
                { at, k % 2 ? bulge(wideRandom) : 0.0, width(wideRandom), width(wideRandom) });
            at += QPointF(reach(wideRandom), reach(wideRandom)) * 0.5;
        }
        wide.closed = i % 3 == 0;
        wide.constantWidth = i % 4 == 0 ? width(wideRandom) : 0.0;
        // Where a constant width is set, the widths at the vertices are cleared so that it alone
        // applies. They are drawn first all the same, which keeps the sequence of numbers the same
        // for each polyline.
        if (i % 4 == 0) {
            for (dr::Vertex& v : wide.vertices)
                v.startWidth = v.endWidth = 0.0;
        }
        add(wide, i);
    }
    return objects;
}

// The first pixel where the images differ, or an empty text.
QString firstDifference(const QImage& expected, const QImage& actual)
{
    // Both images must have the same size, since the loops take their bounds from the expected
    // one.
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (expected.pixel(x, y) != actual.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 where a full repaint shows %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
        }
    }
    return QString();
}

} // namespace

void tst_DrawingView::aPanShowsWhatAFullRepaintShows_data()
{
    QTest::addColumn<QVariantMap>("variables");
    QTest::addColumn<QRectF>("shown");
    // In a view of 300 by 200 pixels this is ten pixels a unit.
    const QRectF near(0, 0, 30, 20);
    QTest::newRow("the drawing over the grid") << QVariantMap { { "GRIDMODE", 1 } } << near;
    QTest::newRow("over a dot grid, within the limits")
        << QVariantMap { { "GRIDMODE", 1 }, { "GRIDSTYLE", 1 }, { "GRIDDISPLAY", 0 } } << near;
    QTest::newRow("lineweights shown, points as figures")
        << QVariantMap { { "LWDISPLAY", 1 }, { "PDMODE", 35 }, { "PDSIZE", 0.8 } } << near;
    // One pixel a unit: radii from 0.1 to 6 make circles from a fraction of a pixel to twelve
    // pixels across.
    QTest::newRow("zoomed out, what spans a few pixels drawn as its box")
        << QVariantMap { { "GRIDMODE", 1 } } << QRectF(-150, -100, 300, 200);
}

// Arrow keys and the middle button, both ways, each pan by whole pixels: the view moves
// what it drew and paints only what came into view, and shows what a fresh view shows.
void tst_DrawingView::aPanShowsWhatAFullRepaintShows()
{
    namespace dr = zu::drafting;
    QFETCH(QVariantMap, variables);
    QFETCH(QRectF, shown);
    zutest::TestHost host;
    // Planted before the row's own variables, so that a row can turn the grid on again.
    host.plant("GRIDMODE", 0);
    for (auto it = variables.cbegin(); it != variables.cend(); ++it)
        host.plant(it.key(), it.value());
    DrawingCommands commands({}, host.host().vars());
    dr::DrawingTables tables;
    dr::Linetype dashed;
    dashed.name = QStringLiteral("DASHED");
    dashed.pattern = { 0.9, -0.3 };
    // These tables supply the names that the objects refer to, DASHED here and MARK below.
    tables.linetypes = { dashed };
    dr::Block mark;
    mark.name = QStringLiteral("MARK");
    dr::Text label;
    label.text = QStringLiteral("A1");
    label.position = QPointF(0.5, 0.5);
    label.height = 1.0;
    mark.entities = { dr::Entity { 0, dr::Circle { { 0, 0 }, 1 }, QStringLiteral("0"), {} },
        dr::Entity { 0, dr::Line { { -1.5, 0 }, { 1.5, 0 } }, QStringLiteral("0"), {} },
        dr::Entity { 0, label, QStringLiteral("0"), {} } };
    tables.blocks = { mark };
    commands.drawing() = dr::Drawing::fromEntities(objectsAcrossTheView(), tables);
    DrawingView view(host.host().vars());
    view.resize(300, 200);
    view.setCommands(&commands);
    view.refresh();
    ViewTransform transform;
    transform.fit(shown, ViewTransform::pixelArea(view.rect()));
    view.setTransform(transform);
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    view.render(&image);
    // Taken after the first picture, which has to be painted whole. From here on the count must
    // stand still.
    const int whole = view.wholeRepaints();

    const auto drag = [&](const QPoint& by) {
        const QPoint from(150, 100);
        QTest::mousePress(&view, Qt::MiddleButton, {}, from);
        // The move is built by hand so that it carries the held middle button.
        QMouseEvent move(QEvent::MouseMove, QPointF(from + by),
            view.mapToGlobal(QPointF(from + by)), Qt::NoButton, Qt::MiddleButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &move);
        QTest::mouseRelease(&view, Qt::MiddleButton, {}, from + by);
        QEvent leave(QEvent::Leave); // no crosshair in the picture
        QApplication::sendEvent(&view, &leave);
    };
    // Keys and drags go in all directions, some along one axis and some along both, where the
    // uncovered part is a corner and not a single strip. Steps of one or two pixels leave just a
    // thin strip to paint.
    const QList<std::function<void()>> pans { [&] { QTest::keyClick(&view, Qt::Key_Right); },
        [&] { QTest::keyClick(&view, Qt::Key_Up); }, [&] { drag(QPoint(7, -3)); },
        [&] { QTest::keyClick(&view, Qt::Key_Left); }, [&] { drag(QPoint(-13, 9)); },
        [&] { QTest::keyClick(&view, Qt::Key_Down); }, [&] { drag(QPoint(2, 0)); },
        [&] { drag(QPoint(0, -1)); }, [&] { QTest::keyClick(&view, Qt::Key_Left); } };
    // The view is not reset between pans: each moves the picture that the last one left, so an
    // error in a strip is carried on and still found later.
    for (int i = 0; i < pans.size(); ++i) {
        pans[i]();
        view.render(&image);
        // A new view has no earlier picture to move and must paint everything, which makes it the
        // measure for the panned one. It takes over the size, the commands and the transform.
        DrawingView fresh(host.host().vars());
        fresh.resize(view.size());
        fresh.setCommands(&commands);
        fresh.setTransform(view.transform());
        QImage expected(view.size(), QImage::Format_ARGB32_Premultiplied);
        fresh.render(&expected);
        const QString difference = firstDifference(expected, image);
        QVERIFY2(
            difference.isEmpty(), qPrintable(QStringLiteral("pan %1: %2").arg(i).arg(difference)));
    }
    // Without this check a view that simply repainted everything at each pan would pass as well.
    QCOMPARE(view.wholeRepaints(), whole); // each pan moved the scene
}

// Supplies main() with the application object that the widgets need before any of them is made.
QTEST_MAIN(tst_DrawingView)
#include "tst_drawingview.moc"
