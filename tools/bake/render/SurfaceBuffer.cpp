/*
 * Rasterises one layer of a scene into a grid that keeps the nearest triangle for each pixel and
 * the place on it. The constructor brings vertices into the camera's space and drops the triangles
 * that face away; `clipAndFill` cuts the rest at the near plane, and `fill` tests them against
 * pixels and depth. Corners carry their shares of the triangle's second and third vertex through
 * the cut, so a fragment still refers to the whole triangle in the mesh.
 */
#include "render/SurfaceBuffer.h"

#include <QVarLengthArray>

#include <cmath>

namespace zelmora::bake {

namespace {

// Negative because the camera looks along -z. It keeps z away from 0, by which `fill` divides.
constexpr float kNearPlane = -0.05f;

/// Lets neighbouring triangles overlap by a hair, so that rounding leaves no pinhole between them.
constexpr float kEdgeTolerance = -1e-4f;

} // namespace

SurfaceBuffer::SurfaceBuffer(const Scene& scene, Layer layer, const Camera& camera, QSize size)
    : m_size(size), m_focalLength(camera.focalLength(size)), m_fragments(size.width() * size.height())
{
    std::vector<QVector3D> viewed;
    for (std::uint32_t object = 0; object < scene.size(); ++object) {
        // An object belongs to exactly one layer: the ghosts if its opacity is below 1, otherwise
        // the solids.
        if ((scene[object].opacity < 1) != (layer == Layer::Ghost))
            continue;
        const Mesh& mesh = scene[object].mesh;
        viewed.resize(mesh.positions.size());
        std::ranges::transform(mesh.positions, viewed.begin(), [&](const QVector3D& p) { return camera.toView(p); });

        for (std::uint32_t i = 0; i < mesh.indices.size(); i += 3) {
            const QVector3D a = viewed[mesh.indices[i]], b = viewed[mesh.indices[i + 1]],
                            c = viewed[mesh.indices[i + 2]];
            // The camera is the origin here, so `a` is also the line of sight; a front is wound
            // counter-clockwise as the camera sees it.
            const bool facesCamera = QVector3D::dotProduct(QVector3D::crossProduct(b - a, c - a), a) < 0;
            if (facesCamera || scene[object].material.doubleSided)
                clipAndFill({{{a, {0, 0}}, {b, {1, 0}}, {c, {0, 1}}}}, {.object = object, .firstIndex = i});
        }
    }
}

void SurfaceBuffer::clipAndFill(const std::array<Corner, 3>& corners, Fragment fragment)
{
    // One cut leaves a triangle with no corners, three or four, and the fan below turns four into
    // two triangles.
    QVarLengthArray<Corner, 4> kept;
    for (int i = 0; i < 3; ++i) {
        const Corner& from = corners[i];
        const Corner& to = corners[(i + 1) % 3];
        if (from.position.z() < kNearPlane)
            kept.append(from);
        if ((from.position.z() < kNearPlane) != (to.position.z() < kNearPlane)) {
            // An edge from z = -0.15 to z = 0.05 is cut at t = 0.1 / 0.2 = 0.5.
            const float t = (kNearPlane - from.position.z()) / (to.position.z() - from.position.z());
            kept.append(
                {from.position + (to.position - from.position) * t, from.shares + (to.shares - from.shares) * t});
        }
    }
    for (qsizetype i = 2; i < kept.size(); ++i)
        fill({kept[0], kept[i - 1], kept[i]}, fragment);
}

void SurfaceBuffer::fill(const std::array<Corner, 3>& corners, Fragment fragment)
{
    std::array<float, 3> xs, ys, nearness;
    for (int i = 0; i < 3; ++i) {
        const QVector3D& p = corners[i].position;
        // One over the distance, unlike the distance itself, changes linearly across the screen
        // and can be blended between corners.
        nearness[i] = -1 / p.z();
        // Less half a pixel, so that whole numbers are the pixels' centres.
        xs[i] = (m_size.width() - 1) / 2.0f + p.x() * nearness[i] * m_focalLength;
        ys[i] = (m_size.height() - 1) / 2.0f - p.y() * nearness[i] * m_focalLength;
    }
    const QVector2D u(xs[1] - xs[0], ys[1] - ys[0]), v(xs[2] - xs[0], ys[2] - ys[0]);
    const float area = u.x() * v.y() - u.y() * v.x();
    // Drops triangles seen edge-on and areas that are not finite. A negative area is fine: its
    // sign cancels in the shares, so both windings fill.
    if (!std::isnormal(area))
        return;

    // Clamped before the conversion to int, which could not hold a far-off corner. The bounds
    // differ so that a triangle outside the picture gives an empty range, such as 0 to -1.
    const int left = std::ceil(std::clamp<float>(std::ranges::min(xs), 0, m_size.width()));
    const int right = std::floor(std::clamp<float>(std::ranges::max(xs), -1, m_size.width() - 1));
    const int top = std::ceil(std::clamp<float>(std::ranges::min(ys), 0, m_size.height()));
    const int bottom = std::floor(std::clamp<float>(std::ranges::max(ys), -1, m_size.height() - 1));
    const float perArea = 1 / area;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const float dx = x - xs[0], dy = y - ys[0];
            const float second = (dx * v.y() - dy * v.x()) * perArea;
            const float third = (dy * u.x() - dx * u.y()) * perArea;
            const float first = 1 - second - third;
            if (std::min({first, second, third}) < kEdgeTolerance)
                continue;

            const std::array weights{first * nearness[0], second * nearness[1], third * nearness[2]};
            fragment.nearness = weights[0] + weights[1] + weights[2];
            Fragment& seen = m_fragments[y * m_size.width() + x];
            if (fragment.nearness <= seen.nearness)
                continue;
            // Dividing by the nearness corrects for perspective: halfway on screen between corners
            // 1 m and 3 m away, the weights are 0.5 and 0.167, so the farther corner's share is
            // 0.25.
            const QVector2D shares =
                (corners[0].shares * weights[0] + corners[1].shares * weights[1] + corners[2].shares * weights[2])
                / fragment.nearness;
            fragment.second = shares.x();
            fragment.third = shares.y();
            seen = fragment;
        }
    }
}

} // namespace zelmora::bake
