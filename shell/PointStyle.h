#pragma once

// How points are shown, as PDMODE and PDSIZE say: a figure (0 a dot, 1 nothing, 2 a
// cross, 3 an x, 4 a short tick up), plus 32 a circle around it, 64 a square, 96 both.

#include <QPointF>

class PieceBatch;

struct PointStyle {
    int mode = 0;
    double size = 0.0; // drawing units; negative a percentage of the view's height, 0 five

    // The figure's size in pixels in a view `viewHeight` pixels high at `pixelsPerUnit`.
    double pixels(double viewHeight, double pixelsPerUnit) const;
    // Draws the figure centred on `at`, `size` pixels across.
    void paint(PieceBatch& batch, const QPointF& at, double size) const;
};
