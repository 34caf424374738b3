/*
 * Draws an outline glyph, chosen by a kind number, into a square view. The constructor fixes the
 * side, paintEvent hands a painter to drawMarker, and that derives its coordinates from the view's
 * size, so the glyphs grow with it.
 */
#include "MarkerView.h"

#include <QPainter>
#include <QPoint>
#include <QRect>

namespace {

// The 3D kinds 15 to 20 show the glyphs of their 2D counterparts.
int planarKind(int kind)
{
    // Indexed by kind - 15: kind 17 is at place 2 and becomes 1, the triangle, while 19 becomes 8.
    static const int twins[] = { 0, 3, 1, 2, 8, 10 };
    return kind >= 15 && kind <= 20 ? twins[kind - 15] : kind;
}

void line(QPainter* painter, int x1, int y1, int x2, int y2)
{
    const QPoint points[] = { QPoint(x1, y1), QPoint(x2, y2) };
    painter->drawPolyline(points, 2);
}

template <int N> void polyline(QPainter* painter, const QPoint (&points)[N])
{
    painter->drawPolyline(points, N);
}

// A one-pixel pen strokes a QRect one pixel past right() and bottom(): drawn on the
// figure's own edge pixels, a figure at an odd side keeps its right and bottom edges.
QRect onEdgePixels(const QRect& figure)
{
    return figure.adjusted(0, 0, -1, -1);
}

} // namespace

MarkerView::MarkerView(QWidget* checkBox, int kind)
    : ZuxUiWidget(nullptr)
    , m_kind(kind)
{
    const int side = checkBox->height();
    setFixedHeight(side);
    setFixedWidth(side);
}

void MarkerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawMarker(&painter);
    painter.end();
}

void MarkerView::drawMarker(QPainter* painter)
{
    painter->setPen(QColor(Qt::black));

    // A side of 30 gives cx = cy = 14 and q = 7. fw and fh are then 22, and the frame covers the
    // pixels 7 to 28.
    const int cx = (width() - 1) / 2;
    const int cy = (height() - 1) / 2;
    const int q = width() / 4;
    // F shares the figures' upper left corner but reaches to (2cx, 2cy).
    const int fw = cx + q + 1;
    const int fh = cy + q + 1;
    const QRect frame = onEdgePixels(QRect(cx - q, cy - q, fw, fh));
    // With a side of 30 the strokes run from (7, 7) to (35, 35) and from (1, 35) to (35, 1); the
    // widget clips what lies beyond pixel 29.
    const auto cross = [&] {
        line(painter, cx - q, cy - q, cx - 1 + fw, cy - 1 + fw);
        line(painter, 1, cy - 1 + fh, cx - 1 + fw, 1);
    };

    switch (planarKind(m_kind)) {
    case 0:
        painter->drawRects(&frame, 1);
        break;
    case 1:
        // drawPolyline does not close a figure, so the first point is repeated at the end, here
        // and in the other closed outlines.
        polyline(painter,
            { QPoint(cx - q, cy + q), QPoint(cx + q, cy + q), QPoint(cx, cy - q),
                QPoint(cx - q, cy + q) });
        break;
    case 2:
        painter->drawEllipse(frame);
        break;
    case 3:
        painter->drawEllipse(frame);
        cross();
        break;
    case 4:
        polyline(painter,
            { QPoint(cx, cy + q + 1), QPoint(cx + q + 1, cy), QPoint(cx, cy - q - 1),
                QPoint(cx - q - 1, cy), QPoint(cx, cy + q + 1) });
        break;
    case 5:
        cross();
        break;
    case 6: {
        // Each dash is two rows thick; only the left one grows with the view.
        const auto dash = [&](int x1, int x2) {
            line(painter, x1, cy, x2, cy);
            line(painter, x1, cy + 1, x2, cy + 1);
        };
        dash(cx - q, cx);
        dash(cx + 1, cx + 2);
        dash(cx + 4, cx + 5);
        break;
    }
    case 7:
        polyline(painter,
            { QPoint(cx - q, cy - q), QPoint(cx - q, cy + 1), QPoint(cx - 1, cy + 1),
                QPoint(cx - 1, cy + q), QPoint(cx + q, cy + q), QPoint(cx + q, cy - 1),
                QPoint(cx + 1, cy - 1), QPoint(cx + 1, cy - q), QPoint(cx - q, cy - q) });
        break;
    case 8:
        polyline(painter,
            { QPoint(cx - q, cy - q), QPoint(cx - q, cy + q), QPoint(cx + q + 1, cy + q) });
        polyline(painter,
            { QPoint(cx - q + 1, cy - 1), QPoint(cx + 1, cy - 1), QPoint(cx + 1, cy + q) });
        break;
    case 9:
        line(painter, cx - q, cy - q, cx + q + 1, cy - q);
        // The last two arguments of QRect are a width and a height: at a side of 30 the circle
        // starts at pixel 8, is 21 wide and ends at 28, as the frame does.
        painter->drawEllipse(onEdgePixels(QRect(cx - q + 1, cy - q + 1, cx + q, cy + q)));
        break;
    case 10:
        polyline(painter,
            { QPoint(cx - q, cy - q), QPoint(cx + q, cy + q), QPoint(cx - q, cy + q),
                QPoint(cx + q, cy - q), QPoint(cx - q, cy - q) });
        break;
    case 11:
        painter->drawRects(&frame, 1);
        cross();
        break;
    case 12: {
        // The halves of q, the larger one in b: 7 gives 3 and 4. The strokes then run parallel,
        // from (7, 17) to (18, 6) and from (11, 21) to (22, 10).
        const int a = q / 2;
        const int b = (q + 1) / 2;
        line(painter, cx - q, cy + a, cx + b, cy - q - 1);
        line(painter, cx - a, cy + q, cx + q + 1, cy - b);
        break;
    }
    // Kinds 13 and 14 and numbers outside 0 to 20 end here and leave the view blank.
    default:
        break;
    }
}
