/*
 * Builds the matrix taking a block's own coordinates to one copy in an insert's array.
 */
#include "Blocks.h"

namespace zu::drafting {

QTransform insertTransform(const Insert& insert, const Block& block, int column, int row)
{
    // QTransform applies the last operation named first.
    QTransform t;
    t.translate(insert.position.x(), insert.position.y());
    t.rotateRadians(insert.rotation);
    // Named after the rotation, so array steps follow the turned axes, unscaled.
    t.translate(column * insert.columnSpacing, row * insert.rowSpacing);
    t.scale(insert.xScale, insert.yScale);
    t.translate(-block.basePoint.x(), -block.basePoint.y());
    return t;
}

} // namespace zu::drafting
