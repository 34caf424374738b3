#pragma once

// Lines and arcs as the editing operations walk them: a segment runs from one point to
// another, straight or along an arc, in the form a polyline vertex gives it (the bulge,
// the tangent of a quarter of the included angle, positive counter-clockwise). A line is a
// segment of bulge 0, an arc one from its start to its end; a polyline is its segments.

#include "Geometry.h"

#include <optional>
#include <vector>

namespace zu::drafting {

struct Segment {
    QPointF from;
    QPointF to;
    double bulge = 0.0;
};

Segment segmentOf(const Line& line);
Segment segmentOf(const Arc& arc);
std::vector<Segment> segmentsOf(const Polyline& polyline);
// A line, or an arc running counter-clockwise whichever way the segment turns.
Shape shapeOf(const Segment& segment);
Piece pieceOf(const Segment& segment);
// The polyline through the segments, which must follow on one another.
Polyline polylineOf(const std::vector<Segment>& segments, bool closed);

// Where along the segment a point of its carrier lies: 0 at `from`, 1 at `to`, beyond
// them outside (for an arc, the fraction of the included angle, taken the way the arc
// turns, in (-1, 2) around the circle's rest).
double parameterOf(const Segment& segment, const QPointF& point);
QPointF pointAtParameter(const Segment& segment, double t);
// The part from parameter a to parameter b (a < b), its bulge recomputed for an arc.
Segment part(const Segment& segment, double a, double b);
double segmentLength(const Segment& segment);

// The unit normal to the left of the way the segment runs, at the point of parameter t.
QPointF leftNormal(const Segment& segment, double t);

// A line, an arc or a polyline as one run of segments, measured along its whole length by
// the segment's index plus the parameter within it.
struct SegmentPath {
    std::vector<Segment> segments;
    bool closed = false;

    double length() const { return static_cast<double>(segments.size()); }
    // The place on the path nearest to the point.
    double parameterNear(const QPointF& point) const;
    // The segments from a to b (a < b; b may run past the end of a closed path).
    std::vector<Segment> between(double a, double b) const;
};

// None for other kinds and for a polyline with no segment.
std::optional<SegmentPath> pathOf(const Shape& shape);
// A part of `original`'s path as the same kind: a line or an arc stays one (given one
// segment), a polyline comes out open; heights and widths stay as they were.
Shape shapeLike(const Shape& original, const std::vector<Segment>& part);

// How close to a segment's end a point may lie and still count as on it.
constexpr double kParameterSlack = 1e-12;

Segment reversed(const Segment& segment);

// The circle through three points; none when they lie on one line.
std::optional<Circle> circleThrough(const QPointF& a, const QPointF& b, const QPointF& c);

} // namespace zu::drafting
