/*
 * Writes all pieces into one glTF file that shares a single material. Each piece becomes a small
 * tree: its fixed part is the root, the moving parts hang under it, and each part's anchors are
 * empty nodes below that part.
 */
#include "equipment/EquipmentSteps.h"

#include "Folders.h"
#include "equipment/Equipment.h"
#include "gltf/GltfWriter.h"

namespace zelmora::bake {

namespace {

int addPart(GltfWriter& writer, const Part& part, int material, std::optional<int> parent)
{
    const int mesh = writer.addMesh(part.name, {{part.mesh, material}});
    const int node = writer.addNode({.name = part.name, .parent = parent, .transform = part.placement(), .mesh = mesh});
    for (const Anchor& anchor : part.anchors)
        writer.addNode({.name = anchor.name, .parent = node, .transform = anchor.transform});
    return node;
}

} // namespace

void bakeEquipment(const QStringList&)
{
    GltfWriter writer;
    const int material = writer.addMaterial(Equipment::material());
    for (const Piece& piece : Equipment::standard().pieces()) {
        // The fixed part has its pivot at zero, so placements in the piece's space also hold
        // relative to this root.
        const int root = addPart(writer, piece.parts.front(), material, std::nullopt);
        for (std::size_t i = 1; i < piece.parts.size(); ++i)
            addPart(writer, piece.parts[i], material, root);
    }
    writer.write(assetPath("models/equipment.glb"));
}

} // namespace zelmora::bake
