#pragma once

#include "Geometry.h"
#include "ViewTransform.h"

#include <QPainter>

#include <cmath>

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
};

