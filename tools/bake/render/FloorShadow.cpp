/*
 * Bakes a square grid of shadow opacities over the floor and looks them up by ray. The constructor
 * lays the grid around the scene, has `lowestHeights` find how low the scene comes over each cell,
 * and stacks one blurred layer for each penumbra into `m_opacity`, which `along` then only reads.
 * `cellOf` depends on `m_corner` and `m_cellSize`, so both have to be set before the heights are
 * taken.
 */
#include "render/FloorShadow.h"

#include <cmath>

namespace zelmora::bake {

namespace {

constexpr int kCells = 192;
// Leaves the blur room to fade out and keeps the cells of the scene's own points inside the grid,
// where `lowestHeights` indexes without a check.
constexpr float kMargin = 0.5f;

/// What is lower than `reach` casts a shadow blurred by `blur`; both in metres.
struct Penumbra {
    float reach;
    float blur;
    float opacity;
};
constexpr Penumbra kPenumbras[] = {{0.10f, 0.018f, 0.42f}, {0.60f, 0.055f, 0.22f}, {3.0f, 0.12f, 0.16f}};

/// Box-blurs the rows and transposes; four passes come close to a Gaussian in both directions.
std::vector<float> blurredAndTransposed(const std::vector<float>& values, int radius)
{
    std::vector<float> result(values.size());
    for (int row = 0; row < kCells; ++row) {
        const auto at = [&](int column) { return column >= 0 && column < kCells ? values[row * kCells + column] : 0; };
        float sum = 0;
        // Starts left of the row so that the sliding window, `radius` cells to either side, is
        // filled by the time it reaches column 0. Cells outside the row count as 0.
        for (int column = -radius; column < kCells; ++column) {
            sum += at(column + radius) - at(column - radius - 1);
            // Rounding in the running sum can leave it a little below zero.
            if (column >= 0)
                result[column * kCells + row] = std::max(0.0f, sum / (2 * radius + 1));
        }
    }
    return result;
}

} // namespace

FloorShadow::FloorShadow(const Scene& scene) : m_opacity(kCells * kCells)
{
    Bounds bounds;
    for (const QVector3D& point : pointsOf(scene))
        bounds.include(point);
    const float width = std::max(bounds.size().x(), bounds.size().z()) + 2 * kMargin;
    m_corner = bounds.centre() - QVector3D(width, 0, width) / 2;
    m_cellSize = width / kCells;

    const std::vector<float> heights = lowestHeights(scene);
    for (const Penumbra& penumbra : kPenumbras) {
        std::vector<float> cover;
        // A height of 0.06 covers 0.4 of the layer that reaches 0.10 and 0.9 of the one that
        // reaches 0.60.
        for (const float height : heights)
            cover.push_back(std::clamp(1 - height / penumbra.reach, 0.0f, 1.0f));
        // The number of passes has to be even, or the grid would end up transposed.
        for (int pass = 0; pass < 4; ++pass)
            cover = blurredAndTransposed(cover, std::ceil(penumbra.blur / m_cellSize));
        // Each layer darkens only what the earlier ones let through, so the sum stays below 1:
        // full cover in all three gives 1 - 0.58 * 0.78 * 0.84 = 0.62.
        for (std::size_t cell = 0; cell < cover.size(); ++cell)
            m_opacity[cell] += (1 - m_opacity[cell]) * cover[cell] * penumbra.opacity;
    }
}

QVector2D FloorShadow::cellOf(const QVector3D& point) const
{
    return QVector2D(point.x() - m_corner.x(), point.z() - m_corner.z()) / m_cellSize;
}

std::vector<float> FloorShadow::lowestHeights(const Scene& scene) const
{
    std::vector<float> heights(kCells * kCells, Bounds::kFar);
    for (const SceneObject& object : scene) {
        const Mesh& mesh = object.mesh;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            // The blur hides everything finer than a scatter of points, about one to a cell.
            const QVector3D a = mesh.positions[mesh.indices[i]];
            const QVector3D u = mesh.positions[mesh.indices[i + 1]] - a, v = mesh.positions[mesh.indices[i + 2]] - a;
            const auto stepsAlong = [&](const QVector3D& edge) {
                // An edge three cells long gets 1 + int(4.5) = 5 steps, 0.6 of a cell apart.
                return 1 + int(1.5f * std::hypot(edge.x(), edge.z()) / m_cellSize);
            };
            const int uSteps = stepsAlong(u), vSteps = stepsAlong(v);
            for (int s = 0; s <= uSteps; ++s) {
                // Keeps s / uSteps + t / vSteps at 1 or less, which is the inside of the triangle,
                // without rounding.
                for (int t = 0; t * uSteps <= (uSteps - s) * vSteps; ++t) {
                    const QVector3D point = a + u * s / uSteps + v * t / vSteps;
                    const QVector2D cell = cellOf(point);
                    float& height = heights[int(cell.y()) * kCells + int(cell.x())];
                    height = std::min(height, point.y());
                }
            }
        }
    }
    return heights;
}

float FloorShadow::along(const QVector3D& origin, const QVector3D& direction) const
{
    if (origin.y() <= 0 || direction.y() >= 0)
        return 0;
    // An opacity belongs to the centre of its cell, hence the half; the blend below also needs a
    // neighbour to the right and one below.
    const QVector2D cell = cellOf(origin - direction * (origin.y() / direction.y())) - QVector2D(0.5f, 0.5f);
    if (std::min(cell.x(), cell.y()) < 0 || std::max(cell.x(), cell.y()) >= kCells - 1)
        return 0;
    const int column = cell.x(), row = cell.y();
    const float* near = &m_opacity[row * kCells + column];
    const float t = cell.x() - column;
    return std::lerp(std::lerp(near[0], near[1], t), std::lerp(near[kCells], near[kCells + 1], t), cell.y() - row);
}

} // namespace zelmora::bake
