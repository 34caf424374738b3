#include "PixelLines.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// Beyond this many pixels from the image a line is cut short before it is stepped: 26.6
// fixed point of it stays far inside 64 bits.
constexpr double kFar = 16777216.0;

// What the view's arithmetic may miss a whole pixel by: an end a rounding error short of
// a pixel's edge is on it, wherever a pan by whole pixels took it.
constexpr double kNoise = 1e-9;

// Pixels in 26.6 fixed point, rounded down: the same steps wherever the line lies. (The
// painter cuts towards zero, which only differs left of and above the image.)
std::int64_t toFixed(double pixels)
{
    // Within kFar, the biased value is positive, where the cast rounds down as floor()
    // does, without its call.
    constexpr double kBias = 4.0 * kFar * 64.0;
    return std::int64_t(pixels * 64.0 + (64.0 * kNoise + kBias)) - std::int64_t(kBias);
}

bool isStraightFormat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

// Cuts the line to the square of kFar around the image; false when nothing is left.
bool nearEnough(double& x1, double& y1, double& x2, double& y2)
{
    // Each end onto an edge it lies beyond, x first, then y on the line that is left.
    const auto onto = [](double& a1, double& b1, double& a2, double& b2) {
        if (a1 < -kFar) {
            if (a2 <= -kFar)
                return false;
            b1 += (b2 - b1) / (a2 - a1) * (-kFar - a1);
            a1 = -kFar;
        } else if (a1 > kFar) {
            if (a2 >= kFar)
                return false;
            b1 += (b2 - b1) / (a2 - a1) * (kFar - a1);
            a1 = kFar;
        }
        if (a2 < -kFar) {
            b2 += (b2 - b1) / (a2 - a1) * (-kFar - a2);
            a2 = -kFar;
        } else if (a2 > kFar) {
            b2 += (b2 - b1) / (a2 - a1) * (kFar - a2);
            a2 = kFar;
        }
        return true;
    };
    return onto(x1, y1, x2, y2) && onto(y1, x1, y2, x2);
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
    return (!painter.hasClipping() || painter.clipRegion().rectCount() <= 1)
        && !painter.testRenderHint(QPainter::Antialiasing)
        && painter.compositionMode() == QPainter::CompositionMode_SourceOver
        && pen.style() == Qt::SolidLine && pen.capStyle() == Qt::SquareCap && pen.widthF() <= 1.0
        && pen.brush().style() == Qt::SolidPattern && pen.color().alpha() == 255
        && painter.opacity() == 1.0;
}

void PixelLines::paint(QPainter& painter, const QList<QLineF>& lines)
{
    if (!canDraw(painter)) {
        painter.drawLines(lines);
        return;
    }
    const QTransform shift = painter.deviceTransform();
    PixelLines pixels(*static_cast<QImage*>(painter.device()), painter.pen().color().rgba(),
        QPoint(int(shift.dx()), int(shift.dy())), paintable(painter));
    for (const QLineF& line : lines)
        pixels.draw(line);
}

QRect PixelLines::paintable(const QPainter& painter)
{
    const QRect image = static_cast<const QImage*>(painter.device())->rect();
    if (!painter.hasClipping())
        return image;
    const QTransform shift = painter.deviceTransform();
    return painter.clipBoundingRect()
        .translated(shift.dx(), shift.dy())
        .toAlignedRect()
        .intersected(image);
}

PixelLines::PixelLines(QImage& image, QRgb colour, const QPoint& offset, const QRect& clip)
    : m_bits(image.bits())
    , m_stride(image.bytesPerLine())
    , m_clip(clip.isEmpty() ? image.rect() : clip.intersected(image.rect()))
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
    double span = std::max(std::fabs(x2 - x1), std::fabs(y2 - y1));
    // Most lines: short, near the image, every number finite (a comparison with no number
    // in it is false).
    if (span <= kLongestRun && std::fabs(x1) <= kFar && std::fabs(y1) <= kFar) {
        if (reaches(x1, y1, x2, y2))
            drawRun(toFixed(x1), toFixed(y1), toFixed(x2), toFixed(y2));
        return;
    }
    // A line through infinity or with no number in it is not drawn, as the painter does not.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)
        || !nearEnough(x1, y1, x2, y2))
        return;
    span = std::max(std::fabs(x2 - x1), std::fabs(y2 - y1));
    // The pieces' ends lie at fixed shares of the line, whichever part of it is in view.
    const int runs = std::max(1, int(std::ceil(span / kLongestRun)));
    double fromX = x1, fromY = y1;
    for (int i = 1; i <= runs; ++i) {
        const double toX = i == runs ? x2 : x1 + (x2 - x1) * i / runs;
        const double toY = i == runs ? y2 : y1 + (y2 - y1) * i / runs;
        if (reaches(fromX, fromY, toX, toY))
            drawRun(toFixed(fromX), toFixed(fromY), toFixed(toX), toFixed(toY));
        fromX = toX;
        fromY = toY;
    }
}

