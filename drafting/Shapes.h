#pragma once

// The shapes a drawing holds, one struct per kind of object, in drawing units and in plan
// (X and Y of the world; an object that lies tilted is held as its plan shows it). Heights
// above the plan are kept beside, so that a save gives them back. Angles are radians,
// counter-clockwise from the positive X axis. A shape holds exact data only: what the view
// draws of a curve it approximates for itself.

#include "Properties.h"

#include <QPointF>
#include <QString>

#include <array>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace zu::drafting {

// A point with its height, where an object's points may lie at different heights.
struct Point3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    QPointF plan() const { return { x, y }; }
};

struct Line {
    QPointF start {};
    QPointF end {};
    double startZ = 0.0;
    double endZ = 0.0;
};

struct Circle {
    QPointF center {};
    double radius = 0.0;
    double elevation = 0.0;
};

// Runs counter-clockwise from startAngle to endAngle.
struct Arc {
    QPointF center {};
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
    double elevation = 0.0;
};

struct PointEntity {
    QPointF position {};
    double z = 0.0;
};

// bulge: the tangent of a quarter of the included angle of the segment that starts at
// this vertex; 0 is straight, positive turns counter-clockwise. The widths are those of
// the segment that starts here; z is the vertex's own height in a 3D polyline.
struct Vertex {
    QPointF point {};
    double bulge = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
    double z = 0.0;
};

// Which of the file's polyline objects holds the outline: the compact one (the default,
// for what is drawn), the older one of separate vertices, or that one in 3D.
enum class PolylineForm { Lightweight, Classic, Classic3D };

struct Polyline {
    std::vector<Vertex> vertices {};
    bool closed = false;
    PolylineForm form = PolylineForm::Lightweight;
    double elevation = 0.0; // of a 2D polyline
    double constantWidth = 0.0; // of every segment, where the vertices give none
};

// A full ellipse, or an elliptical arc from startParam to endParam (the parameter of
// centre + cos t * majorAxis + sin t * minorAxis, running counter-clockwise); the minor
// axis is the major one turned a quarter counter-clockwise and scaled by ratio (0, 1].
struct Ellipse {
    QPointF center {};
    QPointF majorAxis {}; // from the centre to one end of the major axis
    double ratio = 1.0;
    double startParam = 0.0;
    double endParam = 6.28318530717958647692;
    double elevation = 0.0;
};

// A NURBS curve as the file gives it; closed and periodic as the file's flags say.
struct Spline {
    int degree = 3;
    std::vector<double> knots {};
    std::vector<double> weights {}; // one per control point, or none for 1 each
    std::vector<Point3> controlPoints {};
    std::vector<Point3> fitPoints {};
    Point3 startTangent {}; // zero when not given
    Point3 endTangent {};
    bool closed = false;
    bool periodic = false;
    bool rational = false;
    bool planar = true;
};

// Alignment of a single-line text, as the file codes it: horizontally left 0, centre 1,
// right 2, aligned 3, middle 4, fit 5; vertically baseline 0, bottom 1, middle 2, top 3.
// A text aligned other than left on the baseline stands at alignPoint.
struct Text {
    QString text {};
    QPointF position {};
    QPointF alignPoint {};
    double z = 0.0;
    double height = 0.0;
    double rotation = 0.0;
    double widthFactor = 1.0;
    double oblique = 0.0;
    int horizontalAlignment = 0;
    int verticalAlignment = 0;
    int generation = 0; // 2 mirrored in X, 4 upside down
    QString style {};
};

// A paragraph text, with its inline codes as the file has them. attachment 1 to 9: top,
// middle, bottom rows, each left, centre, right.
struct MText {
    QString text {};
    QPointF position {};
    double z = 0.0;
    double height = 0.0;
    double width = 0.0; // of the frame the lines wrap in; 0 wraps none
    double rotation = 0.0;
    int attachment = 1;
    int drawingDirection = 1;
    int lineSpacingStyle = 1;
    double lineSpacingFactor = 1.0;
    QString style {};
};

// A text that fills in a block's attribute for one insert, with its own layer and looks.
struct Attribute {
    Text text {};
    QString tag {};
    int flags = 0;
    QString layer {};
    EntityProperties properties {};
};

