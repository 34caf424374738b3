// Draws the three pictures of the Dynamic Input page: pointer input, dimension
// input and the dynamic prompt, each 177 by 72 pixels, and writes them as 32-bit
// uncompressed BMP files (QImage's writer would store 24 bits) into the folder given.

#include <QDir>
#include <QSaveFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QtEndian>

#include <cstdio>

namespace {

// Each picture is painted on a fresh black canvas with shared helpers for crosshairs, tip boxes
// and arrowheads, then serialised in memory and saved. The helpers set the painter's pen, and some
// its brush, font or render hints, without restoring them, so the order of calls decides both what
// covers what and which pen a later shape gets.
const int kWidth = 177;
const int kHeight = 72;

const QColor kSlate(44, 56, 70);
const QColor kSlateBorder(126, 142, 160);
const QColor kLightText(226, 232, 238);
const QColor kWhite(255, 255, 255);
const QColor kGrey(150, 150, 150);

QImage blackPicture()
{
    // A new QImage holds uninitialised pixels, so the fill must come before any painting.
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    picture.fill(Qt::black);
    return picture;
}

QFont tipFont()
{
    QFont font(QStringLiteral("Sans Serif"));
    // A size in pixels keeps the text at the same scale whatever the screen resolution, so it fits
    // the fixed boxes.
    font.setPixelSize(10);
    return font;
}

// Arms reach `arm` pixels from the centre and stop short of a gap around it, where a
// pick box may sit.
void crosshair(QPainter& painter, QPoint centre, int arm, int gap)
{
    painter.setPen(kWhite);
    const int x = centre.x();
    const int y = centre.y();
    // Both end pixels are drawn. With a gap of 0 the arms meet in the centre pixel.
    painter.drawLine(x - arm, y, x - gap, y);
    painter.drawLine(x + gap, y, x + arm, y);
    painter.drawLine(x, y - arm, x, y - gap);
    painter.drawLine(x, y + gap, x, y + arm);
}

// A tooltip box: `fill` inside, a one-pixel `border`, the text centred.
void tipBox(QPainter& painter, const QRect& box, const QColor& fill, const QColor& border,
    const QColor& text, const QString& label)
{
    painter.fillRect(box, fill);
    painter.setPen(border);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen makes drawRect cover one pixel more than the given width and height.
    // Shrinking by one keeps the border on the outermost filled pixels.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(tipFont());
    painter.setPen(text);
    painter.drawText(box, Qt::AlignCenter, label);
}

// Fills a triangle with its point at `tip`, opening towards `from`. Only the direction of `from`
// matters, not its distance.
void arrowhead(QPainter& painter, QPointF tip, QPointF from)
{
    const QLineF back(tip, from);
    QLineF side1 = back;
    side1.setLength(8);
    QLineF side2 = side1;
    // setAngle turns a line about its first point and keeps its length, so both sides stay 8 long
    // and start at the tip, 40 degrees apart.
    side1.setAngle(back.angle() + 20);
    side2.setAngle(back.angle() - 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGrey);
    painter.drawPolygon(QPolygonF { tip, side1.p2(), side2.p2() });
}

QImage pointerInput()
{
    QImage picture = blackPicture();
    QPainter painter(&picture);
    const QPoint centre(48, 24);
    crosshair(painter, centre, 22, 4);
    // Uses the white pen left by crosshair, so it must precede tipBox. The outline spans x 45 to
    // 51, and the arms stop at 44 and 52, just outside it.
    painter.drawRect(centre.x() - 3, centre.y() - 3, 6, 6); // the pick box
    tipBox(painter, QRect(58, 40, 54, 17), kSlate, kSlateBorder, kLightText,
        QStringLiteral("15.1643"));
    tipBox(painter, QRect(116, 40, 54, 17), kSlate, kSlateBorder, kLightText,
        QStringLiteral("22.0669"));
    return picture;
}

QImage dimensionInput()
{
    QImage picture = blackPicture();
    QPainter painter(&picture);
    const QPointF bend(66, 62);
    const QPointF end(150, 20);
    painter.setPen(QColor(255, 0, 0));
    painter.drawLine(QPointF(0, bend.y()), bend);
    painter.drawLine(bend, end);

    // Parallel to the rising segment, a fixed distance above it.
    const QLineF rising(bend, end);
    // The normal also starts at `bend`, so subtracting that point leaves a bare direction of
    // length 1, here about (-0.45, -0.89).
    const QPointF offset = rising.normalVector().unitVector().p2() - bend;
    // Y grows downwards, so a negative y points up. The sign choice makes the shift go up
    // whichever side the normal falls on; here it is about (-5.4, -10.7).
    const QPointF shift = offset * (offset.y() < 0 ? 12 : -12);
    const QLineF dimension(bend + shift, end + shift);
    QPen dotted(kGrey);
    dotted.setStyle(Qt::DotLine);
    painter.setPen(dotted);
    painter.drawLine(dimension);
    painter.setRenderHint(QPainter::Antialiasing);
    arrowhead(painter, dimension.p1(), dimension.p2());
    arrowhead(painter, dimension.p2(), dimension.p1());
    // Switched off again so that the crosshair and the box border stay sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);

    crosshair(painter, end.toPoint(), 18, 0);
    // The centre, about (102.6, 30.3), rounds to (103, 30), which puts the box at (82, 22), over
    // the middle of the dotted line.
    const QPoint middle = dimension.center().toPoint();
    tipBox(painter, QRect(middle.x() - 21, middle.y() - 8, 42, 16), QColor(108, 108, 108), kWhite,
        kWhite, QStringLiteral("3.7721"));
    return picture;
}

QImage dynamicPrompt()
{
    QImage picture = blackPicture();
    QPainter painter(&picture);
    crosshair(painter, QPoint(36, 22), 20, 0);
    tipBox(painter, QRect(46, 36, 124, 18), kSlate, kSlateBorder, kLightText,
        QStringLiteral("Specify first point:"));
    return picture;
}

void append16(QByteArray& data, quint16 value)
{
    // Converting first makes the bytes in memory little-endian on any host, as BMP requires.
    const quint16 le = qToLittleEndian(value);
    data.append(reinterpret_cast<const char*>(&le), sizeof le);
}

void append32(QByteArray& data, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    data.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// A file header, a 40-byte info header (BI_RGB, 32 bits) and the rows bottom-up,
// each pixel blue, green, red and an opaque fourth byte.
QByteArray bmp32(const QImage& picture)
{
    const int fileHeader = 14;
    const int infoHeader = 40;
    // Four bytes per pixel make each row a multiple of 4, so no padding is needed: 177 * 72 * 4 =
    // 50976 bytes, and 51030 with both headers.
    const quint32 pixelBytes = quint32(picture.width()) * quint32(picture.height()) * 4;
    QByteArray data;
    data.append("BM", 2);
    append32(data, fileHeader + infoHeader + pixelBytes);
    append32(data, 0);
    append32(data, fileHeader + infoHeader);

    append32(data, infoHeader);
    append32(data, quint32(picture.width()));
    // A positive height declares bottom-up rows, so it must agree with the row loop below.
    append32(data, quint32(picture.height()));
    append16(data, 1); // planes
    append16(data, 32);
    append32(data, 0); // BI_RGB
    append32(data, pixelBytes);
    append32(data, 2835); // 72 dots per inch
    append32(data, 2835);
    append32(data, 0);
    append32(data, 0);

    for (int y = picture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            data.append(char(qBlue(pixel)));
            data.append(char(qGreen(pixel)));
            data.append(char(qRed(pixel)));
            data.append(char(0xFF));
        }
    }
    return data;
}

bool write(const QDir& folder, const QString& name, const QImage& picture)
{
    QSaveFile file(folder.filePath(name));
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // leaves an existing picture untouched.
    if (file.open(QIODevice::WriteOnly) && file.write(bmp32(picture)) >= 0 && file.commit())
        return true;
    std::fprintf(stderr, "drawpictures: cannot write %s\n", qPrintable(file.fileName()));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // Needed before any text is drawn. It also removes the options Qt recognises from argc and
    // argv, so it must come before the argument count is checked.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawpictures <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // The single & does not short-circuit: all three files are attempted even when one fails, and
    // each failure is reported.
    const bool written = write(folder, QStringLiteral("pointerinput.bmp"), pointerInput())
        & write(folder, QStringLiteral("diminput.bmp"), dimensionInput())
        & write(folder, QStringLiteral("dynprompt.bmp"), dynamicPrompt());
    return written ? 0 : 1;
}
