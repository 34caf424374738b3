#pragma once

// Points along the curves a painter has no call for (ellipses, splines), close enough at
// a view's scale that the chords between them look like the curve.

#include "Shapes.h"

#include <QPolygonF>

#include <utility>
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

// How far a joint's mitre may reach beyond its vertex, in half widths; a sharper joint is
// bevelled, so that a polyline that turns back on itself stays near its outline.
constexpr double kMitreLimit = 4.0;

// What a segment with a width covers, in drawing units: a straight one's quadrilateral
// from its start width to its end width, an arc's band between its two offset arcs, the
// width varying along it, cut into chords fine enough at `pixelsPerUnit`. Counter-
// clockwise, so that the outlines of one polyline fill as one; empty for a segment of no
// length.
QPolygonF segmentOutline(const zu::drafting::Polyline& polyline, int index, double pixelsPerUnit);
// The wedge that closes the joint where segment `index` ends and the next begins, where
// both have the same width there: out to where their outer edges meet (a mitre), or
// across (a bevel) past kMitreLimit; empty where there is no such joint.
QPolygonF jointWedge(const zu::drafting::Polyline& polyline, int index);
