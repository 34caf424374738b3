#pragma once

// A linetype's dash pattern laid along a path: the dashes it draws, as segments, and its
// dots, as segments of no length. Lengths are those of the path (the view passes pixels).

#include <QLineF>
#include <QPointF>

#include <vector>

namespace zu::drafting {

class DashPattern {
public:
    // A path that would repeat the pattern more often is drawn solid.
    static constexpr double kMostRepeats = 100000.0;

    // Positive lengths are dashes, negative gaps, 0 a dot; each scaled by `scale`.
    DashPattern(const std::vector<double>& pattern, double scale);

    // The length of one repeat; 0 for a pattern that draws solid.
    double length() const { return m_length; }
    // Whether the pattern is too fine to be told from a solid line at this size: under
    // two path units (pixels), a dash and its gap cannot both be seen.
    bool solid() const { return m_length < 2.0; }

    // The dashes along the path, the pattern starting afresh at its first point.
    void lay(const std::vector<QPointF>& path, std::vector<QLineF>& out) const;

private:
    std::vector<double> m_elements;
    double m_length = 0.0;
};

} // namespace zu::drafting
