#pragma once

#include "geometry/Colour.h"
#include "platform/stage/model/Bounds.h"
#include "platform/stage/model/Transform.h"

#include <QVector2D>
#include <QVector3D>

#include <array>
#include <cstdint>
#include <vector>

namespace zelmora::bake {

/// The joints that move a vertex, as indices into the skin's joints; the weights add up to one.
struct Influence {
    std::array<std::uint16_t, 4> joints{};
    std::array<float, 4> weights{};
};

/// Indexed triangles, anticlockwise seen from outside. Each attribute is either empty or as long as `positions`.
struct Mesh {
    std::vector<QVector3D> positions;
    std::vector<QVector3D> normals;
    std::vector<QVector2D> uvs; ///< (0, 0) is the top left of the image, as in glTF.
    std::vector<Colour> colours;
    std::vector<Influence> influences;
    std::vector<std::uint32_t> indices;

    bool isEmpty() const { return indices.empty(); }
    std::size_t triangleCount() const { return indices.size() / 3; }
    Bounds bounds() const;

    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    void addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
    {
        indices.insert(indices.end(), {a, b, c, a, c, d});
    }

    /// Adds a mesh that has the same attributes.
    void append(const Mesh& other);

    /// Gives every vertex the same colour.
    void paint(const Colour& colour) { colours.assign(positions.size(), colour); }

    /// Smooth normals. Vertices at one place share theirs, so a texture seam does not show.
    void computeNormals();

    /// A mirroring transform also turns the triangles over, so that they still face outwards.
    Mesh transformed(const Transform& transform) const;
};

} // namespace zelmora::bake
