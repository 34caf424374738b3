/*
 * Formats distances and angles from the drawing's settings, which are looked up again on each
 * call, so a changed setting shows in the next text. Stored settings are forced into range before
 * they reach the formatter, and a failed conversion becomes an empty string. The exact texts are
 * static and go straight to the host instead.
 */
#include "UnitText.h"

#include "Host.h"
#include "ZuUnits.h"

#include <zudbapi.h>
#include <zuedapi.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kMaxPrecision = 8;

// A value that does not convert to a number counts as 0, which the callers' range checks then
// handle.
int intValue(const zu::SysVars& vars, const char* name)
{
    return vars.value(QLatin1String(name)).toInt();
}

// A stored kind out of range shows as the default kind, as the host's own calls do.
int heldKind(int kind, int first, int last, int fallback)
{
    return kind >= first && kind <= last ? kind : fallback;
}

} // namespace

UnitText::UnitText(const zu::SysVars& vars)
    : m_vars(vars)
{
}

QString UnitText::distance(double value) const
{
    std::wstring text;
    // A stored LUNITS of 0 or 9 shows as kind 2, while a precision of 12 is cut to 8.
    const int kind = heldKind(intValue(m_vars, "LUNITS"), 1, 5, 2);
    const int precision = std::clamp(intValue(m_vars, "LUPREC"), 0, kMaxPrecision);
    if (!zu::units::formatDistance(value, kind, precision, text))
        return QString();
    return QString::fromStdWString(text);
}

QString UnitText::point(const QPointF& point) const
{
    return QStringLiteral("%1, %2").arg(distance(point.x()), distance(point.y()));
}

QString UnitText::typed(const QPointF& point) const
{
    // Rounded to the current precision, unlike TypedPoint::text, which keeps the whole value.
    return distance(point.x()) + u',' + distance(point.y());
}

QString UnitText::angle(double radians) const
{
    zu::units::AngleSettings settings;
    settings.kind = heldKind(intValue(m_vars, "AUNITS"), 0, 4, 0);
    settings.precision = std::clamp(intValue(m_vars, "AUPREC"), 0, kMaxPrecision);
    const double base = m_vars.value(QStringLiteral("ANGBASE")).toDouble();
    // A base that is not finite would spoil every angle, so it counts as 0.
    settings.base = std::isfinite(base) ? base : 0.0;
    settings.clockwise = intValue(m_vars, "ANGDIR") != 0;
    std::wstring text;
    if (!zu::units::formatAngle(radians, settings, text))
        return QString();
    return QString::fromStdWString(text);
}

QString UnitText::exactDistance(double value)
{
    // -1 asks the host for the current linear kind.
    wchar_t text[128] = {};
    return zudbRToSHighPrecision(value, -1, text) == RTNORM ? QString::fromWCharArray(text)
                                                            : QString();
}

QString UnitText::exactAngle(double radians)
{
    wchar_t text[128] = {};
    return zudbAngToSHighPrecision(radians, -1, text) == RTNORM ? QString::fromWCharArray(text)
                                                                : QString();
}
