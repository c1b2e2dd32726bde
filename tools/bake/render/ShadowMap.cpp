/*
 * Tells how much of a light reaches a point by comparing depths seen from the light. The
 * constructor rasterises the solid objects once through a camera placed on the light's side;
 * `lightAt` then only reads that buffer, at several spots around the point.
 */
#include "render/ShadowMap.h"

#include <QtMath>

namespace zelmora::bake {

namespace {

constexpr QSize kSize(448, 448);
// So narrow a view, in degrees, moves the camera far back and makes its rays almost parallel, like
// those of a distant light.
constexpr float kNarrowView = 4;

/// Points spread evenly over the unit disc.
constexpr QVector2D kTaps[] = {{0.20f, 0.00f},   {-0.26f, 0.24f}, {0.04f, -0.45f}, {0.33f, 0.43f},
                               {-0.60f, -0.11f}, {0.57f, -0.36f}, {-0.19f, 0.71f}, {-0.36f, -0.70f},
                               {0.79f, 0.29f},   {-0.82f, 0.34f}, {0.40f, -0.85f}, {0.29f, 0.93f}};

Camera lightCamera(const Scene& scene, const QVector3D& towardsLight)
{
    // Inverts the angles of `Camera::framing`; `towardsLight` has to have length 1 for the arcsine
    // to hold.
    const float yaw = qRadiansToDegrees(std::atan2(towardsLight.x(), towardsLight.z()));
    const float pitch = qRadiansToDegrees(std::asin(towardsLight.y()));
    return Camera::framing(pointsOf(scene), yaw, pitch, kSize, 0.95f, kNarrowView);
}

} // namespace

ShadowMap::ShadowMap(const Scene& scene, const QVector3D& towardsLight, float softness)
    : m_camera(lightCamera(scene, towardsLight)),
      m_surfaces(scene, SurfaceBuffer::Layer::Solid, m_camera, kSize),
      m_toView(Transform{m_camera.position, m_camera.rotation}.inverted().matrix()),
      m_focalLength(m_camera.focalLength(kSize)),
      m_softness(softness)
{
}

float ShadowMap::lightAt(const QVector3D& point, const QVector3D& normal) const
{
    // Lifted off its surface by the width of the edge, so that a surface does not shade itself.
    const QVector3D p = m_toView.map(point + normal * m_softness);
    const float scale = m_focalLength / -p.z();
    // Compares the point as if it were nearer to the light by the softness again, a second guard
    // against self-shadowing.
    const float nearness = 1 / (-p.z() - m_softness);

    int lit = 0;
    for (const QVector2D& tap : kTaps) {
        const int x =
            std::clamp<float>(kSize.width() / 2 + (p.x() + tap.x() * m_softness) * scale, 0, kSize.width() - 1);
        const int y =
            std::clamp<float>(kSize.height() / 2 - (p.y() + tap.y() * m_softness) * scale, 0, kSize.height() - 1);
        // The result moves in twelfths: 9 lit taps give 0.75.
        lit += m_surfaces.at(x, y).nearness <= nearness;
    }
    return float(lit) / std::size(kTaps);
}

} // namespace zelmora::bake
