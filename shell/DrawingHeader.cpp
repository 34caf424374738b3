#include "DrawingHeader.h"

#include "Host.h"
#include "SysVarText.h"

#include <zuedapi.h>

#include <cmath>
#include <limits>

namespace dr = zu::drafting;

namespace {

enum class Form {
    Short, // a 16-bit integer
    Real,
    Angle, // degrees in the file, radians in the host
    Point, // X under the code, Y under the code + 10
};

struct Mapping {
    const char* variable;
    const char* dxfName; // of the header variable; none for a group of the active viewport
    int code;
    Form form;
};

// Every variable whose home is the drawing, and where its file keeps it.
const Mapping kMappings[] = {
    { "LUNITS", "$LUNITS", 70, Form::Short },
    { "LUPREC", "$LUPREC", 70, Form::Short },
    { "AUNITS", "$AUNITS", 70, Form::Short },
    { "AUPREC", "$AUPREC", 70, Form::Short },
    { "ANGBASE", "$ANGBASE", 50, Form::Angle },
    { "ANGDIR", "$ANGDIR", 70, Form::Short },
    { "LIMMIN", "$LIMMIN", 10, Form::Point },
    { "LIMMAX", "$LIMMAX", 10, Form::Point },
    { "PDMODE", "$PDMODE", 70, Form::Short },
    { "PDSIZE", "$PDSIZE", 40, Form::Real },
    { "LTSCALE", "$LTSCALE", 40, Form::Real },
    { "LWDISPLAY", "$LWDISPLAY", 290, Form::Short },
    { "SNAPUNIT", nullptr, 14, Form::Point },
    { "GRIDUNIT", nullptr, 15, Form::Point },
    { "SNAPMODE", nullptr, 75, Form::Short },
    { "GRIDMODE", nullptr, 76, Form::Short },
    { "SNAPSTYL", nullptr, 77, Form::Short },
};

// An angle of a drawing lies within a turn either way; beyond, it has lost its precision.
constexpr double kLargestAngle = 360.0;

// The last value of that name and code: a file that repeats a variable means its last word.
const dr::HeaderValue* find(
    const std::vector<dr::HeaderValue>& header, const Mapping& mapping, int code)
{
    const dr::HeaderValue* found = nullptr;
    for (const dr::HeaderValue& value : header) {
        const bool place = mapping.dxfName
            ? !value.viewport && value.name == QLatin1String(mapping.dxfName)
            : value.viewport;
        if (place && value.code == code)
            found = &value;
    }
    return found;
}

// The file's value as the host keeps it; invalid when the host cannot hold it.
QVariant hostValue(const Mapping& mapping, double x, double y)
{
    switch (mapping.form) {
    case Form::Angle:
        return std::abs(x) <= kLargestAngle ? QVariant(dr::radiansFromDxf(x)) : QVariant();
    case Form::Real:
        return x;
    case Form::Point:
        return QPointF(x, y);
    case Form::Short:
        break;
    }
    if (x != std::trunc(x) || x < std::numeric_limits<short>::min()
        || x > std::numeric_limits<short>::max())
        return {};
    return int(x);
}

// Exact, where QPointF's own comparison is fuzzy.
bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.metaType().id() == QMetaType::QPointF && b.metaType().id() == QMetaType::QPointF)
        return a.toPointF().x() == b.toPointF().x() && a.toPointF().y() == b.toPointF().y();
    return a == b;
}

QString shownValue(const Mapping& mapping, double x, double y)
{
    return mapping.form == Form::Point ? QStringLiteral("%1,%2").arg(x).arg(y) : QString::number(x);
}

QString notHeld(const Mapping& mapping, const zu::VarInfo& info, int status)
{
    if (mapping.form == Form::Angle && status == RTINVALID)
        return DrawingHeader::tr("An angle must lie within -%1 and %1 degrees.").arg(kLargestAngle);
    return SysVarText::refusal(info, status);
}

} // namespace

QStringList DrawingHeader::apply(zu::SysVars& vars, const std::vector<dr::HeaderValue>& header)
{
    QStringList refusals;
    for (const Mapping& mapping : kMappings) {
        const QString name = QLatin1String(mapping.variable);
        if (!vars.contains(name))
            continue;
        const dr::HeaderValue* x = find(header, mapping, mapping.code);
        const dr::HeaderValue* y
            = mapping.form == Form::Point ? find(header, mapping, mapping.code + 10) : x;
        // What the file does not say is the default, as every reader of it takes it.
        const QVariant wanted
            = x && y ? hostValue(mapping, x->value, y->value) : vars.info(name).defaultValue;
        if (wanted.isValid() && sameValue(wanted, vars.value(name)))
            continue; // unchanged: not written at all
        const int status = wanted.isValid() ? vars.setValue(name, wanted) : int(RTINVALID);
        if (status != RTNORM) {
            refusals << tr("The drawing's %1 (%2) is not taken: %3")
                            .arg(name)
                            .arg(x && y ? shownValue(mapping, x->value, y->value)
                                        : tr("its default"))
                            .arg(notHeld(mapping, vars.info(name), status));
        }
    }
    return refusals;
}

std::vector<dr::HeaderValue> DrawingHeader::fromVars(const zu::SysVars& vars)
{
    std::vector<dr::HeaderValue> header;
    for (const Mapping& mapping : kMappings) {
        const QVariant value = vars.value(QLatin1String(mapping.variable));
        if (!value.isValid())
            continue;
        const QString name = mapping.dxfName ? QLatin1String(mapping.dxfName) : QString();
        const bool viewport = !mapping.dxfName;
        switch (mapping.form) {
        case Form::Point:
            header.push_back({ name, mapping.code, value.toPointF().x(), viewport });
            header.push_back({ name, mapping.code + 10, value.toPointF().y(), viewport });
            break;
        case Form::Angle:
            header.push_back({ name, mapping.code, dr::degreesForDxf(value.toDouble()), viewport });
            break;
        case Form::Real:
            header.push_back({ name, mapping.code, value.toDouble(), viewport });
            break;
        case Form::Short:
            header.push_back({ name, mapping.code, double(value.toInt()), viewport });
            break;
        }
    }
    return header;
}

QVariantList DrawingHeader::snapshot(const zu::SysVars& vars)
{
    QVariantList values;
    // A variable without a value still takes its place, unlike in fromVars, so two snapshots
    // compare position by position.
    for (const Mapping& mapping : kMappings)
        values << vars.value(QLatin1String(mapping.variable));
    return values;
}
