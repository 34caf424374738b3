#pragma once

#include "Drawing.h"
#include "ViewTransform.h"

#include <QColor>
#include <QPointF>
#include <QRectF>

#include <optional>
#include <vector>

class QPainter;

// One grip of a chosen object, as the view hit-tests and draws it.
struct SelectedGrip {
    zu::drafting::EntityId id;
    int index; // the grip's number among its object's
    QPointF point; // drawing units
};

// What the view draws of the chosen objects over the drawing: the selection dashed, the
// object under the cursor bold, the selection's grips as filled squares, and the window
// (solid edge, blue) or crossing (dashed edge, green) a drag spans.
class SelectionPainter {
public:
    static constexpr int kGripHalf = 3; // half the side of a grip's square, pixels
    static QColor highlightColor();
    static QColor gripColor();
    static QColor hotGripColor();

    // The grips of the objects still drawn, in the selection's order.
    static std::vector<SelectedGrip> gripsOf(
        const zu::drafting::Drawing& drawing, const std::vector<zu::drafting::EntityId>& ids);
    // The grip whose square holds the pixel; the last drawn wins, as it lies on top.
    static std::optional<SelectedGrip> gripAt(const std::vector<SelectedGrip>& grips,
        const QPointF& pixel, const ViewTransform& view, const QRectF& area);

    // The chosen objects, dashed over what the drawing shows of them.
    static void paintSelection(QPainter* painter, const zu::drafting::Drawing& drawing,
        const std::vector<zu::drafting::EntityId>& ids, const ViewTransform& view,
        const QRectF& area, const QColor& background);
    // A shape in the painter's pen, as the drawing draws its pieces.
    static void paintShape(QPainter* painter, const zu::drafting::Shape& shape,
        const ViewTransform& view, const QRectF& area);
    // The grips in view, in one call.
    static void paintGrips(QPainter* painter, const std::vector<SelectedGrip>& grips,
        const ViewTransform& view, const QRectF& area);
    static void paintGrip(QPainter* painter, const QPointF& pixel, const QColor& colour);
    // The rectangle a drag spans, in pixels.
    static void paintWindow(QPainter* painter, const QRectF& pixels, bool crossing);
};
