/*
 * Turns a drawing's objects into strokes, fills and text in screen pixels. paintAll walks the
 * whole drawing and keeps pens and boxes in a RepaintCache between repaints, while paint takes one
 * object; both end in paintShape, which sorts by kind of shape. Inserts and dimensions come back
 * through paintBlock to paintIn with a Context holding the transform and the looks they hand down.
 * The batch's current pen is shared state: penOf or setPen has to run before the strokes that rely
 * on it. finish flushes the batch and belongs after the last object.
 */
#include "EntityPainter.h"

#include "CurvePaths.h"
#include "DashPattern.h"
#include "Host.h"
#include "IndexColours.h"
#include "PixelLines.h"
#include "SplineCurve.h"
#include "TextPainter.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

namespace dr = zu::drafting;

namespace {

// The drawing's variable where the host has it, else its default.
QVariant drawingVariable(const zu::SysVars& vars, const char* name, const QVariant& fallback)
{
    const QString key = QLatin1String(name);
    return vars.contains(key) ? vars.value(key) : fallback;
}

// A shape's kind, whether held in place or boxed.
template <class T> const T& unboxed(const T& kind)
{
    return kind;
}
// This overload is the more specialised one, so it wins for a boxed kind. The visitor at the end
// of paintShape therefore sees the plain shape type, and its chain of cases needs none for boxes.
template <class T> const T& unboxed(const dr::Boxed<T>& kind)
{
    return *kind;
}

// QString's ==, inlined: the repaint compares each object's layer and linetype names with
// the last object's.
bool sameText(const QString& a, const QString& b)
{
    // Sizes are compared first, so memcmp stays within both buffers. The match is exact, case
    // included: names that differ in case count as different here, which costs the callers a full
    // lookup but not a wrong answer.
    return a.size() == b.size()
        && std::memcmp(a.constData(), b.constData(), std::size_t(a.size()) * sizeof(QChar)) == 0;
}

// The square root of the area factor is the geometric mean of the two scales: 4 by 9 gives 6. The
// absolute value is needed because the view turns Y over, which makes the determinant negative.
double pixelsPerUnit(const QTransform& t)
{
    return std::sqrt(std::fabs(t.determinant()));
}

// Whether the transform keeps circles circles (turns, mirrors and scales alike in X and Y).
bool keepsCircles(const QTransform& t)
{
    // a and b are the squared lengths of the transformed unit axes, and cross is their dot
    // product: a circle survives when the lengths agree and the axes stay square. Scales 2 by 2
    // give 4 and 4 and pass; 2 by 1 give 4 and 1 and fail. The tolerance is relative to a + b, so
    // it holds at any zoom.
    const double a = t.m11() * t.m11() + t.m12() * t.m12();
    const double b = t.m21() * t.m21() + t.m22() * t.m22();
    const double cross = t.m11() * t.m21() + t.m12() * t.m22();
    return std::fabs(a - b) <= 1e-9 * (a + b) && std::fabs(cross) <= 1e-9 * (a + b);
}

std::optional<QRectF> pointsBox(const std::vector<QPointF>& points)
{
    if (points.empty())
        return std::nullopt;
    double left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    for (const QPointF& p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// A missing box counts as nothing to add, not as unknown. A caller for whom a missing part matters
// has to notice it itself, as blockBox does with its flag.
std::optional<QRectF> united(const std::optional<QRectF>& a, const std::optional<QRectF>& b)
{
    if (!a)
        return b;
    if (!b)
        return a;
    return dr::unitedBoxes(*a, *b);
}

// Where the line through `base` along `along` (pixels) crosses `area`, from `from` on
// (-inf for a line, 0 for a ray), in steps of `along`: none when it misses.
std::optional<std::pair<double, double>> crossing(
    const QPointF& base, const QPointF& along, double from, const QRectF& area)
{
    double low = from;
    double high = std::numeric_limits<double>::infinity();
    // One side of the area as the inequality p * t <= q. A negative p bounds t from below, a
    // positive one from above. With base.x 10, along.x 5 and an area from 0 to 100, the left side
    // gives t >= -2 and the right side t <= 18.
    const auto clip = [&](double p, double q) {
        // Parallel to this side: the line lies wholly on one side of it, so there is either
        // nothing to narrow or no crossing at all, and the division by zero is avoided.
        if (p == 0.0)
            return q >= 0.0;
        const double t = q / p;
        if (p < 0.0)
            low = std::max(low, t);
        else
            high = std::min(high, t);
        return low <= high;
    };
    // The finite tests catch a direction of no length: with its base inside the area it passes the
    // four sides without narrowing anything, and high is still infinite.
    if (!clip(-along.x(), base.x() - area.left()) || !clip(along.x(), area.right() - base.x())
        || !clip(-along.y(), base.y() - area.top()) || !clip(along.y(), area.bottom() - base.y())
        || !std::isfinite(low) || !std::isfinite(high))
        return std::nullopt;
    return std::make_pair(low, high);
}

// The least and the most of the box's corners along `direction` from `origin`.
std::pair<double, double> spread(const QRectF& box, const QPointF& origin, const QPointF& direction)
{
    // Both ends start beyond any value, so the first corner sets them. The direction need not be
    // of unit length: the result is measured in its scale, which paintPatternLines uses to get
    // line numbers instead of distances.
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (const QPointF& c :
        { box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight() }) {
        const double at = QPointF::dotProduct(c - origin, direction);
        low = std::min(low, at);
        high = std::max(high, at);
    }
    return { low, high };
}

// dr::boxesMeet of the line's box, without making the box: a repaint asks it of every line.
bool lineMeets(const dr::Line& line, const QRectF& box)
{
    // The comparisons are inclusive, so a horizontal or vertical line, whose box has no height or
    // no width, still meets the view, and so does one that just touches its edge.
    return std::min(line.start.x(), line.end.x()) <= box.right()
        && box.left() <= std::max(line.start.x(), line.end.x())
        && std::min(line.start.y(), line.end.y()) <= box.bottom()
        && box.top() <= std::max(line.start.y(), line.end.y());
}

// A piece's box for culling: an arc's circle's, which takes no sines.
template <class Kind> QRectF cullBox(const Kind& piece)
{
    // The whole circle's box may keep an arc whose drawn part is out of view, which costs a little
    // time; it cannot drop an arc that shows.
    if constexpr (std::is_same_v<Kind, dr::Arc>) {
        const QPointF reach(piece.radius, piece.radius);
        return QRectF(piece.center - reach, piece.center + reach);
    } else {
        return dr::boundingBox(dr::Piece(piece));
    }
}

} // namespace

// Reads the display variables once into plain values, so that painting does not look them up by
// name. A variable the host lacks takes the default given here.
DrawingLook DrawingLook::fromVars(const zu::SysVars& vars, const QColor& ink)
{
    DrawingLook look;
    look.ink = ink;
    look.lineweights = drawingVariable(vars, "LWDISPLAY", 0).toInt() != 0;
    const double scale = drawingVariable(vars, "LTSCALE", 1.0).toDouble();
    // A linetype scale that is zero, negative or not finite would leave dash lengths without a
    // usable size, so 1 stands in for it. The point size below is checked only for being finite: a
    // negative one passes through.
    look.linetypeScale = std::isfinite(scale) && scale > 0.0 ? scale : 1.0;
    look.points.mode = drawingVariable(vars, "PDMODE", 0).toInt();
    const double size = drawingVariable(vars, "PDSIZE", 0.0).toDouble();
    look.points.size = std::isfinite(size) ? size : 0.0;
    return look;
}

// The view transform scales, turns Y over and puts the view's origin at the bottom left of the
// area. With scale 2, origin (10, 5), left 0 and bottom 100, the point (10, 5) lands at x = 20 -
// 20 = 0 and y = -10 + 110 = 100.
EntityPainter::EntityPainter(QPainter* painter, const ViewTransform& view, const QRectF& area,
    const dr::Drawing& drawing, const DrawingLook& look)
    : m_painter(painter)
    , m_scale(view.scale())
    , m_area(area)
    , m_drawing(drawing)
    , m_look(look)
    , m_batch(painter, view, area)
    , m_viewTransform(view.scale(), 0.0, 0.0, -view.scale(),
          area.left() - view.origin().x() * view.scale(),
          area.bottom() + view.origin().y() * view.scale())
    , m_seen(view.visible(area))
{
    for (const dr::Layer& layer : drawing.tables().layers) {
        LayerLook look;
        look.on = layer.on;
        look.frozen = layer.frozen;
        look.colour = colourOf(layer.colour, look, Context {});
        look.linetype = linetypeNamed(layer.linetype);
        look.lineweight = layer.lineweight;
        // Keys are in upper case, so layerLook finds a layer however an object writes its name. Of
        // two table entries that differ only in case, emplace keeps the first.
        m_layers.emplace(layer.name.toUpper(), look);
    }
}

// How many pixels an object may draw beyond its own geometry: a margin of 2, half the widest pen,
// and half a point's figure. With lineweights off and points drawn as dots this is 2 + 0.5 + 0 =
// 2.5.
double EntityPainter::reachBeyond(const DrawingLook& look, double viewHeight, double pixelsPerUnit)
{
    constexpr double kWidestMillimetres = 2.11; // the heaviest lineweight
    const double pen = look.lineweights ? kWidestMillimetres * kPixelsPerMillimetre / 2.0 : 0.5;
    // The low three bits hold the point's basic mark, of which 0 and 1 count as no figure; 32 and
    // 64 add a shape around it. Mode 3 is a figure by its low bits, mode 33 by the 32 alone.
    const bool figure = (look.points.mode & 7) >= 2 || (look.points.mode & (32 | 64)) != 0;
    const double point = figure ? look.points.pixels(viewHeight, pixelsPerUnit) / 2.0 : 0.0;
    // The cap keeps a huge point size from making the margin grow without bound.
    return 2.0 + pen + std::min(point, 1e5);
}

const EntityPainter::LayerLook& EntityPainter::layerLook(const QString& name)
{
    // Neighbouring objects mostly share a layer.
    if (m_lastLayerName && (m_lastLayerName == &name || sameText(*m_lastLayerName, name)))
        return *m_lastLayer;
    // An object without a layer name counts as lying on layer 0, and the upper case matches the
    // keys set in the constructor.
    const QString key = name.isEmpty() ? QStringLiteral("0") : name.toUpper();
    auto it = m_layers.find(key);
    if (it == m_layers.end()) {
        // A layer the table lacks draws as layer 0 would by default.
        LayerLook look;
        look.colour = m_look.ink.rgba();
        // The unknown name is added to the table, so the next object on it is found at once.
        // Adding an entry leaves the other looks where they are in memory, so layer pointers held
        // by the pen memo and by contexts remain good.
        it = m_layers.emplace(key, look).first;
    }
    m_lastLayerName = &name;
    m_lastLayer = &it->second;
    return it->second;
}

// Null stands for a solid line, whether the name is unknown or its linetype has an empty pattern.
// Callers need to test only the pointer before laying dashes.
const dr::Linetype* EntityPainter::linetypeNamed(const QString& name) const
{
    const dr::Linetype* linetype = m_drawing.linetype(name);
    return linetype && !linetype->pattern.empty() ? linetype : nullptr;
}

// The order of the tests decides: a true colour wins over whatever index is stored beside it, then
// ByLayer and ByBlock, then the index. At the top there is no insert to inherit from, so ByBlock
// is the ink there.
QRgb EntityPainter::colourOf(
    const dr::Colour& colour, const LayerLook& layer, const Context& context) const
{
    // Stored colours need not carry an alpha, so it is set to opaque: 0x00FF8000 becomes
    // 0xFFFF8000.
    if (colour.isTrue)
        return colour.rgb | 0xFF000000u;
    if (colour.isByLayer())
        return layer.colour;
    if (colour.isByBlock())
        return context.top ? m_look.ink.rgba() : context.colour;
    if (colour.index == 7)
        return m_look.ink.rgba();
    return dr::indexColour(std::abs(colour.index));
}

// Inside a block, an object on layer 0 or without a layer takes the layer of the insert that shows
// it; one on a named layer keeps its own. Null means frozen, so nothing is drawn. A layer that is
// merely off is returned, because the callers treat inserts on it differently.
const EntityPainter::LayerLook* EntityPainter::effectiveLayer(
    const dr::Entity& entity, const Context& context)
{
    const bool inherits = !context.top && context.layer
        && (entity.layer.isEmpty() || entity.layer == QLatin1String("0"));
    const LayerLook* layer = inherits ? context.layer : &layerLook(entity.layer);
    return layer->frozen ? nullptr : layer;
}

// Resolves an object's colour, linetype and width, and sets the batch's pen as a side effect, so
// the strokes that follow need no further set-up. The returned pen carries what the batch does not
// hold: the linetype and its scale.
EntityPainter::Pen EntityPainter::penOf(
    const dr::Entity& entity, const LayerLook& layer, const Context& context)
{
    const dr::EntityProperties& p = entity.properties;
    // Neighbouring objects mostly look alike: the last pen serves again.
    PenMemo& memo = m_penMemo;
    // The values handed down for ByBlock are compared only inside blocks, since at the top they do
    // not vary. A new property that affects the pen must be added both to this test and to the
    // memo, or neighbouring objects would wrongly share a pen.
    if (memo.valid && memo.top == context.top && memo.layer == &layer && memo.colour == p.colour
        && memo.lineweight == p.lineweight && memo.linetypeScale == p.linetypeScale
        && (context.top
            || (memo.byBlockColour == context.colour && memo.byBlockLinetype == context.linetype
                && memo.byBlockLineweight == context.lineweight))
        && sameText(memo.linetype, p.linetype)) {
        // The batch's pen is set even when the memo serves, because the boxes paintInsert draws
        // may have changed it since.
        m_batch.setPen(memo.pen.colour, memo.width);
        return memo.pen;
    }
    // The scales multiply: a drawing scale of 2 with an object scale of 0.5 gives dashes at their
    // defined length.
    Pen pen { colourOf(p.colour, layer, context), nullptr, m_look.linetypeScale * p.linetypeScale };
    if (dr::sameName(p.linetype, QLatin1String(dr::kByLayerName)))
        pen.linetype = layer.linetype;
    else if (dr::sameName(p.linetype, QLatin1String(dr::kByBlockName)))
        pen.linetype = context.top ? nullptr : context.linetype;
    else if (!dr::sameName(p.linetype, QLatin1String(dr::kContinuousName)))
        pen.linetype = linetypeNamed(p.linetype);
    int width = 1;
    if (m_look.lineweights) {
        // The weight comes from the layer, the insert or the object itself. A value still negative
        // after that names no weight of its own and falls to the default.
        int weight = p.lineweight == dr::kLineweightByLayer ? layer.lineweight
            : p.lineweight == dr::kLineweightByBlock        ? context.lineweight
                                                            : p.lineweight;
        if (weight < 0)
            weight = 25; // the default lineweight, 0.25 mm
        // Weights are hundredths of a millimetre: 50 is half a millimetre, which at 4 pixels a
        // millimetre would be 2 pixels. The lower bound keeps the thinnest weights visible.
        width = std::max(1, int(std::lround(weight / 100.0 * kPixelsPerMillimetre)));
    }
    m_batch.setPen(pen.colour, width);
    memo = PenMemo { true, context.top, context.colour, context.linetype, context.lineweight,
        &layer, p.colour, p.lineweight, p.linetypeScale, p.linetype, pen, width };
    return pen;
}

// Paints one object of the drawing itself. `seen` is in drawing units; without it nothing is
// culled by it. The strokes may stay in the batch until finish.
void EntityPainter::paint(const dr::Entity& entity, const std::optional<QRectF>& seen)
{
    const Context top = topContext();
    paintIn(entity, top, seen);
}

// Sorts out the shapes for which paintAll keeps no measured box. Texts, inserts, hatches,
// polylines with width and splines that have only fit points answer false and go into the list of
// loose objects.
bool RepaintCache::coveredByPieces(const dr::Shape& shape)
{
    // A spline with control points is its curve or its polygon, or is not drawn at all.
    const auto* spline = dr::shapeAs<dr::Spline>(shape);
    return dr::shapeAs<dr::Line>(shape) || dr::shapeAs<dr::Circle>(shape)
        || dr::shapeAs<dr::Arc>(shape) || dr::shapeAs<dr::PointEntity>(shape)
        || (dr::shapeAs<dr::Polyline>(shape) && !hasWidth(*dr::shapeAs<dr::Polyline>(shape)))
        || dr::shapeAs<dr::Ellipse>(shape) || (spline && !spline->controlPoints.empty());
}

// The list is rebuilt only when the drawing's change count has moved. It follows the drawing's own
// order, which paintAll needs to walk it in step with the objects; `boxes` lends its measuring and
// does not paint here.
const std::vector<RepaintCache::Loose>& RepaintCache::notCovered(
    const dr::Drawing& drawing, EntityPainter& boxes)
{
    if (m_notCoveredAt == drawing.changeCount())
        return m_notCovered;
    m_notCovered.clear();
    for (const auto& [id, entity] : drawing.entities()) {
        if (!coveredByPieces(entity.shape))
            m_notCovered.push_back(boxes.looseOf(id, entity.shape));
    }
    m_notCoveredAt = drawing.changeCount();
    return m_notCovered;
}

// Everything kept is in drawing units, so it serves at any zoom. A shape that shapeBox cannot
// measure has no box here and is then painted without culling. Height and midline are filled for
// single-line texts alone.
RepaintCache::Loose EntityPainter::looseOf(dr::EntityId id, const dr::Shape& shape)
{
    RepaintCache::Loose loose { id, shapeBox(shape, 0), std::nullopt, std::nullopt };
    if (const auto* text = dr::shapeAs<dr::Text>(shape)) {
        const dr::TextStyle* style = m_drawing.textStyle(text->style);
        loose.textHeight = TextPainter::heightOf(*text, style);
        loose.midline = TextPainter::midline(*text, style);
    }
    return loose;
}

// Gives a linetype and scale a small number that an entry can store. Number 0 is the solid line:
// paintAll puts an empty pattern there first, and the search starts at 1. Scales must match
// exactly to share a number.
std::uint16_t RepaintCache::patternOf(const dr::Linetype* linetype, double scale)
{
    if (!linetype)
        return 0;
    for (std::size_t i = 1; i < m_patterns.size(); ++i) {
        if (m_patterns[i].linetype == linetype && m_patterns[i].scale == scale)
            return std::uint16_t(i);
    }
    // Entries store the number in 16 bits. The last one given is 65535, after which the list holds
    // 65536 patterns and further ones come back as 0.
    if (m_patterns.size() > 0xFFFF)
        return 0; // more scales than anyone draws: the rest solid
    m_patterns.push_back(Pattern { linetype, scale });
    return std::uint16_t(m_patterns.size() - 1);
}

// Paints the drawing in one walk that either uses the cache or refills it. What is cached is
// independent of the view, namely pens and boxes in drawing units, so panning and zooming reuse
// it.
void EntityPainter::paintAll(const std::optional<QRectF>& seen, RepaintCache& cache)
{
    // The inputs a cached pen depends on. Anything new that changes colours, widths or dashes has
    // to be compared here and stored at the end of the walk, or old looks would stay on screen.
    const bool fits = cache.m_valid && cache.m_changeCount == m_drawing.changeCount()
        && cache.m_ink == m_look.ink.rgba() && cache.m_lineweights == m_look.lineweights
        && cache.m_linetypeScale == m_look.linetypeScale
        && cache.m_entries.size() == m_drawing.size();
    const Context top = topContext();
    if (!fits) {
        cache.m_entries.clear();
        cache.m_entries.reserve(m_drawing.size());
        cache.m_patterns.assign(1, RepaintCache::Pattern {});
        cache.m_notCovered.clear();
    }
    // This index pairs objects with entries by position, so it has to move exactly once for each
    // object, skipped ones included. One missed step would give the objects after it their
    // neighbours' colours.
    std::size_t i = 0;
    std::size_t loose = 0; // the next of cache.m_notCovered, in drawing order as they are
    for (const auto& [id, entity] : m_drawing.entities()) {
        const auto* line = std::get_if<dr::Line>(&entity.shape);
        // A text's, an insert's or a hatch's box is kept: measured once, not per repaint.
        std::optional<QRectF> cull = seen;
        const RepaintCache::Loose* kept = nullptr;
        // Both lists are in drawing order, so comparing the next id is enough and no search is
        // needed. The step forward comes before the test for hidden objects; otherwise a hidden
        // text would hold up the list for those after it.
        if (fits && !line && loose < cache.m_notCovered.size()
            && cache.m_notCovered[loose].id == id) {
            kept = &cache.m_notCovered[loose++];
            if (seen && kept->box && !dr::boxesMeet(*kept->box, *seen)) {
                ++i;
                continue;
            }
            // The kept box has been tested, or there is none to test, so paintShape is told not to
            // cull and does not measure the shape again.
            cull.reset();
        }
        // Inserts, dimensions and paragraph texts hand their layer on: always resolved.
        const bool hands = !line
            && (dr::shapeAs<dr::Insert>(entity.shape) || dr::shapeAs<dr::Dimension>(entity.shape)
                || dr::shapeAs<dr::MText>(entity.shape));
        if (fits && !hands) {
            const RepaintCache::Entry entry = cache.m_entries[i++];
            if (!entry.shown)
                continue;
            m_batch.setPen(entry.colour, entry.width);
            // Most of a drawing: a solid line, straight to the batch.
            if (line && entry.pattern == 0) {
                if (!seen || lineMeets(*line, *seen))
                    m_batch(*line);
                continue;
            }
            // A text too small to read, as paintShape draws it, from what is kept.
            if (kept && kept->textHeight
                && *kept->textHeight * m_scale < TextPainter::kTinyPixels) {
                if (kept->midline)
                    m_batch.screenLine(top.toScreen.map(kept->midline->p1()),
                        top.toScreen.map(kept->midline->p2()));
                continue;
            }
            const RepaintCache::Pattern& pattern = cache.m_patterns[entry.pattern];
            // An empty layer look is enough here, because the shapes that read it in paintShape
            // are the ones `hands` sends the other way.
            paintShape(entity, Pen { entry.colour, pattern.linetype, pattern.scale }, LayerLook {},
                top, cull);
            continue;
        }
        ++i;
        // Listed before the layer is looked at, so that hidden objects are in the list too and the
        // walk with a filled cache meets them in the same order.
        if (!fits && !line && !RepaintCache::coveredByPieces(entity.shape))
            cache.m_notCovered.push_back(looseOf(id, entity.shape));
        const LayerLook* layer = effectiveLayer(entity, top);
        if (!layer || (!layer->on && !dr::shapeAs<dr::Insert>(entity.shape))) {
            // A hidden object still gets an entry, which keeps entries and objects in step.
            if (!fits)
                cache.m_entries.push_back(RepaintCache::Entry {});
            continue;
        }
        const Pen pen = penOf(entity, *layer, top);
        if (!fits) {
            // The batch's width is the one penOf has just set, so it must be read before
            // paintShape, where an insert's contents change it. It is stored in 8 bits: a width of
            // 300 is kept as 255.
            cache.m_entries.push_back(
                RepaintCache::Entry { pen.colour, cache.patternOf(pen.linetype, pen.linetypeScale),
                    std::uint8_t(std::min(255, m_batch.width())), true });
        }
        paintShape(entity, pen, *layer, top, cull);
    }
    if (!fits) {
        // The stamps are written after the walk, when there is an entry for each object; the next
        // paintAll compares them, and notCovered can then use the list gathered here.
        cache.m_valid = true;
        cache.m_changeCount = m_drawing.changeCount();
        cache.m_ink = m_look.ink.rgba();
        cache.m_lineweights = m_look.lineweights;
        cache.m_linetypeScale = m_look.linetypeScale;
        cache.m_notCoveredAt = m_drawing.changeCount();
    }
}

// Paints one object in any context, at the top or within a block. An object on a frozen layer ends
// here, inserts included, so a frozen insert hides its whole block.
void EntityPainter::paintIn(
    const dr::Entity& entity, const Context& context, const std::optional<QRectF>& seen)
{
    const LayerLook* layer = effectiveLayer(entity, context);
    if (!layer)
        return;
    // An insert on a layer that is off still shows what its block holds on other layers.
    if (!layer->on && !dr::shapeAs<dr::Insert>(entity.shape))
        return;
    const Pen pen = penOf(entity, *layer, context);
    paintShape(entity, pen, *layer, context, seen);
}

void EntityPainter::finish()
{
    m_batch.flush();
}

// Pixels a drawing unit in the context: the view's scale at the top, without a square root.
void EntityPainter::Context::place(const QTransform& transform)
{
    toScreen = transform;
    scale = pixelsPerUnit(transform);
    // The leading colons are needed: inside the struct, the member of this name hides the free
    // function.
    keepsCircles = ::keepsCircles(transform);
}

EntityPainter::Context EntityPainter::topContext() const
{
    Context top;
    top.toScreen = m_viewTransform;
    top.scale = m_scale; // exactly the view's, not the transform's square root
    return top;
}

// Draws one shape with a pen already resolved. The batch must already hold that pen's colour and
// width, from penOf or setPen. `seen` is in drawing units and makes sense only at the top; block
// contents arrive without it.
void EntityPainter::paintShape(const dr::Entity& entity, const Pen& pen, const LayerLook& layer,
    const Context& context, const std::optional<QRectF>& seen)
{
    const double ppu = context.scale;
    const bool solid
        = !pen.linetype || dr::DashPattern(pen.linetype->pattern, pen.linetypeScale * ppu).solid();
    // The drawing's own lines, circles and arcs in a solid line: straight to the batch.
    const auto exact = [&](const auto& piece) {
        using Kind = std::decay_t<decltype(piece)>;
        if (seen && !dr::boxesMeet(cullBox(piece), *seen))
            return;
        // The batch was built with the view alone, so only pieces at the top can go to it
        // unmapped. Pieces inside a block need the context's transform, and points need their
        // figure, so both take strokePiece.
        if (context.top && solid && !std::is_same_v<Kind, dr::PointEntity>)
            m_batch(piece);
        else
            strokePiece(piece, pen, context);
    };
    // These kinds are tested later by their own boxes, a polyline mostly segment by segment. The
    // rest are tested once here, and a shape whose box is unknown is drawn.
    const bool single = (dr::shapeAs<dr::Line>(entity.shape) != nullptr)
        || (dr::shapeAs<dr::Circle>(entity.shape) != nullptr)
        || (dr::shapeAs<dr::Arc>(entity.shape) != nullptr)
        || (dr::shapeAs<dr::PointEntity>(entity.shape) != nullptr)
        || (dr::shapeAs<dr::Polyline>(entity.shape) != nullptr);
    if (seen && !single) {
        const std::optional<QRectF> box = shapeBox(entity.shape, context.depth);
        if (box && !dr::boxesMeet(*box, *seen))
            return;
    }
    const auto draw = [&](const auto& shape) {
        using Kind = std::decay_t<decltype(shape)>;
        if constexpr (
            std::is_same_v<Kind,
                dr::Line> || std::is_same_v<Kind, dr::Circle> || std::is_same_v<Kind, dr::Arc> || std::is_same_v<Kind, dr::PointEntity>) {
            exact(shape);
        } else if constexpr (std::is_same_v<Kind, dr::Polyline>) {
            const int count = dr::segmentCount(shape);
            // Segments a pixel wide or wider are filled, solid; the rest are their centre line.
            std::vector<bool> wide;
            if (hasWidth(shape))
                wide = paintWide(shape, pen, context, seen);
            const auto narrow = [&](int i) { return wide.empty() || !wide[std::size_t(i)]; };
            // Without dashes the segments are independent, so each is culled and drawn alone. With
            // dashes they have to stay together, or the pattern would start afresh at each vertex.
            if (context.top && solid) {
                for (int i = 0; i < count; ++i) {
                    if (narrow(i))
                        std::visit(exact, dr::segment(shape, i));
                }
            } else if (!seen
                || dr::boxesMeet(dr::boundingBox(entity.shape).value_or(QRectF()), *seen)) {
                // Each run of narrow segments as one path, its dashes running on.
                for (int first = 0; first < count;) {
                    int end = first;
                    while (end < count && narrow(end))
                        ++end;
                    if (end > first)
                        stroke(polylinePath(shape, context, first, end), pen, context);
                    first = end + 1;
                }
            }
        } else if constexpr (std::is_same_v<Kind, dr::Ellipse>) {
            stroke(ellipsePath(shape, context), pen, context);
        } else if constexpr (std::is_same_v<Kind, dr::Spline>) {
            std::vector<QPointF> polygon;
            for (const dr::Point3& p :
                shape.controlPoints.empty() ? shape.fitPoints : shape.controlPoints)
                polygon.push_back(p.plan());
            stroke(dr::splinePath(shape, splineSegments(polygon, ppu)), pen, context);
        } else if constexpr (std::is_same_v<Kind, dr::Text> || std::is_same_v<Kind, dr::MText>) {
            const dr::TextStyle* style = m_drawing.textStyle(shape.style);
            // Below the limit of legibility a text is one line along its middle, which saves
            // laying out letters nobody could read.
            if (TextPainter::heightOf(shape, style) * ppu < TextPainter::kTinyPixels) {
                if (const std::optional<QLineF> line = TextPainter::midline(shape, style))
                    m_batch.screenLine(
                        context.toScreen.map(line->p1()), context.toScreen.map(line->p2()));
            } else if constexpr (std::is_same_v<Kind, dr::Text>) {
                TextPainter::paintText(
                    m_painter, context.toScreen, shape, style, QColor::fromRgba(pen.colour));
            } else {
                TextPainter::paintMText(m_painter, context.toScreen, shape, style,
                    QColor::fromRgba(pen.colour), [&](const dr::Colour& c) {
                        // Colours written inside the text follow the same rules as an object's, so
                        // ByLayer and ByBlock in it mean the layer and context of the text.
                        return QColor::fromRgba(colourOf(c, layer, context));
                    });
            }
        } else if constexpr (std::is_same_v<Kind, dr::Insert>) {
            // The depth limit is what ends the recursion when a block contains itself, directly or
            // through others.
            if (context.depth >= dr::kDeepestBlockNesting)
                return;
            Context inner;
            inner.top = false;
            inner.layer = &layer;
            inner.colour = pen.colour;
            inner.linetype = pen.linetype;
            // The weight is resolved here because objects inside that say ByBlock can no longer
            // see this insert's own properties. It stays in hundredths of a millimetre; penOf
            // turns it into pixels for each object.
            inner.lineweight = entity.properties.lineweight == dr::kLineweightByLayer
                ? layer.lineweight
                : entity.properties.lineweight == dr::kLineweightByBlock
                ? context.lineweight
                : entity.properties.lineweight;
            inner.linetypeScale = entity.properties.linetypeScale;
            inner.depth = context.depth + 1;
            inner.toScreen = context.toScreen;
            inner.scale = context.scale;
            inner.keepsCircles = context.keepsCircles;
            paintInsert(shape, m_drawing.block(shape.block), inner);
            // The attributes lie where the insert put them, each with its own looks.
            for (const dr::Attribute& attribute : shape.attributes) {
                if (attribute.flags & 1)
                    continue; // invisible
                paintIn(dr::Entity { 0, attribute.text, attribute.layer, attribute.properties },
                    context, std::nullopt);
            }
        } else if constexpr (std::is_same_v<Kind, dr::Dimension>) {
            const dr::Block* block = m_drawing.block(shape.block);
            if (!block || context.depth >= dr::kDeepestBlockNesting)
                return;
            Context inner = context;
            inner.top = false;
            inner.layer = &layer;
            inner.colour = pen.colour;
            inner.linetype = pen.linetype;
            inner.depth = context.depth + 1;
            paintBlock(*block, inner); // its block lies where the dimension does
        } else if constexpr (std::is_same_v<Kind, dr::Leader>) {
            std::vector<QPointF> path;
            for (const dr::Point3& v : shape.vertices)
                path.push_back(v.plan());
            // A curved leader on the curve its snaps find.
            const std::optional<dr::NurbsCurve> curve
                = shape.pathType == 1 ? dr::curveThrough(path) : std::nullopt;
            stroke(curve ? nurbsPath(*curve, ppu) : path, pen, context);
            // The two first points must differ, as their distance is a divisor below.
            if (shape.arrowHead && path.size() >= 2 && path[0] != path[1]) {
                const double first = dr::distance(path[0], path[1]);
                // No dimension style to size it: a quarter of the first segment.
                const double length = first / 4.0;
                const QPointF along = (path[1] - path[0]) / first * length;
                // Half the head's width is a sixth of its length. A first segment of 24 units
                // gives a head 6 long and, with 1 to each side, 2 wide.
                const QPointF across(-along.y() / 6.0, along.x() / 6.0);
                QPainterPath arrow;
                arrow.addPolygon(context.toScreen.map(
                    QPolygonF({ path[0], path[0] + along + across, path[0] + along - across })));
                fill(arrow, pen, context);
            }
        } else if constexpr (std::is_same_v<Kind, dr::Hatch>) {
            paintHatch(shape, pen, context);
        } else if constexpr (std::is_same_v<Kind, dr::Solid> || std::is_same_v<Kind, dr::Trace>) {
            const std::vector<QPointF> outline = dr::solidOutline(shape);
            QPainterPath path;
            path.addPolygon(
                context.toScreen.map(QPolygonF(QList<QPointF>(outline.begin(), outline.end()))));
            path.closeSubpath();
            fill(path, pen, context);
        } else if constexpr (std::is_same_v<Kind, dr::Face>) {
            for (int i = 0; i < 4; ++i) {
                // Bit i hides the edge from corner i to the next, and the remainder closes the
                // ring, corner 3 going back to corner 0. Flags of 5 hide edges 0 and 2.
                if (!(shape.invisibleEdges & (1 << i)))
                    stroke({ shape.corners[std::size_t(i)].plan(),
                               shape.corners[std::size_t(i + 1) % 4].plan() },
                        pen, context);
            }
        } else if constexpr (std::is_same_v<Kind,
                                 dr::ConstructionLine> || std::is_same_v<Kind, dr::Ray>) {
            const QPointF base = context.toScreen.map(shape.base.plan());
            // The direction is mapped as the difference of two mapped points, so the transform's
            // shift drops out. The result is one step of the direction in pixels, Y pointing down.
            const QPointF along
                = context.toScreen.map(shape.base.plan() + shape.direction.plan()) - base;
            const double from
                = std::is_same_v<Kind, dr::Ray> ? 0.0 : -std::numeric_limits<double>::infinity();
            strokeEndless(base, along, from, pen, ppu);
        } else if constexpr (std::is_same_v<Kind, dr::Image>) {
            const QPointF o = shape.position.plan();
            // u and v are the steps of one image pixel, so the pixel counts stretch them to the
            // frame's sides: a step of 0.1 across 200 pixels is 20 units. Only the frame and the
            // file's name are drawn, not the picture.
            const QPointF u = shape.u.plan() * double(shape.width);
            const QPointF v = shape.v.plan() * double(shape.height);
            stroke({ o, o + u, o + u + v, o + v, o }, pen, context);
            const QRectF frame
                = context.toScreen.map(QPolygonF({ o, o + u, o + u + v, o + v })).boundingRect();
            if (frame.height() >= 16.0 && frame.width() >= 16.0) {
                m_painter->save();
                QFont font = m_painter->font();
                // An eighth of the frame's height, kept between 8 and 14 pixels: a frame 80 pixels
                // high gets a name of 10. The save and restore around it keep font and pen from
                // leaking into later texts.
                font.setPixelSize(int(std::clamp(frame.height() / 8.0, 8.0, 14.0)));
                m_painter->setFont(font);
                m_painter->setPen(QColor::fromRgba(pen.colour));
                m_painter->drawText(frame.adjusted(4, 4, -4, -4), Qt::AlignLeft | Qt::AlignBottom,
                    QFileInfo(shape.file).fileName());
                m_painter->restore();
            }
        }
    };
    std::visit([&](const auto& held) { draw(unboxed(held)); }, entity.shape);
}

// Paints the copies of an insert, one or a grid of them. `inner` carries the looks handed to the
// block and still the insert's own transform, which is replaced for each copy. The block's box is
// in the block's own units and may be unknown, in which case copies are not culled.
void EntityPainter::paintInsert(
    const dr::Insert& insert, const dr::Block* block, const Context& inner)
{
    if (!block)
        return;
    const std::optional<QRectF> box = blockBox(*block, inner.depth);
    const QTransform outer = inner.toScreen;
    // A count of zero or less is taken as 1, so an insert without a grid still shows once.
    const int columns = std::max(1, insert.columns);
    const int rows = std::max(1, insert.rows);
    if (dr::insertCopies(insert) > dr::kMostInsertCopies) {
        // Too many copies to show one by one: the box they fill.
        if (!box)
            return;
        // Qt applies the call made last to a point first. So `scaled` moves the base point to the
        // origin and then scales, and `frame` turns the whole grid and then moves it to the
        // insert's position.
        QTransform frame;
        frame.translate(insert.position.x(), insert.position.y());
        frame.rotateRadians(insert.rotation);
        QTransform scaled;
        scaled.scale(insert.xScale, insert.yScale);
        scaled.translate(-block->basePoint.x(), -block->basePoint.y());
        QRectF first = scaled.mapRect(*box);
        // The first copy united with the last one holds the grid. With a box 4 wide from 0 and
        // three columns 10 apart, the last copy spans 20 to 24 and the whole 0 to 24. Negative
        // spacings work the same way.
        const QRectF all = first.united(
            first.translated((columns - 1) * insert.columnSpacing, (rows - 1) * insert.rowSpacing));
        Pen pen { inner.colour, nullptr, 1.0 };
        stroke({ frame.map(all.topLeft()), frame.map(all.topRight()), frame.map(all.bottomRight()),
                   frame.map(all.bottomLeft()), frame.map(all.topLeft()) },
            pen, inner);
        return;
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Context copy = inner;
            // The left transform applies first: from the block to where the insert lies, then on
            // to the screen. place also renews the scale and the circle test, which depend on the
            // insert's own scales.
            copy.place(dr::insertTransform(insert, *block, column, row) * outer);
            if (box) {
                // For a turned copy this is the upright box around it, so it may keep a copy that
                // just misses the view.
                const QRectF onScreen = copy.toScreen.mapRect(*box);
                if (!dr::boxesMeet(onScreen, m_area))
                    continue;
                // A copy of a few pixels is its box.
                if (onScreen.width() < PieceBatch::kTiny && onScreen.height() < PieceBatch::kTiny) {
                    m_batch.setPen(inner.colour, 1);
                    m_batch.screenBox(onScreen);
                    continue;
                }
            }
            // The allowance is shared by the inserts this painter draws, nested ones included.
            // Once it is spent, a copy is only its outline, or nothing where no box is known.
            if (m_copiesLeft <= 0) {
                if (box) {
                    m_batch.setPen(inner.colour, 1);
                    // Qt makes a rectangle into five points, the last equal to the first, so the
                    // outline closes by itself. Mapping the corners instead of the rectangle keeps
                    // the copy's turn.
                    const QPolygonF corners = copy.toScreen.map(QPolygonF(*box));
                    strokeScreen(std::vector<QPointF>(corners.begin(), corners.end()),
                        Pen { inner.colour, nullptr, 1.0 }, 1.0);
                }
                continue;
            }
            // Counted before the block is painted, so that inserts inside it draw on what is left.
            // Copies out of view or of a few pixels cost nothing.
            --m_copiesLeft;
            paintBlock(*block, copy);
        }
    }
}

// No view box is passed on: it is in drawing units and the block's objects are in the block's own.
// Culling inside blocks is left to paintInsert, which tests copies in pixels.
void EntityPainter::paintBlock(const dr::Block& block, const Context& context)
{
    for (const dr::Entity& entity : block.entities)
        paintIn(entity, context, std::nullopt);
}

void EntityPainter::fill(const QPainterPath& path, const Pen& pen, const Context& /*context*/)
{
    m_painter->fillPath(path, QColor::fromRgba(pen.colour));
}

// Builds one boundary loop as a closed path in pixels. The edges are cut into points in drawing
// units and joined in the order they are stored, then mapped together. A loop without points gives
// an empty path.
QPainterPath EntityPainter::loopPath(const dr::HatchLoop& loop, const Context& context) const
{
    std::vector<QPointF> points;
    if (loop.flags & 2) {
        dr::Polyline polyline = loop.polyline;
        polyline.closed = true;
        points = polylinePath(polyline, context);
    } else {
        for (const dr::HatchEdge& edge : loop.edges) {
            std::vector<QPointF> part = std::visit(
                [&](const auto& curve) -> std::vector<QPointF> {
                    using Kind = std::decay_t<decltype(curve)>;
                    if constexpr (std::is_same_v<Kind, dr::Line>) {
                        return { curve.start, curve.end };
                    } else if constexpr (std::is_same_v<Kind, dr::Arc>) {
                        // A clockwise edge holds its angles mirrored, as the file does.
                        const double start
                            = edge.counterClockwise ? curve.startAngle : -curve.startAngle;
                        const double end = edge.counterClockwise ? curve.endAngle : -curve.endAngle;
                        // For a clockwise edge from 0 to 90 degrees, start is 0 and end is -90, so
                        // the sweep comes out as 90 and is passed on as -90. A sweep of zero or
                        // less wraps by a turn: 270 to 90 becomes 180, and equal angles make a
                        // full circle.
                        double sweep = edge.counterClockwise ? end - start : start - end;
                        sweep = std::fmod(sweep, dr::kTwoPi);
                        if (sweep <= 0.0)
                            sweep += dr::kTwoPi;
                        return arcPath(curve.center, curve.radius, start,
                            edge.counterClockwise ? sweep : -sweep, context);
                    } else if constexpr (std::is_same_v<Kind, dr::Ellipse>) {
                        dr::Ellipse e = curve;
                        if (!edge.counterClockwise) {
                            // ellipsePath runs only towards growing parameters, so the range is
                            // mirrored and the points are turned round: clockwise 0 to 1 is
                            // computed from -1 to 0 and then read from 0 down to -1.
                            e.startParam = -curve.endParam;
                            e.endParam = -curve.startParam;
                            std::vector<QPointF> reversed = ellipsePath(e, context);
                            std::reverse(reversed.begin(), reversed.end());
                            return reversed;
                        }
                        return ellipsePath(e, context);
                    } else {
                        return dr::splinePath(curve, 256);
                    }
                },
                edge.curve);
            points.insert(points.end(), part.begin(), part.end());
        }
    }
    QPainterPath path;
    if (points.empty())
        return path;
    path.addPolygon(context.toScreen.map(QPolygonF(QList<QPointF>(points.begin(), points.end()))));
    path.closeSubpath();
    return path;
}

// Draws a hatch by the first way that fits: a small box, a solid fill, its own pattern lines, or
// plain parallel lines. The area is built in pixels, so the sizes tested here are what the screen
// shows.
void EntityPainter::paintHatch(const dr::Hatch& hatch, const Pen& pen, const Context& context)
{
    QPainterPath area;
    area.setFillRule(Qt::OddEvenFill); // holes and islands by turns
    for (const dr::HatchLoop& loop : hatch.loops)
        area.addPath(loopPath(loop, context));
    // A hatch of a few pixels is the box it fills.
    const QRectF box = area.boundingRect();
    // The empty test keeps a hatch without usable loops from leaving a mark where its empty box
    // lies.
    if (!area.isEmpty() && box.width() < PieceBatch::kTiny && box.height() < PieceBatch::kTiny) {
        m_batch.screenBox(box);
        return;
    }
    if (hatch.solid) {
        fill(area, pen, context);
        return;
    }
    const double ppu = pixelsPerUnit(context.toScreen);
    if (!hatch.patternLines.empty()) {
        paintPatternLines(hatch, area, context);
        return;
    }
    // No pattern lines are known: the boundary, and parallel lines at the pattern's angle
    // spaced by its scale (3.175 units at scale 1, as the common line patterns are), laid
    // from the hatch's own box.
    for (const QPolygonF& polygon : area.toSubpathPolygons())
        strokeScreen(std::vector<QPointF>(polygon.begin(), polygon.end()), pen, ppu);
    const double spacing = 3.175 * std::fabs(hatch.scale) * ppu;
    // Written as a negated comparison so that a spacing that is not a number also ends here, and a
    // scale of 0 never reaches the division below. For comparison, a scale of 2 at 4 pixels a unit
    // gives 3.175 * 2 * 4 = 25.4 pixels.
    if (!(spacing >= 3.0) || !dr::boxesMeet(box, m_area))
        return;
    const QPointF along(
        std::cos(hatch.angle), -std::sin(hatch.angle)); // the screen's Y points down
    const QPointF across(-along.y(), along.x());
    const QPointF centre = box.center();
    // Half the diagonal reaches every corner from the centre, so lines of this half-length span
    // the box at any angle.
    const double reach = std::hypot(box.width(), box.height()) / 2.0;
    // Only the lines that cross the view.
    const auto [low, high] = spread(inView(box), centre, across);
    std::vector<QLineF> lines;
    // Lines are numbered from the hatch's centre, not from the view's edge, so they stay in place
    // within the hatch while panning. With a visible range of -40 to 25 and a spacing of 10, k
    // runs from -4 to 2.
    for (double k = std::ceil(std::max(low, -reach) / spacing);
         k * spacing <= std::min(high, reach); ++k) {
        const QPointF through = centre + across * (k * spacing);
        lines.emplace_back(through - along * reach, through + along * reach);
    }
    paintClipped(lines, area, pen.colour);
}

// Lays each family of parallel lines in drawing units and clips them to the area together. The
// colour is read from the batch's pen at the end, so nothing in between may change that pen.
void EntityPainter::paintPatternLines(
    const dr::Hatch& hatch, const QPainterPath& area, const Context& context)
{
    const QRectF whole = area.boundingRect();
    const QRectF shown = inView(whole);
    if (shown.isEmpty())
        return;
    // The hatch's box in drawing units, where the families' lines are laid: each line from
    // end to end of the whole box, so that its pixels do not hang on the view; only the
    // lines through the part in view.
    const QTransform toDrawing = context.toScreen.inverted();
    const QRectF box = toDrawing.mapRect(whole);
    const QRectF seen = toDrawing.mapRect(shown);
    const double ppu = pixelsPerUnit(context.toScreen);
    std::vector<QLineF> lines;
    for (const dr::HatchPatternLine& family : hatch.patternLines) {
        const QPointF along(std::cos(family.angle), std::sin(family.angle));
        const QPointF normal(-along.y(), along.x());
        // The part of the offset that lies across the lines is their distance; the rest slides
        // each line along itself. For horizontal lines and an offset of (3, 4) the gap is 4 and
        // the slide 3. It is negative when the offset points the other way.
        const double gap = QPointF::dotProduct(family.offset, normal);
        // Lines closer than two pixels would only fill the area.
        if (!(std::fabs(gap) * ppu >= 2.0))
            continue;
        // Divided by the gap, distances become line numbers. If the visible part lies 10 to 30
        // units from the base and the gap is 4, the range is 2.5 to 7.5 and k runs from 3 to 7. A
        // negative gap needs no special case, since spread sorts the ends.
        const auto [low, high] = spread(seen, family.base, normal / gap);
        const auto [first, last] = spread(box, family.base, along);
        const dr::DashPattern pattern(family.dashes, ppu);
        for (double k = std::ceil(low); k <= high; k += 1.0) {
            // Line k runs through base + k * offset; its dashes start there.
            const QPointF origin = family.base + family.offset * k;
            const double shift = QPointF::dotProduct(origin - family.base, along);
            // The pattern's length is in pixels and is brought back to drawing units here. A
            // pattern of no length gets 1, so that the next line does not divide by zero.
            const double repeat = pattern.length() > 0.0 ? pattern.length() / ppu : 1.0;
            // Backs up from the line's own origin by whole repeats until it is at or before the
            // box, so the dashes keep their phase. With shift 3, first -10 and repeat 5, floor(-13
            // / 5) is -3 and the line starts at -12.
            const double start = shift + std::floor((first - shift) / repeat) * repeat;
            const QPointF from = context.toScreen.map(origin + along * (start - shift));
            const QPointF to = context.toScreen.map(origin + along * (last - shift));
            if (family.dashes.empty() || pattern.solid()) {
                lines.emplace_back(from, to);
                continue;
            }
            pattern.lay({ from, to }, lines);
        }
    }
    paintClipped(lines, area, m_batch.pen().color().rgba());
}

// The part of a box in pixels that the view's pixels touch: the area counts pixels by
// their corners, the pixels of the last row and column reach one further, and a line's
// caps half a pixel beyond.
QRectF EntityPainter::inView(const QRectF& box) const
{
    return box.intersected(m_area.adjusted(-2, -2, 2, 2));
}

// The lines, one pixel wide, within the area: set in a layer as PixelLines sets them,
// then laid over the picture through the area.
void EntityPainter::paintClipped(
    const std::vector<QLineF>& lines, const QPainterPath& area, QRgb colour)
{
    // The layer is only as large as the visible part of the area, rounded outwards to whole
    // pixels, so a hatch far larger than the view needs no more memory than the view.
    const QRect pixels = inView(area.boundingRect()).toAlignedRect();
    if (lines.empty() || pixels.isEmpty())
        return;
    QImage layer(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    // The shift takes screen positions into the layer: with its corner at (100, 40), the pixel
    // (120, 45) is drawn at (20, 5). The colour is premultiplied to match the image's format.
    PixelLines ink(layer, qPremultiply(colour), -pixels.topLeft());
    for (const QLineF& line : lines)
        ink.draw(line);
    m_painter->save();
    // Intersecting keeps a clip the painter already has, where Qt's default would replace it; the
    // restore below brings that clip back.
    m_painter->setClipPath(area, Qt::IntersectClip);
    m_painter->drawImage(pixels.topLeft(), layer);
    m_painter->restore();
}

// Takes a path in the context's own units and hands it on in pixels. The dash scale follows the
// same transform, so dashes grow with the scale of a block.
void EntityPainter::stroke(const std::vector<QPointF>& path, const Pen& pen, const Context& context)
{
    std::vector<QPointF> screen;
    screen.reserve(path.size());
    for (const QPointF& p : path)
        screen.push_back(context.toScreen.map(p));
    strokeScreen(screen, pen, pixelsPerUnit(context.toScreen));
}

// Strokes a path given in pixels with the batch's current pen; of `pen` only the linetype and its
// scale are used. A single point becomes a dot, and an empty path draws nothing.
void EntityPainter::strokeScreen(const std::vector<QPointF>& screen, const Pen& pen, double ppu)
{
    if (screen.size() == 1) {
        m_batch.dot(screen.front());
        return;
    }
    if (!pen.linetype) {
        for (std::size_t i = 1; i < screen.size(); ++i)
            m_batch.screenLine(screen[i - 1], screen[i]);
        return;
    }
    m_dashes.clear();
    // The path is laid in one go, so dashes run on around its corners. lay adds to the list, which
    // is why it is cleared first; the list itself is a member and keeps its memory between calls.
    dr::DashPattern(pen.linetype->pattern, pen.linetypeScale * ppu).lay(screen, m_dashes);
    for (const QLineF& dash : m_dashes) {
        // A dash of no length is a dot of the pattern, which as a line would have no direction.
        if (dash.p1() == dash.p2())
            m_batch.dot(dash.p1());
        else
            m_batch.screenLine(dash.p1(), dash.p2());
    }
}

// Pieces between points at whole steps from the base, each step a whole number of the
// dash pattern's repeats: the pixels and the dashes are the same wherever the view lies.
void EntityPainter::strokeEndless(
    const QPointF& base, const QPointF& along, double from, const Pen& pen, double ppu)
{
    const double perStep = std::hypot(along.x(), along.y());
    const auto range = crossing(base, along, from, m_area.adjusted(-2, -2, 2, 2));
    if (!range || !(perStep > 0.0))
        return;
    double pixels = PixelLines::kLongestRun / 2.0;
    if (pen.linetype) {
        const dr::DashPattern pattern(pen.linetype->pattern, pen.linetypeScale * ppu);
        // Rounded up to whole repeats, so that each point falls at the start of the pattern: half
        // a run of 100 pixels with a pattern of 30 gives 4 repeats, or 120 pixels.
        if (!pattern.solid())
            pixels = std::ceil(pixels / pattern.length()) * pattern.length();
    }
    const double step = pixels / perStep;
    std::vector<QPointF> points;
    // Rounding outwards puts the first and last points at or beyond the edges of the view, so no
    // gap shows there. For a ray the crossing starts at 0 or later, so nothing is drawn behind its
    // base.
    for (double k = std::floor(range->first / step); k <= std::ceil(range->second / step); ++k)
        points.push_back(base + along * std::max(from, k * step));
    strokeScreen(points, pen, ppu);
}

// Strokes one piece through the context's transform, for what the batch cannot take directly:
// pieces inside blocks, dashed pieces and points. Curves are cut into chords in the piece's own
// units and mapped by stroke.
void EntityPainter::strokePiece(const dr::Piece& piece, const Pen& pen, const Context& context)
{
    const double ppu = context.scale;
    std::visit(
        [&](const auto& p) {
            using Kind = std::decay_t<decltype(p)>;
            if constexpr (std::is_same_v<Kind, dr::Line>) {
                if (pen.linetype)
                    stroke({ p.start, p.end }, pen, context);
                else // most of a block: no path to lay dashes along
                    m_batch.screenLine(context.toScreen.map(p.start), context.toScreen.map(p.end));
            } else if constexpr (std::is_same_v<Kind, dr::Circle>) {
                // Under unequal scales a circle turns into an ellipse, which a centre and a radius
                // cannot describe, so it is then mapped chord by chord, as it is when it has
                // dashes to carry.
                if (!pen.linetype && context.keepsCircles)
                    m_batch.screenCircle(context.toScreen.map(p.center), p.radius * ppu);
                else
                    stroke(arcPath(p.center, p.radius, 0.0, dr::kTwoPi, context), pen, context);
            } else if constexpr (std::is_same_v<Kind, dr::Arc>) {
                stroke(arcPath(p.center, p.radius, p.startAngle, dr::arcSweep(p), context), pen,
                    context);
            } else if constexpr (std::is_same_v<Kind, dr::EllipticArc>) {
                stroke(ellipticPath(p, ppu), pen, context);
            } else if constexpr (std::is_same_v<Kind, dr::NurbsCurve>) {
                stroke(nurbsPath(p, ppu), pen, context);
            } else {
                const QPointF at = context.toScreen.map(p.position);
                m_look.points.paint(m_batch, at, m_look.points.pixels(m_area.height(), ppu));
            }
        },
        piece);
}

// Points along an arc in its own units, both ends included, so n chords give n + 1 points. The
// count follows the radius in pixels, so the chords suit the zoom. A negative sweep walks
// clockwise, which loopPath uses.
std::vector<QPointF> EntityPainter::arcPath(
    const QPointF& centre, double radius, double start, double sweep, const Context& context) const
{
    const int n = segmentsFor(sweep, radius * pixelsPerUnit(context.toScreen));
    std::vector<QPointF> points;
    points.reserve(std::size_t(n) + 1);
    for (int i = 0; i <= n; ++i)
        points.push_back(dr::pointAt(centre, radius, start + sweep * i / n));
    return points;
}

std::vector<QPointF> EntityPainter::ellipsePath(const dr::Ellipse& e, const Context& context) const
{
    double sweep = e.endParam - e.startParam;
    // An end that is not beyond the start means the arc passes through zero, so a turn is added;
    // equal parameters give the whole ellipse.
    if (sweep <= 0.0)
        sweep += dr::kTwoPi;
    // The major axis turned a quarter counter-clockwise and shortened by the ratio: (4, 0) with
    // ratio 0.5 gives (0, 2).
    const QPointF minor(-e.majorAxis.y() * e.ratio, e.majorAxis.x() * e.ratio);
    return ellipticPath(
        dr::EllipticArc { e.center, e.majorAxis, minor, e.startParam, e.startParam + sweep },
        pixelsPerUnit(context.toScreen));
}

// Fills the segments wide enough to show a width and returns which they were, so that the caller
// strokes only the others. Outlines and joints go into one path and are filled once.
std::vector<bool> EntityPainter::paintWide(const dr::Polyline& polyline, const Pen& pen,
    const Context& context, const std::optional<QRectF>& seen)
{
    const double ppu = context.scale;
    const int count = dr::segmentCount(polyline);
    std::vector<bool> wide(std::size_t(count), false);
    // Tests the full width at the segment's broadest point: half a width of 0.1 units at 5 pixels
    // a unit is 2 * 0.1 * 5 = 1 pixel, just wide enough. A tapering segment is wide or narrow as a
    // whole.
    for (int i = 0; i < count; ++i)
        wide[std::size_t(i)] = 2.0 * widestHalf(polyline, i) * ppu >= 1.0;
    QPainterPath area;
    area.setFillRule(Qt::WindingFill); // each part counter-clockwise: overlaps stay filled
    const auto add = [&](const QPolygonF& part) {
        if (!part.isEmpty() && (!seen || dr::boxesMeet(part.boundingRect(), *seen))) {
            area.addPolygon(context.toScreen.map(part));
            area.closeSubpath();
        }
    };
    for (int i = 0; i < count; ++i) {
        if (!wide[std::size_t(i)])
            continue;
        // Out of view, an arc's outline is not cut into chords at all.
        const double reach = widestHalf(polyline, i);
        if (!seen
            || dr::boxesMeet(
                dr::boundingBox(dr::segment(polyline, i)).adjusted(-reach, -reach, reach, reach),
                *seen))
            add(segmentOutline(polyline, i, ppu));
        // The remainder brings the last segment back to the first, where a closed polyline has its
        // final joint. A wedge is added only between two wide segments, and an empty one is
        // dropped by `add`.
        const int next = (i + 1) % count;
        if (wide[std::size_t(next)])
            add(jointWedge(polyline, i));
    }
    if (!area.isEmpty())
        fill(area, pen, context);
    return wide;
}

// Joins segments `first` up to but not including `end` into one path in the polyline's own units;
// a negative `end` means through to the last. Dashes can then run over the vertices without a
// break.
std::vector<QPointF> EntityPainter::polylinePath(
    const dr::Polyline& polyline, const Context& context, int first, int end) const
{
    std::vector<QPointF> points;
    const int count = end < 0 ? dr::segmentCount(polyline) : end;
    for (int i = first; i < count; ++i) {
        const QPointF from = polyline.vertices[std::size_t(i)].point;
        const dr::Piece piece = dr::segment(polyline, i);
        if (const auto* arc = std::get_if<dr::Arc>(&piece)) {
            std::vector<QPointF> part
                = arcPath(arc->center, arc->radius, arc->startAngle, dr::arcSweep(*arc), context);
            // A segment that turns clockwise is the arc walked backwards.
            if (!part.empty() && !dr::samePoint(part.front(), from)
                && dr::distance(part.back(), from) < dr::distance(part.front(), from))
                std::reverse(part.begin(), part.end());
            // The first point of an arc is the last one already in the path, so it is left out
            // except at the very start. A doubled point would add a segment of no length.
            points.insert(points.end(), part.begin() + (points.empty() ? 0 : 1), part.end());
        } else {
            if (points.empty())
                points.push_back(from);
            points.push_back(std::get<dr::Line>(piece).end);
        }
    }
    return points;
}

// A shape's box in its own units, for culling. It may be larger than what is drawn. None means
// unknown, and callers must then draw the shape instead of skipping it.
std::optional<QRectF> EntityPainter::shapeBox(const dr::Shape& shape, int depth)
{
    if (const auto* e = dr::shapeAs<dr::Ellipse>(shape)) {
        // The square around the circle on the major axis holds the ellipse however it is turned
        // and whichever part of it is drawn, provided the ratio is not above 1. It needs no sines.
        const double r = std::hypot(e->majorAxis.x(), e->majorAxis.y());
        return QRectF(e->center - QPointF(r, r), QSizeF(2 * r, 2 * r));
    }
    if (const auto* s = dr::shapeAs<dr::Spline>(shape)) {
        std::vector<QPointF> points;
        for (const dr::Point3& p : s->controlPoints.empty() ? s->fitPoints : s->controlPoints)
            points.push_back(p.plan());
        return pointsBox(points);
    }
    if (const auto* insert = dr::shapeAs<dr::Insert>(shape)) {
        const dr::Block* block = m_drawing.block(insert->block);
        // An insert with several copies is left without a box here; paintInsert tests its copies
        // one at a time instead.
        if (!block || depth >= dr::kDeepestBlockNesting || dr::insertCopies(*insert) > 1)
            return std::nullopt;
        const std::optional<QRectF> inner = blockBox(*block, depth + 1);
        return inner ? std::optional<QRectF>(dr::insertTransform(*insert, *block).mapRect(*inner))
                     : std::nullopt;
    }
    if (const auto* text = dr::shapeAs<dr::Text>(shape))
        return TextPainter::textBox(*text, m_drawing.textStyle(text->style));
    if ((dr::shapeAs<dr::MText>(shape) != nullptr) || (dr::shapeAs<dr::Dimension>(shape) != nullptr)
        || (dr::shapeAs<dr::ConstructionLine>(shape) != nullptr)
        || (dr::shapeAs<dr::Ray>(shape) != nullptr))
        return std::nullopt; // unknown: the block is not culled
    const std::optional<QRectF> box = dr::boundingBox(shape);
    if (const auto* polyline = dr::shapeAs<dr::Polyline>(shape); box && polyline) {
        // Its widths and the mitres of their joints reach beyond its centre line.
        double half = 0.0;
        for (int i = 0; i < dr::segmentCount(*polyline); ++i)
            half = std::max(half, widestHalf(*polyline, i));
        // A sharp joint can reach out further than half the width, up to the mitre limit times it.
        // The widest segment sets the margin on all sides, and a polyline without widths keeps its
        // plain box.
        const double reach = half * kMitreLimit;
        return box->adjusted(-reach, -reach, reach, reach);
    }
    return box;
}

// Measures a block once and remembers the answer by the block's address, unknown ones included, so
// many inserts of one block cost one measurement. The answers hold only while the drawing stays
// unchanged.
std::optional<QRectF> EntityPainter::blockBox(const dr::Block& block, int depth)
{
    const auto known = m_blockBoxes.find(&block);
    if (known != m_blockBoxes.end())
        return known->second;
    m_blockBoxes.emplace(&block, std::nullopt); // a block that holds itself finds no box
    std::optional<QRectF> box;
    bool whole = true;
    for (const dr::Entity& entity : block.entities) {
        const std::optional<QRectF> part = shapeBox(entity.shape, depth);
        // A field's definition: the inserts' attributes stand for it.
        const bool drawsNothing = (dr::shapeAs<dr::AttributeDefinition>(entity.shape) != nullptr)
            || ((dr::shapeAs<dr::Polyline>(entity.shape) != nullptr)
                && dr::segmentCount(*dr::shapeAs<dr::Polyline>(entity.shape)) == 0);
        // One object of unknown size makes the whole box unknown, unless it is of a kind that
        // draws nothing and so cannot stick out of it.
        if (!part && !drawsNothing)
            whole = false;
        box = united(box, part);
    }
    // A box that may miss some of what the block draws would cull too much.
    const std::optional<QRectF> result = whole ? box : std::nullopt;
    // Replaces the placeholder set above. The block is looked up again because measuring nested
    // blocks may have added entries to the table in the meantime.
    m_blockBoxes[&block] = result;
    return result;
}
