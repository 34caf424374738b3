/*
 * Carries unit settings between a drawing file's header and the host's system variables, driven by
 * one table that pairs the two names. Reading looks up each row in the header, converts the number
 * and writes it only if it differs; failures become messages and the loop goes on. Writing and the
 * snapshot walk the same table, so a new row reaches all three.
 */
#include "DrawingHeader.h"

#include "Host.h"
#include "SysVarText.h"

#include <zuedapi.h>

#include <cmath>
#include <limits>

namespace dr = zu::drafting;

namespace {

struct Mapping {
    const char* dxfName;
    int code;
    const char* variable;
    bool angle; // degrees in the file, radians in the host; else a 16-bit integer
};

const Mapping kMappings[] = {
    { "$LUNITS", 70, "LUNITS", false },
    { "$LUPREC", 70, "LUPREC", false },
    { "$AUNITS", 70, "AUNITS", false },
    { "$AUPREC", 70, "AUPREC", false },
    { "$ANGBASE", 50, "ANGBASE", true },
    { "$ANGDIR", 70, "ANGDIR", false },
};

// The last value of that name: a file that repeats a variable means its last word.
const dr::HeaderValue* find(const std::vector<dr::HeaderValue>& header, const char* name)
{
    const dr::HeaderValue* found = nullptr;
    for (const dr::HeaderValue& value : header) {
        if (value.name == QLatin1String(name))
            found = &value;
    }
    return found;
}

// An invalid QVariant means the number cannot be a 16-bit integer: 4.0 gives 4, while 2.5, 40000
// and NaN (unequal even to itself) give none. The range test comes before the cast, which would be
// undefined for a double beyond int.
QVariant hostValue(const Mapping& mapping, double fileValue)
{
    if (mapping.angle)
        return dr::radiansFromDxf(fileValue);
    if (fileValue != std::trunc(fileValue) || fileValue < std::numeric_limits<short>::min()
        || fileValue > std::numeric_limits<short>::max())
        return {};
    return int(fileValue);
}

} // namespace

QStringList DrawingHeader::apply(zu::SysVars& vars, const std::vector<dr::HeaderValue>& header)
{
    QStringList refusals;
    for (const Mapping& mapping : kMappings) {
        const dr::HeaderValue* value = find(header, mapping.dxfName);
        const QString name = QLatin1String(mapping.variable);
        if (!value || !vars.contains(name))
            continue;
        const QVariant wanted = hostValue(mapping, value->value);
        // The validity test keeps an unusable number from passing as unchanged, so it still gets
        // its refusal line.
        if (wanted.isValid() && wanted == vars.value(name))
            continue; // unchanged: not written at all
        // An unusable number never reaches setValue; RTINVALID sends it down the same path as a
        // host refusal.
        const int status = wanted.isValid() ? vars.setValue(name, wanted) : int(RTINVALID);
        if (status != RTNORM) {
            refusals << tr("The drawing's %1 (%2) is not taken: %3")
                            .arg(name)
                            .arg(value->value)
                            .arg(SysVarText::refusal(vars.info(name), status));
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
        const double number = mapping.angle ? dr::degreesForDxf(value.toDouble()) : value.toInt();
        header.push_back({ QLatin1String(mapping.dxfName), mapping.code, number });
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
