#pragma once

#include "gltf/GltfWriter.h"
#include "motion/Clip.h"

namespace zelmora::bake {

/// Builds one controller: the skeleton, a node for each prop that its clips show, and the clips.
///
/// A clip's placement is part of its channels. The node tagged "Floor" follows it, and so tells the stage where the
/// shadow belongs.
class ControllerWriter {
public:
    explicit ControllerWriter(const Skeleton& skeleton);

    void addClip(const QString& name, const Clip& clip);
    void write(const QString& path) const { m_file.write(path); }

private:
    /// The node for the `copy`th prop of a clip that shows that mesh.
    int propNode(const QString& mesh, int copy);

    const Skeleton& m_skeleton;
    GltfWriter m_file;
    std::vector<int> m_joints;
    int m_floor;
    std::map<std::pair<QString, int>, int> m_props;
};

} // namespace zelmora::bake
