/*
 * Answers questions about a solved clip: which frame is nearest to a time, from which side it is
 * seen, and what a frame looks like as a scene or as a cloud of skin points.
 */
#include "motion/Clip.h"

#include "figure/Skinning.h"
#include "motion/Staging.h"

namespace zelmora::bake {
namespace {

/// A three-quarter view from the front shows most movements.
constexpr float kUsualView = 35;

} // namespace

const Clip::Frame& Clip::frameAt(float time) const
{
    // Picks a recorded frame and does not blend, the earlier one on a tie. With frames at 0, 0.04
    // and 0.08, a time of 0.05 gives the one at 0.04. There must be at least one frame, since the
    // result is dereferenced.
    return *std::ranges::min_element(frames, {}, [&](const Frame& frame) { return std::abs(frame.time - time); });
}

float Clip::view() const
{
    // The motion's own view wins, then the bearing of a camera that has its own pose, then the
    // usual view.
    return motion.view.value_or(camera.hasOwnPose() ? bearingOf(camera) : kUsualView);
}

Scene sceneOf(const Clip::Frame& frame, const QImage& texture)
{
    Scene scene{frame.posture.rig().figure.sceneObject(frame.posture.pose(), texture)};
    for (const PlacedPart& placed : frame.parts)
        scene.push_back({placed.part->mesh.transformed(placed.transform), Equipment::material()});
    return scene;
}

std::vector<QVector3D> skinOf(const Clip::Frame& frame, std::size_t stride)
{
    const Rig& rig = frame.posture.rig();
    const Mesh& mesh = rig.figure.mesh();
    const Skinning skinning(rig.skeleton, frame.posture.frames());
    std::vector<QVector3D> points;
    // A stride of 7 takes vertices 0, 7, 14 and so on. It must be above zero, or the loop never
    // ends.
    for (std::size_t vertex = 0; vertex < mesh.positions.size(); vertex += stride)
        points.push_back(skinning.position(mesh.positions[vertex], mesh.influences[vertex]));
    return points;
}

} // namespace zelmora::bake
