#pragma once

#include "geometry/Material.h"
#include "geometry/Mesh.h"

#include <map>
#include <memory>
#include <optional>

namespace tinygltf {
class Model;
}

namespace zelmora::bake {

/// Builds one binary glTF file. Each `add…` returns the index by which later calls refer to what it added.
class GltfWriter {
public:
    struct Primitive {
        const Mesh& mesh;
        std::optional<int> material;
    };

    struct Node {
        QString name;
        std::optional<int> parent;
        Transform transform;
        std::optional<int> mesh;
        std::optional<int> skin;
        std::map<QString, QString> extras;
    };

    /// The keys of one node, in seconds, interpolated linearly. Each list holds a value per time, one value for the
    /// whole clip, or none to leave that property alone.
    struct Track {
        int node = 0;
        std::vector<float> times{0};
        std::vector<QVector3D> translations;
        std::vector<QQuaternion> rotations;
        std::vector<QVector3D> scales;
    };

    GltfWriter();
    ~GltfWriter();

    /// A texture is embedded as a PNG.
    int addMaterial(const Material& material);
    int addMesh(const QString& name, const std::vector<Primitive>& primitives);
    int addNode(const Node& node);

    /// Binds a skin to the joint nodes as they stand. A mesh's influences index into `joints`.
    int addSkin(const QString& name, const std::vector<int>& joints);
    void addAnimation(const QString& name, const std::vector<Track>& tracks);

    /// Throws `BakeError`.
    void write(const QString& path) const;

private:
    int addView(const void* data, std::size_t size, int target);
    template <typename T>
    int addAccessor(const std::vector<T>& values, int componentType, int type, int target = 0);
    std::map<std::string, int> addAttributes(const Mesh& mesh);
    int addIndices(const Mesh& mesh);
    int addTimes(const std::vector<float>& times);

    std::unique_ptr<tinygltf::Model> m_model;
    std::vector<Transform> m_worldTransforms;
    std::map<std::vector<float>, int> m_timeAccessors;
};

} // namespace zelmora::bake
