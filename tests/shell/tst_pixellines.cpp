/*
 * Compares the pixels PixelLines sets for thin lines with those QPainter sets, in an image of 64
 * by 48 pixels. painted() makes the painter's picture, straight() the one under test, and
 * firstDifference() names the first pixel where they disagree. Named rows cover the special cases
 * and seeded random lines the ground between them. Lines too long for the painter's margin are
 * checked without it: against their own geometry, or against the same line shifted. The remaining
 * tests cover the clip, the shift taken from a painter, and which painter states canDraw()
 * accepts.
 */
#include "PixelLines.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

#include <limits>

namespace {

// Opaque, so the premultiplied format stores it unchanged and a pixel read back can be compared
// with == to tell ink from background.
constexpr QRgb kInk = 0xff204080;
const QSize kSize(64, 48);

QImage blank()
{
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xff000000);
    return image;
}

// The painter's pixels of lines it draws whole: drawn in an image with a margin that
// holds them, the image's part cut out. (Where its image's edge cuts a line, the painter
// steps from there.)
constexpr int kMargin = 160;

QImage painted(const QList<QLineF>& lines)
{
    // The margin makes this 384 by 368 pixels. Point (0, 0) of a line lands at (160, 160), so a
    // line may reach 160 pixels beyond the small image on each side and still be drawn whole.
    QImage wide(kSize + QSize(2 * kMargin, 2 * kMargin), QImage::Format_ARGB32_Premultiplied);
    wide.fill(0xff000000);
    {
        QPainter painter(&wide);
        // This pen is solid with square caps by default; PixelLines is measured against exactly
        // that.
        painter.setPen(QPen(QColor::fromRgba(kInk), 1));
        painter.translate(kMargin, kMargin);
        painter.drawLines(lines);
    }
    return wide.copy(QRect(QPoint(kMargin, kMargin), kSize));
}

QImage straight(const QList<QLineF>& lines)
{
    QImage image = blank();
    // One object draws all the lines, straight into the image that is returned, with no shift and
    // no clip given.
    PixelLines pixels(image, kInk);
    for (const QLineF& line : lines)
        pixels.draw(line);
    return image;
}

// The first pixel where the images differ, or an empty text.
QString firstDifference(const QImage& expected, const QImage& actual)
{
    // Goes row by row from the top and stops at the first mismatch, giving for example "(3, 5):
    // the painter set, here not set". Both images must have the same size, since only the expected
    // one sets the bounds.
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (expected.pixel(x, y) != actual.pixel(x, y))
                return QStringLiteral("(%1, %2): the painter %3, here %4")
                    .arg(x)
                    .arg(y)
                    .arg(expected.pixel(x, y) == kInk ? "set" : "not set")
                    .arg(actual.pixel(x, y) == kInk ? "set" : "not set");
        }
    }
    return QString();
}

} // namespace

