#pragma once

// The drawing aids' settings as plain values. The shell fills them from the host's
// variables of the same names; the engine never reads the host.

#include <QPointF>

#include <vector>

namespace zu::drafting {

// OSMODE bits, as the Object Snap page shows them.
enum OsnapBit : int {
    OsEndpoint = 0x0001,
    OsMidpoint = 0x0002,
    OsCenter = 0x0004,
    OsNode = 0x0008,
    OsQuadrant = 0x0010,
    OsIntersection = 0x0020,
    OsInsertion = 0x0040,
    OsPerpendicular = 0x0080,
    OsTangent = 0x0100,
    OsNearest = 0x0200,
    OsGeometricCenter = 0x0400,
    OsApparentIntersection = 0x0800,
    OsExtension = 0x1000,
    OsParallel = 0x2000,
    OsOff = 0x4000,
};

// AUTOSNAP bits.
enum AutoSnapBit : int {
    AutoMarker = 1,
    AutoTooltip = 2,
    AutoMagnet = 4,
    AutoPolar = 8,
    AutoTracking = 16,
};

// POLARMODE bits.
enum PolarModeBit : int {
    PolarRelative = 1, // polar angles from the last segment
    PolarTrackAll = 2, // object snap tracking along every polar angle, not only orthogonally
    PolarAdditional = 4, // the additional angles take part
};

// ISOPLANE: the isometric plane ortho and the crosshair follow.
enum class IsoPlane { Left = 0, Top = 1, Right = 2 };

struct AidSettings {
    bool snapMode = false; // SNAPMODE
    QPointF snapUnit { 0.5, 0.5 }; // SNAPUNIT; in isometric style only Y counts
    bool snapIsometric = false; // SNAPSTYL 1
    bool snapPolar = false; // SNAPTYPE 1
    double polarDist = 0.0; // POLARDIST; 0 snaps along a polar ray to SNAPUNIT's X
    bool gridMode = true; // GRIDMODE
    QPointF gridUnit { 0.5, 0.5 }; // GRIDUNIT
    int autoSnap = 63; // AUTOSNAP
    // POLARANG in radians, converted as the Polar Tracking page does (base angle and
    // direction held at zero): a plain counter-clockwise step.
    double polarAng = 1.5707963267948966;
    // POLARADDANG, each text converted by the host's angle conversion with the user's
    // ANGBASE and ANGDIR in force: absolute directions, counter-clockwise from the X axis.
    std::vector<double> polarAddAng;
    int polarMode = 0; // POLARMODE
    int osMode = 4133; // OSMODE as read (a 16-bit value; 0x8000 may make it negative)
    double angBase = 0.0; // ANGBASE, radians
    bool angDirClockwise = false; // ANGDIR 1
    bool orthoMode = false; // ORTHOMODE, as the view holds it (Shift inverts it)
    IsoPlane isoPlane = IsoPlane::Left; // ISOPLANE

    bool objectSnapOn() const { return (osMode & OsOff) == 0 && (osMode & 0x3fff) != 0; }
    bool osnap(OsnapBit bit) const { return objectSnapOn() && (osMode & bit) != 0; }
    bool polarOn() const { return (autoSnap & AutoPolar) != 0; }
    bool trackingOn() const { return (autoSnap & AutoTracking) != 0; }
    bool magnet() const { return (autoSnap & AutoMagnet) != 0; }
    bool gridSnapOn() const { return snapMode && !snapPolar; }
    bool polarSnapOn() const { return snapMode && snapPolar; }
};

} // namespace zu::drafting
