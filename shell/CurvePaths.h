#pragma once

// Points along the curves a painter has no call for (ellipses, splines), close enough at
// a view's scale that the chords between them look like the curve.

#include "Shapes.h"

#include <vector>

// Pixels a curve's chords may stray from it.
constexpr double kChordError = 0.25;

// Segments along an arc of `pixels` radius so that no chord strays more than the error.
int segmentsFor(double sweep, double pixels);
// Segments along a spline whose control (or fit) points are `polygon`: about three pixels
// of the polygon each.
int splineSegments(const std::vector<QPointF>& polygon, double pixelsPerUnit);

// Points along an arc in screen pixels, counter-clockwise as the drawing shows it (the
// screen's Y axis points down), close enough that their chords look like the arc.
std::vector<QPointF> screenArc(const QPointF& centre, double radius, double start, double sweep);

std::vector<QPointF> ellipticPath(const zu::drafting::EllipticArc& arc, double pixelsPerUnit);
std::vector<QPointF> nurbsPath(const zu::drafting::NurbsCurve& curve, double pixelsPerUnit);
