/*
 * Builds the front of an eye as concentric rings of points around the gaze, each ring in one
 * colour, and joins neighbouring rings with triangles. Every vertex takes the influence of the
 * eye's centre, so the eye moves without deforming.
 */
#include "figure/Eye.h"

#include <QtMath>

namespace zelmora::bake {
namespace {

constexpr int kSides = 16;

struct Ring {
    float degreesFromGaze;
    QRgb colour;
};
// The angles must ascend, because the last one sets the scale of the texture disc.
constexpr Ring kRings[] = {{0, 0x16171A},  {8, 0x16171A},  {10, 0x6A7078}, {20, 0x50555D}, {23, 0x3A3E44},
                           {25, 0xF2F2F2}, {45, 0xEAEAEA}, {70, 0xD8D8D8}, {100, 0xB0B0B0}};

} // namespace

Mesh makeEye(const Surface::Point& centre, const QVector2D& uvCentre, float uvRadius)
{
    const float widest = std::rbegin(kRings)->degreesFromGaze;
    Mesh eye;
    for (const auto& [degrees, colour] : kRings) {
        const float latitude = qDegreesToRadians(degrees);
        for (int side = 0; side < kSides; ++side) {
            const float angle = 2 * float(M_PI) * side / kSides;
            const QVector2D outwards(std::cos(angle), std::sin(angle));
            const QVector3D normal(std::sin(latitude) * outwards, std::cos(latitude));
            eye.positions.push_back(centre.position + kEyeRadius * normal);
            eye.normals.push_back(normal);
            eye.uvs.push_back(uvCentre + uvRadius * degrees / widest * outwards);
            eye.colours.push_back(srgb(colour));
            eye.influences.push_back(centre.influence);
        }
    }
    for (std::uint32_t inner = 0; inner + kSides < eye.positions.size(); ++inner) {
        // Wraps within the ring: after 15 comes 0, after 31 comes 16.
        const std::uint32_t next = inner - inner % kSides + (inner + 1) % kSides;
        eye.addTriangle(inner, inner + kSides, next + kSides);
        // The first ring is a single point sixteen times over, so this triangle would have no area
        // there.
        if (inner >= kSides)
            eye.addTriangle(inner, next + kSides, next);
    }
    return eye;
}

} // namespace zelmora::bake
