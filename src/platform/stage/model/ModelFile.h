#pragma once

#include "platform/stage/model/Clip.h"
#include "platform/stage/model/Mesh.h"

#include <QImage>

#include <memory>

namespace zelmora {

/// What the app takes from a glTF file. Every index in it is valid and every number finite.
struct ModelFile {
    struct Node {
        QString name;
        /// From the node's extras: what kind of thing it is, and which node of another file gives it its shape.
        QString tag;
        QString borrowedMesh;
        std::optional<int> parent;
        Transform transform;
        std::shared_ptr<const Mesh> mesh;
    };

    struct Joint {
        int node;
        QMatrix4x4 inverseBindMatrix;
    };

    /// The nodes of the scene, each after its parent.
    std::vector<Node> nodes;
    std::vector<Joint> joints;
    std::vector<Clip> clips;
    QImage texture;

    std::optional<int> findNode(const QString& name) const;
    const Clip* findClip(const QString& name) const;

    /// Each node's transform relative to its parent, as the file has it.
    std::vector<Transform> restPose() const;
    /// Such a pose in the space of the whole model.
    std::vector<Transform> inModelSpace(std::vector<Transform> pose) const;
};

} // namespace zelmora
