/*
 * Writes the figure as a glTF file: joint nodes first, then the skin made from them, then a node
 * that refers to both mesh and skin, and last the tap regions as plain nodes without a skin.
 */
#include "figure/HumanModel.h"

namespace zelmora::bake {

std::vector<int> addJointNodes(GltfWriter& file, const Skeleton& skeleton)
{
    std::vector<int> nodes;
    for (int index = 0; index < skeleton.size(); ++index) {
        const Joint& joint = skeleton.joints()[index];
        // A parent must precede its children in the skeleton, since its node is looked up here.
        nodes.push_back(file.addNode({.name = joint.name,
                                      .parent = joint.parent < 0 ? std::nullopt : std::optional(nodes[joint.parent]),
                                      .transform = {.translation = skeleton.restOffset(index)}}));
    }
    return nodes;
}

void writeHumanModel(const QString& path, const Figure& figure, const QImage& texture,
                     const std::map<QString, Mesh>& tapRegions)
{
    GltfWriter file;
    const int skin = file.addSkin("Figure", addJointNodes(file, figure.skeleton()));

    Mesh mesh = figure.mesh();
    // In glTF, vertex colours multiply the texture, so leaving them in would tint it.
    mesh.colours.clear();
    const int material = file.addMaterial(Figure::material(texture));
    file.addNode({.name = "Figure", .mesh = file.addMesh("Figure", {{mesh, material}}), .skin = skin});

    for (const auto& [name, region] : tapRegions)
        file.addNode({.name = name, .mesh = file.addMesh(name, {{region}}), .extras = {{"tag", "BodyPart"}}});
    file.write(path);
}

} // namespace zelmora::bake
