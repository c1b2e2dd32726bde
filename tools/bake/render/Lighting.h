#pragma once

#include "render/ShadowMap.h"

#include <optional>

namespace zelmora::bake {

/// A photographer's studio that turns with the camera: a key light, a fill, a rim light and the sky.
class Lighting {
public:
    struct Surface {
        QVector3D position;
        QVector3D normal;
        Colour colour;
        float roughness;
        float metalness;
    };

    Lighting(const Scene& scene, const Camera& camera, bool castsShadows, const Colour& rimColour);

    /// The light that `surface` sends to the camera.
    Colour shade(const Surface& surface) const;

private:
    struct Light {
        QVector3D direction; ///< Towards the light.
        Colour colour;
        std::optional<ShadowMap> shadow;
    };

    QVector3D m_eye;
    std::array<Light, 3> m_lights;
    std::optional<ShadowMap> m_skyShadow;
};

} // namespace zelmora::bake
