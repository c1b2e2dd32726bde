#pragma once

#include "anatomy/TissuePart.h"

#include <vector>

namespace zelmora::bake {

/// A smooth curve through two or more stations, from 0 at the first to 1 at the last.
class Spline {
public:
    /// Paced by the distances between the stations.
    explicit Spline(std::vector<Station> stations);

    /// Paced by `gaps`, one for each station but the last.
    Spline(std::vector<Station> stations, const std::vector<float>& gaps);

    Station at(float share) const;

private:
    Station slopeAt(std::size_t knot) const;

    std::vector<Station> m_stations;
    std::vector<float> m_knots;
};

/// The distance from each station to the next.
std::vector<float> gapsBetween(const std::vector<Station>& stations);

} // namespace zelmora::bake
