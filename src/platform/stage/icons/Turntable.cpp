#include "platform/stage/icons/Turntable.h"

#include "platform/stage/StudioLight.h"
#include "platform/stage/icons/Raster.h"

#include <QtMath>

#include <span>

namespace zelmora {

namespace {

constexpr float kTiltDegrees = 14;
/// A piece so many times longer than it is wide and tall is a bar.
constexpr float kBarLength = 3;
/// The slope of the picture's diagonal, the longest line in it.
constexpr float kBarSlopeDegrees = 45;
/// Turned this far towards the eye, a bar shows the faces of its plates, not only their rims.
constexpr float kBarYawDegrees = 35;
/// Keeps the ends of a bar off the rounded corners of its tile.
constexpr float kBarRoom = 1.08f;
/// Left between the two halves of a pair, as a share of their height.
constexpr float kGapInPair = 0.08f;

bool belongsTo(const ModelFile& file, std::optional<int> node, int root)
{
    while (node && node != root)
        node = file.nodes[*node].parent;
    return node.has_value();
}

/// Lightens dark colours, keeping their hue, so that they stand out from an icon's dark backdrop.
QVector3D lifted(const QVector3D& colour)
{
    constexpr float kDimmest = 0.01f;
    constexpr float kLift = 0.62f;
    return colour / std::pow(std::max({colour.x(), colour.y(), colour.z(), kDimmest}), kLift);
}

template <class Vertices>
Bounds boundsOf(const Vertices& vertices)
{
    Bounds bounds;
    for (const auto& vertex : vertices)
        bounds.include(vertex.position);
    return bounds;
}

} // namespace

Turntable::Turntable(const ModelFile& file, const QStringList& names, Bars bars)
{
    const std::vector<Transform> placements = file.inModelSpace(file.restPose());
    for (const QString& name : names) {
        const auto root = file.findNode(name);
        if (!root)
            continue;
        const std::size_t firstVertex = m_vertices.size();
        for (int node = *root; node < int(file.nodes.size()); ++node) {
            if (file.nodes[node].mesh && belongsTo(file, node, *root))
                add(*file.nodes[node].mesh, placements[node]);
        }
        moveToMiddle(firstVertex);
    }
    m_isBar = bars == Bars::Roll && isBar();
    if (m_isBar)
        layAlongX();
    fillFrame();
}

void Turntable::add(const Mesh& mesh, const Transform& placement)
{
    for (const quint32 index : mesh.indices)
        m_indices.push_back(m_vertices.size() + index);
    const QMatrix4x4 matrix = placement.matrix();
    for (const Mesh::Vertex& vertex : mesh.vertices)
        m_vertices.push_back({matrix.map(vertex.position), matrix.mapVector(vertex.normal).normalized(),
                              lifted(vertex.colour.toVector3D())});
}

void Turntable::moveToMiddle(std::size_t firstVertex)
{
    const auto vertices = std::span(m_vertices).subspan(firstVertex);
    const Bounds bounds = boundsOf(vertices);
    const float clearance = bounds.size().y() * kGapInPair / 2;
    const float shift = std::min(clearance - bounds.min.x(), 0.0f) + std::max(-clearance - bounds.max.x(), 0.0f);
    for (Vertex& vertex : vertices)
        vertex.position[0] += shift;
}

bool Turntable::isBar() const
{
    const QVector3D size = boundsOf(m_vertices).size();
    return std::max(size.x(), size.z()) >= kBarLength * std::max(size.y(), std::min(size.x(), size.z()));
}

void Turntable::layAlongX()
{
    const QVector3D size = boundsOf(m_vertices).size();
    if (size.x() >= size.z())
        return;
    for (Vertex& vertex : m_vertices) {
        vertex.position = {vertex.position.z(), vertex.position.y(), -vertex.position.x()};
        vertex.normal = {vertex.normal.z(), vertex.normal.y(), -vertex.normal.x()};
    }
}

void Turntable::fillFrame()
{
    const QVector3D centre = boundsOf(m_vertices).centre();
    for (Vertex& vertex : m_vertices)
        vertex.position -= centre;
    const float reach = m_isBar ? barReach() : uprightReach();
    for (Vertex& vertex : m_vertices)
        vertex.position /= reach;
}

float Turntable::uprightReach() const
{
    const float tilt = qDegreesToRadians(kTiltDegrees);
    float reach = std::numeric_limits<float>::epsilon();
    for (const Vertex& vertex : m_vertices) {
        const QVector3D& at = vertex.position;
        const float radius = std::hypot(at.x(), at.z());
        reach = std::max({reach, radius, std::abs(at.y()) * std::cos(tilt) + radius * std::sin(tilt)});
    }
    return reach;
}

// Measured every ten degrees of the roll, which misses less of the reach than the room left to the corners.
float Turntable::barReach() const
{
    constexpr int kDegreesPerStep = 10;
    float reach = std::numeric_limits<float>::epsilon();
    for (int degrees = 0; degrees < 360; degrees += kDegreesPerStep) {
        const QMatrix4x4 turn = turned(float(degrees));
        for (const Vertex& vertex : m_vertices) {
            const QVector3D at = turn.map(vertex.position);
            reach = std::max({reach, std::abs(at.x()), std::abs(at.y())});
        }
    }
    return reach * kBarRoom;
}

QMatrix4x4 Turntable::turned(float degrees) const
{
    QMatrix4x4 turn;
    if (m_isBar) {
        turn.rotate(kBarSlopeDegrees, 0, 0, 1);
        turn.rotate(kBarYawDegrees, 0, 1, 0);
        turn.rotate(degrees, 1, 0, 0);
    } else {
        turn.rotate(kTiltDegrees, 1, 0, 0);
        turn.rotate(degrees, 0, 1, 0);
    }
    return turn;
}

QImage Turntable::picture(int side, float degrees) const
{
    const QMatrix4x4 turn = turned(degrees);
    std::vector<Raster::Point> points;
    points.reserve(m_vertices.size());
    for (const Vertex& vertex : m_vertices)
        points.push_back({turn.mapVector(vertex.position), litInStudio(vertex.colour, turn.mapVector(vertex.normal))});

    Raster raster(side);
    for (std::size_t first = 0; first < m_indices.size(); first += 3)
        raster.fill(points[m_indices[first]], points[m_indices[first + 1]], points[m_indices[first + 2]]);
    return raster.image();
}

} // namespace zelmora
