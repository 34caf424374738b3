#pragma once

#include "CurvePaths.h"
#include "Geometry.h"
#include "PixelLines.h"
#include "ViewTransform.h"

#include <QImage>
#include <QLineF>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <vector>

// Draws one piece of the drawing in screen pixels; curves as their chords, each line
// straight into the painter's image where it can (PixelLines), so that a piece drawn
// alone shows the pixels a batch of it shows.
struct PiecePainter {
    QPainter* painter;
    const ViewTransform& view;
    const QRectF& area;

    void operator()(const zu::drafting::Line& line) const
    {
        PixelLines::paint(
            *painter, { QLineF(view.toScreen(line.start, area), view.toScreen(line.end, area)) });
    }
    void operator()(const zu::drafting::Circle& circle) const
    {
        chords(screenArc(
            view.toScreen(circle.center, area), circle.radius * view.scale(), 0.0, 2.0 * M_PI));
    }
    void operator()(const zu::drafting::Arc& arc) const
    {
        chords(screenArc(view.toScreen(arc.center, area), arc.radius * view.scale(), arc.startAngle,
            zu::drafting::arcSweep(arc)));
    }
    void operator()(const zu::drafting::PointEntity& point) const
    {
        const QPointF at = view.toScreen(point.position, area);
        painter->drawPoint(at);
    }
    void operator()(const zu::drafting::EllipticArc& arc) const
    {
        polyline(ellipticPath(arc, view.scale()));
    }
    void operator()(const zu::drafting::NurbsCurve& curve) const
    {
        polyline(nurbsPath(curve, view.scale()));
    }

private:
    void chords(const std::vector<QPointF>& screen) const
    {
        QList<QLineF> lines;
        lines.reserve(qsizetype(screen.size()));
        for (std::size_t i = 1; i < screen.size(); ++i)
            lines.append(QLineF(screen[i - 1], screen[i]));
        PixelLines::paint(*painter, lines);
    }
    void polyline(const std::vector<QPointF>& path) const
    {
        std::vector<QPointF> screen;
        screen.reserve(path.size());
        for (const QPointF& p : path)
            screen.push_back(view.toScreen(p, area));
        chords(screen);
    }
};

// Draws the pieces of a full repaint in few painter calls: the lines of each pen in one
// array, and what spans only a few pixels as the pixels it covers, set in a layer of the
// area's size drawn over the rest at the end, so that a dense drawing keeps its look at a
// fraction of the cost. A piece smaller than a pixel is a dot; a circle or an arc whose
// box spans fewer than kTiny pixels is that box's outline. Curves are drawn as their
// chords. The pen is the painter's (its colour and style), one pixel wide, until setPen()
// chooses another; where the painter's image can take them, lines one pixel wide go
// straight into its pixels (within the painter's clip), and wider ones are filled as the
// quads their square caps make, so that every pixel follows from the piece alone.
class PieceBatch {
public:
    // Lines shorter than this along both axes are set pixel by pixel.
    static constexpr double kShortLine = 4.0;
    // A curve whose box spans fewer pixels along both axes is drawn as the box.
    static constexpr double kTiny = 3.0;

    PieceBatch(QPainter* painter, const ViewTransform& view, const QRectF& area)
        : m_painter(painter)
        , m_area(area)
        , m_origin(view.origin())
        , m_scale(view.scale())
        , m_style(painter->pen().style())
    {
        if (PixelLines::canDraw(*painter)) {
            const QTransform shift = painter->deviceTransform();
            m_image = static_cast<QImage*>(painter->device());
            m_imageOffset = QPoint(int(shift.dx()), int(shift.dy()));
            m_clip = PixelLines::paintable(*painter);
        }
        setPen(painter->pen().color().rgba(), 1);
    }

    // Room for this many lines, to gather them without growing the array.
    void reserve(std::size_t lines)
    {
        if (!m_pixels)
            m_lines->reserve(qsizetype(lines));
    }

    // The pen of what follows: a colour and a width in pixels.
    void setPen(QRgb colour, int width)
    {
        // Most objects take the last object's pen: compared without a call or a pointer.
        if (m_current && colour == m_colour && width == m_width)
            return;
        choosePen(colour, width);
    }
    QPen pen() const { return penOf(*m_current); }
    int width() const { return m_width; }

