#include "PixelLines.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

#include <limits>

namespace {

constexpr QRgb kInk = 0xff204080;
const QSize kSize(64, 48);

QImage blank()
{
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xff000000);
    return image;
}

QImage painted(const QList<QLineF>& lines)
{
    QImage image = blank();
    QPainter painter(&image);
    painter.setPen(QPen(QColor::fromRgba(kInk), 1));
    painter.drawLines(lines);
    return image;
}

QImage straight(const QList<QLineF>& lines)
{
    QImage image = blank();
    PixelLines pixels(image, kInk);
    for (const QLineF& line : lines)
        pixels.draw(line);
    return image;
}

// The first pixel where the images differ, or an empty text.
QString firstDifference(const QImage& expected, const QImage& actual)
{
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
        const double huge = 1e12;
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("horizontal") << QLineF(3, 5, 40, 5);
        QTest::newRow("horizontal, leftwards, half pixels") << QLineF(40.5, 7.5, 3.5, 7.5);
        QTest::newRow("vertical") << QLineF(9, 2, 9, 40);
        QTest::newRow("vertical, upwards, between pixels") << QLineF(9.49, 40.2, 9.51, 2.7);
        QTest::newRow("diagonal") << QLineF(0, 0, 47, 47);
        QTest::newRow("diagonal, other way") << QLineF(60.25, 1.75, 14.25, 47.75);
        QTest::newRow("shallow") << QLineF(1.3, 10.7, 62.9, 17.2);
        QTest::newRow("steep") << QLineF(30.1, 0.4, 37.8, 46.6);
        QTest::newRow("one pixel long") << QLineF(10.2, 10.2, 11.2, 10.7);
        QTest::newRow("under a pixel") << QLineF(10.2, 10.2, 10.4, 10.3);
        QTest::newRow("a sixty-fourth") << QLineF(20, 20, 20.01, 20);
        QTest::newRow("zero length") << QLineF(12.7, 33.2, 12.7, 33.2);
        QTest::newRow("zero length at an edge") << QLineF(0, 0, 0, 0);
        QTest::newRow("zero length outside") << QLineF(-0.5, 3, -0.5, 3);
        QTest::newRow("partly left") << QLineF(-30.6, 20.3, 30.2, 25.9);
        QTest::newRow("partly below") << QLineF(20.3, 30.2, 28.9, 90.4);
        QTest::newRow("through, corner to corner") << QLineF(-20.2, -15.1, 90.7, 70.3);
        QTest::newRow("along the top edge") << QLineF(-10, 0, 80, 0);
        QTest::newRow("along the right edge") << QLineF(63.5, -5, 63.5, 60);
        QTest::newRow("just outside the right edge") << QLineF(64.2, -5, 64.2, 60);
        QTest::newRow("far outside") << QLineF(200, 300, 900, 310);
        QTest::newRow("far outside, crossing a corner's extension") << QLineF(-50, 10, 10, -50);
        QTest::newRow("huge, through") << QLineF(-huge, -huge * 0.5, huge, huge * 0.5 + 40);
        QTest::newRow("huge, steep") << QLineF(30.3 - 1e-9 * huge, -huge, 30.3, huge);
        QTest::newRow("huge, outside") << QLineF(-huge, -huge, huge, -huge + 1);
        QTest::newRow("huge, one end in") << QLineF(20.5, 20.5, huge, huge * 0.3);
        QTest::newRow("infinite") << QLineF(-inf, 10, 5, 10);
        QTest::newRow("infinite, steep") << QLineF(3, -inf, 3, inf);
        QTest::newRow("not a number") << QLineF(std::nan(""), 10, 5, 10);
    }
    void setsThePaintersPixels()
    {
        QFETCH(QLineF, line);
        const QString difference = firstDifference(painted({ line }), straight({ line }));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Seeded random lines of every length and direction, over the image and beyond it.
    void setsThePaintersPixelsForRandomLines_data()
    {
        QTest::addColumn<double>("reach");
        QTest::newRow("short, in whole and half pixels") << 0.0;
        QTest::newRow("short") << 6.0;
        QTest::newRow("across the image") << 80.0;
        QTest::newRow("far beyond it") << 5000.0;
    }
    void setsThePaintersPixelsForRandomLines()
    {
        QFETCH(double, reach);
        QRandomGenerator random(23);
        const auto coordinate = [&](double low, double high) {
            if (reach == 0.0)
                return std::floor(random.bounded(high - low) * 2.0) / 2.0 + low;
            return low + random.bounded(high - low);
        };
        for (int i = 0; i < 4000; ++i) {
            const double span = reach == 0.0 ? 4.0 : reach;
            const QPointF from(
                coordinate(-4, kSize.width() + 4), coordinate(-4, kSize.height() + 4));
            const QPointF to = from + QPointF(coordinate(-span, span), coordinate(-span, span));
            const QLineF line(from, to);
            const QString difference = firstDifference(painted({ line }), straight({ line }));
            QVERIFY2(difference.isEmpty(),
                qPrintable(QStringLiteral("(%1, %2) to (%3, %4): %5")
                               .arg(line.x1(), 0, 'g', 17)
                               .arg(line.y1(), 0, 'g', 17)
                               .arg(line.x2(), 0, 'g', 17)
                               .arg(line.y2(), 0, 'g', 17)
                               .arg(difference)));
        }
    }

    void drawsThroughAPaintersShift()
    {
        const QLineF line(3.5, 4.25, 50.75, 30.5);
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
        const QPen ink(QColor::fromRgba(kInk), 1);
        const auto format = QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("one pixel, opaque") << format << ink << false << false << 1.0 << true;
        QTest::newRow("zero width")
            << format << QPen(QColor::fromRgba(kInk), 0) << false << false << 1.0 << true;
        QTest::newRow("RGB32") << QImage::Format_RGB32 << ink << false << false << 1.0 << true;
        QTest::newRow("16 bits a pixel")
            << QImage::Format_RGB16 << ink << false << false << 1.0 << false;
        QTest::newRow("two pixels wide")
            << format << QPen(QColor::fromRgba(kInk), 2) << false << false << 1.0 << false;
        QTest::newRow("dashed") << format << QPen(QColor::fromRgba(kInk), 1, Qt::DashLine) << false
                                << false << 1.0 << false;
        QTest::newRow("flat caps")
            << format << QPen(QColor::fromRgba(kInk), 1, Qt::SolidLine, Qt::FlatCap) << false
            << false << 1.0 << false;
        QTest::newRow("translucent")
            << format << QPen(QColor(32, 64, 128, 100), 1) << false << false << 1.0 << false;
        QTest::newRow("antialiased") << format << ink << true << false << 1.0 << false;
        QTest::newRow("clipped") << format << ink << false << true << 1.0 << false;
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
        QImage image(kSize, format);
        QPainter painter(&image);
        painter.setPen(pen);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
        if (clipped)
            painter.setClipRect(QRect(2, 2, 20, 20));
        painter.scale(scale, scale);
        QCOMPARE(PixelLines::canDraw(painter), expected);
    }
};

QTEST_MAIN(tst_PixelLines)
#include "tst_pixellines.moc"
