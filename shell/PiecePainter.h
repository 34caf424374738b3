#pragma once

#include "Geometry.h"
#include "ViewTransform.h"

#include <QImage>
#include <QLineF>
#include <QList>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

// Draws one piece of the drawing in screen pixels.
struct PiecePainter {
    QPainter* painter;
    const ViewTransform& view;
    const QRectF& area;

    void operator()(const zu::drafting::Line& line) const
    {
        painter->drawLine(view.toScreen(line.start, area), view.toScreen(line.end, area));
    }
    void operator()(const zu::drafting::Circle& circle) const
    {
        const double radius = circle.radius * view.scale();
        painter->drawEllipse(view.toScreen(circle.center, area), radius, radius);
    }
    void operator()(const zu::drafting::Arc& arc) const
    {
        const double radius = arc.radius * view.scale();
        const QPointF centre = view.toScreen(arc.center, area);
        const QRectF box(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        // Qt counts sixteenths of a degree, counter-clockwise as the drawing shows it.
        const auto sixteenths
            = [](double radians) { return int(std::lround(radians * 180.0 / M_PI * 16.0)); };
        painter->drawArc(box, sixteenths(arc.startAngle), sixteenths(zu::drafting::arcSweep(arc)));
    }
    void operator()(const zu::drafting::PointEntity& point) const
    {
        const QPointF at = view.toScreen(point.position, area);
        painter->drawPoint(at);
    }
    // Curves with no closed form are drawn from their shapes, not here.
    void operator()(const zu::drafting::EllipticArc&) const { }
    void operator()(const zu::drafting::NurbsCurve&) const { }
};

// Draws the pieces of a full repaint in few painter calls: the lines in one array, and
// what spans only a few pixels as the pixels it covers, set in a layer of the area's size
// drawn over the rest at the end, so that a dense drawing keeps its look at a fraction of
// the cost. A piece smaller than a pixel is a dot. Circles and arcs larger than that are
// drawn one by one, as PiecePainter draws them. The pen is the painter's, one pixel wide.
class PieceBatch {
public:
    // Lines shorter than this along both axes are set pixel by pixel.
    static constexpr double kShortLine = 4.0;

    PieceBatch(QPainter* painter, const ViewTransform& view, const QRectF& area)
        : m_painter(painter)
        , m_view(view)
        , m_area(area)
        , m_origin(view.origin())
        , m_scale(view.scale())
        , m_colour(qPremultiply(painter->pen().color().rgba()))
    {
    }

    // Room for this many lines, to gather them without growing the array.
    void reserve(std::size_t lines) { m_lines.reserve(qsizetype(lines)); }

    void operator()(const zu::drafting::Line& line)
    {
        const QPointF start = screen(line.start);
        const QPointF end = screen(line.end);
        const QPointF along = end - start;
        if (std::abs(along.x()) >= kShortLine || std::abs(along.y()) >= kShortLine) {
            m_lines.append(QLineF(start, end));
            return;
        }
        // One pixel per step along the longer axis, as a one pixel wide line covers them.
        const int steps = int(std::ceil(std::max(std::abs(along.x()), std::abs(along.y()))));
        const QPointF step = steps == 0 ? QPointF() : along / steps;
        QPointF at = start;
        for (int i = 0; i <= steps; ++i, at += step)
            dot(at);
    }
    void operator()(const zu::drafting::Circle& circle)
    {
        if (circle.radius * m_scale < 0.5)
            dot(screen(circle.center));
        else
            PiecePainter { m_painter, m_view, m_area }(circle);
    }
    void operator()(const zu::drafting::Arc& arc)
    {
        if (arc.radius * m_scale < 0.5)
            dot(screen(arc.center));
        else
            PiecePainter { m_painter, m_view, m_area }(arc);
    }
    void operator()(const zu::drafting::PointEntity& point) { dot(screen(point.position)); }
    void operator()(const zu::drafting::EllipticArc&) { }
    void operator()(const zu::drafting::NurbsCurve&) { }

    // Draws what is gathered; the batch is empty after it.
    void flush()
    {
        m_painter->drawLines(m_lines);
        m_lines.clear();
        if (!m_dots.isNull()) {
            m_painter->drawImage(m_area.topLeft(), m_dots);
            m_dots = QImage();
        }
    }

private:
    // ViewTransform::toScreen, inlined for the hundred thousand calls of a dense drawing.
    QPointF screen(const QPointF& point) const
    {
        return QPointF(m_area.left() + (point.x() - m_origin.x()) * m_scale,
            m_area.bottom() - (point.y() - m_origin.y()) * m_scale);
    }
    // Sets the pixel whose square holds `at`, as aliased painting does; pixels outside the
    // area are not drawn anyway.
    void dot(const QPointF& at)
    {
        if (m_dots.isNull()) {
            m_dots = QImage(int(m_area.width()) + 1, int(m_area.height()) + 1,
                QImage::Format_ARGB32_Premultiplied);
            m_dots.fill(Qt::transparent);
        }
        const double x = at.x() - m_area.left();
        const double y = at.y() - m_area.top();
        if (!(x >= 0.0 && y >= 0.0 && x < m_dots.width() && y < m_dots.height()))
            return;
        // Not negative here, so the casts round down.
        reinterpret_cast<QRgb*>(m_dots.scanLine(int(y)))[int(x)] = m_colour;
    }

    QPainter* m_painter;
    const ViewTransform& m_view;
    QRectF m_area;
    QPointF m_origin;
    double m_scale;
    QRgb m_colour; // premultiplied, as the layer's format keeps it
    QList<QLineF> m_lines;
    QImage m_dots; // none until a dot is set
};
