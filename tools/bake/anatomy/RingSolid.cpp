#include "anatomy/RingSolid.h"

#include "anatomy/Easing.h"

namespace zelmora::bake {
namespace {

using Layout = std::span<const RingVertex>;

/// How far a colour may stray where a ring is left out; belly and tendon differ by about 0.7.
constexpr float kColourTolerance = 0.35f;

/// How far a ring lies from the straight way between two others, in shape or in colour; 1 is the most allowed.
float strayOf(const Mesh& ring, const Mesh& before, const Mesh& after, Layout layout)
{
    float most = 0;
    for (size_t i = 0; i < layout.size(); ++i) {
        const QVector3D way = after.positions[i] - before.positions[i];
        const float share = std::clamp(QVector3D::dotProduct(ring.positions[i] - before.positions[i], way)
                                           / (way.lengthSquared() + 1e-9f),
                                       0.0f, 1.0f);
        const float shape = ring.positions[i].distanceToPoint(before.positions[i] + share * way);
        const float colour = std::abs(ring.colours[i].y() - blend(before.colours[i], after.colours[i], share).y());
        most = std::max({most, shape / layout[i].tolerance, layout[i].underside ? 0 : colour / kColourTolerance});
    }
    return most;
}

/// Appends the last of the rings, and of those between it and the first as few as keep the shape.
void appendNeededRings(Mesh& mesh, std::span<const Mesh> rings, Layout layout)
{
    size_t worst = 0;
    float most = 1;
    for (size_t i = 1; i + 1 < rings.size(); ++i) {
        if (const float stray = strayOf(rings[i], rings.front(), rings.back(), layout); stray > most) {
            most = stray;
            worst = i;
        }
    }
    if (worst == 0) {
        mesh.append(rings.back());
        return;
    }
    appendNeededRings(mesh, rings.first(worst + 1), layout);
    appendNeededRings(mesh, rings.subspan(worst), layout);
}

void stitch(Mesh& mesh, Layout layout)
{
    const auto size = std::uint32_t(layout.size()), lastRing = std::uint32_t(mesh.positions.size()) - size;
    for (std::uint32_t vertex = 0; vertex < lastRing; ++vertex) {
        const std::uint32_t next = vertex - vertex % size + (vertex + 1) % size;
        mesh.addQuad(vertex, next, next + size, vertex + size);
    }

    // Each end is zipped shut from one edge to the other, along the outer side and the underside at once.
    std::uint32_t outer = 1, under = size - 1;
    const auto close = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        mesh.addTriangle(c, b, a);
        mesh.addTriangle(lastRing + a, lastRing + b, lastRing + c);
    };
    close(under, 0, outer);
    while (outer + 1 < under) {
        if (layout[outer + 1].column <= layout[under - 1].column) {
            close(under, outer, outer + 1);
            ++outer;
        } else {
            close(under - 1, under, outer);
            --under;
        }
    }
}

} // namespace

Mesh joinRings(std::span<const Mesh> rings, Layout layout)
{
    Mesh mesh = rings.front();
    appendNeededRings(mesh, rings, layout);
    stitch(mesh, layout);
    if (volumeOf(mesh) < 0)
        std::ranges::reverse(mesh.indices);
    mesh.computeNormals();
    return mesh;
}

float volumeOf(const Mesh& solid)
{
    const QVector3D apex = solid.positions.front();
    float volume = 0;
    for (size_t i = 0; i < solid.indices.size(); i += 3) {
        const auto corner = [&](int which) { return solid.positions[solid.indices[i + which]] - apex; };
        volume += QVector3D::dotProduct(corner(0), QVector3D::crossProduct(corner(1), corner(2))) / 6;
    }
    return volume;
}

} // namespace zelmora::bake
