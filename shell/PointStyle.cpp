/*
 * Turns a point's mode and size into lines, dots and circles in a batch: pixels() settles the size
 * for a view, and paint() takes that result as its size.
 */
#include "PointStyle.h"

#include "PiecePainter.h"

#include <cmath>

double PointStyle::pixels(double viewHeight, double pixelsPerUnit) const
{
    if (size > 0.0)
        return size * pixelsPerUnit;
    // With size -10 in a view 800 pixels high this gives 80 pixels; with size 0 it gives 40.
    const double percent = size < 0.0 ? -size : 5.0;
    return viewHeight * percent / 100.0;
}

void PointStyle::paint(PieceBatch& batch, const QPointF& at, double size) const
{
    const double half = std::min(size, 1e5) / 2.0; // a figure far beyond the view is its edge
    // The low three bits pick the figure, the higher bits add outlines: mode 35 is 3 + 32, an x in
    // a circle.
    switch (mode & 7) {
    case 0:
        batch.dot(at);
        break;
    case 2:
        batch.screenLine(at - QPointF(half, 0), at + QPointF(half, 0));
        batch.screenLine(at - QPointF(0, half), at + QPointF(0, half));
        break;
    case 3:
        batch.screenLine(at - QPointF(half, half), at + QPointF(half, half));
        batch.screenLine(at - QPointF(half, -half), at + QPointF(half, -half));
        break;
    case 4:
        batch.screenLine(at, at - QPointF(0, half)); // up the screen
        break;
    default:
        break; // 1: nothing
    }
    if (mode & 32)
        batch.screenCircle(at, half);
    if (mode & 64) {
        const QPointF corners[] = { at + QPointF(-half, -half), at + QPointF(half, -half),
            at + QPointF(half, half), at + QPointF(-half, half) };
        for (int i = 0; i < 4; ++i)
            batch.screenLine(corners[i], corners[(i + 1) % 4]);
    }
}
