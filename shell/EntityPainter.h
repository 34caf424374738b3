#pragma once

// Draws a drawing's objects as their author drew them: each in the colour, linetype and
// lineweight it resolves to at draw time (by layer, by block from the insert that places
// it), objects on layers that are off or frozen left out, blocks through their inserts.
// Curves the drawing holds exactly are approximated here for the picture only.

#include "Drawing.h"
#include "PiecePainter.h"
#include "PointStyle.h"
#include "ViewTransform.h"

#include <QColor>
#include <QLineF>
#include <QPainterPath>
#include <QTransform>

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zu {
class SysVars;
}

// What the drawing's variables and the view's background say of the picture.
struct DrawingLook {
    QColor ink; // of colour 7: light on a dark background, dark on a light one
    bool lineweights = false; // LWDISPLAY
    double linetypeScale = 1.0; // LTSCALE
    PointStyle points;

    static DrawingLook fromVars(const zu::SysVars& vars, const QColor& ink);
};

// What a full repaint keeps for the next while the drawing does not change: each of the
// drawing's own objects' pens in drawing order (a repaint then reads no names), and the
// objects whose pieces in the index do not cover all they draw (texts, inserts, fills,
// splines through fit points, polylines with widths), which a repaint of part of the view looks at
// besides.
class EntityPainter;

class RepaintCache {
public:
    void clear()
    {
        m_valid = false;
        m_notCoveredAt.reset();
    }
    // One of them and the box it draws within (none: unknown), in drawing units.
    struct Loose {
        zu::drafting::EntityId id;
        std::optional<QRectF> box;
        // A one-line text's height and midline (drawing units): what it draws when tiny.
        std::optional<double> textHeight;
        std::optional<QLineF> midline;
    };
    // Walks the drawing for them only when no full repaint has found them.
    const std::vector<Loose>& notCovered(
        const zu::drafting::Drawing& drawing, EntityPainter& boxes);

private:
    friend class EntityPainter;
    // Small, as a repaint reads one for every object.
    struct Entry {
        QRgb colour = 0;
        std::uint16_t pattern = 0; // into m_patterns
        std::uint8_t width = 1;
        bool shown = false;
    };
    struct Pattern {
        const zu::drafting::Linetype* linetype = nullptr; // none: solid
        double scale = 1.0;
    };
    static bool coveredByPieces(const zu::drafting::Shape& shape);
    std::uint16_t patternOf(const zu::drafting::Linetype* linetype, double scale);

    bool m_valid = false;
    std::uint64_t m_changeCount = 0;
    QRgb m_ink = 0;
    bool m_lineweights = false;
    double m_linetypeScale = 1.0;
    std::vector<Entry> m_entries;
    std::vector<Pattern> m_patterns;
    std::optional<std::uint64_t> m_notCoveredAt; // the change count it was found at
    std::vector<Loose> m_notCovered;
};

class EntityPainter {
public:
    // A lineweight is this many pixels per millimetre when shown.
    static constexpr double kPixelsPerMillimetre = 96.0 / 25.4;
    // Copies of blocks one repaint draws at most, however the inserts nest: past them a
    // copy is its box, so that the host answers whatever a drawing holds.
    static constexpr long long kMostBlockCopies = 200000;

    EntityPainter(QPainter* painter, const ViewTransform& view, const QRectF& area,
        const zu::drafting::Drawing& drawing, const DrawingLook& look);

    // Pixels beyond its geometry that an object's picture may reach: half the widest pen,
    // a point's figure, and a pixel's rounding.
    static double reachBeyond(const DrawingLook& look, double viewHeight, double pixelsPerUnit);

    // One of the drawing's own objects; `seen` the drawing area in view, none to draw all.
    void paint(const zu::drafting::Entity& entity, const std::optional<QRectF>& seen);
    // All of them, with the pens the cache keeps (it is filled when it has none).
    void paintAll(const std::optional<QRectF>& seen, RepaintCache& cache);
    // Draws what is gathered.
    void finish();

    // What a repaint keeps of an object whose pieces do not cover all it draws: the box it
    // draws within (drawing units; none where unknown), a text's midline.
    RepaintCache::Loose looseOf(zu::drafting::EntityId id, const zu::drafting::Shape& shape);

    // Whether every object was drawn as itself: none as its box for want of block copies.
    bool drewAll() const { return m_copiesLeft > 0; }

