/*
 * Draws the selection's overlay with static methods that keep no state between calls. gripsOf()
 * lists the grips of the chosen ids, and that one list serves both gripAt() for hit tests and
 * paintGrips() for drawing, so the two agree on order and position. Shapes go through one shared
 * batch, for a single shape in the caller's pen as for the whole selection. Positions are drawing
 * units until the view transform turns them into pixels.
 */
#include "SelectionPainter.h"

#include "Grips.h"
#include "PiecePainter.h"

#include <QPainter>

namespace dr = zu::drafting;

QColor SelectionPainter::highlightColor()
{
    return QColor(0x4a, 0x9c, 0xff);
}

QColor SelectionPainter::gripColor()
{
    return QColor(0x1e, 0x64, 0xff);
}

QColor SelectionPainter::hotGripColor()
{
    return QColor(0xff, 0x2a, 0x2a);
}

// An id that the drawing no longer finds is skipped, so the result may hold fewer objects than
// `ids`.
std::vector<SelectedGrip> SelectionPainter::gripsOf(
    const dr::Drawing& drawing, const std::vector<dr::EntityId>& ids)
{
    std::vector<SelectedGrip> all;
    for (dr::EntityId id : ids) {
        const dr::Entity* entity = drawing.find(id);
        if (!entity)
            continue;
        // Numbering restarts at 0 for each object, so a grip is identified by id and index
        // together, not by its place in the list.
        int index = 0;
        for (const dr::Grip& grip : dr::gripsOf(entity->shape))
            all.push_back({ id, index++, grip.point });
    }
    return all;
}

std::optional<SelectedGrip> SelectionPainter::gripAt(const std::vector<SelectedGrip>& grips,
    const QPointF& pixel, const ViewTransform& view, const QRectF& area)
{
    // One grip's reach in drawing units: no transform per grip.
    const double reach = (kGripHalf + 1) * view.unitsPerPixel();
    // The pixel is taken to drawing units once and compared there. The reach is kGripHalf + 1, or
    // 4 pixels: at 0.5 units per pixel a grip matches up to 2 units away on each axis.
    const QPointF at = view.toDrawing(pixel, area);
    for (auto it = grips.rbegin(); it != grips.rend(); ++it) {
        if (std::abs(it->point.x() - at.x()) <= reach && std::abs(it->point.y() - at.y()) <= reach)
            return *it;
    }
    return std::nullopt;
}

namespace {

void batchShapes(QPainter* painter, const std::vector<const dr::Shape*>& shapes,
    const ViewTransform& view, const QRectF& area)
{
    PieceBatch batch(painter, view, area);
    for (const dr::Shape* shape : shapes) {
        for (const dr::Piece& piece : dr::pieces(*shape))
            std::visit(batch, piece);
    }
    // One flush after the last shape, so that pieces of all shapes are gathered together.
    batch.flush();
}

} // namespace

void SelectionPainter::paintShape(
    QPainter* painter, const dr::Shape& shape, const ViewTransform& view, const QRectF& area)
{
    batchShapes(painter, { &shape }, view, area);
}

void SelectionPainter::paintSelection(QPainter* painter, const dr::Drawing& drawing,
    const std::vector<dr::EntityId>& ids, const ViewTransform& view, const QRectF& area,
    const QColor& background)
{
    const QRectF seen = view.visible(area);
    std::vector<const dr::Shape*> shown;
    for (dr::EntityId id : ids) {
        const dr::Entity* entity = drawing.find(id);
        // An entity that is not found and one without a bounding box both end up with no box, and
        // are left out.
        const std::optional<QRectF> box = entity ? dr::boundingBox(entity->shape) : std::nullopt;
        // Keeps pointers into the drawing's entities, which must stay unchanged until both passes
        // below are done.
        if (box && dr::boxesMeet(*box, seen))
            shown.push_back(&entity->shape);
    }
    painter->save();
    painter->setBrush(Qt::NoBrush);
    // The background's colour under the dashes, so that the gaps show.
    for (const QPen& pen : { QPen(background, 1), QPen(highlightColor(), 1, Qt::DashLine) }) {
        painter->setPen(pen);
        batchShapes(painter, shown, view, area);
    }
    painter->restore();
}

void SelectionPainter::paintGrips(QPainter* painter, const std::vector<SelectedGrip>& grips,
    const ViewTransform& view, const QRectF& area)
{
    const QRectF seen = view.visible(area);
    QList<QRectF> squares;
    for (const SelectedGrip& grip : grips) {
        if (!seen.contains(grip.point))
            continue;
        const QPointF at = view.toScreen(grip.point, area);
        // Centres are rounded to whole pixels, so that the squares keep their shape while the view
        // pans: a centre at 100.4 gives a square from 97 to 103.
        squares.append(QRectF(std::round(at.x()) - kGripHalf, std::round(at.y()) - kGripHalf,
            2 * kGripHalf, 2 * kGripHalf));
    }
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(gripColor());
    painter->drawRects(squares);
    painter->restore();
}

void SelectionPainter::paintGrip(QPainter* painter, const QPointF& pixel, const QColor& colour)
{
    const QPointF at(std::round(pixel.x()), std::round(pixel.y()));
    // One pixel wider than the squares of paintGrips(), 7 instead of 6, so it covers such a square
    // drawn at the same point.
    painter->fillRect(
        QRectF(at - QPointF(kGripHalf, kGripHalf), QSizeF(2 * kGripHalf + 1, 2 * kGripHalf + 1)),
        colour);
}

void SelectionPainter::paintWindow(QPainter* painter, const QRectF& pixels, bool crossing)
{
    const QColor edge = crossing ? QColor(0x2e, 0xc0, 0x4a) : QColor(0x3a, 0x7a, 0xff);
    QColor fill = edge;
    fill.setAlpha(56);
    painter->save();
    painter->setPen(QPen(edge, 1, crossing ? Qt::DashLine : Qt::SolidLine));
    painter->setBrush(fill);
    // A drag up or to the left gives a negative width or height, which normalized() turns round.
    painter->drawRect(pixels.normalized());
    painter->restore();
}
