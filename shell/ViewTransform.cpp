/*
 * Maps between drawing and pixel coordinates with one origin and one scale. The area is passed in
 * on each call and not stored, so paired conversions must use the same one. Each change of scale
 * is clamped to the limits, which keeps the divisions by it valid.
 */
#include "ViewTransform.h"

#include <algorithm>
#include <cmath>

namespace {

// The share of the area a fitted drawing leaves free around it.
constexpr double kFitMargin = 0.05;

} // namespace

ViewTransform::ViewTransform(const QPointF& origin, double scale)
    : m_origin(origin)
    , m_scale(std::clamp(scale, kMinimumScale, kMaximumScale))
{
}

QRectF ViewTransform::pixelArea(const QRect& rect)
{
    // One less than the pixel count, so the edges fall on the last pixels: 100 columns from 0 end
    // at 99.
    return QRectF(rect.left(), rect.top(), rect.width() - 1, rect.height() - 1);
}

QPointF ViewTransform::toScreen(const QPointF& point, const QRectF& area) const
{
    return QPointF(area.left() + (point.x() - m_origin.x()) * m_scale,
        area.bottom() - (point.y() - m_origin.y()) * m_scale);
}

QPointF ViewTransform::toDrawing(const QPointF& pixel, const QRectF& area) const
{
    return QPointF(m_origin.x() + (pixel.x() - area.left()) / m_scale,
        m_origin.y() + (area.bottom() - pixel.y()) / m_scale);
}

QRectF ViewTransform::visible(const QRectF& area) const
{
    // With Y up, the rectangle starts at its lowest Y, so its top() is the lower edge on screen.
    const QPointF bottomLeft = toDrawing(area.bottomLeft(), area);
    return QRectF(bottomLeft, QSizeF(area.width() / m_scale, area.height() / m_scale));
}

void ViewTransform::pan(const QPointF& pixels)
{
    // The origin moves against the pointer: 80 pixels to the right at scale 40 take 2 units off
    // its X. Y is negated because screen Y runs down.
    m_origin -= QPointF(pixels.x() / m_scale, -pixels.y() / m_scale);
}

void ViewTransform::zoomAbout(const QPointF& pixel, const QRectF& area, double factor)
{
    if (!std::isfinite(factor) || factor <= 0.0)
        return;
    const QPointF fixed = toDrawing(pixel, area);
    // Clamp before the origin is corrected, so that the correction uses the scale really reached
    // and the point stays put at the limits too.
    m_scale = std::clamp(m_scale * factor, kMinimumScale, kMaximumScale);
    m_origin += fixed - toDrawing(pixel, area);
}

void ViewTransform::fit(const QRectF& drawing, const QRectF& area)
{
    if (area.width() <= 0.0 || area.height() <= 0.0)
        return;
    if (drawing.width() > 0.0 || drawing.height() > 0.0) {
        const double free = 1.0 - 2.0 * kFitMargin;
        const double byWidth = drawing.width() > 0.0 ? area.width() * free / drawing.width() : 0.0;
        const double byHeight
            = drawing.height() > 0.0 ? area.height() * free / drawing.height() : 0.0;
        // A flat side gives 0 and must not win, so the larger value is taken then. Otherwise the
        // tighter side decides: 100 by 10 units in 1000 by 500 pixels give 9 and 45, so 9.
        const double scale = byWidth > 0.0 && byHeight > 0.0 ? std::min(byWidth, byHeight)
                                                             : std::max(byWidth, byHeight);
        m_scale = std::clamp(scale, kMinimumScale, kMaximumScale);
    }
    const QPointF centre = drawing.center();
    // Half the area in drawing units, at the scale as clamped above, or the old one for an empty
    // rectangle.
    m_origin = centre - QPointF(area.width() / (2.0 * m_scale), area.height() / (2.0 * m_scale));
}
