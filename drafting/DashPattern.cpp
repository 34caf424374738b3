/*
 * Cuts a path into the dashes and dots of a repeating pattern. The constructor scales the elements
 * and adds up one repeat; lay() uses that sum to choose between copying the path's segments whole
 * and walking them. The walk carries its place in the pattern round the path's corners.
 */
#include "DashPattern.h"

#include <cmath>

namespace zu::drafting {

DashPattern::DashPattern(const std::vector<double>& pattern, double scale)
{
    for (const double element : pattern) {
        if (!std::isfinite(element))
            return;
        m_elements.push_back(element * std::fabs(scale));
        m_length += std::fabs(element * scale);
    }
    // A sum that overflowed becomes 0, which solid() takes for a plain line.
    if (!std::isfinite(m_length))
        m_length = 0.0;
}

void DashPattern::lay(const std::vector<QPointF>& path, std::vector<QLineF>& out) const
{
    if (path.size() < 2)
        return;
    double total = 0.0;
    for (std::size_t i = 1; i < path.size(); ++i)
        total += std::hypot(path[i].x() - path[i - 1].x(), path[i].y() - path[i - 1].y());
    // A path far longer than the screen, as a huge circle's, would lay millions of dashes.
    if (solid() || total / m_length > kMostRepeats) {
        for (std::size_t i = 1; i < path.size(); ++i)
            out.emplace_back(path[i - 1], path[i]);
        return;
    }
    std::size_t element = 0;
    // An empty or all-zero pattern has length 0 and returned above, so there is a first element
    // and the walk gets on.
    double left = std::fabs(m_elements[0]); // of the current element
    // Walks the segments and the elements side by side, each step ending at whichever
    // ends first.
    for (std::size_t i = 1; i < path.size(); ++i) {
        const QPointF a = path[i - 1];
        const QPointF along = path[i] - a;
        const double length = std::hypot(along.x(), along.y());
        double at = 0.0;
        while (true) {
            const double value = m_elements[element];
            if (value == 0.0) {
                const QPointF dot = a + along * (length > 0.0 ? at / length : 0.0);
                out.emplace_back(dot, dot);
            }
            // With elements 4 and -2 a segment of 10 gives dashes 0 to 4 and 6 to 10, and the next
            // segment starts with the gap.
            const double step = std::min(left, length - at);
            if (value > 0.0 && step > 0.0 && length > 0.0)
                out.emplace_back(a + along * (at / length), a + along * ((at + step) / length));
            at += step;
            left -= step;
            if (left > 0.0)
                break;
            element = (element + 1) % m_elements.size();
            left = std::fabs(m_elements[element]);
            if (at >= length)
                break;
        }
    }
}

} // namespace zu::drafting
