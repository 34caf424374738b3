/*
 * Turns typed text into distances, angles and points by handing each number to the host's
 * conversions, then correcting what those return. The angle readers share one helper that yields a
 * direction in radians; turns and sweeps subtract the direction of "0" from it, which cancels
 * ANGBASE. Point parsing is left to the engine, which gets these readers as callbacks.
 */
#include "TypedPoint.h"

#include "Geometry.h"
#include "PointInput.h"

#include <zudbapi.h>
#include <zuedapi.h>

#include <QLocale>

#include <cmath>
#include <string>

namespace {

// Blank text, a refused conversion and a non-finite result all give none, so callers need no check
// of their own.
std::optional<double> readAngle(const QString& text)
{
    const std::wstring wide = text.trimmed().toStdWString();
    double radians = 0.0;
    if (wide.empty() || zudbAngToF(wide.c_str(), -1, &radians) != RTNORM || !std::isfinite(radians))
        return std::nullopt;
    return radians;
}

// Counter-clockwise also when the variable cannot be read.
bool anglesClockwise()
{
    ResultBuffer result;
    result.restype = RTSHORT;
    return zuedGetVar(L"ANGDIR", &result) == RTNORM && result.resval.rint != 0;
}

} // namespace

std::optional<double> TypedPoint::readDistance(const QString& text)
{
    const std::wstring wide = text.trimmed().toStdWString();
    double value = 0.0;
    if (wide.empty() || zudbDisToF(wide.c_str(), -1, &value) != RTNORM || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> TypedPoint::readDirection(const QString& text)
{
    return readAngle(text);
}

std::optional<double> TypedPoint::readTurn(const QString& text)
{
    // The host reads a direction: the turn is its difference from the direction of 0.
    const std::optional<double> direction = readAngle(text);
    if (!direction)
        return std::nullopt;
    const double turn = *direction - readAngle(QStringLiteral("0")).value_or(0.0);
    // Brings the turn into half a turn either way: 270 degrees comes out as -90.
    return std::remainder(turn, 2.0 * M_PI);
}

std::optional<double> TypedPoint::readSweep(const QString& text)
{
    // The sign is set aside first, since normalizing would make -90 into 270; it is applied again
    // at the end.
    QString amount = text.trimmed();
    const bool against = amount.startsWith(u'-');
    if (against)
        amount.remove(0, 1);
    const std::optional<double> direction = readAngle(amount);
    if (!direction)
        return std::nullopt;
    // The host reads a direction within one turn: its turn from the direction of 0,
    // counter-clockwise, is the amount, or a whole turn less where angles count clockwise.
    double sweep
        = zu::drafting::normalizedAngle(*direction - readAngle(QStringLiteral("0")).value_or(0.0));
    // With clockwise angles a typed 90 lies 270 counter-clockwise from 0, and 270 - 360 gives -90.
    // Zero is left alone, or no sweep would become a whole turn.
    if (anglesClockwise() && sweep != 0.0)
        sweep -= zu::drafting::kTwoPi;
    return against ? -sweep : sweep;
}

std::optional<QPointF> TypedPoint::read(const QString& text, const Context& context, QString& why)
{
    zu::drafting::PointInputContext input;
    input.lastPoint = context.last;
    input.shownDirection = context.direction;
    input.distance = &TypedPoint::readDistance;
    input.angle = &readAngle;
    const zu::drafting::PointInput point = zu::drafting::parsePoint(text, input);
    // `why` is filled even when a point was read, so callers must test the returned point.
    if (point.error == zu::drafting::PointInputError::NoDirection)
        why = tr("A distance alone needs a direction: point the cursor from the last point.");
    else
        why = tr("Invalid point: \"%1\". Type x,y, @dx,dy, @distance<angle or a distance.")
                  .arg(text);
    return point.point;
}

QString TypedPoint::text(const QPointF& point)
{
    // The shortest digits that give the same double back, with a dot for the decimal point
    // whatever the locale, so the comma only separates coordinates.
    const auto number
        = [](double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); };
    return number(point.x()) + u',' + number(point.y());
}
