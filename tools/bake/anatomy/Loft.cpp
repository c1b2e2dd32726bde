/*
 * Spans a smooth sheet over the fibres of a tissue part and hands out rows of points across it.
 * The constructor traces each fibre into a guide of evenly spaced stations, widens a lone guide
 * into three, then measures the sheet. row() needs all of that: it blends the guides at one share
 * of the way and runs a spline across them. Draped parts are settled on the skin again at each
 * stage, since blending and splines can leave it.
 */
#include "anatomy/Loft.h"

#include "anatomy/Easing.h"

#include <numeric>

namespace zelmora::bake {
namespace {

constexpr int kGuideSteps = 32;

/// How far into the belly an end counts that has no tendon.
constexpr float kFleshyEnd = 0.05f;

/// How much sooner the edges of a belly turn to tendon than its middle.
constexpr float kBellyRounding = 0.014f;

float sum(const std::vector<float>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0f);
}

// Taken between the two neighbouring stations, or from one side only at either end of the guide.
QVector3D directionAt(const std::vector<Station>& guide, int step)
{
    return (guide[std::min(step + 1, kGuideSteps)].position - guide[std::max(step - 1, 0)].position).normalized();
}

} // namespace

// Needs at least one step. Four steps give 0, 0.25, 0.5, 0.75 and 1.
std::vector<float> evenShares(int steps)
{
    std::vector<float> shares;
    for (int step = 0; step <= steps; ++step)
        shares.push_back(float(step) / steps);
    return shares;
}

Loft::Loft(const TissuePart& part, const SkinField& skin) : m_skin(skin), m_draped(part.draped)
{
    for (const Fibre& fibre : part.fibres)
        m_guides.push_back(trace(fibre));
    if (m_guides.size() == 1)
        m_guides = widen(m_guides.front(), part.facing);
    measure();
}

Loft::Guide Loft::trace(const Fibre& fibre) const
{
    const Spline spline(fibre.stations);
    const float length = sum(gapsBetween(fibre.stations));
    // The distance past the tendon, negative within it. With a length of 0.2 and a tendon share of
    // 0.25, share 0.5 gives 0.05 and share 0.1 gives -0.03. An end without tendon starts at
    // kFleshyEnd, so it counts as flesh from the first station.
    const auto pastTendon = [&](float share, float tendon) {
        return (share - tendon) * length + (tendon > 0 ? 0 : kFleshyEnd);
    };

    Guide guide;
    for (const float share : evenShares(kGuideSteps)) {
        Station station = spline.at(share);
        station.position = settled(station.position);
        station.flesh = std::min(pastTendon(share, fibre.originTendon), pastTendon(1 - share, fibre.insertionTendon));
        guide.push_back(station);
    }
    return guide;
}

std::vector<Loft::Guide> Loft::widen(const Guide& middle, QVector3D facing) const
{
    // The copies keep the middle's flesh and `under`; only the outer two are moved, by half the
    // width each.
    std::vector<Guide> guides(3, middle);
    for (int step = 0; step <= kGuideSteps; ++step) {
        const QVector3D centre = middle[step].position, direction = directionAt(middle, step);
        const QVector3D side =
            QVector3D::crossProduct(direction, m_draped ? m_skin.outwardAt(centre) : facing).normalized();
        // Carried along the fibre, so that a part that curves does not twist.
        facing = QVector3D::crossProduct(side, direction);
        guides.front()[step].position = settled(centre - middle[step].width / 2 * side);
        guides.back()[step].position = settled(centre + middle[step].width / 2 * side);
    }
    return guides;
}

void Loft::measure()
{
    // Expects at least two guides, which widen() provides for a single fibre. The gaps are summed
    // over all sections here, and meanWidth() divides them by the number of sections.
    m_gaps.assign(m_guides.size() - 1, 0);
    for (int step = 0; step <= kGuideSteps; ++step) {
        std::vector<Station> section;
        for (const Guide& guide : m_guides)
            section.push_back(guide[step]);
        const std::vector<float> gaps = gapsBetween(section);
        std::ranges::transform(m_gaps, gaps, m_gaps.begin(), std::plus());
        m_widest = std::max(m_widest, sum(gaps));
    }
    for (const Guide& guide : m_guides)
        m_length += sum(gapsBetween(guide)) / m_guides.size();
}

float Loft::meanWidth() const
{
    return sum(m_gaps) / (kGuideSteps + 1);
}

std::vector<Loft::Point> Loft::row(float along, std::span<const float> across) const
{
    // The limit keeps `along` = 1 within the last pair of stations: step 31, blended by 32 - 31 =
    // 1.
    const int step = std::min(int(along * kGuideSteps), kGuideSteps - 1);
    std::vector<Station> section;
    for (const Guide& guide : m_guides)
        section.push_back(blend(guide[step], guide[step + 1], along * kGuideSteps - step));
    const Spline spline(section, m_gaps);

    std::vector<Point> row;
    float width = 0;
    for (const float share : across) {
        Point point{spline.at(share), share};
        point.position = settled(point.position);
        width += row.empty() ? 0 : point.position.distanceToPoint(row.back().position);
        point.fromSide = width;
        point.fromEnd = std::min(along, 1 - along) * m_length;
        row.push_back(point);
    }
    // The distance to the far side can only be known once the row's full width is, hence the
    // second pass.
    for (Point& point : row) {
        point.width = width;
        point.fromSide = std::min(point.fromSide, width - point.fromSide);
        // Takes flesh away towards the sides and none in the middle. A row 0.04 wide on a part
        // 0.12 long loses min(0.02, 0.01, 0.014) = 0.01 at its edges.
        point.flesh -=
            std::min({width / 2, m_length / 12, kBellyRounding}) * (1 - roundedEdge(point.fromSide, width / 2));
    }
    return row;
}

} // namespace zelmora::bake