bool PixelLines::reaches(double x1, double y1, double x2, double y2) const
{
    return std::max(x1, x2) >= m_clip.left() - 1.0 && std::min(x1, x2) <= m_clip.right() + 2.0
        && std::max(y1, y2) >= m_clip.top() - 1.0 && std::min(y1, y2) <= m_clip.bottom() + 2.0;
}

void PixelLines::drawRun(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    if (std::abs(x2 - x1) < std::abs(y2 - y1))
        drawSteps(y1, x1, y2, x2, true);
    else if (x1 != x2)
        drawSteps(x1, y1, x2, y2, false);
}

void PixelLines::drawPoint(double x, double y)
{
    if (std::isfinite(x) && std::isfinite(y) && std::abs(x) < 1e9 && std::abs(y) < 1e9)
        set(int(std::floor(x + 0.5 + kNoise)), int(std::floor(y + 0.5 + kNoise))); // as qRound
}

void PixelLines::drawSteps(std::int64_t major1, std::int64_t minor1, std::int64_t major2,
    std::int64_t minor2, bool transposed)
{
    if (major1 > major2) {
        std::swap(major1, major2);
        std::swap(minor1, minor2);
    }
    // 16.16 fixed point, cut towards zero as the painter's quotient is.
    const std::int64_t rise = minor2 - minor1, run = major2 - major1;
    // A 32-bit division where the numbers allow it: a 64-bit one costs several times more.
    const std::int64_t step = std::abs(rise) <= 0x7fff && run <= 0x7fffffff
        ? std::int64_t(int(rise) * 65536 / int(run))
        : rise * 65536 / run;
    // The square caps: half a pixel further at each end.
    major1 -= 32;
    major2 += 32;
    std::int64_t minor = minor1 * (1 << 10) - (step >> 1);
    std::int64_t at = (major1 + 32) >> 6;
    const std::int64_t end = (major2 + 32) >> 6;
    if (at == end)
        return;
    // Onto the first pixel along the major axis: its centre when the line goes down the
    // minor axis, its start when it goes up, as the painter measures it.
    minor += ((at * 64) + (step > 0 ? 32 : 0) - major1) * step >> 6;
    // Only the pixels within the clip along the major axis, reached in whole steps from
    // the line's own start; held in locals, which the pixels written cannot change.
    const std::int64_t majorLow = transposed ? m_clip.top() : m_clip.left();
    const std::int64_t majorHigh = transposed ? m_clip.bottom() + 1 : m_clip.right() + 1;
    const std::int64_t minorLow = transposed ? m_clip.left() : m_clip.top();
    const std::int64_t minorHigh = transposed ? m_clip.right() + 1 : m_clip.bottom() + 1;
    if (at < majorLow) {
        minor += (majorLow - at) * step;
        at = majorLow;
    }
    const std::int64_t stop = std::min(end, majorHigh);
    if (at >= stop)
        return;
    const std::int64_t last = minor + (stop - 1 - at) * step;
    // Within the image the steps fit 32 bits, where the loop runs faster.
    if (std::max(std::abs(minor), std::abs(last)) >= (std::int64_t(1) << 30))
        return;
    QRgb* const bits = reinterpret_cast<QRgb*>(m_bits);
    const qsizetype stride = m_stride / qsizetype(sizeof(QRgb));
    const QRgb colour = m_colour;
    int m = int(minor);
    const int delta = int(step);
    const int low = int(minorLow);
    const unsigned span = unsigned(minorHigh - minorLow);
    if (transposed) {
        for (int i = int(at); i < int(stop); ++i, m += delta) {
            if (unsigned((m >> 16) - low) < span)
                bits[i * stride + (m >> 16)] = colour;
        }
    } else {
        for (int i = int(at); i < int(stop); ++i, m += delta) {
            if (unsigned((m >> 16) - low) < span)
                bits[(m >> 16) * stride + i] = colour;
        }
    }
}
