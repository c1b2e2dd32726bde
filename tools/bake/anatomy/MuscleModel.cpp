/*
 * Builds the muscle model as a list of named meshes and writes it as a glTF file.
 * makeStructureMesh() joins a structure's tissue parts with the extremity cut from the body's
 * skin, if it has one. buildMuscleModel() then splits or completes that mesh by the structure's
 * kind, and gathers the kinds that get no object of their own into RestOfBody. writeMuscleModel()
 * gives each object its own node, all with one material.
 */
#include "anatomy/MuscleModel.h"

#include "anatomy/Simplify.h"
#include "anatomy/TissueMesh.h"
#include "figure/Eye.h"
#include "figure/Skinning.h"
#include "geometry/Primitives.h"
#include "gltf/GltfWriter.h"

namespace zelmora::bake {
namespace {

Mesh mirrored(const Mesh& mesh)
{
    return mesh.transformed({.scale = {-1, 1, 1}});
}

// Goes by the centre of the bounds alone: a mesh centred on x = 0 counts as whole and gets no
// mirrored half.
bool liesOnMidline(const Mesh& mesh)
{
    constexpr float kTolerance = 0.002f;
    return std::abs(mesh.bounds().centre().x()) < kTolerance;
}

/// A flat fan that closes the cut.
Mesh makeCap(const Surface& surface, const QVector3D& normal)
{
    // Vertex 0 is the hub, the mean of the border's points. Each edge adds two vertices of its own
    // and runs from `to` back to `from`, against the direction of the surface's border.
    const auto border = surface.border();
    Mesh cap{.positions = {QVector3D()}};
    for (const auto& [from, to] : border) {
        const auto first = std::uint32_t(cap.positions.size());
        cap.positions.front() += surface.points[from.point].position / float(border.size());
        cap.positions.push_back(surface.points[to.point].position);
        cap.positions.push_back(surface.points[from.point].position);
        cap.addTriangle(first, first + 1, 0);
    }
    cap.normals.assign(cap.positions.size(), normal);
    return cap;
}

Mesh makeExtremityMesh(const Extremity& extremity, const Body& body)
{
    std::vector<float> field;
    for (const auto& [position, influence] : body.skin.points) {
        // The plane alone would also take in other parts of the body that lie beyond it. Points
        // that hardly follow the joint get -1, the same sign as those behind the cut.
        const bool hangsFromJoint = weightWithin(influence, body.skeleton, extremity.joint) > 0.1f;
        field.push_back(hangsFromJoint ? position.distanceToPlane(extremity.cut, extremity.direction) : -1);
    }
    const Surface surface = body.skin.where(field);

    Mesh mesh = simplified(surface, extremity.triangles);
    mesh.append(makeCap(surface, -extremity.direction));
    // The eyes are not part of the skin surface, so they are added when the head hangs from the
    // cut joint.
    if (body.skeleton.isWithin(body.skeleton.indexOf("head"), extremity.joint)) {
        for (const Surface::Point& eye : body.eyes)
            mesh.append(makeSphere(kEyeRadius, 10).transformed({.translation = eye.position}));
    }
    // Painted last, so that skin, cap and eyes all get the bone colour.
    mesh.paint(srgb(kBoneColour));
    return mesh;
}

} // namespace

Mesh makeStructureMesh(const Structure& structure, const Anatomy& anatomy)
{
    Mesh mesh;
    for (const TissuePart& part : structure.parts)
        mesh.append(makeTissueMesh(part, anatomy.skin));
    if (structure.extremity)
        mesh.append(makeExtremityMesh(*structure.extremity, anatomy.figure.body()));
    return mesh;
}

std::vector<MuscleObject> buildMuscleModel(const Anatomy& anatomy)
{
    using enum Structure::Kind;
    std::vector<MuscleObject> objects;
    MuscleObject rest{.name = "RestOfBody"};
    for (const Structure& structure : anatomy.structures) {
        const QString& key = structure.key;
        Mesh mesh = makeStructureMesh(structure, anatomy);
        // The mesh is the left half here. Both sides share the structure's key, and the name's
        // prefix tells them apart; Loose ones are split the same way but cannot be selected.
        if (structure.kind == Paired || structure.kind == Loose) {
            objects.push_back({"L_" + key, key, structure.kind == Paired, mesh});
            objects.push_back({"R_" + key, key, structure.kind == Paired, mirrored(mesh)});
            continue;
        }
        // Kinds that are not split still need their right half, unless the mesh already spans the
        // midline. Mirroring that one too would double its surfaces.
        if (!liesOnMidline(mesh))
            mesh.append(mirrored(mesh));
        if (structure.kind == Single)
            objects.push_back({key, key, true, mesh});
        else
            rest.mesh.append(mesh);
    }
    // Added last and even when its mesh is empty, with no key and not selectable.
    objects.push_back(rest);
    return objects;
}

Material muscleMaterial()
{
    return {.name = "Tissue", .roughness = 0.5f};
}

void writeMuscleModel(const QString& path, const std::vector<MuscleObject>& objects)
{
    GltfWriter file;
    const int material = file.addMaterial(muscleMaterial());
    for (const MuscleObject& object : objects) {
        GltfWriter::Node node{.name = object.name, .mesh = file.addMesh(object.name, {{object.mesh, material}})};
        // The tag is written only for selectable objects; other nodes carry no extras.
        if (object.selectable)
            node.extras = {{"tag", "Muscle"}};
        file.addNode(node);
    }
    file.write(path);
}

} // namespace zelmora::bake
