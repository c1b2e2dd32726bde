/*
 * Collects materials, meshes, nodes, skins and animations in one tinygltf model in memory and
 * writes it out as a binary glTF. Numeric data goes through addAccessor to addView, which appends
 * it to a single shared buffer; the indices handed back tie the pieces together. So whatever is
 * referred to has to be added first: materials before meshes, parents before children, joint nodes
 * before their skin, and meshes and skins before the nodes that wear them. World transforms are
 * kept beside the nodes, because a skin needs them to bind its joints.
 */
#include "gltf/GltfWriter.h"

#include "BakeError.h"
#include "Files.h"

#include <tiny_gltf.h>

#include <numeric>
#include <sstream>

namespace zelmora::bake {

namespace {

constexpr int kFloat = TINYGLTF_COMPONENT_TYPE_FLOAT;
constexpr int kShort = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
constexpr int kVertices = TINYGLTF_TARGET_ARRAY_BUFFER;

// The index is the size after the push less one, so the first item gets 0.
template <typename T>
int push(std::vector<T>& list, T item)
{
    list.push_back(std::move(item));
    return static_cast<int>(list.size()) - 1;
}

// tinygltf keeps such values as doubles; the floats widen without loss.
std::vector<double> numbers(const QVector3D& v)
{
    return {v.x(), v.y(), v.z()};
}

/// Unit quaternions as (x, y, z, w), each on the side of the one before so that interpolation takes the short way.
std::vector<QVector4D> packRotations(const std::vector<QQuaternion>& rotations)
{
    std::vector<QVector4D> packed;
    for (const QQuaternion& rotation : rotations) {
        const QVector4D value = rotation.normalized().toVector4D();
        // A quaternion and its negative are the same turn, so the sign is free. After (0, 0, 0,
        // 1), the value (0, 0.1, 0, -0.99) has a dot product of -0.99 and is stored as (0, -0.1,
        // 0, 0.99). The comparison is with the value as stored, so a flip carries on down the
        // list.
        packed.push_back(!packed.empty() && QVector4D::dotProduct(packed.back(), value) < 0 ? -value : value);
    }
    return packed;
}

/// As the format wants it: weights that add up to one, and joint 0 in the unused places.
Influence tidied(Influence influence)
{
    // Weights of 2, 1, 1 and 0 become 0.5, 0.25, 0.25 and 0, and the fourth joint is then set to
    // 0.
    const float sum = std::accumulate(influence.weights.begin(), influence.weights.end(), 0.0f);
    for (std::size_t i = 0; i < influence.weights.size(); ++i) {
        influence.weights[i] /= sum;
        if (influence.weights[i] == 0)
            influence.joints[i] = 0;
    }
    return influence;
}

} // namespace

// The one buffer and the one scene exist from the start, so addView and addNode can take the front
// element without a check.
GltfWriter::GltfWriter() : m_model(std::make_unique<tinygltf::Model>())
{
    m_model->asset.generator = "Zelmora bake";
    m_model->buffers.emplace_back();
    m_model->defaultScene = push(m_model->scenes, {});
}

// The header only declares tinygltf::Model, and the unique_ptr needs the complete type to delete
// it, so the destructor has to be defined here.
GltfWriter::~GltfWriter() = default;

// Appends raw bytes to the shared buffer and pads them to a multiple of four, so that the next
// view starts aligned as glTF requires of floats. Six bytes at offset 0 grow the buffer to 8,
// while byteLength stays 6. A target of 0 means none, as for images and animation data.
int GltfWriter::addView(const void* data, std::size_t size, int target)
{
    constexpr std::size_t kAlignment = 4;
    std::vector<unsigned char>& buffer = m_model->buffers.front().data;
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = buffer.size();
    view.byteLength = size;
    view.target = target;
    // The offset is taken before this growth and the iterator below after it, since growing can
    // move the buffer's memory.
    buffer.resize(buffer.size() + (size + kAlignment - 1) / kAlignment * kAlignment);
    std::copy_n(static_cast<const unsigned char*>(data), size, buffer.begin() + view.byteOffset);
    return push(m_model->bufferViews, view);
}

// The elements are copied as they lie in memory, so T must be packed just as componentType and
// type say: a QVector3D as three floats for VEC3. The count is of elements, not of their
// components.
template <typename T>
int GltfWriter::addAccessor(const std::vector<T>& values, int componentType, int type, int target)
{
    tinygltf::Accessor accessor;
    accessor.bufferView = addView(values.data(), values.size() * sizeof(T), target);
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = values.size();
    return push(m_model->accessors, accessor);
}

int GltfWriter::addMaterial(const Material& material)
{
    tinygltf::Material result;
    result.name = material.name.toStdString();
    result.doubleSided = material.doubleSided;
    result.emissiveFactor = {0, 0, 0};
    tinygltf::PbrMetallicRoughness& surface = result.pbrMetallicRoughness;
    surface.baseColorFactor = {material.colour.x(), material.colour.y(), material.colour.z(), 1};
    surface.roughnessFactor = material.roughness;
    surface.metallicFactor = material.metalness;

    // The PNG goes into the same buffer as the geometry. The material refers to a texture, the
    // texture to an image and the image to the view, so they are added in the opposite order.
    if (!material.texture.isNull()) {
        const QByteArray png = encodePng(material.texture);
        tinygltf::Image image;
        image.mimeType = "image/png";
        image.bufferView = addView(png.data(), png.size(), 0);
        tinygltf::Texture texture;
        texture.source = push(m_model->images, image);
        surface.baseColorTexture.index = push(m_model->textures, texture);
    }
    return push(m_model->materials, result);
}

std::map<std::string, int> GltfWriter::addAttributes(const Mesh& mesh)
{
    std::map<std::string, int> attributes;
    // An attribute that the mesh lacks is left out of the map, because glTF allows no accessor
    // without elements.
    const auto add = [&](const char* name, const auto& values, int componentType, int type) {
        if (!values.empty())
            attributes[name] = addAccessor(values, componentType, type, kVertices);
    };

    add("POSITION", mesh.positions, kFloat, TINYGLTF_TYPE_VEC3);
    // glTF demands the bounds of positions. The last accessor is that of the positions only as
    // long as nothing else is added in between.
    const Bounds bounds = mesh.bounds();
    m_model->accessors.back().minValues = numbers(bounds.min);
    m_model->accessors.back().maxValues = numbers(bounds.max);

    // glTF wants joints and weights as two separate attributes, so the influences are split into
    // parallel lists.
    std::vector<std::array<std::uint16_t, 4>> joints;
    std::vector<std::array<float, 4>> weights;
    for (const Influence& influence : mesh.influences) {
        const Influence tidy = tidied(influence);
        joints.push_back(tidy.joints);
        weights.push_back(tidy.weights);
    }
    add("NORMAL", mesh.normals, kFloat, TINYGLTF_TYPE_VEC3);
    add("TEXCOORD_0", mesh.uvs, kFloat, TINYGLTF_TYPE_VEC2);
    add("COLOR_0", mesh.colours, kFloat, TINYGLTF_TYPE_VEC3);
    add("JOINTS_0", joints, kShort, TINYGLTF_TYPE_VEC4);
    add("WEIGHTS_0", weights, kFloat, TINYGLTF_TYPE_VEC4);
    return attributes;
}

int GltfWriter::addIndices(const Mesh& mesh)
{
    constexpr int kTarget = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;
    // Below 65535 vertices the highest index is 65533, so 16 bits are enough and the value 65535,
    // which glTF reserves, cannot occur. Larger meshes take 32 bits per index.
    if (mesh.positions.size() >= std::numeric_limits<std::uint16_t>::max())
        return addAccessor(mesh.indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR, kTarget);
    const std::vector<std::uint16_t> indices(mesh.indices.begin(), mesh.indices.end());
    return addAccessor(indices, kShort, TINYGLTF_TYPE_SCALAR, kTarget);
}

int GltfWriter::addMesh(const QString& name, const std::vector<Primitive>& primitives)
{
    tinygltf::Mesh result;
    result.name = name.toStdString();
    for (const Primitive& primitive : primitives) {
        if (primitive.mesh.isEmpty())
            throw BakeError(QString("the mesh %1 has no triangles").arg(name));
        tinygltf::Primitive& added = result.primitives.emplace_back();
        added.mode = TINYGLTF_MODE_TRIANGLES;
        added.attributes = addAttributes(primitive.mesh);
        added.indices = addIndices(primitive.mesh);
        // In tinygltf -1 stands for no reference; addNode uses it in the same way for mesh and
        // skin.
        added.material = primitive.material.value_or(-1);
    }
    return push(m_model->meshes, result);
}

int GltfWriter::addNode(const Node& node)
{
    tinygltf::Node result;
    result.name = node.name.toStdString();
    result.mesh = node.mesh.value_or(-1);
    result.skin = node.skin.value_or(-1);

    // The names are bound by position, so they depend on the order of the members in Transform.
    const auto& [translation, rotation, scale] = node.transform;
    // Properties that have glTF's default value stay empty and are not written.
    if (!translation.isNull())
        result.translation = numbers(translation);
    if (const QQuaternion unit = rotation.normalized(); !unit.isIdentity())
        result.rotation = {unit.x(), unit.y(), unit.z(), unit.scalar()};
    if (scale != Transform().scale)
        result.scale = numbers(scale);

    tinygltf::Value::Object extras;
    for (const auto& [key, value] : node.extras)
        extras[key.toStdString()] = tinygltf::Value(value.toStdString());
    if (!extras.empty())
        result.extras = tinygltf::Value(extras);

    // A node without a parent becomes a root of the scene. A parent must already have been added,
    // as its index is looked up here.
    const int index = push(m_model->nodes, result);
    (node.parent ? m_model->nodes.at(*node.parent).children : m_model->scenes.front().nodes).push_back(index);
    // This list grows in step with the model's nodes, so one index serves both. The parent's world
    // transform is already final, which is why one multiplication is enough at any depth.
    m_worldTransforms.push_back(node.parent ? m_worldTransforms[*node.parent] * node.transform : node.transform);
    return index;
}

// An inverse bind matrix takes a point from the model's space into that of the joint. An unturned,
// unscaled joint at (0, 1, 0) gets a move by (0, -1, 0).
int GltfWriter::addSkin(const QString& name, const std::vector<int>& joints)
{
    std::vector<std::array<float, 16>> inverseBindMatrices;
    for (const int joint : joints) {
        const QMatrix4x4 matrix = m_worldTransforms.at(joint).inverted().matrix();
        // QMatrix4x4 stores its values column by column, which is also the order of glTF, so they
        // are copied straight across.
        std::copy_n(matrix.constData(), 16, inverseBindMatrices.emplace_back().begin());
    }
    tinygltf::Skin skin;
    skin.name = name.toStdString();
    skin.joints = joints;
    skin.inverseBindMatrices = addAccessor(inverseBindMatrices, kFloat, TINYGLTF_TYPE_MAT4);
    return push(m_model->skins, skin);
}

// Tracks with equal times share one accessor, found by the whole list of times. The list must be
// ascending, as its ends serve as the minimum and maximum that glTF demands here. It is not empty,
// because addChannel passes either {0} or a list as long as its non-empty values.
int GltfWriter::addTimes(const std::vector<float>& times)
{
    const auto [entry, isNew] = m_timeAccessors.try_emplace(times);
    if (isNew) {
        entry->second = addAccessor(times, kFloat, TINYGLTF_TYPE_SCALAR);
        m_model->accessors.back().minValues = {times.front()};
        m_model->accessors.back().maxValues = {times.back()};
    }
    return entry->second;
}

void GltfWriter::addAnimation(const QString& name, const std::vector<Track>& tracks)
{
    tinygltf::Animation animation;
    animation.name = name.toStdString();
    for (const Track& track : tracks) {
        // Each property of a node becomes a channel with a sampler of its own, so one track can
        // mix keyed and constant properties.
        const auto addChannel = [&](const char* path, const auto& values, int type) {
            if (values.empty())
                return;
            if (values.size() != 1 && values.size() != track.times.size())
                throw BakeError(QString("a track of the animation %1 has not one value per time").arg(name));
            tinygltf::AnimationSampler sampler;
            // A single value gets a single key at 0, whatever the track's times. With times 0, 0.5
            // and 1, one scale is held for the whole clip, three are keyed and two are refused
            // above.
            sampler.input = addTimes(values.size() == 1 ? std::vector<float>{0} : track.times);
            sampler.output = addAccessor(values, kFloat, type);
            tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
            channel.sampler = push(animation.samplers, sampler);
            channel.target_node = track.node;
            channel.target_path = path;
        };
        addChannel("translation", track.translations, TINYGLTF_TYPE_VEC3);
        addChannel("rotation", packRotations(track.rotations), TINYGLTF_TYPE_VEC4);
        addChannel("scale", track.scales, TINYGLTF_TYPE_VEC3);
    }
    m_model->animations.push_back(std::move(animation));
}

void GltfWriter::write(const QString& path) const
{
    tinygltf::TinyGLTF library;
    library.SetImageWriter(nullptr, nullptr); // The images are already encoded, in the buffer.
    // The file is encoded in memory first, so a failure to encode throws before anything is
    // written to the path. The last two flags turn pretty printing off and the binary form on.
    std::ostringstream stream;
    if (!library.WriteGltfSceneToStream(m_model.get(), stream, false, true))
        throw BakeError("cannot encode " + path);
    writeFile(path, QByteArray::fromStdString(stream.str()));
}

} // namespace zelmora::bake
