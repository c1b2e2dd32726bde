/*
 * Shades points of surfaces with three directional lights and a sky that blends from ground to
 * zenith. The constructor turns the lights from the camera's space into the world's and, if
 * shadows are wanted, builds shadow maps for the key light and for the sky straight above; the
 * fill and the rim light cast none. `shade` adds the ambient light and the lights in front of the
 * surface, and its result may exceed 1.
 */
#include "render/Lighting.h"

#include <cmath>

namespace zelmora::bake {

namespace {

// Directions are in the camera's space.
constexpr QVector3D kKeyDirection(-0.55f, 0.62f, 0.56f);
constexpr QVector3D kFillDirection(0.80f, 0.05f, 0.60f);
constexpr QVector3D kRimDirection(0.70f, 0.40f, -0.65f);
constexpr Colour kKeyColour(0.80f, 0.77f, 0.73f);
constexpr Colour kFillColour(0.15f, 0.165f, 0.19f);
constexpr Colour kSkyColour(0.30f, 0.31f, 0.34f);
constexpr Colour kGroundColour(0.13f, 0.125f, 0.12f);

constexpr float kKeySoftness = 0.018f;
constexpr float kSkySoftness = 0.05f;
constexpr float kSkyUnderCover = 0.65f;
constexpr float kPlainReflectance = 0.04f;

Colour mix(const Colour& from, const Colour& to, float share)
{
    return from + (to - from) * share;
}

float dot(const QVector3D& a, const QVector3D& b)
{
    return QVector3D::dotProduct(a, b);
}

/// The GGX highlight, with the usual cheap visibility term.
float highlight(const QVector3D& normal, const QVector3D& light, const QVector3D& eye, float roughness)
{
    // The lower bound avoids a division by zero when the light stands exactly opposite the eye.
    const QVector3D half = (light + eye) / std::max((light + eye).length(), 1e-4f);
    const float width = std::pow(roughness, 4.0f);
    const float spread = dot(normal, half) * dot(normal, half) * (width - 1) + 1;
    return width / (spread * spread * std::max(0.1f, dot(light, half) * dot(light, half)) * (4 * roughness + 2));
}

} // namespace

Lighting::Lighting(const Scene& scene, const Camera& camera, bool castsShadows, const Colour& rimColour)
    : m_eye(camera.position),
      m_lights{{{camera.rotation * kKeyDirection.normalized(), kKeyColour},
                {camera.rotation * kFillDirection.normalized(), kFillColour},
                {camera.rotation * kRimDirection.normalized(), rimColour}}}
{
    if (castsShadows) {
        // Relies on the key light being the first in the array.
        m_lights.front().shadow.emplace(scene, m_lights.front().direction, kKeySoftness);
        m_skyShadow.emplace(scene, QVector3D(0, 1, 0), kSkySoftness);
    }
}

Colour Lighting::shade(const Surface& surface) const
{
    const QVector3D& normal = surface.normal;
    const QVector3D eye = (m_eye - surface.position) / (m_eye - surface.position).length();
    // A metal has no diffuse part and tints its reflections with its own colour; anything else
    // reflects a colourless 4 %.
    const Colour diffuse = surface.colour * (1 - surface.metalness);
    const Colour reflectance = mix(Colour(1, 1, 1) * kPlainReflectance, surface.colour, surface.metalness);

    // Cover dims the sky but never removes it: half covered leaves 0.65 + 0.35 * 0.5 = 0.825.
    const float openness =
        m_skyShadow ? std::lerp(kSkyUnderCover, 1.0f, m_skyShadow->lightAt(surface.position, normal)) : 1;
    const QVector3D mirrored = normal * 2 * dot(normal, eye) - eye;
    Colour result = diffuse * mix(kGroundColour, kSkyColour, normal.y() / 2 + 0.5f) * openness;
    // Stands in for a mirrored room: the reflected ray sees ground below a height of -0.5, a
    // brightened sky above 0.5, and a blend between.
    result += reflectance * mix(kGroundColour, kSkyColour * 3, std::clamp(mirrored.y() + 0.5f, 0.0f, 1.0f)) * openness;

    for (const Light& light : m_lights) {
        float strength = dot(normal, light.direction);
        // A light behind the surface adds nothing, and skipping it also saves the shadow lookup.
        if (strength <= 0)
            continue;
        if (light.shadow)
            strength *= light.shadow->lightAt(surface.position, normal);
        result += (diffuse + reflectance * highlight(normal, light.direction, eye, surface.roughness)) * light.colour
                  * strength;
    }
    return result;
}

} // namespace zelmora::bake
