#include "HostAidSettings.h"

#include "Geometry.h"
#include "Host.h"

#include <zudbapi.h>
#include <zuedapi.h>

#include <cmath>
#include <string>

namespace {

int intValue(const zu::SysVars& vars, const char* name)
{
    return vars.value(QLatin1String(name)).toInt();
}

double realValue(const zu::SysVars& vars, const char* name)
{
    return vars.value(QLatin1String(name)).toDouble();
}

QPointF pointValue(const zu::SysVars& vars, const char* name)
{
    return vars.value(QLatin1String(name)).toPointF();
}

// POLARANG as the Polar Tracking page shows it: within one turn, so that a stored -30
// degrees steps as the 330 shown. A whole number of turns shows as 0, and tracks the
// zero direction alone, as a step of one full turn does.
double polarIncrement(double stored)
{
    const double shown = zu::drafting::normalizedAngle(stored);
    return shown > 0.0 ? shown : zu::drafting::kTwoPi;
}

// As the Polar Tracking page reads them: ";" between the angle texts, each in the
// current angular units with ANGBASE and ANGDIR in force.
std::vector<double> additionalAngles(const QString& text)
{
    std::vector<double> angles;
    // Empty parts are skipped, so "30;;45" gives two angles and an empty text gives none.
    for (const QString& token : text.split(u';', Qt::SkipEmptyParts)) {
        const std::wstring wide = token.toStdWString();
        double radians = 0.0;
        if (zudbAngToF(wide.c_str(), -1, &radians) == RTNORM && std::isfinite(radians))
            angles.push_back(radians);
    }
    return angles;
}

} // namespace

zu::drafting::AidSettings readAidSettings(const zu::SysVars& vars)
{
    zu::drafting::AidSettings settings;
    settings.snapMode = intValue(vars, "SNAPMODE") != 0;
    settings.snapUnit = pointValue(vars, "SNAPUNIT");
    settings.snapIsometric = intValue(vars, "SNAPSTYL") == 1;
    settings.snapPolar = intValue(vars, "SNAPTYPE") == 1;
    settings.polarDist = realValue(vars, "POLARDIST");
    settings.gridMode = intValue(vars, "GRIDMODE") != 0;
    settings.gridUnit = pointValue(vars, "GRIDUNIT");
    settings.autoSnap = intValue(vars, "AUTOSNAP");
    settings.polarAng = polarIncrement(realValue(vars, "POLARANG"));
    settings.polarAddAng = additionalAngles(vars.value(QStringLiteral("POLARADDANG")).toString());
    settings.polarMode = intValue(vars, "POLARMODE");
    settings.osMode = intValue(vars, "OSMODE");
    settings.angBase = realValue(vars, "ANGBASE");
    settings.angDirClockwise = intValue(vars, "ANGDIR") != 0;
    settings.orthoMode = intValue(vars, "ORTHOMODE") != 0;
    const int plane = intValue(vars, "ISOPLANE");
    settings.isoPlane = plane == 1 ? zu::drafting::IsoPlane::Top
        : plane == 2               ? zu::drafting::IsoPlane::Right
                                   : zu::drafting::IsoPlane::Left;
    return settings;
}
