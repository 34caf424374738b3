#pragma once

// The 255 indexed colours a drawing names: 1 to 9 the basic colours, 10 to 249 hues every
// 15 degrees in five shades, each full and half saturated, 250 to 255 greys.

#include <QRgb>

namespace zu::drafting {

// The colour of index 1 to 255; 7 is white here, the view shows it against its
// background. Other indexes are black.
QRgb indexColour(int index);

} // namespace zu::drafting
