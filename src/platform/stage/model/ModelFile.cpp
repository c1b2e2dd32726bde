/*
 * Looks up nodes and clips by name and turns poses relative to parents into poses of the whole
 * model.
 */
#include "platform/stage/model/ModelFile.h"

namespace zelmora {

// Of several nodes with the same name, the first is found.
std::optional<int> ModelFile::findNode(const QString& name) const
{
    const auto node = std::ranges::find(nodes, name, &Node::name);
    return node == nodes.end() ? std::nullopt : std::optional<int>(node - nodes.begin());
}

// The pointer leads into clips, and holds only while that list is unchanged.
const Clip* ModelFile::findClip(const QString& name) const
{
    const auto clip = std::ranges::find(clips, name, &Clip::name);
    return clip == clips.end() ? nullptr : &*clip;
}

std::vector<Transform> ModelFile::restPose() const
{
    std::vector<Transform> pose(nodes.size());
    std::ranges::transform(nodes, pose.begin(), &Node::transform);
    return pose;
}

std::vector<Transform> ModelFile::inModelSpace(std::vector<Transform> pose) const
{
    // Parents come first, so a parent's entry is already in model space when its child needs it:
    // moves of 2 and then 3 along an axis put the child at 5. The pose needs an entry for each
    // node.
    for (std::size_t node = 0; node < nodes.size(); ++node) {
        if (const auto parent = nodes[node].parent)
            pose[node] = pose[*parent] * pose[node];
    }
    return pose;
}

} // namespace zelmora
