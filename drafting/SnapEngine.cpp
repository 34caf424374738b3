/*
 * Answers one cursor position by running it through stages, each of which either returns a
 * finished result or lets control fall to the next. The pieces near the cursor are collected once
 * per call and serve both the object snaps and the tracking. What passes from one call to the next
 * is the list of acquired points, which holds entity ids and not geometry: acquiredPieces looks
 * the shapes up in the drawing again each time, so a point can outlive changes to its objects.
 */
#include "SnapEngine.h"

#include "ObjectSnaps.h"
#include "Tracking.h"

#include <algorithm>
#include <cmath>

namespace zu::drafting {

namespace {

constexpr std::size_t kMostAcquired = 7;

SnapResult plain(const QPointF& point, SnapMode mode)
{
    SnapResult r;
    r.point = point;
    r.marker = point;
    r.crosshair = point;
    r.mode = mode;
    return r;
}

} // namespace

bool SnapResult::isObjectSnap() const
{
    switch (mode) {
    case SnapMode::None:
    case SnapMode::Grid:
    case SnapMode::PolarSnap:
    case SnapMode::PolarTracking:
    case SnapMode::ObjectTracking:
    case SnapMode::Ortho:
        return false;
    default:
        return true;
    }
}

QPointF gridSnap(const QPointF& point, const AidSettings& settings)
{
    // NaN fails here too, since no comparison with it holds. Both spacings must pass even in
    // isometric style, where only Y shapes the lattice.
    const auto usable = [](double spacing) { return spacing > 0.0 && std::isfinite(spacing); };
    if (!usable(settings.snapUnit.x()) || !usable(settings.snapUnit.y()))
        return point; // nothing to round to
    if (!settings.snapIsometric) {
        const double sx = settings.snapUnit.x();
        const double sy = settings.snapUnit.y();
        // With a spacing of 10, 27 becomes round(2.7) * 10 = 30. Halves go away from zero: 25
        // gives 30 and -25 gives -30.
        return QPointF(std::round(point.x() / sx) * sx, std::round(point.y() / sy) * sy);
    }
    // Lattice (i * h * sqrt 3, j * h) with i + j even: the corners of the isometric grid.
    const double dy = settings.snapUnit.y();
    // This ratio puts the neighbour (1, 1) at 30 degrees: with dy = 5 it lies at (8.66, 5), 10
    // units away.
    const double dx = dy * std::sqrt(3.0);
    const double fi = std::round(point.x() / dx);
    const double fj = std::round(point.y() / dy);
    QPointF best;
    double bestDistance = -1.0;
    // Counted in integers: far out, fi + 1 can equal fi.
    for (int di = -1; di <= 1; ++di) {
        // Rounding each index alone can give an odd sum, which is no lattice point, so the
        // neighbours are tried as well. With dy = 1 the point (1.56, 0.2) rounds to (1, 0), which
        // is odd; of the even neighbours (1, 1) is nearest, at about 0.82.
        for (int dj = -1; dj <= 1; ++dj) {
            const double i = fi + di;
            const double j = fj + dj;
            if (std::fmod(std::fabs(i + j), 2.0) != 0.0)
                continue;
            const QPointF candidate(i * dx, j * dy);
            const double d = distance(candidate, point);
            if (bestDistance < 0 || d < bestDistance) {
                best = candidate;
                bestDistance = d;
            }
        }
    }
    return best;
}

SnapEngine::SnapEngine()
    : m_modes(makeObjectSnaps())
{
}

// Defined here because the header only declares ObjectSnap, and unique_ptr needs the complete type
// to delete it.
SnapEngine::~SnapEngine() = default;

namespace {

// The pieces of the acquired objects; of an insert, those it draws near the point
// acquired on it.
std::vector<Candidate> acquiredPieces(
    const Drawing& drawing, const std::vector<SnapEngine::Acquired>& acquired, double radius)
{
    std::vector<Candidate> out;
    const QPointF reach(radius, radius);
    for (const auto& a : acquired) {
        const auto keep = [&](PlacedPiece placed) {
            Candidate c = candidateFor(std::move(placed), a.point);
            // Two acquired points can lead to the same piece, such as both ends of one line. It is
            // kept once, as the candidate made for the earlier point.
            if (std::none_of(
                    out.begin(), out.end(), [&](const Candidate& o) { return samePiece(o, c); }))
                out.push_back(std::move(c));
        };
        for (EntityId id : a.objects)
            placedOf(drawing, id, QRectF(a.point - reach, a.point + reach), keep);
    }
    return out;
}

SnapResult objectSnapResult(const SnapHit& hit, const AidSettings& settings, const QPointF& cursor)
{
    SnapResult r = plain(hit.point, hit.mode);
    r.objects = hit.objects;
    r.crosshair = settings.magnet() ? hit.point : cursor;
    r.showMarker = (settings.autoSnap & AutoMarker) != 0;
    r.showTooltip = (settings.autoSnap & AutoTooltip) != 0;
    return r;
}

} // namespace

SnapResult SnapEngine::snap(
    const Drawing& drawing, const AidSettings& settings, const SnapQuery& query) const
{
    const QPointF cursor = query.cursor;
    // The absolute value lets a negative scale through as its positive twin; 10 pixels at 0.5
    // units each give a radius of 5.
    const double radius = std::fabs(query.aperturePixels * query.unitsPerPixel);
    if (!std::isfinite(cursor.x()) || !std::isfinite(cursor.y()) || !std::isfinite(radius))
        return plain(cursor, SnapMode::None);
    const QPointF reach(radius, radius);
    std::vector<Candidate> near;
    std::vector<PlacedAnchor> anchors;
    placedNear(
        drawing, QRectF(cursor - reach, cursor + reach),
        [&](PlacedPiece placed) {
            near.push_back(candidateFor(std::move(placed), cursor, radius));
        },
        [&](PlacedAnchor anchor) { anchors.push_back(anchor); });
    const std::vector<Candidate> acquired = acquiredPieces(drawing, m_acquired, radius);

    // These are pointers to candidates, so near must not be changed from here on.
    const std::vector<const Candidate*> closest = closestCandidates(near, cursor, radius);
    if (settings.objectSnapOn()) {
        const SnapContext context { cursor, radius, query.basePoint, near, closest, acquired,
            anchors };
        HitSink hits(cursor, radius);
        // Every enabled mode adds to the same sink before the best hit is read, so no mode wins
        // merely by running first.
        for (const auto& mode : m_modes) {
            if (settings.osnap(mode->bit()))
                mode->collect(context, hits);
        }
        if (hits.best())
            return objectSnapResult(*hits.best(), settings, cursor);
    }
    if (settings.orthoMode && query.basePoint) {
        // The crosshair stays with the mouse (on the grid with grid snap); the rubber band
        // shows the constrained point.
        SnapResult r = plain(orthoPoint(*query.basePoint, cursor, settings), SnapMode::Ortho);
        r.crosshair = settings.gridSnapOn() ? gridSnap(cursor, settings) : cursor;
        return r;
    }
    if (auto tracked
        = track(TrackingContext { settings, query, radius, m_acquired, acquired, closest }))
        return *tracked;
    if (settings.gridSnapOn())
        return plain(gridSnap(cursor, settings), SnapMode::Grid);
    return plain(cursor, SnapMode::None);
}

std::array<double, 2> orthoAxes(const AidSettings& settings)
{
    if (!settings.snapIsometric)
        return { 0.0, kPi / 2.0 };
    switch (settings.isoPlane) {
    case IsoPlane::Top:
        return { kPi / 6.0, 5.0 * kPi / 6.0 };
    case IsoPlane::Right:
        return { kPi / 6.0, kPi / 2.0 };
    case IsoPlane::Left:
        break;
    }
    // Left leaves the switch to return here, so a value outside the enum also gets a pair of axes.
    return { kPi / 2.0, 5.0 * kPi / 6.0 };
}

QPointF orthoPoint(const QPointF& base, const QPointF& cursor, const AidSettings& settings)
{
    const QPointF d = cursor - base;
    const std::array<double, 2> axes = orthoAxes(settings);
    // The axis the cursor lies nearer to: the larger share of it along the axis.
    const auto along
        = [&](double angle) { return d.x() * std::cos(angle) + d.y() * std::sin(angle); };
    // Sizes are compared without sign, so a cursor behind the base point counts as well. An offset
    // of (3, 4) has shares 3 and 4 and goes vertical; a tie takes the first axis.
    const double axis = std::fabs(along(axes[0])) >= std::fabs(along(axes[1])) ? axes[0] : axes[1];
    if (!settings.snapIsometric) {
        // Straight from the coordinates: the base point's other coordinate stays exact.
        const QPointF free = settings.gridSnapOn() ? gridSnap(cursor, settings) : cursor;
        // Comparing with 0.0 exactly works because the axis is copied unchanged from orthoAxes.
        return axis == 0.0 ? QPointF(free.x(), base.y()) : QPointF(base.x(), free.y());
    }
    double t = along(axis);
    // Neighbours on the lattice lie 2 * dy apart along each isometric axis: (1, 1) is sqrt(3 + 1)
    // * dy away, and (0, 2) is 2 * dy. With a Y unit of 5 the step is 10, so t = 27 becomes 30.
    const double step = 2.0 * settings.snapUnit.y();
    if (settings.gridSnapOn() && step > 0.0 && std::isfinite(step))
        t = std::round(t / step) * step;
    if (axis == kPi / 2.0)
        return QPointF(base.x(), base.y() + t); // a vertical axis keeps X exact
    return base + QPointF(std::cos(axis), std::sin(axis)) * t;
}

double directionShowing(double turn, const AidSettings& settings)
{
    return normalizedAngle(settings.angBase + (settings.angDirClockwise ? -turn : turn));
}

void SnapEngine::acquire(const SnapResult& result)
{
    // Only the position is compared, so a result from another mode or with other objects at that
    // place releases the point too, and its objects are not stored.
    const auto it = std::find_if(m_acquired.begin(), m_acquired.end(),
        [&](const Acquired& a) { return samePoint(a.point, result.point); });
    if (it != m_acquired.end()) {
        m_acquired.erase(it);
        return;
    }
    // New points go to the back and erasing keeps the order, so the front is the oldest. A release
    // has returned above, so it never pushes another point out.
    if (m_acquired.size() == kMostAcquired)
        m_acquired.erase(m_acquired.begin());
    m_acquired.push_back(Acquired { result.point, result.objects });
}

void SnapEngine::acquire(const QPointF& point)
{
    acquire(plain(point, SnapMode::None));
}

void SnapEngine::clearAcquired()
{
    m_acquired.clear();
}

} // namespace zu::drafting
