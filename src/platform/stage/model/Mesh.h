#pragma once

#include "platform/stage/model/Bounds.h"

#include <QVector2D>
#include <QVector4D>

#include <array>
#include <optional>
#include <vector>

namespace zelmora {

struct Ray {
    QVector3D origin;
    QVector3D direction;
};

/// Triangles, counter-clockwise from outside, laid out as the graphics card takes them.
struct Mesh {
    struct Vertex {
        QVector3D position;
        QVector3D normal;
        QVector2D uv;
        /// In sRGB. The fourth number is 1 where the model's texture applies and 0 elsewhere.
        QVector4D colour;
        std::array<qint32, 4> joints{};
        std::array<float, 4> weights{};
    };

    std::vector<Vertex> vertices;
    std::vector<quint32> indices;
    bool isSkinned = false;

    // Filled by measure().
    Bounds bounds;
    /// A few vertices spread evenly over the surface, which stand for it where only its rough shape matters.
    std::vector<Vertex> samples;

    void measure();

    /// How many lengths of its direction the ray travels to the nearest triangle that faces it.
    std::optional<float> distanceAlong(const Ray& ray) const;
};

} // namespace zelmora
