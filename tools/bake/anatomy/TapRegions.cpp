/*
 * Gives every point of the skin a region, raises it by that region's margin, then deals the
 * triangles out by region and side and simplifies each share. The borders survive because
 * simplified leaves open edges as they are.
 */
#include "anatomy/TapRegions.h"

#include "anatomy/MuscleModel.h"
#include "anatomy/Simplify.h"

namespace zelmora::bake {
namespace {

constexpr int kRegionTriangles = 240;

/// A vertex of a structure, on the left side, and the region that the structure belongs to.
struct Marker {
    QVector3D position;
    // Points into the anatomy's own list, so the anatomy must outlive the markers.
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

const TapRegion& regionAt(const QVector3D& place, const Anatomy& anatomy, const std::vector<Marker>& markers)
{
    // Height goes before nearness, and the first region in the list that matches wins.
    for (const TapRegion& region : anatomy.tapRegions) {
        if (place.y() > region.allAbove)
            return region;
    }
    // The place is brought to the left because the markers lie only there.
    const auto remoteness = [&](const Marker& marker) { return (marker.position - onLeft(place)).lengthSquared(); };
    return *std::ranges::min_element(markers, {}, remoteness)->region;
}

} // namespace

std::map<QString, Mesh> makeTapRegions(const Anatomy& anatomy)
{
    const std::vector<Marker> markers = markersOf(anatomy);

    // Neighbouring regions share the raised points of their border, so no tap slips between them.
    Surface shell = anatomy.figure.body().skin;
    std::vector<const TapRegion*> regionOfPoint;
    for (Surface::Point& point : shell.points) {
        // The region is looked up before the point moves, so the margin cannot affect the choice.
        regionOfPoint.push_back(&regionAt(point.position, anatomy, markers));
        point.position = anatomy.skin.sunk(point.position, -regionOfPoint.back()->margin);
    }

    std::map<QString, std::vector<Surface::Triangle>> shares;
    for (const Surface::Triangle& triangle : shell.triangles) {
        // The first corner decides for the whole triangle, so one that straddles a border lands in
        // exactly one share.
        const int point = triangle.front().point;
        const TapRegion& region = *regionOfPoint[point];
        const char* side = shell.points[point].position.x() > 0 ? "_L" : "_R";
        shares[region.bodyPart + (region.sided ? side : "")].push_back(triangle);
    }

    std::map<QString, Mesh> meshes;
    // Each share passes on all the points; simplified drops those it does not use.
    for (const auto& [name, triangles] : shares)
        meshes[name] = simplified({shell.points, triangles}, kRegionTriangles);
    return meshes;
}

} // namespace zelmora::bake
