/*
 * Turns a system variable's value into command-line text, and typed text back into a value. Both
 * directions first ask formOf for a form, taken from the variable's result type and, for points
 * and reals, its name; integers and strings are then handled on the spot, while real numbers and
 * point coordinates go through formatReal or parseReal. Angle settings are read afresh from the
 * variables on every conversion, so a change of units counts at once. Only a reference to the
 * variables is kept, so they must outlive the object. Wording a refused write needs no object,
 * just the variable's description and the status.
 */
#include "SysVarText.h"

#include "Host.h"
#include "ZuUnits.h"

#include <zudbapi.h>
#include <zuedapi.h>

#include <QCoreApplication>
#include <QLocale>
#include <QPointF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

const QString kEmptyText = QStringLiteral(".");

// The store's ranges in words, for the translations to find.
const char* const kRangeTexts[] = { QT_TRANSLATE_NOOP("SysVarRange", "X and Y > 0"),
    QT_TRANSLATE_NOOP("SysVarRange", ">= 0"), QT_TRANSLATE_NOOP("SysVarRange", "> 0"),
    QT_TRANSLATE_NOOP("SysVarRange", "any value"), QT_TRANSLATE_NOOP("SysVarRange", "any point"),
    QT_TRANSLATE_NOOP("SysVarRange", "at most 1023 characters"),
    QT_TRANSLATE_NOOP("SysVarRange", "0 to 4, plus 32, 64 or 96") };

// The match is exact and case-sensitive. A real or point variable not named here is shown as plain
// numbers, whatever the drawing's units.
bool isDistance(const QString& name)
{
    return name == u"SNAPUNIT" || name == u"GRIDUNIT" || name == u"POLARDIST";
}

bool isAngle(const QString& name)
{
    return name == u"POLARANG" || name == u"ANGBASE";
}

// The fewest digits that read back as the same double, so 0.1 gives "0.1" and parsing what was
// shown loses nothing.
QString plainNumber(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The angular kind as plain settings: AUNITS and AUPREC, base 0, counter-clockwise. A
// stored kind out of range falls back to decimal degrees.
zu::units::AngleSettings plainAngleSettings(const zu::SysVars& vars)
{
    zu::units::AngleSettings settings;
    const int kind = vars.value(QStringLiteral("AUNITS")).toInt();
    settings.kind = kind >= 0 && kind <= 4 ? kind : 0;
    // Out of range, the precision goes to the nearer limit instead of falling back: 12 becomes 8,
    // and -1 becomes 0.
    settings.precision = std::clamp(vars.value(QStringLiteral("AUPREC")).toInt(), 0, 8);
    return settings;
}

} // namespace

SysVarText::SysVarText(const zu::SysVars& vars)
    : m_vars(vars)
{
}

SysVarText::Form SysVarText::formOf(const zu::VarInfo& info)
{
    switch (info.type) {
    case RTSHORT:
        return Form::Integer;
    case RTPOINT:
        return isDistance(info.name) ? Form::DistancePoint : Form::Point;
    case RTSTR:
        return Form::Text;
    // Any other result type counts as a real. Angles are recognized only here, so a point is never
    // read as a pair of angles.
    default:
        if (isDistance(info.name))
            return Form::Distance;
        return isAngle(info.name) ? Form::Angle : Form::Real;
    }
}

QString SysVarText::formatReal(Form form, double value) const
{
    if (form == Form::Distance || form == Form::DistancePoint) {
        wchar_t text[128] = {};
        if (zudbRToSHighPrecision(value, -1, text) == RTNORM)
            return QString::fromWCharArray(text);
    } else if (form == Form::Angle) {
        std::wstring text;
        if (zu::units::formatAngleHighPrecision(value, plainAngleSettings(m_vars), text))
            return QString::fromStdWString(text);
    }
    return plainNumber(value); // also what a value the units cannot show falls back to
}

bool SysVarText::parseReal(Form form, const QString& text, double& value) const
{
    // Unlike formatReal, there is no fallback to a plain number: text the units cannot read is
    // refused.
    if (form == Form::Distance || form == Form::DistancePoint)
        return zudbDisToF(text.toStdWString().c_str(), -1, &value) == RTNORM;
    if (form == Form::Angle)
        return zu::units::parseAngle(text.toStdWString(), plainAngleSettings(m_vars), value);
    bool ok = false;
    value = text.toDouble(&ok); // the "C" locale, whatever the process locale is
    return ok && std::isfinite(value);
}

QString SysVarText::format(const zu::VarInfo& info, const QVariant& value) const
{
    const Form form = formOf(info);
    switch (form) {
    case Form::Integer:
        return QString::number(value.toInt());
    case Form::Text:
        return value.toString();
    case Form::Point:
    case Form::DistancePoint: {
        const QPointF point = value.toPointF();
        return formatReal(form, point.x()) + u',' + formatReal(form, point.y());
    }
    default:
        return formatReal(form, value.toDouble());
    }
}

bool SysVarText::parse(
    const zu::VarInfo& info, const QString& text, QVariant& value, QString& why) const
{
    const Form form = formOf(info);
    switch (form) {
    case Form::Integer: {
        bool ok = false;
        const int number = text.toInt(&ok, 10);
        // An int holds more than a 16-bit variable does: 40000 converts without error and is
        // refused only by this range test.
        if (!ok || number < std::numeric_limits<short>::min()
            || number > std::numeric_limits<short>::max()) {
            why = tr("Requires an integer between -32768 and 32767.");
            return false;
        }
        value = number;
        return true;
    }
    case Form::Text:
        value = text == kEmptyText ? QString() : text;
        return true;
    case Form::Point:
    case Form::DistancePoint: {
        // "1,2,3" gives three parts and "5" only one, both refused. The count is tested first, so
        // parts[1] is never read when absent.
        const QStringList parts = text.split(u',');
        double x = 0.0;
        double y = 0.0;
        if (parts.size() != 2 || !parseReal(form, parts[0], x) || !parseReal(form, parts[1], y)) {
            why = tr("Requires a point x,y.");
            return false;
        }
        value = QPointF(x, y);
        return true;
    }
    default: {
        double number = 0.0;
        if (!parseReal(form, text, number)) {
            why = form == Form::Distance ? tr("Requires a distance.")
                : form == Form::Angle    ? tr("Requires an angle.")
                                         : tr("Requires a number.");
            return false;
        }
        value = number;
        return true;
    }
    }
}

QString SysVarText::refusal(const zu::VarInfo& info, int status)
{
    if (status == RTINVALID) {
        // Anchored at both ends: "0 to 8" becomes "between 0 and 8", but "0 to 4, plus 32, 64 or
        // 96" does not match and is looked up below.
        static const QRegularExpression between(QStringLiteral("^(\\S+) to (\\S+)$"));
        const QRegularExpressionMatch match = between.match(info.range);
        if (match.hasMatch())
            return tr("Value must be between %1 and %2.").arg(match.captured(1), match.captured(2));
        const QByteArray range = info.range.toUtf8();
        // A range has a translation only if it equals an entry of kRangeTexts exactly; any other
        // is shown in the store's own words.
        const bool known = std::any_of(std::begin(kRangeTexts), std::end(kRangeTexts),
            [&](const char* text) { return range == text; });
        return tr("Value out of range: %1.")
            .arg(
                known ? QCoreApplication::translate("SysVarRange", range.constData()) : info.range);
    }
    return tr("Unable to set %1.").arg(info.name);
}
