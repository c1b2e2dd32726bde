#include "anatomy/TapRegions.h"

#include "anatomy/MuscleModel.h"
#include "anatomy/Simplify.h"

namespace zelmora::bake {
namespace {

constexpr int kShellTriangles = 3000;

/// A vertex of a structure, on the left side, and the region that the structure belongs to.
struct Marker {
    QVector3D position;
    const TapRegion* region;
};

std::vector<Marker> markersOf(const Anatomy& anatomy)
{
    std::vector<Marker> markers;
    for (const TapRegion& region : anatomy.tapRegions) {
        for (const QString& key : region.structures) {
            for (const QVector3D& position : makeStructureMesh(anatomy.structure(key), anatomy).positions)
                markers.push_back({position, &region});
        }
    }
    return markers;
}

const TapRegion& regionAt(QVector3D place, const std::vector<Marker>& markers)
{
    place.setX(std::abs(place.x()));
    const auto remoteness = [&](const Marker& marker) { return (marker.position - place).lengthSquared(); };
    return *std::ranges::min_element(markers, {}, remoteness)->region;
}

} // namespace

std::map<QString, Mesh> makeTapRegions(const Anatomy& anatomy)
{
    const std::vector<Marker> markers = markersOf(anatomy);
    const Mesh shell = simplified(anatomy.figure.body().skin, kShellTriangles);

    // Neighbouring regions share the raised corners, so no tap slips between them.
    std::vector<QVector3D> raised;
    for (const QVector3D& position : shell.positions)
        raised.push_back(anatomy.skin.sunk(position, -regionAt(position, markers).margin));

    std::map<QString, Mesh> meshes;
    for (size_t first = 0; first < shell.indices.size(); first += 3) {
        const std::span corners(&shell.indices[first], 3);
        QVector3D centre;
        for (const std::uint32_t corner : corners)
            centre += shell.positions[corner] / 3;

        const TapRegion& region = regionAt(centre, markers);
        Mesh& mesh = meshes[region.bodyPart + (!region.sided ? "" : centre.x() > 0 ? "_L" : "_R")];
        for (const std::uint32_t corner : corners) {
            mesh.indices.push_back(std::uint32_t(mesh.positions.size()));
            mesh.positions.push_back(raised[corner]);
            mesh.normals.push_back(shell.normals[corner]);
        }
    }
    return meshes;
}

} // namespace zelmora::bake
