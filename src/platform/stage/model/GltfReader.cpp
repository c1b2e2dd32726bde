/*
 * Loads a binary glTF file and converts its scene into a ModelFile. readGltf() parses the bytes
 * with tinygltf and hands the result to a Converter, which walks the scene, then adds joints,
 * clips and the texture. The walk gives the nodes new numbers, and everything that refers to a
 * node afterwards goes through that table, so it has to come first. Whatever does not fit throws a
 * Failure, and no half-converted file is returned.
 */
#include "platform/stage/model/GltfReader.h"

#include "platform/stage/model/GltfMesh.h"

#include <QFile>

#include <tiny_gltf.h>

#include <map>

namespace zelmora {

namespace {

tinygltf::Model parse(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(file.errorString());
    const QByteArray bytes = file.readAll();

    tinygltf::TinyGLTF library;
    library.SetImageLoader([](auto...) { return true; }, nullptr); // Qt decodes the one image that is used.
    tinygltf::Model model;
    std::string error;
    std::string warning;
    if (!library.LoadBinaryFromMemory(&model, &error, &warning, reinterpret_cast<const uchar*>(bytes.data()),
                                      bytes.size()))
        throw Failure(QString::fromStdString(error).simplified());
    return model;
}

template <class Number>
QVector3D vectorOf(const Number* numbers)
{
    return QVector3D(numbers[0], numbers[1], numbers[2]);
}

template <class Number>
QQuaternion rotationOf(const Number* numbers)
{
    // glTF puts the scalar last, while QQuaternion takes it first. Normalising matters because
    // Transform inverts a rotation by conjugating it, which holds only for unit length.
    return QQuaternion(numbers[3], vectorOf(numbers)).normalized();
}

Transform transformOf(const tinygltf::Node& node)
{
    if (!node.matrix.empty())
        throw Failure("a node is placed by a matrix, not by translation, rotation and scale");
    Transform transform;
    // tinygltf leaves these lists empty when the file omits them, and the Transform then keeps its
    // default: no movement, no turn, a scale of 1.
    if (node.translation.size() == 3)
        transform.translation = vectorOf(node.translation.data());
    if (node.rotation.size() == 4)
        transform.rotation = rotationOf(node.rotation.data());
    if (node.scale.size() == 3)
        transform.scale = vectorOf(node.scale.data());
    return transform;
}

QString extra(const tinygltf::Node& node, const std::string& key)
{
    return node.extras.Has(key) ? QString::fromStdString(node.extras.Get(key).Get<std::string>()) : QString();
}

/// Turns a parsed file into a ModelFile, renumbering its nodes on the way.
class Converter {
public:
    // Keeps a reference, so the model has to outlive the converter.
    explicit Converter(const tinygltf::Model& model) : m_model(model), m_buffers(model) {}

    ModelFile convert()
    {
        // The order matters: joints and clips look up node numbers that addNodes() assigns, and
        // the meshes can be checked only once the joints are known.
        addNodes();
        if (!m_model.skins.empty())
            addJoints(m_model.skins.front());
        // This runs even without a skin, in which case a skinned mesh fails, having no joint to
        // follow.
        checkJointsOfMeshes();
        for (const tinygltf::Animation& animation : m_model.animations)
            addClip(animation);
        // Only an image embedded in the file has a buffer view. One that Qt cannot decode leaves
        // the texture null.
        if (!m_model.images.empty() && m_model.images.front().bufferView >= 0)
            m_file.texture = QImage::fromData(m_buffers.view(m_model.images.front().bufferView));
        // Moves the result out, so a converter serves for one call.
        return std::move(m_file);
    }

private:
    void addNodes()
    {
        // Holds nodes still to be added, as glTF index and new parent number. Working through it
        // in order puts parents before children: a root 5 with children 2 and 7 gives nodes 0, 1
        // and 2, the last two with parent 0.
        std::vector<std::pair<int, std::optional<int>>> queue;
        // A file that names no default scene has -1 here, and gets its first scene.
        for (const int root : referredTo(m_model.scenes, std::max(m_model.defaultScene, 0)).nodes)
            queue.emplace_back(root, std::nullopt);

        for (int number = 0; number < int(queue.size()); ++number) {
            // A copy, since adding children below may move the queue's storage.
            const auto [index, parent] = queue[number];
            const tinygltf::Node& node = referredTo(m_model.nodes, index);
            // A node reached a second time is refused, which also ends the walk if the nodes form
            // a cycle.
            if (!m_nodeNumbers.emplace(index, number).second)
                throw Failure("a node has more than one parent");
            m_file.nodes.push_back({
                .name = QString::fromStdString(node.name),
                .tag = extra(node, "tag"),
                .borrowedMesh = extra(node, "mesh"),
                .parent = parent,
                .transform = transformOf(node),
                .mesh = node.mesh < 0 ? nullptr : std::make_shared<Mesh>(readGltfMesh(m_model, node.mesh)),
            });
            for (const int child : node.children)
                queue.emplace_back(child, number);
        }
    }

