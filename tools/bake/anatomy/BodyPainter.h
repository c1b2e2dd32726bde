#pragma once

#include "anatomy/Anatomy.h"
#include "figure/TextureAtlas.h"

#include <QImage>

namespace zelmora::bake {

/// Paints the figure's body textures. Once made, it can paint on many threads at once.
class BodyPainter {
public:
    /// For the standard anatomy. Made on first use.
    static const BodyPainter& standard();

    explicit BodyPainter(const Anatomy& anatomy);

    /// The body with these muscles lit, or plain with none. A muscle that lies nowhere along the skin lights nothing.
    QImage paint(const std::vector<Highlight>& highlights = {}) const;

    /// The body with the muscles of a body part's tap region lit.
    QImage paintBodyPart(const QString& bodyPartKey) const;

private:
    /// What one part leaves on one texel.
    struct Dab {
        int texel;
        float cover;
        float glow; ///< From 0 at the part's outline to 1 in the middle of its belly.
    };
    struct Stain {
        QString muscle;
        float depth;
        std::vector<Dab> dabs;
    };
    class TexelGrid;

    Stain stainOf(const QString& muscle, const TissuePart& part, const TexelGrid& grid) const;
    std::vector<float> shading() const;

    const Anatomy& m_anatomy;
    TextureAtlas m_atlas;
    std::vector<Stain> m_stains; ///< The deepest first.
    std::vector<float> m_shading;
};

} // namespace zelmora::bake
