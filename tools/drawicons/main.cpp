// Draws the tip icon, a light bulb with an exclamation mark, and writes it as an ICO
// file holding the same 32 by 32 picture twice: 8-bit with a palette and 24-bit.
// Each image is a BMP without its file header, followed by its AND mask; the output
// is byte-for-byte the same on every run.

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVector>

#include <cstdint>
#include <cstdio>

namespace {

constexpr int kSize = 32;
constexpr int kMaskRowBytes = 4; // 32 one-bit pixels, already a multiple of 4 bytes

void drawBulb(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline(96, 64, 0);

    QPainterPath glass;
    // Extremes on pixel centres, so that the one-pixel outline covers whole pixels.
    glass.moveTo(11.5, 22.5);
    glass.cubicTo(11.5, 18.5, 4.5, 16.0, 4.5, 11.5);
    glass.cubicTo(4.5, 5.0, 10.0, 1.5, 16.0, 1.5);
    glass.cubicTo(22.0, 1.5, 27.5, 5.0, 27.5, 11.5);
    glass.cubicTo(27.5, 16.0, 20.5, 18.5, 20.5, 22.5);
    glass.closeSubpath();
    QRadialGradient light(QPointF(13.0, 8.0), 14.0);
    light.setColorAt(0.0, QColor(255, 255, 224));
    light.setColorAt(0.5, QColor(255, 230, 70));
    light.setColorAt(1.0, QColor(235, 170, 0));
    p.setPen(QPen(outline, 1.0));
    p.setBrush(light);
    p.drawPath(glass);

    QLinearGradient metal(QPointF(11.0, 0.0), QPointF(21.0, 0.0));
    metal.setColorAt(0.0, QColor(120, 120, 120));
    metal.setColorAt(0.4, QColor(230, 230, 230));
    metal.setColorAt(1.0, QColor(110, 110, 110));
    p.setPen(QPen(QColor(70, 70, 70), 1.0));
    p.setBrush(metal);
    for (int band = 0; band < 3; ++band)
        p.drawRoundedRect(QRectF(11.0, 22.5 + band * 2.5, 10.0, 2.5), 1.0, 1.0);
    p.setBrush(QColor(60, 60, 60));
    p.drawRoundedRect(QRectF(13.5, 30.0, 5.0, 1.5), 0.7, 0.7);

    // The exclamation mark: a tapering stroke and a dot, inside the glass.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 30, 0));
    QPainterPath stroke;
    stroke.moveTo(14.3, 4.5);
    stroke.lineTo(17.7, 4.5);
    stroke.lineTo(16.8, 14.5);
    stroke.lineTo(15.2, 14.5);
    stroke.closeSubpath();
    p.drawPath(stroke);
    p.drawEllipse(QPointF(16.0, 17.6), 1.7, 1.7);
}

QImage drawIcon()
{
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawBulb(painter);
    painter.end();
    return image;
}

bool opaque(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) >= 128;
}

// Opaque pixels on black, as the colour image under a mask expects.
QRgb flattened(const QImage& image, int x, int y)
{
    if (!opaque(image, x, y))
        return qRgb(0, 0, 0);
    const QRgb pixel = image.pixel(x, y);
    const int a = qAlpha(pixel);
    return qRgb(qRed(pixel) * 255 / a, qGreen(pixel) * 255 / a, qBlue(pixel) * 255 / a);
}

void put16(QByteArray& out, std::uint16_t value)
{
    out.append(char(value & 0xff));
    out.append(char(value >> 8));
}

void put32(QByteArray& out, std::uint32_t value)
{
    put16(out, std::uint16_t(value & 0xffff));
    put16(out, std::uint16_t(value >> 16));
}

void putInfoHeader(QByteArray& out, int bitCount, int colorsUsed, int imageBytes)
{
    put32(out, 40); // header size
    put32(out, kSize); // width
    put32(out, kSize * 2); // height: colour rows and mask rows
    put16(out, 1); // planes
    put16(out, std::uint16_t(bitCount));
    put32(out, 0); // BI_RGB
    put32(out, std::uint32_t(imageBytes));
    put32(out, 0);
    put32(out, 0);
    put32(out, std::uint32_t(colorsUsed));
    put32(out, 0);
}

// Bottom-up rows, a set bit marking a transparent pixel.
void putMask(QByteArray& out, const QImage& image)
{
    for (int y = kSize - 1; y >= 0; --y) {
        for (int byte = 0; byte < kMaskRowBytes; ++byte) {
            std::uint8_t bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                if (!opaque(image, byte * 8 + bit, y))
                    bits |= std::uint8_t(0x80 >> bit);
            }
            out.append(char(bits));
        }
    }
}

QByteArray trueColourImage(const QImage& image)
{
    const int rowBytes = kSize * 3; // 96: a multiple of 4, no padding
    QByteArray out;
    putInfoHeader(out, 24, 0, (rowBytes + kMaskRowBytes) * kSize);
    for (int y = kSize - 1; y >= 0; --y) {
        for (int x = 0; x < kSize; ++x) {
            const QRgb pixel = flattened(image, x, y);
            out.append(char(qBlue(pixel)));
            out.append(char(qGreen(pixel)));
            out.append(char(qRed(pixel)));
        }
    }
    putMask(out, image);
    return out;
}

QByteArray paletteImage(const QImage& image)
{
    QImage flat(kSize, kSize, QImage::Format_RGB32);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x)
            flat.setPixel(x, y, flattened(image, x, y));
    }
    const QImage indexed
        = flat.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    QVector<QRgb> palette = indexed.colorTable();
    palette.resize(256, qRgb(0, 0, 0));

    QByteArray out;
    putInfoHeader(out, 8, 256, (kSize + kMaskRowBytes) * kSize);
    for (QRgb colour : palette) {
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append(char(0));
    }
    for (int y = kSize - 1; y >= 0; --y) {
        for (int x = 0; x < kSize; ++x)
            out.append(char(indexed.pixelIndex(x, y)));
    }
    putMask(out, image);
    return out;
}

QByteArray iconFile(const QVector<QPair<int, QByteArray>>& images)
{
    QByteArray out;
    put16(out, 0); // reserved
    put16(out, 1); // icon
    put16(out, std::uint16_t(images.size()));
    std::uint32_t offset = 6 + 16 * std::uint32_t(images.size());
    for (const auto& [bitCount, data] : images) {
        out.append(char(kSize));
        out.append(char(kSize));
        out.append(char(0)); // colour count: 0 for 256 colours and more
        out.append(char(0));
        put16(out, 1);
        put16(out, std::uint16_t(bitCount));
        put32(out, std::uint32_t(data.size()));
        put32(out, offset);
        offset += std::uint32_t(data.size());
    }
    for (const auto& image : images)
        out.append(image.second);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.ico>\n", argv[0]);
        return 2;
    }
    const QImage icon = drawIcon();
    const QByteArray data = iconFile({ { 8, paletteImage(icon) }, { 24, trueColourImage(icon) } });
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
