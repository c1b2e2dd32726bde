/*
 * Compares the signed volume of each primitive with its formula, plain and mirrored, which shows
 * up gaps and flipped triangles.
 */
#include "geometry/Primitives.h"

#include <gtest/gtest.h>

#include <numbers>

namespace zelmora::bake {
namespace {

/// Right only for a closed mesh whose triangles all face outwards.
float volumeOf(const Mesh& mesh)
{
    float volume = 0;
    // Each triangle spans a tetrahedron with the origin; in a closed mesh the signed volumes
    // outside the solid cancel out.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.positions[mesh.indices[i + n]]; };
        volume += QVector3D::dotProduct(corner(0), QVector3D::crossProduct(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Primitives, AreClosedAndFaceOutwardsEvenWhenMirrored)
{
    constexpr float kPi = std::numbers::pi_v<float>;
    const std::tuple<const char*, Mesh, float> cases[] = {
        {"box", makeBox({1, 2, 3}), 6},
        {"rounded box", makeBox({1, 2, 3}, 0.05f, 3), 6},
        {"sphere", makeSphere(1, 64), 4 * kPi / 3},
        {"cylinder", makeCylinder({1, 1, 1}, {1, -1, 1}, 0.5f, 64), kPi / 2},
        {"beam", makeBeam({{0, 0, 0}, {2, 0, 0}}, 1, 0.5f, 0.01f), 1},
    };
    for (const auto& [name, mesh, volume] : cases) {
        EXPECT_NEAR(volumeOf(mesh), volume, volume / 100) << name;
        // A scale of -1 reverses the winding, so transformed() has to turn the triangles back, or
        // the volume comes out negative.
        EXPECT_NEAR(volumeOf(mesh.transformed({.translation{3, 2, 1}, .scale{-1, 1, 1}})), volume, volume / 100)
            << name;
    }
}

} // namespace
} // namespace zelmora::bake
