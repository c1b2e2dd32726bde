/*
 * Flattens the primitives of one glTF mesh into a single vertex list and a single index list. For
 * each primitive, verticesOf() builds the vertices attribute by attribute, starting from the
 * material's colour, and cornersOf() supplies the triangle corners. readGltfMesh() checks those
 * corners, shifts them past the vertices already gathered, appends both and finally has the mesh
 * measure itself.
 */
#include "platform/stage/model/GltfMesh.h"

#include "platform/stage/model/Gamma.h"

#include <tiny_gltf.h>

#include <numeric>

namespace zelmora {

namespace {

QVector4D colourOf(const tinygltf::Model& model, int material)
{
    // Without a material the colour is white, which leaves vertex colours unchanged when
    // multiplied, and the 0 keeps the texture off.
    if (material < 0)
        return {1, 1, 1, 0};
    const tinygltf::PbrMetallicRoughness& surface = referredTo(model.materials, material).pbrMetallicRoughness;
    // referredTo() also catches a colour factor with too few channels.
    const auto factor = [&](int channel) { return forDisplay(float(referredTo(surface.baseColorFactor, channel))); };
    return {factor(0), factor(1), factor(2), surface.baseColorTexture.index >= 0 ? 1.0f : 0.0f};
}

std::vector<Mesh::Vertex> verticesOf(const tinygltf::Model& model, const tinygltf::Primitive& primitive)
{
    if (!primitive.attributes.contains("POSITION") || !primitive.attributes.contains("NORMAL"))
        throw Failure("a mesh lacks positions or normals");
    const GltfBuffers buffers(model);
    // The positions set the length that all other attributes have to match.
    const std::size_t count = buffers.numbers(primitive.attributes.at("POSITION"), 3).count();
    std::vector<Mesh::Vertex> vertices(count, {.colour = colourOf(model, primitive.material)});

    // An absent attribute leaves the vertex's initial values in place. POSITION and NORMAL are
    // known to exist by now.
    const auto take = [&](const char* attribute, int width, void (*store)(Mesh::Vertex&, const float*)) {
        if (!primitive.attributes.contains(attribute))
            return;
        const GltfBuffers::Numbers numbers = buffers.numbers(primitive.attributes.at(attribute), width);
        if (numbers.count() != count)
            throw Failure("the attributes of a mesh differ in length");
        for (std::size_t vertex = 0; vertex < count; ++vertex)
            store(vertices[vertex], numbers[vertex]);
    };
    take("POSITION", 3, [](Mesh::Vertex& vertex, const float* n) { vertex.position = {n[0], n[1], n[2]}; });
    take("NORMAL", 3, [](Mesh::Vertex& vertex, const float* n) { vertex.normal = {n[0], n[1], n[2]}; });
    take("TEXCOORD_0", 2, [](Mesh::Vertex& vertex, const float* n) { vertex.uv = {n[0], n[1]}; });
    take("COLOR_0", 3, [](Mesh::Vertex& vertex, const float* n) {
        // Multiplying converted colours equals converting their product, because the conversion is
        // a pure power. The last factor of 1 preserves the texture switch.
        vertex.colour *= QVector4D(forDisplay(n[0]), forDisplay(n[1]), forDisplay(n[2]), 1);
    });
    take("WEIGHTS_0", 4, [](Mesh::Vertex& vertex, const float* n) { std::copy_n(n, 4, vertex.weights.begin()); });
    take("JOINTS_0", 4, [](Mesh::Vertex& vertex, const float* n) {
        // Joint numbers arrive as floats, and converting one outside the range of qint32 would be
        // undefined. Clamping comes first, and a negative number becomes 65536 rather than 0, so
        // that the later check for the highest joint notices it.
        static constexpr float kBeyondAnySkin = 1 << 16;
        std::transform(n, n + 4, vertex.joints.begin(), [](float joint) {
            return qint32(joint < 0 ? kBeyondAnySkin : std::min(joint, kBeyondAnySkin));
        });
    });
    return vertices;
}

std::vector<float> cornersOf(const tinygltf::Model& model, const tinygltf::Primitive& primitive, std::size_t vertices)
{
    if (primitive.indices >= 0)
        return GltfBuffers(model).numbers(primitive.indices, 1).values;
    // Without indices, each three vertices in a row form a triangle, so the corners are 0, 1, 2
    // and so on.
    std::vector<float> corners(vertices);
    std::iota(corners.begin(), corners.end(), 0.0f);
    return corners;
}

} // namespace

Mesh readGltfMesh(const tinygltf::Model& model, int mesh)
{
    Mesh result;
    for (const tinygltf::Primitive& primitive : referredTo(model.meshes, mesh).primitives) {
        const std::vector<Mesh::Vertex> vertices = verticesOf(model, primitive);
        const std::vector<float> corners = cornersOf(model, primitive, vertices.size());
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || corners.size() % 3 != 0)
            throw Failure("a mesh is not made of triangles");
        for (const float corner : corners) {
            // Checked against this primitive's own vertices, since a corner too large would
            // otherwise land in those of the next primitive.
            if (corner < 0 || corner >= float(vertices.size()))
                throw Failure("a triangle has a corner that does not exist");
            // The offset is the number of vertices from earlier primitives: after 100 of them,
            // corner 2 becomes 102. This primitive's vertices must therefore be appended after the
            // loop.
            result.indices.push_back(result.vertices.size() + quint32(corner));
        }
        result.vertices.insert(result.vertices.end(), vertices.begin(), vertices.end());
        result.isSkinned = result.isSkinned || primitive.attributes.contains("JOINTS_0");
    }
    // Bounds and samples need the complete vertices and indices, so this comes last.
    result.measure();
    return result;
}

} // namespace zelmora
