#pragma once

// The queries and settings the snap tests look through.

#include "SnapEngine.h"

namespace snaptest {

// One tenth of a unit per pixel and a 10-pixel aperture: the snaps look one unit round.
inline zu::drafting::SnapQuery at(const QPointF& cursor, std::optional<QPointF> base = std::nullopt)
{
    zu::drafting::SnapQuery q;
    q.cursor = cursor;
    q.unitsPerPixel = 0.1;
    q.aperturePixels = 10;
    q.basePoint = base;
    return q;
}

inline zu::drafting::AidSettings osnapOnly(int osMode)
{
    zu::drafting::AidSettings s;
    s.osMode = osMode;
    s.autoSnap = zu::drafting::AutoMarker | zu::drafting::AutoTooltip | zu::drafting::AutoMagnet;
    return s;
}

} // namespace snaptest