// The field a block's insert fills in: its tag, the question asked for it, and the text
// that stands where no insert says otherwise.
struct AttributeDefinition {
    Text text {};
    QString tag {};
    QString prompt {};
    int flags = 0; // 1 invisible, 2 constant, 4 verified, 8 preset
};

// A reference to a block, placed by a transform: scaled about the block's base point,
// rotated, moved to position, and repeated in columns and rows (in the rotated frame).
// A negative scale mirrors.
struct Insert {
    QString block {};
    QPointF position {};
    double z = 0.0;
    double xScale = 1.0;
    double yScale = 1.0;
    double zScale = 1.0;
    double rotation = 0.0;
    int columns = 1;
    int rows = 1;
    double columnSpacing = 0.0;
    double rowSpacing = 0.0;
    std::vector<Attribute> attributes {};
};

// A dimension: its picture is the block it names; the points are its definition. type is
// the file's code, the kind in its low bits (0 rotated, 1 aligned, 2 angular, 3 diameter,
// 4 radius, 5 angular by three points, 6 ordinate) with its flags. points hold groups 13
// to 16 as the kind uses them; angle is a rotated dimension's, leaderLength a radial
// one's.
struct Dimension {
    QString block {};
    int type = 0;
    Point3 definitionPoint {}; // group 10
    Point3 textPoint {}; // group 11
    std::array<Point3, 4> points {};
    double angle = 0.0;
    double oblique = 0.0;
    double leaderLength = 0.0;
    QString text {}; // "" the measured value, "<>" in it, " " none
    double textRotation = 0.0;
    int attachment = 5;
    int lineSpacingStyle = 1;
    double lineSpacingFactor = 1.0;
    QString style {};
};

struct Leader {
    std::vector<Point3> vertices {};
    bool arrowHead = true;
    int pathType = 0; // 0 straight, 1 a spline through the vertices
    int creation = 3;
    int hooklineDirection = 1;
    bool hookline = false;
    double textHeight = 0.0;
    double textWidth = 0.0;
    QString style {};
};

// One edge of a hatch's boundary. An arc's angles and an elliptical edge's parameters are
// as the file has them; such an edge runs clockwise when not counterClockwise.
struct HatchEdge {
    std::variant<Line, Arc, Ellipse, Spline> curve {};
    bool counterClockwise = true;
};

// A loop is its edges, or with flag 2 a polyline (with bulges) instead.
struct HatchLoop {
    int flags = 0; // 1 outer, 2 a polyline, 16 outermost, as the file codes them
    std::vector<HatchEdge> edges {};
    Polyline polyline {};
};

// One family of a pattern's parallel lines: through base, at angle, each offset from the
// last, dashed as a linetype is (none: solid).
struct HatchPatternLine {
    double angle = 0.0;
    QPointF base {};
    QPointF offset {};
    std::vector<double> dashes {};
};

struct Hatch {
    bool solid = true;
    QString pattern = QStringLiteral("SOLID");
    double angle = 0.0;
    double scale = 1.0;
    QPointF origin {};
    double elevation = 0.0;
    std::vector<HatchLoop> loops {}; // the first outer, the next its holes and islands
    int style = 0; // 0 odd parity, 1 outermost, 2 ignore islands
    int patternType = 1; // 0 user defined, 1 predefined, 2 custom
    bool doubled = false;
    bool associative = false;
    std::vector<HatchPatternLine> patternLines {}; // at the pattern's angle and scale
    std::vector<QPointF> seeds {};
};

// The corners in the file's order: the outline runs 1, 2, 4, 3.
struct Solid {
    std::array<QPointF, 4> corners {};
    double elevation = 0.0;
};

struct Trace : Solid { };

// A flat face in space, with the bits of its invisible edges (1 the first, to 8).
struct Face {
    std::array<Point3, 4> corners {};
    int invisibleEdges = 0;
};

// A line without ends through base, and a ray from base, both along direction.
struct ConstructionLine {
    Point3 base {};
    Point3 direction {};
};

struct Ray : ConstructionLine { };

