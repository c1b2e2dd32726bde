#pragma once

#include "figure/Body.h"
#include "figure/Garment.h"
#include "figure/Hair.h"
#include "render/Scene.h"

#include <optional>

namespace zelmora::bake {

/// The dressed, skinned human. His rest pose is a relaxed stand on y = 0, facing +z, the palms towards the thighs.
class Figure {
public:
    /// The man whom the app shows. Made on first use.
    static const Figure& male();

    /// A woman with the same joints under the same names, so a pose made for one fits the other.
    static const Figure& female();

    Figure(Body body, const Colour& skinColour, const std::vector<Garment>& garments,
           const std::optional<Hair>& hair = {});

    const Skeleton& skeleton() const { return m_body.skeleton; }
    const Body& body() const { return m_body; }

    /// Skin, eyes and clothes at rest, with every attribute. The colours are the plain ones that textures start from.
    const Mesh& mesh() const { return m_mesh; }

    Mesh posed(const Pose& pose) const;

    /// Ready to render: in a body texture if one is given, else in his plain colours.
    SceneObject sceneObject(const Pose& pose, const QImage& texture = {}) const;

    static Material material(const QImage& texture);

    /// False for the part of the texture that holds the eyes and the trims of the clothes.
    static bool takesPaint(const QVector2D& uv);

private:
    Body m_body;
    Mesh m_mesh;
};

} // namespace zelmora::bake
