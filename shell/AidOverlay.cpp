/*
 * Draws the drafting aids over the drawing: snap markers, tracking lines, crosses on acquired
 * points and tooltip boxes. A snap mode becomes a number in markerKind, and paintMarker hands that
 * number to paintFigure, which picks the strokes. For a tooltip, tooltipText makes the words, a
 * TooltipStyle read from the system variables gives the font and the fill's alpha, and
 * paintTooltip gets its box from a TooltipLayout. The layout is the only state carried between
 * calls: it remembers the boxes it gave out, so the order of the tooltips decides which one keeps
 * the place it asks for.
 */
#include "AidOverlay.h"

#include "Host.h"
#include "PiecePainter.h"
#include "UnitText.h"
#include "ViewTransform.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace dr = zu::drafting;

namespace {

constexpr int kTooltipPoints = 11; // the preview's sample font at TOOLTIPSIZE 0
// Pixels between text and outline; TooltipLayout::place also uses it as the gap between
// neighbouring boxes.
constexpr double kTooltipPadding = 3.0;
// Shared by the markers and the crosses on acquired points.
constexpr double kMarkerPen = 2.0;

// The line stays open and unfilled, so a closed figure has to repeat its first point at the end.
void polyline(QPainter* painter, std::initializer_list<QPointF> points)
{
    painter->drawPolyline(QPolygonF(points));
}

void cross(QPainter* painter, double cx, double cy, double q)
{
    polyline(painter, { { cx - q, cy - q }, { cx + q, cy + q } });
    polyline(painter, { { cx - q, cy + q }, { cx + q, cy - q } });
}

// The figures of the Object Snap page's markers, centred on the snap point. The page's
// one-pixel steps become u, a quarter of the half size, so that the figure scales.
void paintFigure(QPainter* painter, int kind, double cx, double cy, double q)
{
    // With the usual half size of 6 pixels, u is 1.5; a tip at q + u then lies 7.5 pixels from the
    // centre.
    const double u = q / 4.0;
    const QRectF square(cx - q, cy - q, 2 * q, 2 * q);
    switch (kind) {
    case 0:
        painter->drawRect(square);
        break;
    case 1:
        // Y grows downwards, so cy - q puts the apex at the top.
        polyline(painter,
            { { cx - q, cy + q }, { cx + q, cy + q }, { cx, cy - q }, { cx - q, cy + q } });
        break;
    case 2:
        painter->drawEllipse(square);
        break;
    case 3:
        painter->drawEllipse(square);
        cross(painter, cx, cy, q);
        break;
    case 4:
        polyline(painter,
            { { cx, cy + q + u }, { cx + q + u, cy }, { cx, cy - q - u }, { cx - q - u, cy },
                { cx, cy + q + u } });
        break;
    case 5:
        cross(painter, cx, cy, q);
        break;
    case 6:
        // Two equal dashed rows, u apart. In units of u the dashes run from -4 to 0, 1 to 2 and 4
        // to 5, so the figure reaches further right than left.
        for (const double row : { cy, cy + u }) {
            polyline(painter, { { cx - q, row }, { cx, row } });
            polyline(painter, { { cx + u, row }, { cx + 2 * u, row } });
            polyline(painter, { { cx + 4 * u, row }, { cx + 5 * u, row } });
        }
        break;
    case 7:
        // The joint outline of two overlapping squares, each 5u wide, one to the upper left and
        // one to the lower right; the edges inside the overlap are left out.
        polyline(painter,
            { { cx - q, cy - q }, { cx - q, cy + u }, { cx - u, cy + u }, { cx - u, cy + q },
                { cx + q, cy + q }, { cx + q, cy - u }, { cx + u, cy - u }, { cx + u, cy - q },
                { cx - q, cy - q } });
        break;
    case 8:
        polyline(painter, { { cx - q, cy - q }, { cx - q, cy + q }, { cx + q + u, cy + q } });
        polyline(painter, { { cx - q + u, cy - u }, { cx + u, cy - u }, { cx + u, cy + q } });
        break;
    case 9:
        polyline(painter, { { cx - q, cy - q }, { cx + q + u, cy - q } });
        painter->drawEllipse(square);
        break;
    case 10:
        // One stroke gives both diagonals and the top and bottom edges; the sides stay open.
        polyline(painter,
            { { cx - q, cy - q }, { cx + q, cy + q }, { cx - q, cy + q }, { cx + q, cy - q },
                { cx - q, cy - q } });
        break;
    case 11:
        painter->drawRect(square);
        cross(painter, cx, cy, q);
        break;
    case 12: {
        // Two rising strokes on either side of the centre, each the mirror image of the other
        // across the diagonal between them.
        const double a = q / 2.0;
        const double b = (q + u) / 2.0;
        polyline(painter, { { cx - q, cy + a }, { cx + b, cy - q - u } });
        polyline(painter, { { cx - a, cy + q }, { cx + q + u, cy - b } });
        break;
    }
    case 13: // three strokes through the centre
        polyline(painter, { { cx, cy - q }, { cx, cy + q } });
        polyline(painter, { { cx - q, cy - q / 2 }, { cx + q, cy + q / 2 } });
        polyline(painter, { { cx - q, cy + q / 2 }, { cx + q, cy - q / 2 } });
        break;
    default:
        break;
    }
}

} // namespace

