#pragma once

// Points typed at a prompt: "x,y", "@dx,dy", "distance<angle", "@distance<angle", "@"
// (the last point itself) and a bare distance along the direction the cursor shows.
// The engine only splits the text: distances and angles are read by the caller's
// conversions (the host's, which honour the drawing's units, ANGBASE and ANGDIR).

#include <QPointF>
#include <QString>

#include <functional>
#include <optional>

namespace zu::drafting {

using TextToNumber = std::function<std::optional<double>(const QString&)>;

struct PointInputContext {
    std::optional<QPointF> lastPoint;
    // The direction the cursor shows from the last point, radians counter-clockwise.
    std::optional<double> shownDirection;
    // A distance in drawing units; unset: a plain decimal number.
    TextToNumber distance;
    // A direction, radians counter-clockwise from the X axis; unset: decimal degrees.
    TextToNumber angle;
};

enum class PointInputError {
    None,
    Unreadable,  // not a point in any of the forms, or a part the conversions refuse
    NoLastPoint, // relative or a bare distance, but there is no last point
    NoDirection, // a bare distance, but the cursor shows no direction
};

struct PointInput {
    std::optional<QPointF> point;
    PointInputError error = PointInputError::None;
};

PointInput parsePoint(const QString& text, const PointInputContext& context);

} // namespace zu::drafting
