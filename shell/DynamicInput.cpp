#include "DynamicInput.h"

#include "Geometry.h"
#include "Host.h"
#include "UnitText.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

int intValue(const zu::SysVars& vars, const char* name)
{
    return vars.value(QLatin1String(name)).toInt();
}

// What a distance or an angle in any of the host's forms is written with.
bool partOfANumber(QChar c)
{
    static const QString others = QStringLiteral(".-+/'\" dgrNSEW");
    return c.isDigit() || others.contains(c, Qt::CaseInsensitive) || c == QChar(0x00b0);
}

// How a distance or an angle begins: a letter only follows its digits (a unit, an exponent),
// but a surveyor's bearing, in the angle's field, begins with N or S. A letter typed first
// is a keyword's, for the command line.
bool beginsANumber(QChar c, bool angle)
{
    return c.isDigit() || c == u'.' || c == u'-' || c == u'+'
        || (angle && (c.toUpper() == u'N' || c.toUpper() == u'S'));
}

} // namespace

DynamicInput::Settings DynamicInput::Settings::fromVars(const zu::SysVars& vars)
{
    Settings settings;
    const int mode = intValue(vars, "DYNMODE");
    settings.pointer = mode > 0 && (mode & 1) != 0;
    settings.dimension = mode > 0 && (mode & 2) != 0;
    settings.prompt = mode > 0 && intValue(vars, "DYNPROMPT") == 1;
    settings.cartesian = intValue(vars, "DYNPIFORMAT") > 0;
    settings.absolute = intValue(vars, "DYNPICOORDS") > 0;
    settings.pointerShown = std::clamp(intValue(vars, "DYNPIVIS"), 0, 2);
    settings.bothFields = intValue(vars, "DYNDIVIS") > 0;
    const int linear = intValue(vars, "LUNITS");
    settings.blankInDistance = linear == 4 || linear == 5; // architectural, fractional
    settings.blankInAngle = intValue(vars, "AUNITS") == 4; // surveyor's
    return settings;
}

QString DynamicInput::pointerText(const Settings& settings, const UnitText& units,
    const QPointF& point, const std::optional<QPointF>& base)
{
    // The first point of a command has nothing to be relative to.
    const bool relative = base && !settings.absolute;
    const QPointF from = relative ? *base : QPointF();
    const QPointF offset = point - from;
    const QString shown = settings.cartesian || !base
        ? units.point(offset)
        : tr("%1 < %2").arg(units.distance(zu::drafting::distance(from, point)),
            units.angle(zu::drafting::angleOf(from, point)));
    return relative ? u'@' + shown : shown;
}

QStringList DynamicInput::options(const QString& prompt)
{
    const qsizetype open = prompt.lastIndexOf(u'[');
    const qsizetype close = prompt.indexOf(u']', open);
    if (open < 0 || close < 0)
        return {};
    return prompt.mid(open + 1, close - open - 1).split(u'/', Qt::SkipEmptyParts);
}

bool DynamicInput::isNumber(const QString& text)
{
    return !text.isEmpty() && beginsANumber(text.front(), false)
        && std::all_of(text.begin(), text.end(), partOfANumber);
}

bool DynamicInput::takeKey(const QKeyEvent& event, const Settings& settings)
{
    const bool empty = m_typed[Length].isEmpty() && m_typed[Angle].isEmpty();
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        switchField();
        return true;
    case Qt::Key_Backspace:
        if (empty)
            return false;
        m_typed[m_current].chop(1);
        return true;
    default:
        break;
    }
    const QString text = event.text();
    if (text.size() != 1 || !partOfANumber(text.front()))
        return false;
    // First, an apostrophe starts a transparent command, a letter a keyword.
    if (m_typed[m_current].isEmpty() && !beginsANumber(text.front(), m_current == Angle))
        return false;
    if (text.front() == u' '
        && (m_typed[m_current].isEmpty()
            || !(m_current == Length ? settings.blankInDistance : settings.blankInAngle)))
        return false; // a blank ends the input
    m_typed[m_current] += text;
    return true;
}

bool DynamicInput::takeText(const QString& text)
{
    const bool begins = text.isEmpty() || !m_typed[m_current].isEmpty()
        || beginsANumber(text.front(), m_current == Angle);
    if (!begins || !std::all_of(text.begin(), text.end(), partOfANumber))
        return false;
    m_typed[m_current] += text;
    return true;
}

namespace {

// "3 1/2" reads as "3-1/2".
QString typedDistance(const QString& text)
{
    QString distance = text.simplified();
    distance.replace(u' ', u'-');
    return distance;
}

} // namespace

std::optional<QString> DynamicInput::entry(const QString& length, const QString& angle) const
{
    if (m_typed[Length].isEmpty() && m_typed[Angle].isEmpty())
        return std::nullopt;
    // "N 45d E" reads as "N45dE".
    QString direction = text(Angle, angle);
    direction.remove(u' ');
    return u'@' + typedDistance(text(Length, length)) + u'<' + direction;
}

std::optional<QString> DynamicInput::pointEntry(
    const QString& x, const QString& y, bool relative) const
{
    if (m_typed[X].isEmpty() && m_typed[Y].isEmpty())
        return std::nullopt;
    const QString point = typedDistance(text(X, x)) + u',' + typedDistance(text(Y, y));
    return relative ? u'@' + point : point;
}

void DynamicInput::switchField()
{
    m_current = m_current == Length ? Angle : Length;
}

void DynamicInput::clear()
{
    m_typed[Length].clear();
    m_typed[Angle].clear();
    m_current = Length;
}

QString DynamicInput::text(Field field, const QString& shown) const
{
    return m_typed[field].isEmpty() ? shown : m_typed[field];
}
