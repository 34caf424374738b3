#include "IndexColours.h"

#include <array>
#include <cmath>

namespace zu::drafting {

namespace {

// A hue in degrees, full or half saturated, at a value of 0 to 1, as the palette builds it:
// a half saturated colour keeps the full channel and lifts the others halfway toward it.
QRgb hueColour(int hue, bool half, double value)
{
    const auto channel = [&](double share) {
        const double lifted = half ? 0.5 + share / 2.0 : share;
        return int(std::floor(lifted * value * 255.0));
    };
    const double h = hue / 60.0;
    const int sector = int(h) % 6;
    const double f = h - std::floor(h);
    double r = 0, g = 0, b = 0;
    switch (sector) {
    case 0:
        r = 1;
        g = f;
        break;
    case 1:
        r = 1 - f;
        g = 1;
        break;
    case 2:
        g = 1;
        b = f;
        break;
    case 3:
        g = 1 - f;
        b = 1;
        break;
    case 4:
        r = f;
        b = 1;
        break;
    default:
        r = 1;
        b = 1 - f;
        break;
    }
    return qRgb(channel(r), channel(g), channel(b));
}

} // namespace

QRgb indexColour(int index)
{
    static constexpr std::array<QRgb, 10> basic = { 0x000000, 0xFF0000, 0xFFFF00, 0x00FF00,
        0x00FFFF, 0x0000FF, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0 };
    static constexpr std::array<int, 6> greys = { 0x33, 0x50, 0x69, 0x82, 0xBE, 0xFF };
    if (index >= 1 && index <= 9)
        return basic[std::size_t(index)] | 0xFF000000u;
    if (index >= 250 && index <= 255) {
        const int grey = greys[std::size_t(index - 250)];
        return qRgb(grey, grey, grey);
    }
    if (index < 10 || index > 249)
        return qRgb(0, 0, 0);
    // Ten indexes per hue: five shades, each full then half saturated.
    static constexpr std::array<double, 5> shades = { 1.0, 0.65, 0.5, 0.3, 0.15 };
    const int within = (index - 10) % 10;
    return hueColour((index - 10) / 10 * 15, within % 2 == 1, shades[std::size_t(within / 2)]);
}

} // namespace zu::drafting
