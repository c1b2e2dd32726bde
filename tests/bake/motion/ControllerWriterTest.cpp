/*
 * Writes two clips into a temporary glb file, loads it back with tinygltf and compares the first
 * frames with what was performed. firstFrameOf() works the world transforms out from the raw
 * channels, so the test sees what a glTF reader would get. A name absent from its result means
 * that the animation has no channels for such a node.
 */
#include "motion/ControllerWriter.h"

#include "motion/Performing.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tiny_gltf.h>

namespace zelmora::bake {
namespace {

/// The nodes that an animation has channels for, with where its first keys put them in the world.
std::map<std::string, Transform> firstFrameOf(const tinygltf::Model& model, const tinygltf::Animation& animation)
{
    std::map<int, Transform> nodes;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const std::vector<double>& rest = model.nodes[channel.target_node].translation;
        const QVector3D offset = rest.empty() ? QVector3D() : QVector3D(rest[0], rest[1], rest[2]);
        // A node starts from its rest translation, so one with only a rotation channel keeps its
        // offset. try_emplace leaves an existing entry alone, so a second channel does not undo
        // the first.
        Transform& node = nodes.try_emplace(channel.target_node, Transform{offset}).first->second;

        const tinygltf::Accessor& accessor = model.accessors[animation.samplers[channel.sampler].output];
        const std::size_t start = model.bufferViews[accessor.bufferView].byteOffset + accessor.byteOffset;
        // glTF stores a quaternion as x, y, z, w, but QQuaternion takes w first, hence value[3]
        // leads below.
        const auto* value = reinterpret_cast<const float*>(&model.buffers[0].data[start]);
        if (channel.target_path == "translation")
            node.translation = {value[0], value[1], value[2]};
        else if (channel.target_path == "rotation")
            node.rotation = {value[3], value[0], value[1], value[2]};
    }

    std::map<std::string, Transform> byName;
    // The map runs in index order and each node passes its finished transform on to its children,
    // so a parent needs a lower index than its children. at() throws for a child without channels.
    for (const auto& [index, world] : nodes) {
        for (const int child : model.nodes[index].children)
            nodes.at(child) = world * nodes.at(child);
        byName[model.nodes[index].name] = world;
    }
    return byName;
}

TEST(ControllerWriter, AClipPlaysStagedWithExactlyItsOwnProps)
{
    const Clip lifting = perform("like standing; hold Dumbbell; arm out 160; view 70");
    ControllerWriter writer(Performer::male().rig().skeleton);
    writer.addClip("1", lifting);
    writer.addClip("2", perform("like standing; hold.R Dumbbell; prop Mat"));
    const QTemporaryDir folder;
    writer.write(folder.filePath("controller.glb"));

    tinygltf::Model model;
    std::string error;
    ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromFile(&model, &error, &error,
                                                        folder.filePath("controller.glb").toStdString()));
    const auto first = firstFrameOf(model, model.animations.at(0)),
               second = firstFrameOf(model, model.animations.at(1));

    // The clip's frames are not staged yet; its placement takes them to where the file should have
    // them.
    const auto staged = [&](const char* point) { return lifting.placement.map(pointOf(lifting.frames[0], point)); };
    EXPECT_LT(first.at("wrist.R").translation.distanceToPoint(staged("wrist.R")), 0.001f);
    EXPECT_LT(first.at("Dumbbell#2").translation.distanceToPoint(staged("hand.R")), 0.001f);
    EXPECT_NEAR(first.at("Floor").translation.y(), staged("ball.L").y(), 0.002f);
    EXPECT_FALSE(first.contains("Mat#1"));
    EXPECT_TRUE(second.contains("Mat#1"));
    // One hand needs no second dumbbell, so this clip must not carry channels for the one that the
    // first clip uses.
    EXPECT_FALSE(second.contains("Dumbbell#2"));
}

} // namespace
} // namespace zelmora::bake
