#pragma once

// Where the grid's lines and dots lie in view, as GRIDUNIT, GRIDMAJOR, GRIDDISPLAY, the
// snap style and the limits describe them. The view maps them to pixels and paints.
//
// Lines closer than kMinimumGap pixels are never drawn. Without the adaptive grid a grid
// that dense shows only its major lines, if those are far enough apart, else nothing.
// The adaptive grid instead widens its spacing by the major line interval (2 when every
// line is major) until the lines are kAdaptiveGap apart, so that it never turns into a
// mesh; with subdivision it narrows it the same way while the narrower lines stay
// kSubdivideGap apart. Every GRIDMAJOR-th line of the spacing shown is a major line,
// counted from the origin.

#include <QLineF>
#include <QPointF>
#include <QRectF>

#include <vector>

namespace zu::drafting {

// GRIDDISPLAY bits; 8 (following a dynamic working plane) means nothing in a plan view.
enum GridDisplayBit : int {
    GridBeyondLimits = 1,
    GridAdaptive = 2,
    GridSubdivide = 4,
};

struct GridGeometry {
    QPointF spacing { 0.5, 0.5 }; // GRIDUNIT; in isometric style Y is the rows' spacing
    int major = 5; // GRIDMAJOR
    bool isometric = false; // SNAPSTYL 1: the lattice of the isometric snap
    int display = GridBeyondLimits; // GRIDDISPLAY
    QRectF limits { 0.0, 0.0, 12.0, 9.0 }; // LIMMIN to LIMMAX
};

struct GridLine {
    QLineF line; // drawing units
    bool major = false;
};

struct GridLayout {
    std::vector<GridLine> lines;
    std::vector<QPointF> dots; // drawing units
};

constexpr double kMinimumGap = 4.0; // pixels
constexpr double kAdaptiveGap = 10.0; // pixels
constexpr double kSubdivideGap = 16.0; // pixels

// The grid over `visible` (drawing units) at `pixelsPerUnit`: its lines, or with `dots`
// its points where the lines cross (in isometric style the lattice's points).
GridLayout layoutGrid(
    const GridGeometry& grid, const QRectF& visible, double pixelsPerUnit, bool dots);

// The spacing the grid shows along one direction: `spacing` widened or narrowed as the
// display bits say; 0 when nothing is shown. The second value is 1, or the major
// interval when only the major lines are drawn.
struct GridStep {
    double spacing = 0.0;
    int every = 1;
};
GridStep gridStep(double spacing, int major, int display, double pixelsPerUnit);

} // namespace zu::drafting
