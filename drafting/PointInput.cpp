/*
 * Turns text typed at a prompt into a point, or into an error with no point. A leading "@" sets
 * the origin to the last point, then the rest is tried as a polar pair, a coordinate pair and a
 * bare distance, in that order. Each part goes through read, and each computed point through
 * landed, so non-finite numbers are refused on the way in and on the way out.
 */
#include "PointInput.h"

#include "Geometry.h"

#include <QStringList>

#include <cmath>

namespace zu::drafting {

namespace {

std::optional<double> plainNumber(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok); // the C locale, whatever the user's
    if (!ok)
        return std::nullopt;
    return value;
}

// The caller's conversion already answers in radians, so only the plain decimal fallback is
// scaled: "90" becomes about 1.571.
std::optional<double> read(const TextToNumber& convert, const QString& text, bool degrees)
{
    const QString part = text.trimmed();
    if (part.isEmpty())
        return std::nullopt;
    std::optional<double> value = convert ? convert(part) : plainNumber(part);
    if (value && degrees && !convert)
        value = *value * kPi / 180.0;
    if (value && !std::isfinite(*value))
        return std::nullopt;
    return value;
}

PointInput failure(PointInputError error)
{
    return PointInput{std::nullopt, error};
}

PointInput landed(const QPointF& point)
{
    // Finite parts can still overflow when added, as 1e308 to 1e308.
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
        return failure(PointInputError::Unreadable);
    return PointInput{point, PointInputError::None};
}

} // namespace

PointInput parsePoint(const QString& text, const PointInputContext& context)
{
    QString body = text.trimmed();
    const bool relative = body.startsWith(QLatin1Char('@'));
    if (relative)
        body = body.mid(1).trimmed();
    // Checked before the origin is chosen, because that line dereferences lastPoint.
    if (relative && !context.lastPoint)
        return failure(PointInputError::NoLastPoint);
    if (relative && body.isEmpty())
        return landed(*context.lastPoint);
    const QPointF origin = relative ? *context.lastPoint : QPointF(0, 0);

    const QStringList polar = body.split(QLatin1Char('<'));
    // "5<" also splits in two, and read then refuses the empty half; "1<2<3" gives three parts and
    // is turned away further down.
    if (polar.size() == 2) {
        const auto length = read(context.distance, polar[0], false);
        const auto direction = read(context.angle, polar[1], true);
        if (!length || !direction)
            return failure(PointInputError::Unreadable);
        return landed(pointAt(origin, *length, *direction));
    }
    const QStringList coordinates = body.split(QLatin1Char(','));
    // With the last point at (10, 5), "@3,4" lands on (13, 9).
    if (polar.size() == 1 && coordinates.size() == 2) {
        const auto x = read(context.distance, coordinates[0], false);
        const auto y = read(context.distance, coordinates[1], false);
        if (!x || !y)
            return failure(PointInputError::Unreadable);
        return landed(origin + QPointF(*x, *y));
    }
    // A bare distance takes no "@", so "@5" ends here, as does "1,2,3".
    if (relative || polar.size() != 1 || coordinates.size() != 1)
        return failure(PointInputError::Unreadable);

    // A bare distance: along the direction the cursor shows from the last point.
    const auto length = read(context.distance, body, false);
    // Empty text gets this far and is refused here; unreadable text is reported ahead of a missing
    // last point or direction.
    if (!length)
        return failure(PointInputError::Unreadable);
    if (!context.lastPoint)
        return failure(PointInputError::NoLastPoint);
    if (!context.shownDirection)
        return failure(PointInputError::NoDirection);
    return landed(pointAt(*context.lastPoint, *length, *context.shownDirection));
}

} // namespace zu::drafting
