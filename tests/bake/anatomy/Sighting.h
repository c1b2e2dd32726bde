#pragma once

#include "render/SurfaceBuffer.h"

#include <map>

namespace zelmora::bake {

/// What each pixel of a camera's picture sees of some named meshes.
class Sighting {
public:
    static constexpr QSize kSize{540, 960};

    Sighting(const std::map<QString, Mesh>& meshes, const Camera& camera)
        : m_camera(camera), m_surfaces(sceneOf(meshes), SurfaceBuffer::Layer::Solid, camera, kSize)
    {
        for (const auto& [name, mesh] : meshes)
            m_names.push_back(name);
    }

    /// Level with the figure's hips and so far off that there is hardly any perspective: 2 mm to a pixel.
    static Camera cameraAt(float yaw)
    {
        const QVector3D middle(0, 0.9f, 0);
        return Camera::lookingAt(middle, middle + QQuaternion::fromAxisAndAngle({0, 1, 0}, yaw) * QVector3D(0, 0, 20),
                                 5.5f);
    }

    /// Empty where nothing is seen.
    QString at(int x, int y) const
    {
        return m_surfaces.at(x, y).isEmpty() ? QString() : m_names[m_surfaces.at(x, y).object];
    }

    /// What a tap on that place would hit.
    QString at(const QVector3D& place) const
    {
        const QVector3D pixel = m_camera.project(place, kSize);
        return at(int(pixel.x()), int(pixel.y()));
    }

    std::map<QString, int> pixelCounts() const
    {
        std::map<QString, int> counts;
        for (int y = 0; y < kSize.height(); ++y) {
            for (int x = 0; x < kSize.width(); ++x)
                ++counts[at(x, y)];
        }
        return counts;
    }

private:
    static Scene sceneOf(const std::map<QString, Mesh>& meshes)
    {
        Scene scene;
        for (const auto& [name, mesh] : meshes)
            scene.push_back({mesh});
        return scene;
    }

    Camera m_camera;
    SurfaceBuffer m_surfaces;
    std::vector<QString> m_names;
};

} // namespace zelmora::bake
