#pragma once

#include "SnapEngine.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QPointF>
#include <QRectF>

#include <optional>
#include <vector>

class QPainter;
class UnitText;
class ViewTransform;

namespace zu {
class SysVars;
}

// What the aids found, drawn over the drawing: the object snap's marker (the figure the
// Object Snap page shows beside the mode), the dotted tracking lines, the acquired
// points, and the tooltips styled as the Tooltip Appearance preview shows them.
class AidOverlay {
    Q_DECLARE_TR_FUNCTIONS(AidOverlay)
public:
    static constexpr double kMarkerHalfSize = 6.0; // pixels from the snap point
    static constexpr double kAcquiredHalfSize = 3.0;
    static constexpr double kTooltipGap = 16.0; // from the cursor to the tooltip

    // TOOLTIPSIZE and TOOLTIPTRANSPARENCY.
    struct TooltipStyle {
        int sizeIncrement = 0; // -3 to 6: the font has 11 + increment points
        int transparency = 0; // percent
        // Dynamic input's tooltips.
        static TooltipStyle fromVars(const zu::SysVars& vars);
        // The other drafting tooltips (snaps, tracking): the same with DYNTOOLTIPS 1, else
        // the plain style.
        static TooltipStyle forAids(const zu::SysVars& vars);
        QFont font() const;
        int fillAlpha() const;
    };

    // The Object Snap page's marker kind for a mode; none for the aids without one.
    static std::optional<int> markerKind(zu::drafting::SnapMode mode);
    // The figure of a marker kind around `centre`, `half` pixels to each side.
    static void paintMarker(QPainter* painter, int kind, const QPointF& centre, double half);
    static QString modeName(zu::drafting::SnapMode mode);

    static void paintGuides(QPainter* painter, const std::vector<zu::drafting::Guide>& guides,
        const ViewTransform& view, const QRectF& area);
    static void paintAcquired(QPainter* painter,
        const std::vector<zu::drafting::SnapEngine::Acquired>& acquired, const ViewTransform& view,
        const QRectF& area);
    // Where the tooltips of one picture go: each as near as it can be to where it asks
    // to be, inside the area, and clear of those placed before it.
    class TooltipLayout {
    public:
        explicit TooltipLayout(const QRectF& area);
        // A box of `size` whose top left corner asks to be at `at`; beyond the area's
        // right or bottom edge it goes to the cursor's other side.
        QRectF place(const QSizeF& size, const QPointF& at);
        const std::vector<QRectF>& placed() const { return m_placed; }

    private:
        QRectF inside(QRectF box) const;
        bool isFree(const QRectF& box) const;

        QRectF m_area;
        std::vector<QRectF> m_placed;
    };

    // A tooltip that asks to be at `at`, placed by the layout; a highlighted one is the
    // field typing goes into. Styled as the Tooltip Appearance preview draws its samples:
    // the field white with its value highlighted, the others grey; the transparency fades
    // the fills only, never the outline or the text.
    static QRectF paintTooltip(QPainter* painter, const QString& text, const QPointF& at,
        TooltipLayout& layout, const TooltipStyle& style, bool highlighted = false);

    // The tooltip a result shows: the snap's mode, or the tracking line's distance and angle.
    // With POLARMODE 1 the angle is the turn from the last segment.
    static QString tooltipText(const zu::drafting::SnapResult& result, const UnitText& units,
        const zu::drafting::AidSettings& settings);

    static QColor markerColor();
    static QColor guideColor();
};
