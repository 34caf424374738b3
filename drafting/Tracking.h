#pragma once

// Polar tracking and object snap tracking: the guide lines near the cursor and the point
// they lead to.

#include "ObjectSnaps.h"
#include "SnapEngine.h"

#include <optional>
#include <vector>

namespace zu::drafting {

// The directions a guide may take: every `step` from `zero`, turned the way `sign`
// says (-1 clockwise), and single extra directions.
struct DirectionSet {
    double zero = 0.0;
    double step = 0.0; // 0: no stepped directions
    double sign = 1.0;
    std::vector<double> extra;
};

// Polar rays: POLARANG's steps from ANGBASE, or from the last segment with POLARMODE 1
// (absolute when there is no last segment), and the additional angles with POLARMODE 4.
DirectionSet polarDirections(const AidSettings& settings, std::optional<double> lastSegmentAngle);
// Alignment lines through acquired points: the axes, or every absolute polar angle
// with POLARMODE 2.
DirectionSet alignmentDirections(const AidSettings& settings);
// The direction of the set nearest to `angle`; for a line (bothWays) the opposite of
// `angle` counts as well. None for a set with no directions.
std::optional<double> nearestDirection(const DirectionSet& set, double angle, bool bothWays);

struct TrackingContext {
    const AidSettings& settings;
    const SnapQuery& query;
    double radius = 0.0;
    const std::vector<SnapEngine::Acquired>& acquired;
    const std::vector<Candidate>& acquiredPieces;
    // The pieces through the aperture, as the object snaps see them.
    const std::vector<const Candidate*>& closest;
};

// None when no guide passes within the aperture.
std::optional<SnapResult> track(const TrackingContext& context);

} // namespace zu::drafting
