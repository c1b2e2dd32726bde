#pragma once

#include "render/Camera.h"
#include "render/Scene.h"

namespace zelmora::bake {

/// The rasteriser: which triangle each pixel sees, and where on it. Shading comes later, once per pixel.
class SurfaceBuffer {
public:
    struct Fragment {
        float nearness = 0; ///< One over the distance along the view; 0 where nothing is seen.
        std::uint32_t object = 0;
        std::uint32_t firstIndex = 0; ///< Where the triangle starts in the mesh's indices.
        float second = 0;             ///< The share of the triangle's second corner,
        float third = 0;              ///< and of its third.

        bool isEmpty() const { return nearness == 0; }

        /// An attribute of the mesh at this point of the triangle.
        template <typename T>
        T interpolate(const Mesh& mesh, const std::vector<T>& attribute) const
        {
            const std::uint32_t* corners = &mesh.indices[firstIndex];
            return attribute[corners[0]] * (1 - second - third) + attribute[corners[1]] * second
                   + attribute[corners[2]] * third;
        }
    };

    enum class Layer { Solid, Ghost };

    SurfaceBuffer(const Scene& scene, Layer layer, const Camera& camera, QSize size);

    QSize size() const { return m_size; }
    const Fragment& at(int x, int y) const { return m_fragments[y * m_size.width() + x]; }

private:
    /// A corner in view space, with the shares of the uncut triangle's second and third corners.
    struct Corner {
        QVector3D position;
        QVector2D shares;
    };

    void clipAndFill(const std::array<Corner, 3>& corners, Fragment fragment);
    void fill(const std::array<Corner, 3>& corners, Fragment fragment);

    QSize m_size;
    float m_focalLength;
    std::vector<Fragment> m_fragments;
};

} // namespace zelmora::bake