AidOverlay::TooltipStyle AidOverlay::TooltipStyle::fromVars(const zu::SysVars& vars)
{
    TooltipStyle style;
    // Stored values past the dialog's ranges show as its sliders would hold them.
    style.sizeIncrement = std::clamp(vars.value(QStringLiteral("TOOLTIPSIZE")).toInt(), -3, 6);
    style.transparency
        = std::clamp(vars.value(QStringLiteral("TOOLTIPTRANSPARENCY")).toInt(), 0, 100);
    return style;
}

// The test is for zero only, so any other number takes the stored style. The plain style has 11
// points and an opaque fill.
AidOverlay::TooltipStyle AidOverlay::TooltipStyle::forAids(const zu::SysVars& vars)
{
    if (vars.value(QStringLiteral("DYNTOOLTIPS")).toInt() == 0)
        return TooltipStyle();
    return fromVars(vars);
}

// The clamped increment keeps the size between 8 and 17 points.
QFont AidOverlay::TooltipStyle::font() const
{
    QFont font(QStringLiteral("Lucida Grande"));
    font.setPointSize(kTooltipPoints + sizeIncrement);
    return font;
}

// As the preview computes it: 255 - trunc(t * 255) for t the transparency as a share.
int AidOverlay::TooltipStyle::fillAlpha() const
{
    // Truncating the share rounds the alpha up: 50 percent gives 127.5, cut to 127, so the alpha
    // is 128. The ends are exact: 0 gives 255 and 100 gives 0.
    return 255 - int(std::trunc(double(float(transparency * 0.01)) * 255.0));
}

QColor AidOverlay::markerColor()
{
    return QColor(255, 204, 0);
}

QColor AidOverlay::guideColor()
{
    return QColor(120, 220, 120);
}

// The numbers are the case labels of paintFigure, so the two switches must change together. Polar
// and tracking modes fall to the default and have no marker.
std::optional<int> AidOverlay::markerKind(dr::SnapMode mode)
{
    switch (mode) {
    case dr::SnapMode::Endpoint:
        return 0;
    case dr::SnapMode::Midpoint:
        return 1;
    case dr::SnapMode::Center:
        return 2;
    case dr::SnapMode::Node:
        return 3;
    case dr::SnapMode::Quadrant:
        return 4;
    case dr::SnapMode::Intersection:
        return 5;
    case dr::SnapMode::Extension:
        return 6;
    case dr::SnapMode::Insertion:
        return 7;
    case dr::SnapMode::Perpendicular:
        return 8;
    case dr::SnapMode::Tangent:
        return 9;
    case dr::SnapMode::Nearest:
        return 10;
    case dr::SnapMode::ApparentIntersection:
        return 11;
    case dr::SnapMode::Parallel:
        return 12;
    case dr::SnapMode::GeometricCenter:
        return 13;
    default:
        return std::nullopt;
    }
}

void AidOverlay::paintMarker(QPainter* painter, int kind, const QPointF& centre, double half)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(markerColor(), kMarkerPen));
    // Rectangles and ellipses fill with the current brush; without this a brush left by the caller
    // would hide the drawing under the marker.
    painter->setBrush(Qt::NoBrush);
    paintFigure(painter, kind, centre.x(), centre.y(), half);
    painter->restore();
}

