#include "PixelLines.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// Pixels in 26.6 fixed point, cut off as the painter cuts them.
int toFixed(double pixels)
{
    return int(pixels * 64.0);
}

// a / b in 16.16 fixed point; |a| < |b|, so the quotient fits.
int fixedQuotient(int a, int b)
{
    if (std::abs(a) > 0x7fff)
        return int(qint64(a) * 65536 / b);
    return a * 65536 / b;
}

bool isStraightFormat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

bool PixelLines::canDraw(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image)
        return false;
    // Writing into a shared image would part it from the painter's.
    const QImage* image = static_cast<const QImage*>(device);
    if (!isStraightFormat(image->format()) || !image->isDetached())
        return false;
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate || transform.dx() != std::floor(transform.dx())
        || transform.dy() != std::floor(transform.dy()))
        return false;
    const QPen& pen = painter.pen();
    return !painter.hasClipping() && !painter.testRenderHint(QPainter::Antialiasing)
        && painter.compositionMode() == QPainter::CompositionMode_SourceOver
        && pen.style() == Qt::SolidLine && pen.capStyle() == Qt::SquareCap && pen.widthF() <= 1.0
        && pen.brush().style() == Qt::SolidPattern && pen.color().alpha() == 255
        && painter.opacity() == 1.0;
}

PixelLines::PixelLines(QImage& image, QRgb colour, const QPoint& offset)
    : m_bits(image.bits())
    , m_stride(image.bytesPerLine())
    , m_width(image.width())
    , m_height(image.height())
    , m_colour(colour)
    , m_offset(offset)
{
}

void PixelLines::draw(const QLineF& line)
{
    const QPointF p1 = line.p1() + m_offset;
    const QPointF p2 = line.p2() + m_offset;
    if (line.p1() == line.p2()) {
        drawPoint(p1.x(), p1.y());
        return;
    }
    double x1 = p1.x(), y1 = p1.y(), x2 = p2.x(), y2 = p2.y();
    // A line through infinity or with no number in it is not drawn, as the painter does not.
    if (!clip(x1, y1, x2, y2) || !std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2)
        || !std::isfinite(y2))
        return;
    const int fx1 = toFixed(x1), fy1 = toFixed(y1), fx2 = toFixed(x2), fy2 = toFixed(y2);
    if (std::abs(fx2 - fx1) < std::abs(fy2 - fy1))
        drawSteps(fy1, fx1, fy2, fx2, true);
    else if (fx1 != fx2)
        drawSteps(fx1, fy1, fx2, fy2, false);
}

bool PixelLines::clip(double& x1, double& y1, double& x2, double& y2) const
{
    // A pixel's margin around the image, so that the ends' rounding stays the same.
    const double xmin = -1.0, ymin = -1.0;
    const double xmax = m_width + 1.0, ymax = m_height + 1.0;
    // Each end onto an edge it lies beyond, x first, then y on the line that is left.
    const auto onto = [](double& a1, double& b1, double& a2, double& b2, double low, double high) {
        if (a1 < low) {
            if (a2 <= low)
                return false;
            b1 += (b2 - b1) / (a2 - a1) * (low - a1);
            a1 = low;
        } else if (a1 > high) {
            if (a2 >= high)
                return false;
            b1 += (b2 - b1) / (a2 - a1) * (high - a1);
            a1 = high;
        }
        if (a2 < low) {
            b2 += (b2 - b1) / (a2 - a1) * (low - a2);
            a2 = low;
        } else if (a2 > high) {
            b2 += (b2 - b1) / (a2 - a1) * (high - a2);
            a2 = high;
        }
        return true;
    };
    return onto(x1, y1, x2, y2, xmin, xmax) && onto(y1, x1, y2, x2, ymin, ymax);
}

void PixelLines::drawPoint(double x, double y)
{
    if (std::isfinite(x) && std::isfinite(y) && std::abs(x) < 1e9 && std::abs(y) < 1e9)
        set(qRound(x), qRound(y));
}

void PixelLines::drawSteps(int major1, int minor1, int major2, int minor2, bool transposed)
{
    if (major1 > major2) {
        std::swap(major1, major2);
        std::swap(minor1, minor2);
    }
    const int step = fixedQuotient(minor2 - minor1, major2 - major1);
    // The square caps: half a pixel further at each end.
    major1 -= 32;
    major2 += 32;
    int minor = minor1 * (1 << 10) - (step >> 1);
    int at = (major1 + 32) >> 6;
    const int end = (major2 + 32) >> 6;
    if (at == end)
        return;
    // Onto the first pixel along the major axis: its centre when the line goes down the
    // minor axis, its start when it goes up, as the painter measures it.
    minor += ((at * 64) + (step > 0 ? 32 : 0) - major1) * step >> 6;
    // Only the pixels within the image along the major axis; held in locals, which the
    // pixels written cannot change.
    const int majorSize = transposed ? m_height : m_width;
    const unsigned minorSize = unsigned(transposed ? m_width : m_height);
    if (at < 0) {
        minor += -at * step;
        at = 0;
    }
    const int stop = std::min(end, majorSize);
    QRgb* const bits = reinterpret_cast<QRgb*>(m_bits);
    const qsizetype stride = m_stride / qsizetype(sizeof(QRgb));
    const QRgb colour = m_colour;
    if (transposed) {
        for (; at < stop; ++at, minor += step) {
            if (unsigned(minor >> 16) < minorSize)
                bits[at * stride + (minor >> 16)] = colour;
        }
    } else {
        for (; at < stop; ++at, minor += step) {
            if (unsigned(minor >> 16) < minorSize)
                bits[(minor >> 16) * stride + at] = colour;
        }
    }
}