class tst_PixelLines : public QObject {
    Q_OBJECT

private slots:
    void setsThePaintersPixels_data()
    {
        QTest::addColumn<QLineF>("line");
        QTest::newRow("horizontal") << QLineF(3, 5, 40, 5);
        QTest::newRow("horizontal, leftwards, half pixels") << QLineF(40.5, 7.5, 3.5, 7.5);
        QTest::newRow("vertical") << QLineF(9, 2, 9, 40);
        // The x values lie on either side of 9.5, the centre of column 9, while the line climbs
        // 37.5 pixels.
        QTest::newRow("vertical, upwards, between pixels") << QLineF(9.49, 40.2, 9.51, 2.7);
        QTest::newRow("diagonal") << QLineF(0, 0, 47, 47);
        QTest::newRow("diagonal, other way") << QLineF(60.25, 1.75, 14.25, 47.75);
        QTest::newRow("shallow") << QLineF(1.3, 10.7, 62.9, 17.2);
        QTest::newRow("steep") << QLineF(30.1, 0.4, 37.8, 46.6);
        QTest::newRow("one pixel long") << QLineF(10.2, 10.2, 11.2, 10.7);
        QTest::newRow("under a pixel") << QLineF(10.2, 10.2, 10.4, 10.3);
        // Its length of 0.01 is less than 1/64, which is 0.015625, yet it isn't zero.
        QTest::newRow("a sixty-fourth") << QLineF(20, 20, 20.01, 20);
        QTest::newRow("zero length") << QLineF(12.7, 33.2, 12.7, 33.2);
        QTest::newRow("zero length at an edge") << QLineF(0, 0, 0, 0);
        QTest::newRow("zero length outside") << QLineF(-0.5, 3, -0.5, 3);
        QTest::newRow("partly left") << QLineF(-30.6, 20.3, 30.2, 25.9);
        QTest::newRow("partly below") << QLineF(20.3, 30.2, 28.9, 90.4);
        QTest::newRow("through, corner to corner") << QLineF(-20.2, -15.1, 90.7, 70.3);
        QTest::newRow("along the top edge") << QLineF(-10, 0, 80, 0);
        QTest::newRow("along the right edge") << QLineF(63.5, -5, 63.5, 60);
        // The image's last column spans 63 to 64. The row before runs along its centre, this one
        // 0.2 beyond its outer edge.
        QTest::newRow("just outside the right edge") << QLineF(64.2, -5, 64.2, 60);
        QTest::newRow("far outside") << QLineF(200, 300, 900, 310);
        // Along this line x + y is always -40, so it misses the image, although its bounding
        // rectangle overlaps the top left corner. Comparing ranges of x and y alone would not rule
        // it out.
        QTest::newRow("far outside, crossing a corner's extension") << QLineF(-50, 10, 10, -50);
    }
    void setsThePaintersPixels()
    {
        QFETCH(QLineF, line);
        const QString difference = firstDifference(painted({ line }), straight({ line }));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Lines too long for any image: drawn along themselves across the image, or not at all
    // where they pass by it or hold no number.
    void hugeLinesRunAlongThemselves_data()
    {
        QTest::addColumn<QLineF>("line");
        QTest::addColumn<int>("crossed"); // pixels along the longer axis, 0: none set
        const double huge = 1e12;
        const double inf = std::numeric_limits<double>::infinity();
        // At x = 0 the line is halfway, at y = 20, and it rises half a pixel per column. It leaves
        // the image at y = 48, which is x = 56, hence 56 columns.
        QTest::newRow("huge, through") << QLineF(-huge, -huge * 0.5, huge, huge * 0.5 + 40) << 56;
        // The x offset is 1e-9 * 1e12 = 1000. The image lies at the line's middle, where x is
        // about 30.3 - 500, far to the left, even though the lower end has an x inside the image.
        QTest::newRow("huge, steep, left of the image")
            << QLineF(30.3 - 1e-9 * huge, -huge, 30.3, huge) << 0;
        QTest::newRow("huge, steep, through") << QLineF(30.3, -huge, 31.3, huge) << 48;
        QTest::newRow("huge, outside") << QLineF(-huge, -huge, huge, -huge + 1) << 0;
        // Starts in column 20 and leaves on the right, at about y = 33.5, so it covers columns 20
        // to 63, which are 44.
        QTest::newRow("huge, one end in") << QLineF(20.5, 20.5, huge, huge * 0.3) << 44;
        QTest::newRow("infinite") << QLineF(-inf, 10, 5, 10) << 0;
        QTest::newRow("infinite, steep") << QLineF(3, -inf, 3, inf) << 0;
        QTest::newRow("not a number") << QLineF(std::nan(""), 10, 5, 10) << 0;
    }
    void hugeLinesRunAlongThemselves()
    {
        QFETCH(QLineF, line);
        QFETCH(int, crossed);
        const QImage image = straight({ line });
        int set = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != kInk)
                    continue;
                ++set;
                // The pixel's centre within a pixel of the line, measured across it.
                const QPointF along = line.p2() - line.p1();
                const QPointF centre(x + 0.5, y + 0.5);
                const QPointF from = centre - line.p1();
                // The cross product divided by the line's length is the distance at right angles
                // to it. At 1e12 the rounding error stays far below a pixel. For an infinite or
                // NaN line the result is no number, so the comparison fails for whatever pixel is
                // set.
                const double across = std::abs(from.x() * along.y() - from.y() * along.x())
                    / std::hypot(along.x(), along.y());
                QVERIFY2(across <= 1.0, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
        }
        // Two pixels of slack allow for how the ends are rounded: a line that crosses 56 columns
        // must set at least 54. Too many pixels are caught by the distance check above.
        if (crossed == 0)
            QCOMPARE(set, 0);
        else
            QVERIFY2(set >= crossed - 2, qPrintable(QString::number(set)));
    }