QString AidOverlay::modeName(dr::SnapMode mode)
{
    switch (mode) {
    case dr::SnapMode::Endpoint:
        return tr("Endpoint");
    case dr::SnapMode::Midpoint:
        return tr("Midpoint");
    case dr::SnapMode::Center:
        return tr("Center");
    case dr::SnapMode::GeometricCenter:
        return tr("Geometric center");
    case dr::SnapMode::Node:
        return tr("Node");
    case dr::SnapMode::Quadrant:
        return tr("Quadrant");
    case dr::SnapMode::Intersection:
        return tr("Intersection");
    case dr::SnapMode::ApparentIntersection:
        return tr("Apparent intersection");
    case dr::SnapMode::Perpendicular:
        return tr("Perpendicular");
    case dr::SnapMode::Tangent:
        return tr("Tangent");
    case dr::SnapMode::Insertion:
        return tr("Insertion");
    case dr::SnapMode::Nearest:
        return tr("Nearest");
    case dr::SnapMode::Extension:
        return tr("Extension");
    case dr::SnapMode::Parallel:
        return tr("Parallel");
    // Both polar modes share one name, since the tooltip adds the distance and angle itself.
    case dr::SnapMode::PolarSnap:
    case dr::SnapMode::PolarTracking:
        return tr("Polar");
    case dr::SnapMode::ObjectTracking:
        return tr("Object snap tracking");
    default:
        return QString();
    }
}

void AidOverlay::paintGuides(QPainter* painter, const std::vector<dr::Guide>& guides,
    const ViewTransform& view, const QRectF& area)
{
    if (guides.empty())
        return;
    painter->save();
    painter->setPen(QPen(guideColor(), 1, Qt::DotLine));
    // Far enough to leave the area from anywhere in it.
    const double reach = 2.0 * (area.width() + area.height());
    for (const dr::Guide& guide : guides) {
        if (guide.arc) {
            PiecePainter { painter, view, area }(*guide.arc);
            continue;
        }
        const QPointF origin = view.toScreen(guide.origin, area);
        // The screen's Y axis points down.
        const QPointF along(std::cos(guide.angle) * reach, -std::sin(guide.angle) * reach);
        // A one-way guide is a ray from its origin; the other kind runs as far backwards too.
        painter->drawLine(guide.bothWays ? origin - along : origin, origin + along);
    }
    painter->restore();
}

void AidOverlay::paintAcquired(QPainter* painter,
    const std::vector<dr::SnapEngine::Acquired>& acquired, const ViewTransform& view,
    const QRectF& area)
{
    painter->save();
    painter->setPen(QPen(guideColor(), kMarkerPen));
    for (const dr::SnapEngine::Acquired& point : acquired) {
        const QPointF at = view.toScreen(point.point, area);
        painter->drawLine(at - QPointF(kAcquiredHalfSize, 0), at + QPointF(kAcquiredHalfSize, 0));
        painter->drawLine(at - QPointF(0, kAcquiredHalfSize), at + QPointF(0, kAcquiredHalfSize));
    }
    painter->restore();
}

// Meant for one picture: the placed boxes are never cleared, so a layout kept longer would go on
// avoiding old ones.
AidOverlay::TooltipLayout::TooltipLayout(const QRectF& area)
    : m_area(area)
{
}

// The left and top limits are applied last and so win when the box is larger than the area: the
// start of a long text stays visible and its end runs out.
QRectF AidOverlay::TooltipLayout::inside(QRectF box) const
{
    box.moveLeft(std::max(std::min(box.left(), m_area.right() - box.width()), m_area.left()));
    box.moveTop(std::max(std::min(box.top(), m_area.bottom() - box.height()), m_area.top()));
    return box;
}

// Boxes that only touch along an edge do not intersect and count as free.
bool AidOverlay::TooltipLayout::isFree(const QRectF& box) const
{
    return std::none_of(m_placed.begin(), m_placed.end(),
        [&box](const QRectF& other) { return other.intersects(box); });
}

