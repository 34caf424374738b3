#include "SnapEngine.h"

#include <algorithm>
#include <cmath>

namespace zu::drafting {

namespace {

constexpr std::size_t kMostAcquired = 7;

bool samePoint(const QPointF& a, const QPointF& b)
{
    return distance(a, b) <= 1e-9 * std::max({1.0, std::fabs(a.x()), std::fabs(a.y())});
}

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
        return false;
    default:
        return true;
    }
}

QPointF gridSnap(const QPointF& point, const AidSettings& settings)
{
    if (!settings.snapIsometric) {
        const double sx = settings.snapUnit.x();
        const double sy = settings.snapUnit.y();
        return QPointF(std::round(point.x() / sx) * sx, std::round(point.y() / sy) * sy);
    }
    // Lattice (i * h * sqrt 3, j * h) with i + j even: the corners of the isometric grid.
    const double dy = settings.snapUnit.y();
    const double dx = dy * std::sqrt(3.0);
    const double fi = std::round(point.x() / dx);
    const double fj = std::round(point.y() / dy);
    QPointF best;
    double bestDistance = -1.0;
    for (double i = fi - 1; i <= fi + 1; ++i) {
        for (double j = fj - 1; j <= fj + 1; ++j) {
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

SnapResult SnapEngine::snap(const Drawing& drawing, const AidSettings& settings, const SnapQuery& query) const
{
    if (settings.gridSnapOn()) {
        SnapResult r = plain(gridSnap(query.cursor, settings), SnapMode::Grid);
        return r;
    }
    return plain(query.cursor, SnapMode::None);
}

void SnapEngine::acquire(const SnapResult& result)
{
    const auto it = std::find_if(m_acquired.begin(), m_acquired.end(),
                                 [&](const Acquired& a) { return samePoint(a.point, result.point); });
    if (it != m_acquired.end()) {
        m_acquired.erase(it);
        return;
    }
    if (m_acquired.size() == kMostAcquired)
        m_acquired.erase(m_acquired.begin());
    m_acquired.push_back(Acquired{result.point, result.objects});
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