    // Translates a glTF node index into a place in the ModelFile. An index of -1, for no node,
    // fails as well.
    int nodeNumber(int index) const
    {
        if (!m_nodeNumbers.contains(index))
            throw Failure("a joint or an animated node is not in the scene");
        return m_nodeNumbers.at(index);
    }

    void addJoints(const tinygltf::Skin& skin)
    {
        // A skin without such matrices has the index -1 and is refused here too.
        const GltfBuffers::Numbers matrices = m_buffers.numbers(skin.inverseBindMatrices, 16);
        if (matrices.count() < skin.joints.size())
            throw Failure("a joint has no inverse bind matrix");
        // Joints keep the skin's order, because vertices refer to them by their place in it. glTF
        // stores matrices column by column and QMatrix4x4 reads them row by row, hence the
        // transposing.
        for (std::size_t joint = 0; joint < skin.joints.size(); ++joint)
            m_file.joints.push_back({nodeNumber(skin.joints[joint]), QMatrix4x4(matrices[joint]).transposed()});
    }

    void checkJointsOfMeshes() const
    {
        // Looks at all four joints of a vertex, even those of weight 0. Negative numbers were
        // already made large when the mesh was read.
        const auto lacksJoint = [&](const Mesh::Vertex& vertex) {
            return std::ranges::max(vertex.joints) >= int(m_file.joints.size());
        };
        for (const ModelFile::Node& node : m_file.nodes) {
            if (node.mesh && node.mesh->isSkinned && std::ranges::any_of(node.mesh->vertices, lacksJoint))
                throw Failure("a vertex follows a joint that does not exist");
        }
    }

    template <class Value>
    Clip::Channel<Value> channelOf(const tinygltf::AnimationSampler& sampler, int width,
                                   Value (*valueOf)(const float*)) const
    {
        Clip::Channel<Value> channel{m_buffers.numbers(sampler.input, 1).values};
        const GltfBuffers::Numbers values = m_buffers.numbers(sampler.output, width);
        // Cubic splines store three values for each key, so they fail this count. Equal times
        // pass, and do no harm: Clip picks the keys around a moment with an upper bound, so the
        // two times it divides by always differ.
        if (values.count() != channel.times.size() || !std::ranges::is_sorted(channel.times))
            throw Failure("an animation has not one value for each of its rising times");
        for (std::size_t key = 0; key < values.count(); ++key)
            channel.values.push_back(valueOf(values[key]));
        return channel;
    }

    void addClip(const tinygltf::Animation& animation)
    {
        Clip& clip = m_file.clips.emplace_back(QString::fromStdString(animation.name));
        // A file has separate channels for a node's translation, rotation and scale. The map
        // gathers them into one track for each node, in the order of the new numbers.
        std::map<int, Clip::Track> tracks;
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const tinygltf::AnimationSampler& sampler = referredTo(animation.samplers, channel.sampler);
            const int node = nodeNumber(channel.target_node);
            Clip::Track& track = tracks.try_emplace(node, node).first->second;
            // Any other path, such as morph weights, fills no channel. A track without keys yields
            // the node's rest transform.
            if (channel.target_path == "translation")
                track.translation = channelOf(sampler, 3, &vectorOf<float>);
            else if (channel.target_path == "rotation")
                track.rotation = channelOf(sampler, 4, &rotationOf<float>);
            else if (channel.target_path == "scale")
                track.scale = channelOf(sampler, 3, &vectorOf<float>);
            // The clip lasts as long as its longest channel: ends at 1.2 and 2 seconds give 2.
            // back() is valid because numbers() refuses an empty accessor.
            clip.duration = std::max(clip.duration, m_buffers.numbers(sampler.input, 1).values.back());
        }
        for (auto& [node, track] : tracks)
            clip.tracks.push_back(std::move(track));
    }

    const tinygltf::Model& m_model;
    const GltfBuffers m_buffers;
    ModelFile m_file;
    // From a node's index in the glTF file to its place in m_file.nodes.
    std::map<int, int> m_nodeNumbers;
};

} // namespace

ModelFile readGltf(const QString& path)
{
    // The parsed model is a temporary that lives until the end of this statement, long enough for
    // the converter's references.
    return Converter(parse(path)).convert();
}

} // namespace zelmora
