#include "GridLayout.h"

#include <algorithm>
#include <cmath>

namespace zu::drafting {

namespace {

// More steps than a double's range holds: the loops end even for planted extremes.
constexpr int kMostSteps = 2100;

// Whether a count of lines from the origin fits a line index. Past 2^53 a double no
// longer tells neighbouring lines apart, and past the index's range the cast is undefined.
bool countable(double lines)
{
    return std::isfinite(lines) && std::fabs(lines) < 9007199254740992.0;
}

// The line indexes i, multiples of `every`, with lo <= i * spacing <= hi.
struct Indexes {
    long long first = 0;
    long long last = -1;
};

Indexes indexes(double lo, double hi, double spacing, int every)
{
    if (!countable(lo / spacing) || !countable(hi / spacing))
        return {};
    const auto first = static_cast<long long>(std::ceil(lo / spacing / every)) * every;
    const auto last = static_cast<long long>(std::floor(hi / spacing / every)) * every;
    return { first, last };
}

bool isMajor(long long index, int major)
{
    return index % major == 0;
}

void rectangular(const GridGeometry& grid, const QRectF& area, const GridStep& x, const GridStep& y,
    bool dots, GridLayout& out)
{
    const Indexes columns = indexes(area.left(), area.right(), x.spacing, x.every);
    const Indexes rows = indexes(area.top(), area.bottom(), y.spacing, y.every);
    if (columns.first > columns.last || rows.first > rows.last)
        return;
    if (dots) {
        for (long long i = columns.first; i <= columns.last; i += x.every) {
            for (long long j = rows.first; j <= rows.last; j += y.every)
                out.dots.emplace_back(i * x.spacing, j * y.spacing);
        }
        return;
    }
    for (long long i = columns.first; i <= columns.last; i += x.every) {
        const double at = i * x.spacing;
        out.lines.push_back({ QLineF(at, area.top(), at, area.bottom()), isMajor(i, grid.major) });
    }
    for (long long j = rows.first; j <= rows.last; j += y.every) {
        const double at = j * y.spacing;
        out.lines.push_back({ QLineF(area.left(), at, area.right(), at), isMajor(j, grid.major) });
    }
}

// The isometric lattice: rows `row` apart, columns row * sqrt(3) apart, points where
// column + row is even, so that the lines at 30 and 150 degrees run through them.
void isometric(
    const GridGeometry& grid, const QRectF& area, double row, int every, bool dots, GridLayout& out)
{
    const double column = row * std::sqrt(3.0);
    const Indexes columns = indexes(area.left(), area.right(), column, every);
    const Indexes rows = indexes(area.top(), area.bottom(), row, every);
    if (columns.first > columns.last || rows.first > rows.last)
        return;
    if (dots) {
        for (long long i = columns.first; i <= columns.last; i += every) {
            for (long long j = rows.first; j <= rows.last; j += every) {
                if ((i + j) % 2 == 0)
                    out.dots.emplace_back(i * column, j * row);
            }
        }
        return;
    }
    for (long long i = columns.first; i <= columns.last; i += every) {
        const double at = i * column;
        out.lines.push_back({ QLineF(at, area.top(), at, area.bottom()), isMajor(i, grid.major) });
    }
    // Slanted lines y = +-x / sqrt(3) + 2 * row * n, cut to the area; their gaps equal
    // the columns'.
    const double slope = 1.0 / std::sqrt(3.0);
    const double step = 2.0 * row;
    for (const double sign : { 1.0, -1.0 }) {
        const double x0 = area.left();
        const double x1 = area.right();
        const double low = area.top() - std::max(sign * x0 * slope, sign * x1 * slope);
        const double high = area.bottom() - std::min(sign * x0 * slope, sign * x1 * slope);
        const Indexes slants = indexes(low, high, step, every);
        for (long long n = slants.first; n <= slants.last; n += every) {
            const double b = n * step;
            // Where the line is inside the rows' range, as X.
            double from = (area.top() - b) / (sign * slope);
            double to = (area.bottom() - b) / (sign * slope);
            if (from > to)
                std::swap(from, to);
            from = std::max(from, x0);
            to = std::min(to, x1);
            if (from > to)
                continue;
            out.lines.push_back({ QLineF(from, sign * from * slope + b, to, sign * to * slope + b),
                isMajor(n, grid.major) });
        }
    }
}

} // namespace

GridStep gridStep(double spacing, int major, int display, double pixelsPerUnit)
{
    if (!(spacing > 0.0) || !std::isfinite(spacing) || !(pixelsPerUnit > 0.0)
        || !std::isfinite(pixelsPerUnit))
        return {};
    major = std::max(1, major);
    if (!(display & GridAdaptive)) {
        if (spacing * pixelsPerUnit >= kMinimumGap)
            return { spacing, 1 };
        if (spacing * major * pixelsPerUnit >= kMinimumGap)
            return { spacing, major };
        return {};
    }
    const double factor = major > 1 ? major : 2;
    double shown = spacing;
    for (int i = 0; i < kMostSteps && shown * pixelsPerUnit < kAdaptiveGap; ++i)
        shown *= factor;
    if (display & GridSubdivide) {
        for (int i = 0; i < kMostSteps && shown / factor * pixelsPerUnit >= kSubdivideGap; ++i)
            shown /= factor;
    }
    if (!std::isfinite(shown) || !(shown > 0.0) || shown * pixelsPerUnit < kAdaptiveGap)
        return {};
    return { shown, 1 };
}

GridLayout layoutGrid(
    const GridGeometry& grid, const QRectF& visible, double pixelsPerUnit, bool dots)
{
    GridLayout out;
    QRectF area = visible.normalized();
    if (!(grid.display & GridBeyondLimits))
        area = area.intersected(grid.limits.normalized());
    if (area.isEmpty())
        return out;
    if (grid.isometric) {
        // The columns' gap is the lattice's narrowest: it decides the spacing.
        const double root3 = std::sqrt(3.0);
        const GridStep column
            = gridStep(grid.spacing.y() * root3, grid.major, grid.display, pixelsPerUnit);
        if (column.spacing > 0.0)
            isometric(grid, area, column.spacing / root3, column.every, dots, out);
        return out;
    }
    const GridStep x = gridStep(grid.spacing.x(), grid.major, grid.display, pixelsPerUnit);
    const GridStep y = gridStep(grid.spacing.y(), grid.major, grid.display, pixelsPerUnit);
    if (x.spacing > 0.0 && y.spacing > 0.0)
        rectangular(grid, area, x, y, dots, out);
    return out;
}

} // namespace zu::drafting