    void operator()(const zu::drafting::Line& line)
    {
        screenLine(screen(line.start), screen(line.end));
    }
    void operator()(const zu::drafting::Circle& circle)
    {
        screenCircle(screen(circle.center), circle.radius * m_scale);
    }
    void operator()(const zu::drafting::Arc& arc)
    {
        const double radius = arc.radius * m_scale;
        if (radius < 0.5) {
            dot(screen(arc.center));
            return;
        }
        // Its box lies within its circle's: only a small circle's arc is measured.
        if (2.0 * radius < kTiny) {
            const QRectF box = zu::drafting::boundingBox(zu::drafting::Piece(arc));
            screenBox(QRectF(screen(box.topLeft()), screen(box.bottomRight())));
            return;
        }
        chords(screenArc(screen(arc.center), radius, arc.startAngle, zu::drafting::arcSweep(arc)));
    }
    void operator()(const zu::drafting::PointEntity& point) { dot(screen(point.position)); }
    void operator()(const zu::drafting::EllipticArc& arc)
    {
        screenPath(ellipticPath(arc, m_scale));
    }
    void operator()(const zu::drafting::NurbsCurve& curve)
    {
        screenPath(nurbsPath(curve, m_scale));
    }

    // A line between two pixels' positions.
    void screenLine(const QPointF& start, const QPointF& end)
    {
        const QPointF along = end - start;
        if (m_width > 1 || std::abs(along.x()) >= kShortLine || std::abs(along.y()) >= kShortLine) {
            if (m_pixels)
                m_pixels->draw(QLineF(start, end));
            else
                m_lines->append(QLineF(start, end));
            return;
        }
        // One pixel per step along the longer axis, as a one pixel wide line covers them.
        const int steps = int(std::ceil(std::max(std::abs(along.x()), std::abs(along.y()))));
        const QPointF step = steps == 0 ? QPointF() : along / steps;
        QPointF at = start;
        for (int i = 0; i <= steps; ++i, at += step)
            dot(at);
    }
    void screenCircle(const QPointF& centre, double radius)
    {
        if (radius < 0.5) {
            dot(centre);
            return;
        }
        if (2.0 * radius < kTiny) {
            screenBox(QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)));
            return;
        }
        chords(screenArc(centre, radius, 0.0, 2.0 * M_PI));
    }
    // The outline of a box in pixels; a box under a pixel is its dot.
    void screenBox(const QRectF& box)
    {
        const QRectF b = box.normalized();
        if (b.width() < 1.0 && b.height() < 1.0) {
            dot(b.center());
            return;
        }
        screenLine(b.topLeft(), b.topRight());
        screenLine(b.topRight(), b.bottomRight());
        screenLine(b.bottomRight(), b.bottomLeft());
        screenLine(b.bottomLeft(), b.topLeft());
    }
    // The chords between points in pixels, each drawn whole however short, as
    // PiecePainter draws them.
    void chords(const std::vector<QPointF>& points)
    {
        if (points.size() == 1)
            dot(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (m_pixels && m_width == 1)
                m_pixels->draw(QLineF(points[i - 1], points[i]));
            else
                m_lines->append(QLineF(points[i - 1], points[i]));
        }
    }
    // Sets the pixel whose square holds `at`, as aliased painting does; pixels outside the
    // area are not drawn anyway.
    void dot(const QPointF& at)
    {
        if (m_width > 1) {
            m_lines->append(QLineF(at, at));
            return;
        }
        if (!m_dotBits) {
            m_dots = QImage(int(m_area.width()) + 1, int(m_area.height()) + 1,
                QImage::Format_ARGB32_Premultiplied);
            m_dots.fill(Qt::transparent);
            // Once, not per dot: the image's getters are calls, and bits() asks whether
            // to detach.
            m_dotBits = m_dots.bits();
            m_dotsWidth = m_dots.width();
            m_dotsHeight = m_dots.height();
            m_dotsStride = m_dots.bytesPerLine();
        }
        // A rounding error short of a pixel's edge is on it (PixelLines).
        constexpr double kNoise = 1e-9;
        const double x = at.x() - m_area.left() + kNoise;
        const double y = at.y() - m_area.top() + kNoise;
        if (!(x >= 0.0 && y >= 0.0 && x < m_dotsWidth && y < m_dotsHeight))
            return;
        // Not negative here, so the casts round down.
        reinterpret_cast<QRgb*>(m_dotBits + qsizetype(int(y)) * m_dotsStride)[int(x)]
            = m_premultiplied;
    }

    // Draws what is gathered; the batch is empty after it.
    void flush()
    {
        // In an order of their own, not the order the pens came in: a repaint of part of
        // the view meets them in another.
        std::vector<Group*> groups;
        for (Group& group : m_groups) {
            if (!group.lines.isEmpty())
                groups.push_back(&group);
        }
        std::sort(groups.begin(), groups.end(), [](const Group* a, const Group* b) {
            return a->width != b->width ? a->width < b->width : a->colour < b->colour;
        });
        for (Group* group : groups) {
            if (group->width > 1 && m_style == Qt::SolidLine)
                fillWide(*group);
            else {
                m_painter->setPen(penOf(*group));
                m_painter->drawLines(group->lines);
            }
            group->lines.clear();
        }
        if (m_dotBits) {
            m_painter->drawImage(m_area.topLeft(), m_dots);
            m_dots = QImage();
            m_dotBits = nullptr;
        }
    }

