#pragma once

#include "geometry/Mesh.h"

#include <QImage>

#include <vector>

namespace zelmora::bake {

/// The place on a mesh that each pixel of its texture shows. Painting by place, not by pixel, leaves no seams.
class TextureAtlas {
public:
    struct Texel {
        QVector2D uv;
        QVector3D position;
        QVector3D normal;
        Colour colour;
    };

    /// Where triangles share pixels the later wins, as a garment does over the skin that it was cut from.
    TextureAtlas(const Mesh& mesh, int size);

    const std::vector<Texel>& texels() const { return m_texels; }
    std::vector<Colour> colours() const;

    /// The texture with one colour for each of `texels()`, bled outwards so that filtering never reaches a gap.
    QImage image(const std::vector<Colour>& colours) const;

private:
    void fill(const Mesh& mesh, const std::uint32_t* corners);
    void bleed();

    static constexpr int kUnused = -1;

    int m_size;
    std::vector<Texel> m_texels;
    std::vector<int> m_texelOfPixel;
};

} // namespace zelmora::bake
