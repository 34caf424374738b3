#pragma once

// What a drawing file holds besides its entities, as the reader finds it and the writer
// takes it.

#include "Drawing.h"

#include <QString>

#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

namespace zu::drafting {

// Coordinates beyond this magnitude cannot be drawn or snapped with any precision: the
// reader refuses a file with one, and the writer never writes one.
constexpr double kLargestDxfCoordinate = 1e12;

inline bool withinDxfRange(const QPointF& p)
{
    return std::abs(p.x()) <= kLargestDxfCoordinate && std::abs(p.y()) <= kLargestDxfCoordinate;
}

// Every position, height, radius, width and spacing within the range both the reader and
// the writer take.
inline bool withinDxfRange(const Shape& shape)
{
    struct Range : NumberVisitor {
        bool position(const QPointF& p) override { return withinDxfRange(p); }
        bool length(double x) override { return std::abs(x) <= kLargestDxfCoordinate; }
        bool number(double) override { return true; }
    } range;
    return visitNumbers(shape, range);
}

// dxflib reads a line with its line end into a buffer of 1,024 bytes and splits a longer
// one, which misaligns every code and value after it: a line may hold this many bytes
// before its '\n' (a '\r' counts). The reader refuses a longer one, the writer writes none.
constexpr int kLongestDxfLine = 1022;

// DXF angles are degrees. Converted back, a drawing's radians give degrees that read back
// to the very same radians, the roundest such value first (30, not 29.999999999999996).
inline double radiansFromDxf(double degrees)
{
    return degrees * (kPi / 180.0);
}

inline double degreesForDxf(double radians)
{
    const double degrees = radians * (180.0 / kPi);
    const double round = std::round(degrees * 1e9) / 1e9;
    for (double candidate :
        { round, degrees, std::nextafter(degrees, -INFINITY), std::nextafter(degrees, INFINITY) }) {
        if (radiansFromDxf(candidate) == radians)
            return candidate;
    }
    return degrees;
}

// A numeric header variable: its DXF name ("$LUNITS"), group code and value (a point
// gives one for each of its codes). Angles are as the file has them (degrees). A value of
// the active viewport (VPORT *ACTIVE) has its group code there and no name.
struct HeaderValue {
    QString name;
    int code = 0;
    double value = 0.0;
    bool viewport = false;
};

// The file's name for the kind of object a shape is.
inline const char* dxfKindOf(const Shape& shape)
{
    static const char* const kinds[] = { "LINE", "CIRCLE", "ARC", "POINT", "LWPOLYLINE", "ELLIPSE",
        "SPLINE", "TEXT", "MTEXT", "INSERT", "DIMENSION", "LEADER", "HATCH", "SOLID", "TRACE",
        "3DFACE", "XLINE", "RAY", "IMAGE", "ATTDEF" };
    static_assert(std::size(kinds) == std::variant_size_v<Shape>);
    if (const auto* p = std::get_if<Polyline>(&shape); p && p->form != PolylineForm::Lightweight)
        return "POLYLINE";
    return kinds[shape.index()];
}

struct DxfContent {
    // The model's objects, in file order, appended straight into the drawing as they are
    // read; the tables go to it once the file is read whole.
    Drawing::Loader model;
    DrawingTables tables; // the blocks with their entities
    std::vector<HeaderValue> header;
    // Objects the host neither holds nor draws, by DXF kind, with their count: a save drops
    // them.
    std::map<QString, int> unshown;
    // Objects left out, by what they are: those that draw nothing (a circle of radius 0), and
    // those the library would read with a part lost.
    std::map<QString, int> skipped;
};

// Told how far a read or a write has come, `done` of `total` (bytes read, objects
// written), every so often while it works. A read stops when it answers false; a write
// goes on whatever it answers.
using DxfProgress = std::function<bool(qint64 done, qint64 total)>;

// A reader's answer: the content, or why the file could not be read. The reason names
// what is wrong, not the file: the caller says which file it was.
struct DxfReadResult {
    bool ok = false;
    bool cancelled = false; // the progress asked it to stop: no content, no error
    QString error;
    DxfContent content;
};

// A file opened: what was read, its entities and tables now the drawing's.
struct DxfOpenResult {
    DxfReadResult read;
    Drawing drawing;
};

} // namespace zu::drafting
