/*
 * Turns replies typed at a point prompt into snap requests and supplies the names that menus show.
 * One static table holds the codes, bits and names, so typed() accepts the same modes that all()
 * lists, plus two requests that carry no bit. Names are translated on each call, codes never.
 */
#include "OsnapModes.h"

#include "AidSettings.h"

namespace dr = zu::drafting;

const std::vector<OsnapModes::Mode>& OsnapModes::all()
{
    // QT_TR_NOOP only marks the names for translation; tr() here would fix them in the language in
    // force at the first call.
    static const std::vector<Mode> modes {
        { "END", dr::OsEndpoint, QT_TR_NOOP("&Endpoint") },
        { "MID", dr::OsMidpoint, QT_TR_NOOP("&Midpoint") },
        { "CEN", dr::OsCenter, QT_TR_NOOP("&Center") },
        { "GCE", dr::OsGeometricCenter, QT_TR_NOOP("&Geometric Center") },
        { "NOD", dr::OsNode, QT_TR_NOOP("No&de") },
        { "QUA", dr::OsQuadrant, QT_TR_NOOP("&Quadrant") },
        { "INT", dr::OsIntersection, QT_TR_NOOP("&Intersection") },
        { "APP", dr::OsApparentIntersection, QT_TR_NOOP("&Apparent intersection") },
        { "EXT", dr::OsExtension, QT_TR_NOOP("E&xtension") },
        { "INS", dr::OsInsertion, QT_TR_NOOP("In&sertion") },
        { "PER", dr::OsPerpendicular, QT_TR_NOOP("&Perpendicular") },
        { "TAN", dr::OsTangent, QT_TR_NOOP("&Tangent") },
        { "NEA", dr::OsNearest, QT_TR_NOOP("Nea&rest") },
        { "PAR", dr::OsParallel, QT_TR_NOOP("Para&llel") },
        { "NON", 0, QT_TR_NOOP("N&one") },
    };
    return modes;
}

QString OsnapModes::text(const Mode& mode)
{
    return tr(mode.text);
}

QString OsnapModes::fromCode()
{
    return QStringLiteral("FROM");
}

QString OsnapModes::midBetweenCode()
{
    return QStringLiteral("M2P");
}

QString OsnapModes::fromText()
{
    return tr("&From");
}

QString OsnapModes::midBetweenText()
{
    return tr("Mid &Between 2 Points");
}

std::optional<OsnapModes::Typed> OsnapModes::typed(const QString& reply)
{
    // Only one underscore is dropped and the rest must be a whole code: "_mid" gives OsMidpoint,
    // while "__mid" and "midpoint" match nothing.
    const QString code = reply.startsWith(u'_') ? reply.mid(1) : reply;
    const auto is
        = [&code](const QString& name) { return code.compare(name, Qt::CaseInsensitive) == 0; };
    if (is(fromCode()))
        return Typed { Request::From, 0 };
    if (is(midBetweenCode()) || is(QStringLiteral("MTP")))
        return Typed { Request::MidBetween, 0 };
    for (const Mode& mode : all()) {
        if (is(QLatin1String(mode.code)))
            return Typed { Request::OneOff, mode.bit };
    }
    // Not the same as NON, which returns a OneOff with bits 0; an empty reply ends here too.
    return std::nullopt;
}