    // Seeded random lines of every length and direction, over the image and beyond it.
    void setsThePaintersPixelsForRandomLines_data()
    {
        QTest::addColumn<double>("reach");
        // A reach of 0 is a marker for the test below, not a length.
        QTest::newRow("short, in whole and half pixels") << 0.0;
        QTest::newRow("short") << 6.0;
        QTest::newRow("across the image") << 80.0;
    }
    void setsThePaintersPixelsForRandomLines()
    {
        QFETCH(double, reach);
        // The fixed seed brings the same lines back on the next run, so a failure can be repeated.
        QRandomGenerator random(23);
        const auto coordinate = [&](double low, double high) {
            // Rounds down to a half: 3.74 doubled is 7.48, floored 7, halved 3.5. Since the low
            // bounds are whole numbers, the results stay on whole and half pixels, where ties in
            // rounding occur.
            if (reach == 0.0)
                return std::floor(random.bounded(high - low) * 2.0) / 2.0 + low;
            return low + random.bounded(high - low);
        };
        for (int i = 0; i < 4000; ++i) {
            const double span = reach == 0.0 ? 4.0 : reach;
            // Starts lie up to 4 pixels outside the image. With a reach of 80 the ends stay
            // between -84 and 148 across, inside painted()'s margin of 160. A larger reach or a
            // smaller margin would have the painter cut lines at its edge and spoil the reference.
            const QPointF from(
                coordinate(-4, kSize.width() + 4), coordinate(-4, kSize.height() + 4));
            const QPointF to = from + QPointF(coordinate(-span, span), coordinate(-span, span));
            const QLineF line(from, to);
            const QString difference = firstDifference(painted({ line }), straight({ line }));
            // Seventeen significant digits give back the exact double, so a failing line can be
            // copied into a row of its own.
            QVERIFY2(difference.isEmpty(),
                qPrintable(QStringLiteral("(%1, %2) to (%3, %4): %5")
                               .arg(line.x1(), 0, 'g', 17)
                               .arg(line.y1(), 0, 'g', 17)
                               .arg(line.x2(), 0, 'g', 17)
                               .arg(line.y2(), 0, 'g', 17)
                               .arg(difference)));
        }
    }

    // A view that moves its picture by whole pixels and paints the rest anew relies on it:
    // a line's pixels move with it, however far beyond the image it reaches.
    void aLineShiftedByWholePixelsSetsThePixelsShifted_data()
    {
        QTest::addColumn<double>("reach");
        QTest::newRow("across the image") << 80.0;
        QTest::newRow("far beyond it") << 5000.0;
        // Derived from the class's own constant, so the row still goes beyond a run if that
        // constant changes.
        QTest::newRow("longer than a run") << 3.0 * PixelLines::kLongestRun;
    }
    void aLineShiftedByWholePixelsSetsThePixelsShifted()
    {
        // The painter is no reference here, as such lines leave its margin. PixelLines is compared
        // with itself: one picture of the line, one of the same line moved.
        QFETCH(double, reach);
        QRandomGenerator random(29);
        const auto coordinate
            = [&](double low, double high) { return low + random.bounded(high - low); };
        for (int i = 0; i < 1000; ++i) {
            const QPointF from(coordinate(-reach, kSize.width() + reach),
                coordinate(-reach, kSize.height() + reach));
            const QLineF line(
                from, from + QPointF(coordinate(-reach, reach), coordinate(-reach, reach)));
            // The upper bounds are excluded, so the shift is at most 40 across and 30 down. That
            // is less than the image's size, and at least 24 by 18 pixels remain to compare.
            const QPoint shift(random.bounded(-40, 40), random.bounded(-30, 30));
            const QImage here = straight({ line });
            const QImage there = straight({ line.translated(shift) });
            for (int y = 0; y < kSize.height(); ++y) {
                for (int x = 0; x < kSize.width(); ++x) {
                    // With a shift of (5, -3), pixel (10, 10) of the first picture must equal (15,
                    // 7) of the second. Pixels moved out of the image have no partner and are
                    // skipped.
                    const QPoint moved = QPoint(x, y) + shift;
                    if (!here.rect().contains(moved))
                        continue;
                    QVERIFY2(here.pixel(x, y) == there.pixel(moved),
                        qPrintable(QStringLiteral("(%1, %2) to (%3, %4) by (%5, %6), at (%7, %8)")
                                       .arg(line.x1(), 0, 'g', 17)
                                       .arg(line.y1(), 0, 'g', 17)
                                       .arg(line.x2(), 0, 'g', 17)
                                       .arg(line.y2(), 0, 'g', 17)
                                       .arg(shift.x())
                                       .arg(shift.y())
                                       .arg(x)
                                       .arg(y)));
                }
            }
        }
    }

