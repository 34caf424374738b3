#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>

// Where the drawing sits in the view: the drawing point at the area's bottom left corner
// and the pixels per drawing unit. The drawing's Y axis points up, the screen's down.
class ViewTransform {
public:
    static constexpr double kDefaultScale = 40.0;
    // Zooming stops here, so that coordinates stay finite and the grid's steps stay sane.
    static constexpr double kMinimumScale = 1e-6;
    static constexpr double kMaximumScale = 1e8;

    ViewTransform() = default;
    ViewTransform(const QPointF& origin, double scale);

    // The area of a widget's pixels as the transform counts them: pixel (x, y) at the
    // coordinates x and y, so that the bottom row is the origin's row.
    static QRectF pixelArea(const QRect& rect);

    QPointF origin() const { return m_origin; }
    double scale() const { return m_scale; }
    double unitsPerPixel() const { return 1.0 / m_scale; }

    QPointF toScreen(const QPointF& point, const QRectF& area) const;
    QPointF toDrawing(const QPointF& pixel, const QRectF& area) const;
    QRectF visible(const QRectF& area) const; // the drawing's rectangle the area shows

    // Moves the drawing with the pointer by a screen offset.
    void pan(const QPointF& pixels);
    // Multiplies the scale, keeping the drawing point under `pixel` where it is.
    void zoomAbout(const QPointF& pixel, const QRectF& area, double factor);
    // Fits a drawing rectangle into the area with a margin; an empty one is centred at
    // the current scale.
    void fit(const QRectF& drawing, const QRectF& area);

private:
    QPointF m_origin;
    double m_scale = kDefaultScale;
};