    // The pen the batch uses next, for tests that draw single pieces.
    PieceBatch& batch() { return m_batch; }

private:
    struct LayerLook {
        bool on = true;
        bool frozen = false;
        QRgb colour = 0;
        const zu::drafting::Linetype* linetype = nullptr; // none: continuous
        int lineweight = zu::drafting::kLineweightDefault;
    };
    // What an object inherits from the insert that places it (at the top, from nothing).
    struct Context {
        QTransform toScreen; // drawing units to pixels; set through place()
        double scale = 0.0; // pixels a drawing unit: the view's at the top
        bool keepsCircles = true; // whether toScreen keeps circles circles
        bool top = true; // the drawing's own objects: the batch maps them itself
        const LayerLook* layer = nullptr; // an object on layer 0 takes this one
        QRgb colour = 0;
        const zu::drafting::Linetype* linetype = nullptr;
        int lineweight = zu::drafting::kLineweightDefault;
        double linetypeScale = 1.0;
        int depth = 0;
        // Worked out once per copy of a block, not once per object in it.
        void place(const QTransform& transform);
    };
    struct Pen {
        QRgb colour;
        const zu::drafting::Linetype* linetype;
        double linetypeScale;
    };

    // The pen of the last object drawn, and what it was made of: its own looks and what
    // the insert that places it hands on.
    struct PenMemo {
        bool valid = false;
        bool top = true;
        QRgb byBlockColour = 0;
        const zu::drafting::Linetype* byBlockLinetype = nullptr;
        int byBlockLineweight = 0;
        const LayerLook* layer = nullptr;
        zu::drafting::Colour colour;
        int lineweight = 0;
        double linetypeScale = 1.0;
        QString linetype;
        Pen pen {};
        int width = 1;
    };

    Context topContext() const;
    const LayerLook& layerLook(const QString& name);
    const zu::drafting::Linetype* linetypeNamed(const QString& name) const;
    QRgb colourOf(
        const zu::drafting::Colour& colour, const LayerLook& layer, const Context& context) const;
    // The layer an object in this context is drawn on; none when that layer is frozen.
    const LayerLook* effectiveLayer(const zu::drafting::Entity& entity, const Context& context);
    Pen penOf(const zu::drafting::Entity& entity, const LayerLook& layer, const Context& context);

    void paintIn(const zu::drafting::Entity& entity, const Context& context,
        const std::optional<QRectF>& seen);
    void paintShape(const zu::drafting::Entity& entity, const Pen& pen, const LayerLook& layer,
        const Context& context, const std::optional<QRectF>& seen);
    void paintInsert(
        const zu::drafting::Insert& insert, const zu::drafting::Block* block, const Context& inner);
    void paintBlock(const zu::drafting::Block& block, const Context& context);
    void paintHatch(const zu::drafting::Hatch& hatch, const Pen& pen, const Context& context);
    void paintPatternLines(
        const zu::drafting::Hatch& hatch, const QPainterPath& area, const Context& context);
    QRectF inView(const QRectF& box) const;
    void paintClipped(const std::vector<QLineF>& lines, const QPainterPath& area, QRgb colour);
    void fill(const QPainterPath& path, const Pen& pen, const Context& context);

    // A path in drawing units, drawn in the pen's dash pattern.
    void stroke(const std::vector<QPointF>& path, const Pen& pen, const Context& context);
    // The same in pixels, at `pixelsPerUnit` for the pattern's size.
    void strokeScreen(const std::vector<QPointF>& path, const Pen& pen, double pixelsPerUnit);
    // An endless line in pixels, from `from` steps along `along` on.
    void strokeEndless(
        const QPointF& base, const QPointF& along, double from, const Pen& pen, double ppu);
    void strokePiece(const zu::drafting::Piece& piece, const Pen& pen, const Context& context);
    std::vector<QPointF> arcPath(const QPointF& centre, double radius, double start, double sweep,
        const Context& context) const;
    std::vector<QPointF> ellipsePath(
        const zu::drafting::Ellipse& ellipse, const Context& context) const;
    // The segments from `first` up to `end` (none: the last), as one path.
    std::vector<QPointF> polylinePath(const zu::drafting::Polyline& polyline,
        const Context& context, int first = 0, int end = -1) const;
    // Fills the segments that span a pixel or more across, and says which they are.
    std::vector<bool> paintWide(const zu::drafting::Polyline& polyline, const Pen& pen,
        const Context& context, const std::optional<QRectF>& seen);
    QPainterPath loopPath(const zu::drafting::HatchLoop& loop, const Context& context) const;

    // The box of a block's objects in its own units, once per block.
    std::optional<QRectF> blockBox(const zu::drafting::Block& block, int depth);
    std::optional<QRectF> shapeBox(const zu::drafting::Shape& shape, int depth);

    QPainter* m_painter;
    double m_scale; // the view's
    QRectF m_area;
    const zu::drafting::Drawing& m_drawing;
    DrawingLook m_look;
    PieceBatch m_batch;
    QTransform m_viewTransform;
    QRectF m_seen; // the drawing area in view
    std::map<QString, LayerLook> m_layers; // by upper-case name; its nodes never move
    const QString* m_lastLayerName = nullptr;
    const LayerLook* m_lastLayer = nullptr;
    std::unordered_map<const zu::drafting::Block*, std::optional<QRectF>> m_blockBoxes;
    std::vector<QLineF> m_dashes; // reused for every dashed path
    PenMemo m_penMemo;
    long long m_copiesLeft = kMostBlockCopies;
};
