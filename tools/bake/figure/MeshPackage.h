#pragma once

#include "figure/Skeleton.h"
#include "figure/Surface.h"

#include <QDir>
#include <QJsonObject>
#include <QStringList>

#include <vector>

namespace zelmora::bake {

/// The third-party human mesh, its rig and its shape targets, as cmake/HumanMesh.cmake unpacks them.
class MeshPackage {
public:
    /// Reads the unshaped mesh. Throws, naming the file, when one is missing or damaged.
    explicit MeshPackage(const QDir& folder);

    /// Adds a share of a shape target, such as "torso/torso-vshape-more". Throws when there is none of that name.
    void shape(const QString& target, float weight);

    /// The whole rig, fitted to the present shape.
    Skeleton skeleton() const;

    /// The skin in its present shape, in metres, weighted to the joints of `skeleton()`.
    Surface skin() const;

private:
    /// For each entry of the file's list of bones, the joint that it belongs to.
    std::vector<int> jointOfBones() const;

    QDir m_folder;
    QJsonObject m_model;
    QStringList m_targets;
    std::vector<QVector3D> m_vertices;
};

} // namespace zelmora::bake
