#pragma once

#include <QImage>
#include <QLineF>
#include <QList>
#include <QRect>

#include <cstdint>

class QPainter;

// Sets the pixels of opaque lines one pixel wide straight into an image, the same pixels
// that QPainter sets for aliased lines with a one pixel pen and square caps, without the
// painter's spans and blending per line: a dense drawing's lines cost a tenth as much.
// A line that runs out of the image is stepped from its own ends, not from where the
// image's edge cuts it (as the painter does), so that its pixels are the same wherever the
// image lies over it: a view that moves its picture by whole pixels and paints only what
// came into view shows what a full repaint would.
class PixelLines {
public:
    // Lines whose longer axis spans more pixels are drawn as pieces of at most this many
    // (cut at fixed shares of their length), so that the steps' rounding never adds up
    // to a visible stray.
    static constexpr int kLongestRun = 4096;

    // Whether what `painter` would draw with its pen can go straight into its image: a
    // 32-bit image, no clip but one rectangle, no transform but a whole-pixel shift, an
    // opaque solid pen one pixel wide with square caps, no antialiasing and no blending
    // mode.
    static bool canDraw(const QPainter& painter);
    // Draws the lines in the painter's pen: straight into its image where it can, else
    // through the painter.
    static void paint(QPainter& painter, const QList<QLineF>& lines);
    // The image's pixels that `painter` may paint: its clip rectangle, else the image.
    static QRect paintable(const QPainter& painter);

    // Draws into `image` (32 bits a pixel), shifted by `offset` pixels, in `colour` as
    // the image stores it, setting only pixels within `clip` (the image where empty).
    PixelLines(
        QImage& image, QRgb colour, const QPoint& offset = QPoint(), const QRect& clip = QRect());

    void draw(const QLineF& line);

private:
    void drawPoint(double x, double y);
    // Whether a line between the points may set a pixel within the clip.
    bool reaches(double x1, double y1, double x2, double y2) const;
    // A line of at most kLongestRun pixels along its longer axis, ends in 26.6 fixed point.
    void drawRun(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    // Steps along the longer axis (`major`), one pixel each; `transposed` says that the
    // major axis is the image's y.
    void drawSteps(std::int64_t major1, std::int64_t minor1, std::int64_t major2,
        std::int64_t minor2, bool transposed);
    void set(int x, int y)
    {
        if (m_clip.contains(x, y))
            reinterpret_cast<QRgb*>(m_bits + qsizetype(y) * m_stride)[x] = m_colour;
    }

    uchar* m_bits;
    qsizetype m_stride;
    QRect m_clip;
    QRgb m_colour;
    QPointF m_offset;
};