    // Within a clip only, the same pixels there as without it.
    void aClipKeepsThePixelsWithinIt()
    {
        const QList<QLineF> lines { QLineF(-20.3, 3.7, 80.1, 41.2), QLineF(10.5, -9, 30.25, 60),
            QLineF(2, 20, 60, 20) };
        // Covers columns 13 to 33 and rows 9 to 25. All three lines enter it and leave it again,
        // so each is cut at both ends.
        const QRect clip(13, 9, 21, 17);
        const QImage whole = straight(lines);
        QImage clipped = blank();
        PixelLines pixels(clipped, kInk, QPoint(), clip);
        for (const QLineF& line : lines)
            pixels.draw(line);
        for (int y = 0; y < kSize.height(); ++y) {
            for (int x = 0; x < kSize.width(); ++x) {
                // Outside the clip the background must be untouched; inside, the pixels must be
                // those of the uncut line. Stepping anew from the clip's edge could shift them.
                const QRgb expected = clip.contains(x, y) ? whole.pixel(x, y) : 0xff000000;
                QVERIFY2(clipped.pixel(x, y) == expected,
                    qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
        }
    }

    void drawsThroughAPaintersShift()
    {
        const QLineF line(3.5, 4.25, 50.75, 30.5);
        // No margin is needed for this reference: shifted, the line runs from (8.5, 1.25) to
        // (55.75, 27.5) and stays within the image.
        QImage expected = blank();
        {
            QPainter painter(&expected);
            painter.setPen(QPen(QColor::fromRgba(kInk), 1));
            painter.translate(5, -3);
            painter.drawLine(line);
        }
        QImage actual = blank();
        PixelLines(actual, kInk, QPoint(5, -3)).draw(line);
        const QString difference = firstDifference(expected, actual);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void canDrawOnlyWhatItDrawsAsThePainter_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<QPen>("pen");
        QTest::addColumn<bool>("antialiased");
        QTest::addColumn<bool>("clipped");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("expected");
        // Each row that expects false departs from the first row in one respect only, so a wrong
        // answer points at the condition that was missed.
        const QPen ink(QColor::fromRgba(kInk), 1);
        const auto format = QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("one pixel, opaque") << format << ink << false << false << 1.0 << true;
        // Width 0 is Qt's cosmetic pen, which is drawn one pixel wide.
        QTest::newRow("zero width")
            << format << QPen(QColor::fromRgba(kInk), 0) << false << false << 1.0 << true;
        QTest::newRow("RGB32") << QImage::Format_RGB32 << ink << false << false << 1.0 << true;
        QTest::newRow("16 bits a pixel")
            << QImage::Format_RGB16 << ink << false << false << 1.0 << false;
        QTest::newRow("two pixels wide")
            << format << QPen(QColor::fromRgba(kInk), 2) << false << false << 1.0 << false;
        QTest::newRow("dashed") << format << QPen(QColor::fromRgba(kInk), 1, Qt::DashLine) << false
                                << false << 1.0 << false;
        // A pen has square caps unless told otherwise, so this row differs from the first only in
        // its caps, which decide how the ends are drawn.
        QTest::newRow("flat caps")
            << format << QPen(QColor::fromRgba(kInk), 1, Qt::SolidLine, Qt::FlatCap) << false
            << false << 1.0 << false;
        // The same red, green and blue as kInk, but with an alpha of 100: its pixels would have to
        // be blended with what is there, not just set.
        QTest::newRow("translucent")
            << format << QPen(QColor(32, 64, 128, 100), 1) << false << false << 1.0 << false;
        QTest::newRow("antialiased") << format << ink << true << false << 1.0 << false;
        QTest::newRow("clipped to a rectangle") << format << ink << false << true << 1.0 << true;
        // A pen of width 1 grows with the painter's scale, so at 2 the line is two pixels wide.
        QTest::newRow("scaled") << format << ink << false << false << 2.0 << false;
    }
    void canDrawOnlyWhatItDrawsAsThePainter()
    {
        QFETCH(QImage::Format, format);
        QFETCH(QPen, pen);
        QFETCH(bool, antialiased);
        QFETCH(bool, clipped);
        QFETCH(double, scale);
        QFETCH(bool, expected);
        // Left unfilled, since nothing is drawn: canDraw() is only asked about the painter's
        // state.
        QImage image(kSize, format);
        QPainter painter(&image);
        painter.setPen(pen);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
        // Set only for the clipped row, so that the other rows ask about a painter with no clip at
        // all.
        if (clipped)
            painter.setClipRect(QRect(2, 2, 20, 20));
        painter.scale(scale, scale);
        QCOMPARE(PixelLines::canDraw(painter), expected);
    }
};

QTEST_MAIN(tst_PixelLines)
#include "tst_pixellines.moc"