QRectF AidOverlay::TooltipLayout::place(const QSizeF& size, const QPointF& at)
{
    QRectF wanted(at, size);
    // With `at` one gap right of the cursor, stepping back two gaps puts the right edge one gap
    // left of it: cursor 100, `at` 116, right edge 84. The bottom edge works alike.
    if (wanted.right() > m_area.right())
        wanted.moveRight(at.x() - 2 * kTooltipGap);
    if (wanted.bottom() > m_area.bottom())
        wanted.moveBottom(at.y() - 2 * kTooltipGap);
    wanted = inside(wanted);
    // Else beside one of those placed, the nearest such place that is free.
    std::vector<QRectF> candidates { wanted };
    for (const QRectF& other : m_placed) {
        const double gap = kTooltipPadding;
        // Below, above, right and left of the other box, moving along one axis only. Pushing a
        // candidate back inside the area can make it overlap again, so isFree tests all of them
        // afterwards.
        for (const QPointF& offset : { QPointF(0, other.bottom() + gap - wanted.top()),
                 QPointF(0, other.top() - gap - wanted.bottom()),
                 QPointF(other.right() + gap - wanted.left(), 0),
                 QPointF(other.left() - gap - wanted.right(), 0) })
            candidates.push_back(inside(wanted.translated(offset)));
    }
    const auto distance = [&wanted](const QRectF& box) {
        const QPointF d = box.topLeft() - wanted.topLeft();
        return d.x() * d.x() + d.y() * d.y();
    };
    // The wanted box has distance 0 and was added first, so the stable sort keeps it in front and
    // it is taken whenever it is free.
    std::stable_sort(candidates.begin(), candidates.end(),
        [&](const QRectF& a, const QRectF& b) { return distance(a) < distance(b); });
    const auto free = std::find_if(
        candidates.begin(), candidates.end(), [this](const QRectF& box) { return isFree(box); });
    // When no candidate is free the tooltip overlaps at its wanted place rather than being
    // dropped.
    const QRectF box = free != candidates.end() ? *free : wanted;
    m_placed.push_back(box);
    return box;
}

QRectF AidOverlay::paintTooltip(QPainter* painter, const QString& text, const QPointF& at,
    TooltipLayout& layout, const TooltipStyle& style, bool highlighted)
{
    const QFont font = style.font();
    const QSizeF textSize = QFontMetricsF(font).size(Qt::TextSingleLine, text);
    // The box is reserved even for an empty text, which would still paint a small empty frame.
    const QRectF box
        = layout.place(textSize + QSizeF(2 * kTooltipPadding, 2 * kTooltipPadding), at);
    const int alpha = style.fillAlpha();
    painter->save();
    painter->setPen(Qt::black);
    painter->setBrush(highlighted ? QColor(255, 255, 255, alpha) : QColor(192, 192, 192, alpha));
    painter->drawRect(box);
    if (highlighted) {
        // A text of 50 by 14 has a box of 56 by 20 and a highlight of 54 by 16, which leaves the
        // white fill showing as a thin border. It is painted before the text so as not to cover
        // it.
        QRectF value(QPointF(), QSizeF(textSize.width() + 4, box.height() - 4));
        value.moveCenter(box.center());
        painter->fillRect(value, QColor(49, 157, 255, alpha));
    }
    painter->setFont(font);
    painter->drawText(box, Qt::AlignCenter, text);
    painter->restore();
    return box;
}

QString AidOverlay::tooltipText(
    const dr::SnapResult& result, const UnitText& units, const dr::AidSettings& settings)
{
    const QString name = modeName(result.mode);
    // Tested first, because a result that also has a track angle should show the relative one. The
    // optionals are tested for presence, so a distance of 0 still shows.
    if (result.trackDistance && result.relativeAngle) {
        return tr("Relative polar: %1 < %2")
            .arg(units.distance(*result.trackDistance),
                units.angle(dr::directionShowing(*result.relativeAngle, settings)));
    }
    if (result.trackDistance && result.trackAngle) {
        return tr("%1: %2 < %3")
            .arg(name, units.distance(*result.trackDistance), units.angle(*result.trackAngle));
    }
    // showTooltip matters only here; the tracking texts above appear without it. An empty string
    // means there is nothing to show.
    if (result.isObjectSnap() && result.showTooltip)
        return name;
    return QString();
}
