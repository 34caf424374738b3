#pragma once

#include <QImage>
#include <QLineF>
#include <QRect>

class QPainter;

// Sets the pixels of opaque lines one pixel wide straight into an image, the same pixels
// that QPainter sets for aliased lines with a one pixel pen and square caps, without the
// painter's spans and blending per line: a dense drawing's lines cost a tenth as much.
class PixelLines {
public:
    // Whether what `painter` would draw with its pen can go straight into its image: a
    // 32-bit image, no clip, no transform but a whole-pixel shift, an opaque solid pen one
    // pixel wide with square caps, no antialiasing and no blending mode.
    static bool canDraw(const QPainter& painter);

    // Draws into `image` (32 bits a pixel), shifted by `offset` pixels, in `colour` as
    // the image stores it.
    PixelLines(QImage& image, QRgb colour, const QPoint& offset = QPoint());

    void draw(const QLineF& line);

private:
    // Clips a line to the image and a pixel around it; false when nothing is left.
    bool clip(double& x1, double& y1, double& x2, double& y2) const;
    void drawPoint(double x, double y);
    // Steps along the longer axis (`major`), one pixel each; `transposed` says that the
    // major axis is the image's y.
    void drawSteps(int major1, int minor1, int major2, int minor2, bool transposed);
    void set(int x, int y)
    {
        if (unsigned(x) < unsigned(m_width) && unsigned(y) < unsigned(m_height))
            reinterpret_cast<QRgb*>(m_bits + qsizetype(y) * m_stride)[x] = m_colour;
    }

    uchar* m_bits;
    qsizetype m_stride;
    int m_width;
    int m_height;
    QRgb m_colour;
    QPointF m_offset;
};
