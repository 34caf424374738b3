/*
 * Tells the kinds of point input apart by separator alone: a comma means coordinates, a "<" a
 * polar offset, and neither a direct distance. Each number passes through readDistance or
 * readAngle, where blank text, a failed conversion or a non-finite result gives none, and read
 * then gives none as well. The text method goes the other way, in plain decimal notation.
 */
#include "PointInput.h"

#include <zudbapi.h>
#include <zuedapi.h>

#include <QLocale>

#include <cmath>
#include <string>

namespace {

std::optional<double> readAngle(const QString& text)
{
    const std::wstring wide = text.trimmed().toStdWString();
    double radians = 0.0;
    if (wide.empty() || zudbAngToF(wide.c_str(), -1, &radians) != RTNORM || !std::isfinite(radians))
        return std::nullopt;
    return radians;
}

} // namespace

std::optional<double> PointInput::readDistance(const QString& text)
{
    const std::wstring wide = text.trimmed().toStdWString();
    double value = 0.0;
    if (wide.empty() || zudbDisToF(wide.c_str(), -1, &value) != RTNORM || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<QPointF> PointInput::read(const QString& text, const Context& context, QString& why)
{
    QString body = text.trimmed();
    const bool relative = body.startsWith(u'@');
    if (relative)
        body.remove(0, 1);
    const QPointF from = relative ? context.last : QPointF();
    // Set before parsing so that the early returns below already carry a reason. It stays set on
    // success too, so a caller has to test the returned point, not why.
    why = tr("Invalid point: \"%1\". Type x,y, @dx,dy, @distance<angle or a distance.").arg(text);

    const qsizetype comma = body.indexOf(u',');
    const qsizetype angle = body.indexOf(u'<');
    // Text holding both separators, such as "1,2<3", enters neither this branch nor the next and
    // ends at the refusal below.
    if (comma >= 0 && angle < 0) {
        const std::optional<double> x = readDistance(body.left(comma));
        const std::optional<double> y = readDistance(body.mid(comma + 1));
        if (!x || !y)
            return std::nullopt;
        return from + QPointF(*x, *y);
    }
    if (angle >= 0 && comma < 0) {
        const std::optional<double> length = readDistance(body.left(angle));
        const std::optional<double> direction = readAngle(body.mid(angle + 1));
        if (!length || !direction)
            return std::nullopt;
        // With the last point at 5,5 and a direction that converts to pi/2, "@10<90" gives 5,15.
        return from + QPointF(*length * std::cos(*direction), *length * std::sin(*direction));
    }
    if (relative && body.isEmpty())
        return context.last; // "@" alone: the last point itself
    if (relative || comma >= 0)
        return std::nullopt;
    const std::optional<double> length = readDistance(body);
    if (!length)
        return std::nullopt;
    // Only a bare distance needs these two, so the other forms work while they are unset.
    if (!context.base || !context.direction) {
        why = tr("A distance alone needs a direction: point the cursor from the last point.");
        return std::nullopt;
    }
    return *context.base
        + QPointF(*length * std::cos(*context.direction), *length * std::sin(*context.direction));
}

QString PointInput::text(const QPointF& point)
{
    const auto number
        = [](double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); };
    return number(point.x()) + u',' + number(point.y());
}