// A picture in a frame: its lower left corner at position, u and v a pixel's sides.
struct Image {
    QString file {};
    Point3 position {};
    Point3 u {};
    Point3 v {};
    int width = 0; // pixels
    int height = 0;
    int brightness = 50;
    int contrast = 50;
    int fade = 0;
    int display = 3; // 1 shown, 2 shown when not aligned with the screen, 4 clipped, ...
};

// A kind whose data is large, held apart so that every shape stays small: a repaint walks
// all of them, and a shape as large as its largest kind made that walk four times slower.
// It copies and compares as the value it holds, which it always holds.
template <class T> class Boxed {
public:
    Boxed()
        : m_value(std::make_unique<T>())
    {
    }
    // Implicit: a kind converts to the shape that boxes it. Only the kind itself, so that a
    // trace is never taken for the solid it derives from.
    template <class U, std::enable_if_t<std::is_same_v<std::decay_t<U>, T>, int> = 0>
    Boxed(U&& value)
        : m_value(std::make_unique<T>(std::forward<U>(value)))
    {
    }
    Boxed(const Boxed& other)
        : m_value(std::make_unique<T>(*other))
    {
    }
    Boxed(Boxed&&) noexcept = default;
    Boxed& operator=(const Boxed& other)
    {
        m_value = std::make_unique<T>(*other);
        return *this;
    }
    Boxed& operator=(Boxed&&) noexcept = default;

    const T& operator*() const { return *m_value; }
    T& operator*() { return *m_value; }
    const T* operator->() const { return m_value.get(); }
    T* operator->() { return m_value.get(); }

private:
    std::unique_ptr<T> m_value;
};

// Kinds up to a line's size are held in place, the larger ones boxed, so that a shape is no
// larger than a line; shapeAs() finds either.
using Shape = std::variant<Line, Circle, Arc, PointEntity, Polyline, Boxed<Ellipse>, Boxed<Spline>,
    Boxed<Text>, Boxed<MText>, Boxed<Insert>, Boxed<Dimension>, Boxed<Leader>, Boxed<Hatch>,
    Boxed<Solid>, Boxed<Trace>, Boxed<Face>, ConstructionLine, Ray, Boxed<Image>,
    Boxed<AttributeDefinition>>;
static_assert(sizeof(Shape) == sizeof(Line) + sizeof(void*));

namespace detail {
template <class T, class... Kinds> constexpr bool among(const std::variant<Kinds...>*)
{
    return (std::is_same_v<T, Kinds> || ...);
}
} // namespace detail

template <class T>
constexpr bool isBoxedKind = detail::among<Boxed<T>>(static_cast<Shape*>(nullptr));

// The shape as the kind T, or null when it is another kind (std::get_if, boxed or not).
template <class T> const T* shapeAs(const Shape& shape)
{
    if constexpr (isBoxedKind<T>) {
        const auto* boxed = std::get_if<Boxed<T>>(&shape);
        return boxed ? &**boxed : nullptr;
    } else {
        return std::get_if<T>(&shape);
    }
}

template <class T> T* shapeAs(Shape& shape)
{
    return const_cast<T*>(shapeAs<T>(static_cast<const Shape&>(shape)));
}

// A piece of an ellipse: centre + cos t * u + sin t * v for t from start to end (a span in
// (0, 2*pi]). u and v are conjugate half diameters: perpendicular for an ellipse as the
// file gives it, skewed where an insert scales it unevenly (or mirrored).
struct EllipticArc {
    QPointF center;
    QPointF u;
    QPointF v;
    double start = 0.0;
    double end = 6.28318530717958647692;
};

// A spline of degree 2 or more in plan, as exact as its knots and weights.
struct NurbsCurve {
    int degree = 3;
    std::vector<double> knots;
    std::vector<double> weights; // one per point, or none for 1 each
    std::vector<QPointF> points;
    bool closed = false;
};

// What is shown and snapped: exact curves only. A polyline is its segments, a solid or a
// face its edges, an image its frame, a leader its segments or its curve, a hatch its
// boundary's edges; a circular ellipse is its circle or arc, another one its elliptic arc;
// a spline of degree 1 its control polygon, another one its curve. Kinds with no exact
// piece have none.
using Piece = std::variant<Line, Circle, Arc, PointEntity, EllipticArc, NurbsCurve>;

} // namespace zu::drafting
