/*
 * Turns solved clips into node animations in one glTF file. The constructor adds the nodes for the
 * joints and the floor, and each added clip then makes a track per joint, a track per prop and one
 * for the floor. Prop nodes are created when a clip first needs them and are shared by later
 * clips. The tracks are tidied before they are handed to the file.
 */
#include "motion/ControllerWriter.h"

#include <algorithm>

namespace zelmora::bake {
namespace {

constexpr float kUnchanged = 1e-4f;

// Compares with the first value and not with the neighbour, so that a slow drift made of tiny
// steps still counts as movement.
template <typename T>
void collapseIfStill(std::vector<T>& values)
{
    const auto isFirst = [&](const T& value) { return (value - values.front()).length() < kUnchanged; };
    if (!values.empty() && std::ranges::all_of(values, isFirst))
        values.resize(1);
}

/// Keeps neighbouring rotations on the same side of the sphere, and one value of whatever does not change.
void tidy(GltfWriter::Track& track)
{
    // A quaternion and its negative are the same rotation, but interpolating between opposite
    // signs can take the long way round. This has to come before the collapse, which would take
    // the two signs of a still rotation for a change.
    for (std::size_t index = 0; index < track.rotations.size(); ++index) {
        QQuaternion& rotation = track.rotations[index];
        rotation.normalize();
        if (index > 0 && QQuaternion::dotProduct(rotation, track.rotations[index - 1]) < 0)
            rotation = -rotation;
    }
    collapseIfStill(track.translations);
    collapseIfStill(track.rotations);
    collapseIfStill(track.scales);
}

} // namespace

// The writer keeps a reference to the skeleton, which must outlive it.
ControllerWriter::ControllerWriter(const Skeleton& skeleton) : m_skeleton(skeleton)
{
    // A parent has to come before its children in the skeleton, because its node is looked up in
    // `m_joints` while that list is still being filled.
    for (int joint = 0; joint < skeleton.size(); ++joint) {
        const int parent = skeleton.joints()[joint].parent;
        m_joints.push_back(m_file.addNode({.name = skeleton.joints()[joint].name,
                                           .parent = parent < 0 ? std::nullopt : std::optional(m_joints[parent]),
                                           .transform = {skeleton.restOffset(joint)}}));
    }
    m_floor = m_file.addNode({.name = "Floor", .extras = {{"tag", "Floor"}}});
}

void ControllerWriter::addClip(const QString& name, const Clip& clip)
{
    std::vector<float> times;
    for (const Clip::Frame& frame : clip.frames)
        times.push_back(frame.time);

    // The order matters: track `i` belongs to joint `i`, and the props follow in the order of the
    // first frame's parts.
    std::vector<GltfWriter::Track> tracks;
    for (const int node : m_joints)
        tracks.push_back({node, times});
    // Counts the props with the same mesh within this clip, so that a pair gets copies 0 and 1,
    // and thus two nodes.
    std::map<QString, int> copies;
    for (const PlacedPart& placed : clip.frames.front().parts)
        tracks.push_back({propNode(placed.part->name, copies[placed.part->name]++), times});

    for (const Clip::Frame& frame : clip.frames) {
        const int root = frame.posture.rig().root;
        // The placement enters the skeleton through the root alone, and the other joints inherit
        // it. Only the root gets translations here; the others get rotations and keep their rest
        // offsets.
        const Transform placedRoot = clip.placement * frame.posture.frameOf(root);
        Pose pose = frame.posture.pose();
        pose.rotations[root] = placedRoot.rotation;
        tracks[root].translations.push_back(placedRoot.translation);
        for (int joint = 0; joint < m_skeleton.size(); ++joint)
            tracks[joint].rotations.push_back(pose.rotations[joint]);

        // Relies on every frame listing its parts in the same order as the first, since tracks are
        // found by position.
        for (std::size_t part = 0; part < frame.parts.size(); ++part) {
            const Transform placed = clip.placement * frame.parts[part].transform;
            GltfWriter::Track& track = tracks[m_joints.size() + part];
            track.translations.push_back(placed.translation);
            track.rotations.push_back(placed.rotation);
            track.scales.push_back(placed.scale);
        }
    }
    tracks.push_back({.node = m_floor, .translations = {clip.placement.translation}});

    std::ranges::for_each(tracks, tidy);
    m_file.addAnimation(name, tracks);
}

int ControllerWriter::propNode(const QString& mesh, int copy)
{
    // The key spans clips: a second clip with the same mesh and copy number reuses the node. Copy
    // 0 of a mesh `Bar` is named `Bar#1`.
    const auto [entry, isNew] = m_props.try_emplace({mesh, copy});
    if (isNew)
        entry->second =
            m_file.addNode({.name = QStringLiteral("%1#%2").arg(mesh).arg(copy + 1), .extras = {{"mesh", mesh}}});
    return entry->second;
}

} // namespace zelmora::bake
