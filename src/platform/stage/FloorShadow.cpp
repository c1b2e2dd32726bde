/*
 * Paints a soft shadow from the points that cast it. cast() measures their heights from the floor,
 * drops the high ones and fits an area round the blots of the rest. It then adds one blot per
 * point to a square grid and squeezes the sums into grey levels. The area follows the casters, so
 * the size of a cell on the floor varies.
 */
#include "platform/stage/FloorShadow.h"

#include "platform/stage/model/Bounds.h"

#include <array>
#include <cmath>

namespace zelmora {

namespace {

constexpr int kResolution = 48;
/// The shadow of a point has faded away when the point is this high.
constexpr float kHighestCaster = 1.1f;
constexpr float kRadiusOnTheFloor = 0.15f;
constexpr float kRadiusPerHeight = 0.4f;
constexpr float kDensityOnTheFloor = 0.3f;
constexpr float kDarkest = 0.42f;

using Profile = std::array<float, kResolution>;

float radiusAt(float height)
{
    // A point 0.5 above the floor gets a radius of 0.15 + 0.4 * 0.5 = 0.35.
    return kRadiusOnTheFloor + kRadiusPerHeight * height;
}

/// A bell round `centre` across the cells from `from` to `to`. A blot is the product of two.
Profile bell(float centre, float radius, float from, float to)
{
    Profile profile;
    for (int cell = 0; cell < kResolution; ++cell) {
        // Measured from the middle of the cell, in radii. At half a radius the bell is 0.75 cubed,
        // about 0.42; from one radius outwards it is 0.
        const float distance = (from + (to - from) * (cell + 0.5f) / kResolution - centre) / radius;
        const float nearness = 1 - distance * distance;
        profile[cell] = nearness > 0 ? nearness * nearness * nearness : 0;
    }
    return profile;
}

} // namespace

void FloorShadow::cast(std::vector<QVector3D> casters, float floorLevel)
{
    for (QVector3D& caster : casters)
        caster.setY(std::max(caster.y() - floorLevel, 0.0f));
    // The negated comparison also drops a height that is NaN, which std::max lets through above.
    std::erase_if(casters, [](const QVector3D& caster) { return !(caster.y() < kHighestCaster); });
    if (casters.empty()) {
        setSize({});
        return;
    }

    Bounds area;
    for (const QVector3D& caster : casters) {
        const float radius = radiusAt(caster.y());
        area.include({caster.x() - radius, floorLevel, caster.z() - radius});
        area.include({caster.x() + radius, floorLevel, caster.z() + radius});
    }

    std::array<Profile, kResolution> density{};
    for (const QVector3D& caster : casters) {
        const float radius = radiusAt(caster.y());
        const float thinning = kRadiusOnTheFloor / radius;
        // The blot's area grows with the square of its radius, so its peak falls by the same
        // square, and fades further with height. On the floor the peak is 0.3; at height 0.5 it is
        // 0.3 * 0.184 * 0.545, about 0.03.
        const float peak = kDensityOnTheFloor * thinning * thinning * (1 - caster.y() / kHighestCaster);
        const Profile alongX = bell(caster.x(), radius, area.min.x(), area.max.x());
        const Profile alongZ = bell(caster.z(), radius, area.min.z(), area.max.z());
        for (int row = 0; row < kResolution; ++row) {
            const float rowPeak = peak * alongZ[row];
            // Rows beyond the blot's reach add nothing and are skipped.
            if (rowPeak > 0)
                std::ranges::transform(density[row], alongX, density[row].begin(),
                                       [rowPeak](float sum, float share) { return sum + rowPeak * share; });
        }
    }

    QImage shade(kResolution, kResolution, QImage::Format_Grayscale8);
    for (int row = 0; row < kResolution; ++row) {
        // Levels off as blots pile up: a sum of 1 gives 53, and no sum passes 107, which is 255 *
        // kDarkest.
        std::ranges::transform(density[row], shade.scanLine(row),
                               [](float sum) { return uchar(255 * kDarkest * sum / (1 + sum)); });
    }
    darkness->setImage(shade);
    setCentre(area.centre());
    setSize(area.size());
}

} // namespace zelmora

#include "moc_FloorShadow.cpp"
