/*
 * Derives bounds and samples from a finished mesh and finds where a ray hits it. measure() has to
 * run first, since distanceAlong() uses the bounds to skip most of the work for a ray that passes
 * by. Samples are thinned with a grid of cells, of which each keeps the first point that falls
 * into it.
 */
#include "platform/stage/model/Mesh.h"

#include <cmath>
#include <set>

namespace zelmora {

namespace {

constexpr float kSampleSpacing = 0.1f;

using Cell = std::array<float, 3>;

Cell cellOf(const QVector3D& point)
{
    const QVector3D place = point / kSampleSpacing;
    return {std::floor(place.x()), std::floor(place.y()), std::floor(place.z())};
}

/// Möller and Trumbore's test, for the front of the triangle only.
std::optional<float> distanceToTriangle(const Ray& ray, const QVector3D& a, const QVector3D& b, const QVector3D& c)
{
    const QVector3D across = QVector3D::crossProduct(ray.direction, c - a);
    // Positive when the ray meets the front, zero when it runs parallel. u and v stay multiplied
    // by it, so they are compared with it instead of 1 and a miss costs no division.
    const float facing = QVector3D::dotProduct(b - a, across);
    const float u = QVector3D::dotProduct(ray.origin - a, across);
    if (facing <= 0 || u < 0 || u > facing)
        return {};
    const QVector3D along = QVector3D::crossProduct(ray.origin - a, b - a);
    const float v = QVector3D::dotProduct(ray.direction, along);
    const float distance = QVector3D::dotProduct(c - a, along) / facing;
    if (v < 0 || u + v > facing || distance < 0)
        return {};
    return distance;
}

} // namespace

// Adds to bounds and samples without clearing them, so it is meant to run once for a mesh.
void Mesh::measure()
{
    for (const Vertex& vertex : vertices)
        bounds.include(vertex.position);

    std::set<Cell> sampled;
    const auto sample = [&](const Vertex& vertex, const QVector3D& position) {
        if (sampled.insert(cellOf(position)).second)
            samples.emplace_back(vertex).position = position;
    };
    for (const Vertex& vertex : vertices)
        sample(vertex, vertex.position);

    // A beam has vertices only at its ends, so long edges are sampled along their length as well.
    constexpr float kMostStepsAlongAnEdge = 50;
    for (std::size_t corner = 0; corner < indices.size(); corner += 3) {
        const Vertex& start = vertices[indices[corner]];
        const QVector3D edge = vertices[indices[corner + 1]].position - start.position;
        // An edge of 0.35 gets 3 steps, at a quarter, half and three quarters of its length. The
        // ends are left out, being vertices themselves. Beyond the cap, the steps grow wider
        // instead of more numerous.
        const int steps = int(std::min(edge.length() / kSampleSpacing, kMostStepsAlongAnEdge));
        for (int step = 1; step <= steps; ++step)
            sample(start, start.position + edge * float(step) / float(steps + 1));
    }
}

std::optional<float> Mesh::distanceAlong(const Ray& ray) const
{
    // A quick test against the sphere around the box, whose radius is half the box's diagonal.
    if (bounds.centre().distanceToLine(ray.origin, ray.direction.normalized()) > bounds.size().length() / 2)
        return {};

    std::optional<float> nearest;
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const auto corner = [&](int number) { return vertices[indices[first + number]].position; };
        const auto distance = distanceToTriangle(ray, corner(0), corner(1), corner(2));
        if (distance && (!nearest || distance < nearest))
            nearest = distance;
    }
    return nearest;
}

} // namespace zelmora
