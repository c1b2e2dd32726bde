#pragma once

#include "render/SurfaceBuffer.h"

namespace zelmora::bake {

/// What a distant light can see of the scene.
class ShadowMap {
public:
    /// `softness` is the width of a shadow's edge, in metres.
    ShadowMap(const Scene& scene, const QVector3D& towardsLight, float softness);

    /// The share of the light that reaches a point of a surface.
    float lightAt(const QVector3D& point, const QVector3D& normal) const;

private:
    Camera m_camera;
    SurfaceBuffer m_surfaces;
    QMatrix4x4 m_toView;
    float m_focalLength;
    float m_softness;
};

} // namespace zelmora::bake
