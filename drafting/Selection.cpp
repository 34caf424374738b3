#include "Selection.h"

#include "Curves.h"
#include "LayerVisibility.h"

#include <algorithm>
#include <limits>
#include <set>

namespace zu::drafting {

namespace {

bool inside(const QRectF& r, const QPointF& p)
{
    return p.x() >= r.left() && p.x() <= r.right() && p.y() >= r.top() && p.y() <= r.bottom();
}

// Whether two pieces share a point, on the pieces themselves; an elliptic arc or a
// spline, which has no carrier, where it crosses the other within the other's box.
bool piecesMeet(const Piece& a, const Piece& b)
{
    if (std::holds_alternative<PointEntity>(a) || std::holds_alternative<PointEntity>(b))
        return false;
    const auto ca = carrierOf(a);
    const auto cb = carrierOf(b);
    if (!ca || !cb)
        return !curveCrossings(a, b, boundingBox(b)).empty();
    for (const QPointF& p : crossings(*ca, *cb)) {
        if (onPiece(a, p, roundingSlack(p)) && onPiece(b, p, roundingSlack(p)))
            return true;
    }
    return false;
}

std::vector<Line> sidesOf(const QRectF& r)
{
    const QPointF a = r.topLeft(), b = r.topRight(), c = r.bottomRight(), d = r.bottomLeft();
    return { { a, b }, { b, c }, { c, d }, { d, a } };
}

// The piece a key names, of an object a layer does not hide. A construction line or a ray
// has none of its own: its part around `area`, the place asked, stands for it.
std::optional<Piece> shownPiece(const Drawing& drawing, const IndexKey& key, const QRectF& area)
{
    const Entity* e = drawing.find(key.entity);
    if (!e || !onShownLayer(drawing, *e))
        return std::nullopt;
    if (const auto part = unboundedNear(e->shape, area))
        return part;
    return Drawing::piece(*e, key.piece);
}

std::vector<EntityId> inOrder(const std::set<EntityId>& ids)
{
    return { ids.begin(), ids.end() };
}

} // namespace

bool pieceTouches(const Piece& piece, const QRectF& rect)
{
    if (!boxesMeet(boundingBox(piece), rect))
        return false;
    // A piece that touches the rectangle has a point inside it or crosses one of its sides.
    if (inside(rect, nearestOnPiece(piece, rect.center())))
        return true;
    for (const Line& side : sidesOf(rect)) {
        if (piecesMeet(piece, side))
            return true;
    }
    return false;
}

std::optional<EntityId> pickAt(const Drawing& drawing, const QPointF& point, double radius)
{
    const QPointF reach(radius, radius);
    std::optional<EntityId> nearest;
    double best = std::numeric_limits<double>::infinity();
    const QRectF box(point - reach, point + reach);
    for (const IndexKey& key : drawing.query(box)) {
        const std::optional<Piece> piece = shownPiece(drawing, key, box);
        if (!piece)
            continue;
        const double gap = distance(point, nearestOnPiece(*piece, point));
        if (gap <= radius && (gap < best || (gap == best && nearest && key.entity > *nearest))) {
            best = gap;
            nearest = key.entity;
        }
    }
    return nearest;
}

std::vector<EntityId> inWindow(const Drawing& drawing, const QRectF& window)
{
    std::set<EntityId> ids;
    for (const IndexKey& key : drawing.query(window)) {
        if (ids.count(key.entity))
            continue;
        const Entity* e = drawing.find(key.entity);
        const std::optional<QRectF> box
            = e && onShownLayer(drawing, *e) ? boundingBox(e->shape) : std::nullopt;
        if (box && inside(window, box->topLeft()) && inside(window, box->bottomRight()))
            ids.insert(key.entity);
    }
    return inOrder(ids);
}

std::vector<EntityId> crossingWindow(const Drawing& drawing, const QRectF& window)
{
    std::set<EntityId> ids;
    for (const IndexKey& key : drawing.query(window)) {
        if (ids.count(key.entity))
            continue;
        const std::optional<Piece> piece = shownPiece(drawing, key, window);
        if (piece && pieceTouches(*piece, window))
            ids.insert(key.entity);
    }
    return inOrder(ids);
}

std::vector<EntityId> alongFence(const Drawing& drawing, const std::vector<QPointF>& fence)
{
    std::set<EntityId> ids;
    for (std::size_t i = 1; i < fence.size(); ++i) {
        const Line leg { fence[i - 1], fence[i] };
        const QRectF box = boundingBox(Piece(leg));
        for (const IndexKey& key : drawing.query(box)) {
            if (ids.count(key.entity))
                continue;
            const std::optional<Piece> piece = shownPiece(drawing, key, box);
            if (piece && piecesMeet(*piece, leg))
                ids.insert(key.entity);
        }
    }
    return inOrder(ids);
}

} // namespace zu::drafting
