#include "figure/Figure.h"

#include "Folders.h"
#include "figure/Eye.h"
#include "figure/Recipe.h"
#include "figure/Skinning.h"

#include <algorithm>

namespace zelmora::bake {
namespace {

/// Skin further than this inside a garment's edge is left out, so it can never show through the cloth.
constexpr float kHiddenInset = 0.01f;

/// The corner of the texture that the skin leaves free, and what is put there.
constexpr QRectF kSpareCorner{0.8, 0, 0.2, 0.17};
constexpr QVector2D kTrimUvOrigin{0.82f, 0.06f};
constexpr float kTrimUvScale = 0.12f;
constexpr QVector2D kEyeUvs[] = {{0.85f, 0.05f}, {0.94f, 0.05f}};
constexpr float kEyeUvRadius = 0.04f;

Surface bareSkin(const Body& body, const std::vector<Garment>& garments)
{
    std::vector<float> bareness(body.skin.points.size(), 1);
    for (const Garment& garment : garments) {
        std::ranges::transform(bareness, garment.coverage(body), bareness.begin(),
                               [](float bare, float covered) { return std::min(bare, kHiddenInset - covered); });
    }
    return body.skin.where(bareness);
}

Mesh painted(const Surface& surface, const Colour& colour)
{
    Mesh mesh = surface.toMesh();
    mesh.paint(colour);
    return mesh;
}

/// Cloth shares the texture of the skin beneath. Its edge would be as jagged as the pixels there, so trims cover it.
Mesh clothOf(const Garment& garment, const Body& body)
{
    Mesh mesh = painted(garment.cutFor(body), garment.colour);
    if (garment.isTrim) {
        for (QVector2D& uv : mesh.uvs)
            uv = kTrimUvOrigin + kTrimUvScale * uv;
    }
    return mesh;
}

} // namespace

const Figure& Figure::male()
{
    static const Figure figure = followRecipe(readSource(sourcePath("figure/male.figure")));
    return figure;
}

const Figure& Figure::female()
{
    static const Figure figure = followRecipe(readSource(sourcePath("figure/female.figure")));
    return figure;
}

Figure::Figure(Body body, const Colour& skinColour, const std::vector<Garment>& garments,
               const std::optional<Hair>& hair)
    : m_body(std::move(body)), m_mesh(painted(bareSkin(m_body, garments), skinColour))
{
    for (size_t side = 0; side < m_body.eyes.size(); ++side)
        m_mesh.append(makeEye(m_body.eyes[side], kEyeUvs[side], kEyeUvRadius));
    for (const Garment& garment : garments)
        m_mesh.append(clothOf(garment, m_body));
    if (hair)
        m_mesh.append(hair->growOn(m_body));
}

bool Figure::takesPaint(const QVector2D& uv)
{
    return !kSpareCorner.contains(uv.toPointF());
}

Mesh Figure::posed(const Pose& pose) const
{
    const Skinning skinning(skeleton(), skeleton().frames(pose));
    Mesh mesh = m_mesh;
    for (size_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
        mesh.positions[vertex] = skinning.position(mesh.positions[vertex], mesh.influences[vertex]);
        mesh.normals[vertex] = skinning.normal(mesh.normals[vertex], mesh.influences[vertex]);
    }
    return mesh;
}

SceneObject Figure::sceneObject(const Pose& pose, const QImage& texture) const
{
    SceneObject object{.mesh = posed(pose), .material = material(texture)};
    if (!texture.isNull())
        object.mesh.colours.clear();
    return object;
}

Material Figure::material(const QImage& texture)
{
    return {.name = "Body", .texture = texture, .roughness = 0.62f};
}

} // namespace zelmora::bake
