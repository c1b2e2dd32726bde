/*
 * Gives each station a knot between 0 and 1, spaced by the gaps, and blends the two stations round
 * a share with slopes taken from their neighbours.
 */
#include "anatomy/Spline.h"

#include <algorithm>

namespace zelmora::bake {

std::vector<float> gapsBetween(const std::vector<Station>& stations)
{
    std::vector<float> gaps;
    for (size_t i = 1; i < stations.size(); ++i)
        gaps.push_back(stations[i].position.distanceToPoint(stations[i - 1].position));
    return gaps;
}

Spline::Spline(std::vector<Station> stations) : Spline(stations, gapsBetween(stations)) {}

Spline::Spline(std::vector<Station> stations, const std::vector<float>& gaps)
    : m_stations(std::move(stations)), m_knots{0}
{
    constexpr float kLeastGap = 1e-4f;
    // Stations at the same place would otherwise share a knot, and the spans divided by below
    // would be zero.
    for (const float gap : gaps)
        m_knots.push_back(m_knots.back() + std::max(gap, kLeastGap));
    const float total = m_knots.back();
    for (float& knot : m_knots)
        knot /= total;
}

Station Spline::slopeAt(std::size_t knot) const
{
    // At either end the missing neighbour is replaced by the knot itself.
    const size_t before = knot == 0 ? 0 : knot - 1, after = std::min(knot + 1, m_knots.size() - 1);
    return (m_stations[after] + m_stations[before] * -1) * (1 / (m_knots[after] - m_knots[before]));
}

Station Spline::at(float share) const
{
    // Leaving out the first and last knots keeps `to` between 1 and the last index, so `from`
    // exists even for a share of 0.
    const size_t to = std::lower_bound(m_knots.begin() + 1, m_knots.end() - 1, share) - m_knots.begin(), from = to - 1;
    const float span = m_knots[to] - m_knots[from], t = (share - m_knots[from]) / span, s = 1 - t;

    // Cubic Hermite interpolation.
    Station station = m_stations[from] * (s * s * (1 + 2 * t)) + m_stations[to] * (t * t * (1 + 2 * s))
                      + slopeAt(from) * (span * t * s * s) + slopeAt(to) * (-span * t * t * s);
    // The cubic can dip below zero between two stations that do not.
    station.under = std::max(station.under, 0.0f);
    return station;
}

} // namespace zelmora::bake