private:
    struct Group {
        QRgb colour;
        int width;
        QRgb premultiplied; // as the dots' layer keeps it
        QList<QLineF> lines;
        std::optional<PixelLines> pixels; // where they go straight into the image
    };

    // The group of another pen, made when it is new; kept out of line, so that setPen's
    // comparison is inlined where it is called.
    Q_NEVER_INLINE void choosePen(QRgb colour, int width)
    {
        // Looked up in a compact list of the pens: neighbouring objects' pens alternate.
        const auto same = [&](const PenKey& k) { return k.colour == colour && k.width == width; };
        auto key = std::find_if(m_keys.begin(), m_keys.end(), same);
        if (key == m_keys.end()) {
            Group& added
                = m_groups.emplace_back(Group { colour, width, qPremultiply(colour), {}, {} });
            if (m_image && width == 1 && qAlpha(colour) == 255)
                added.pixels.emplace(*m_image, added.premultiplied, m_imageOffset, m_clip);
            m_keys.push_back(PenKey { colour, width, &added });
            key = m_keys.end() - 1;
        }
        Group* const it = key->group;
        m_current = it;
        m_lines = &it->lines;
        m_pixels = it->pixels ? &*it->pixels : nullptr;
        m_colour = colour;
        m_width = width;
        m_premultiplied = it->premultiplied;
    }

    // The chords between a curve's points, or its one point.
    void screenPath(const std::vector<QPointF>& path)
    {
        std::vector<QPointF> points;
        points.reserve(path.size());
        for (const QPointF& p : path)
            points.push_back(screen(p));
        chords(points);
    }
    // Wide lines as the quads a square-capped pen covers, filled: a fill's pixels follow
    // from its outline alone, where a wide pen's are cut where the image ends.
    void fillWide(const Group& group)
    {
        QPainterPath quads;
        quads.setFillRule(Qt::WindingFill);
        const double half = group.width / 2.0;
        for (const QLineF& line : group.lines) {
            const double length = line.length();
            const QPointF along
                = length > 0.0 ? (line.p2() - line.p1()) / length * half : QPointF(half, 0.0);
            const QPointF across(-along.y(), along.x());
            quads.addPolygon(QPolygonF({ line.p1() - along + across, line.p2() + along + across,
                line.p2() + along - across, line.p1() - along - across }));
            quads.closeSubpath();
        }
        m_painter->fillPath(quads, QColor::fromRgba(group.colour));
    }
    // In the painter's style (a selection's dashes), as the batch found it.
    QPen penOf(const Group& group) const
    {
        return QPen(QBrush(QColor::fromRgba(group.colour)), group.width, m_style);
    }
    // ViewTransform::toScreen, inlined for the hundred thousand calls of a dense drawing.
    QPointF screen(const QPointF& point) const
    {
        return QPointF(m_area.left() + (point.x() - m_origin.x()) * m_scale,
            m_area.bottom() - (point.y() - m_origin.y()) * m_scale);
    }
    QPainter* m_painter;
    QRectF m_area;
    QPointF m_origin;
    double m_scale;
    Qt::PenStyle m_style;
    struct PenKey {
        QRgb colour;
        int width;
        Group* group;
    };
    std::deque<Group> m_groups; // a deque: the groups' addresses stay
    std::vector<PenKey> m_keys; // one per group
    Group* m_current = nullptr;
    // The current group's, at hand for every line.
    QList<QLineF>* m_lines = nullptr;
    PixelLines* m_pixels = nullptr;
    QRgb m_colour = 0;
    int m_width = 1;
    QRgb m_premultiplied = 0;
    QImage* m_image = nullptr; // the painter's, where lines may go straight into it
    QPoint m_imageOffset;
    QRect m_clip; // of the painter, in the image's pixels
    QImage m_dots;
    uchar* m_dotBits = nullptr; // none until a dot is set
    int m_dotsWidth = 0;
    int m_dotsHeight = 0;
    qsizetype m_dotsStride = 0;
};
