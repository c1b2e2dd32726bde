/*
 * Checks the muscle model built from the standard anatomy: its object names against the tables,
 * its meshes as closed solids, and its look from several sides. The model is built once and shared
 * by the tests, while meshesByName() hands out copies that a test may move. Those copies go to
 * Sighting, which tells what each pixel sees, so that covered muscles, holes and muscles off the
 * screen show up as names and pixel counts.
 */
#include "anatomy/MuscleModel.h"

#include "anatomy/RingSolid.h"
#include "anatomy/Sighting.h"
#include "catalogue/data/Tables.h"
#include "explore/camera/CameraRig.h"

#include <gmock/gmock.h>

#include <set>

namespace zelmora::bake {
namespace {

const std::vector<MuscleObject>& model()
{
    static const std::vector<MuscleObject> objects = buildMuscleModel(Anatomy::standard());
    return objects;
}

std::map<QString, Mesh> meshesByName()
{
    std::map<QString, Mesh> meshes;
    for (const MuscleObject& object : model())
        meshes[object.name] = object.mesh;
    return meshes;
}

/// Whether every edge is met by exactly one that runs the other way.
bool isClosed(const Mesh& mesh)
{
    std::multiset<std::pair<std::uint32_t, std::uint32_t>> edges;
    // Here i - i % 3 is the first corner of the triangle, so the last corner pairs with the first:
    // for i = 5 the partner is 5 - 2 + 0 = 3.
    for (size_t i = 0; i < mesh.indices.size(); ++i)
        edges.emplace(mesh.indices[i], mesh.indices[i - i % 3 + (i + 1) % 3]);
    // A multiset keeps an edge that occurs twice in the same direction, which a set would hide.
    // Vertices are compared by index, so two that merely share a position leave the mesh open.
    return std::ranges::all_of(edges, [&](auto edge) { return edges.count({edge.second, edge.first}) == 1; });
}

TEST(MuscleModel, HoldsExactlyTheObjectsThatTheTablesName)
{
    std::vector<Muscle> rows = muscleRows();
    for (const MuscleData& article : muscleArticles())
        rows.push_back(article.toMuscle());
    QStringList named, selectable;
    for (const Muscle& row : rows)
        named += row.objectNames();

    std::size_t triangles = 0;
    for (const MuscleObject& object : model()) {
        triangles += object.mesh.triangleCount();
        if (object.selectable)
            selectable += object.name;
    }
    // The matcher respects duplicates, so a name that is listed twice on one side and once on the
    // other fails.
    EXPECT_THAT(selectable, testing::UnorderedElementsAreArray(named));
    EXPECT_LT(triangles, 2 * Figure::male().mesh().triangleCount());

    const std::map<QString, Mesh> meshes = meshesByName();
    // The pulled-apart test looks offsets up by mesh name, so an offset whose mesh is missing is
    // noticed only here.
    for (const auto& [name, offset] : pullApartOffsets())
        EXPECT_TRUE(meshes.contains(name)) << qPrintable(name);
}

TEST(MuscleModel, EveryMuscleIsAClosedSolidUnderTheSkinOnItsOwnSide)
{
    constexpr float kTolerance = 0.004f;
    constexpr float kMidlineOverlap = 0.01f;
    for (const MuscleObject& object : model()) {
        if (!object.selectable)
            continue;
        SCOPED_TRACE(qPrintable(object.name));
        EXPECT_TRUE(isClosed(object.mesh));
        // A mesh with every triangle reversed passes isClosed() as well, so which way the faces
        // look needs a check of its own.
        EXPECT_GT(volumeOf(object.mesh), 0);

        const auto depth = [](const QVector3D& place) { return Anatomy::standard().skin.depthAt(place); };
        // Depth is negative outside the skin: even the outermost vertex may stand out by less than
        // 4 mm.
        EXPECT_GT(depth(std::ranges::min(object.mesh.positions, {}, depth)), -kTolerance);
        // Left muscles may cross the midline by less than 1 cm.
        if (object.name.startsWith("L_")) {
            EXPECT_GT(object.mesh.bounds().min.x(), -kMidlineOverlap);
        }
    }
}

TEST(MuscleModel, ATapFindsTheOutermostMuscle)
{
    const Sighting front(meshesByName(), Sighting::cameraAt(0)), back(meshesByName(), Sighting::cameraAt(180));
    const std::tuple<const Sighting&, QVector3D, const char*> taps[] = {
        {front, {0.08f, 1.32f, 0}, "L_pectoralis_major"},
        {front, {0, 1.32f, 0}, "pectoralis_major"},
        {front, {-0.23f, 1.38f, 0}, "R_deltoit"},
        {front, {0.04f, 1.09f, 0}, "rectus_abdominis"},
        {front, {0.11f, 0.74f, 0}, "L_rectus_femoris"},
        {back, {-0.05f, 1.4f, 0}, "R_trapezius"},
        {back, {0, 1.38f, 0}, "trapezius"},
        {back, {0.11f, 1.21f, 0}, "L_latissimus_dorsi"},
        {back, {0.08f, 0.9f, 0}, "L_gluteus_maximus"},
        {back, {0.11f, 0.38f, 0}, "L_gastrocnemius_medial_head"},
    };
    // EndsWith accepts either side's prefix, so a tap on the midline passes whichever half its
    // pixel falls on.
    for (const auto& [view, place, muscle] : taps)
        EXPECT_THAT(view.at(place).toStdString(), testing::EndsWith(muscle));
}

TEST(MuscleModel, HasNoHolesToLookThrough)
{
    // Muscles lie a little under the skin, so its very outline does not count.
    constexpr float kOutline = 0.015f;
    const Anatomy& anatomy = Anatomy::standard();
    Mesh core = anatomy.figure.body().skin.toMesh();
    for (QVector3D& position : core.positions)
        position = anatomy.skin.sunk(position, kOutline);
    std::map<QString, Mesh> meshes = meshesByName();

    for (const float yaw : {0, 45, 90, 135, 180}) {
        const Sighting body({{"core", core}}, Sighting::cameraAt(yaw)), muscles(meshes, Sighting::cameraAt(yaw));
        int holes = 0;
        for (int y = 0; y < Sighting::kSize.height(); ++y) {
            // A hole is a pixel that sees the sunken core but no muscle; pixels beside the core do
            // not count.
            for (int x = 0; x < Sighting::kSize.width(); ++x)
                holes += !body.at(x, y).isEmpty() && muscles.at(x, y).isEmpty();
        }
        // With 90000 core pixels, fewer than 300 may be holes.
        EXPECT_LT(holes, body.pixelCounts()["core"] / 300) << "from " << yaw;
    }
}

TEST(MuscleModel, PulledApartItStaysOnTheScreenAndShowsEveryMuscle)
{
    std::map<QString, QVector3D> offsets = pullApartOffsets();
    std::map<QString, Mesh> meshes = meshesByName();
    // The lookup yields a zero vector for a mesh without an offset, so it goes through the same
    // formula; this is also why the map is not const.
    for (auto& [name, mesh] : meshes)
        mesh = mesh.transformed({CameraRig::convertPosition(offsets[name]) + QVector3D(0, CameraRig::kFloorHeight, 0)});

    std::map<QString, int> mostPixels;
    for (const float yaw : {0, 180}) {
        const QQuaternion rotation = QQuaternion::fromAxisAndAngle({0, 1, 0}, yaw) * CameraRig::startRotation();
        const CameraRig::Pose pose = CameraRig::orbitPose(CameraRig::startFraming(), rotation);
        const Camera camera{pose.position, pose.rotation, pose.framing.fieldOfView};
        // The better of the two views counts: a muscle that has no pixels from the front still
        // passes if it shows from behind.
        for (const auto& [name, pixels] : Sighting(meshes, camera).pixelCounts())
            mostPixels[name] = std::max(mostPixels[name], pixels);
        for (const auto& [name, mesh] : meshes) {
            // Only the centre of the bounds has to be on the screen, so the ends of a long muscle
            // may run off it.
            const QPoint middle = camera.project(mesh.bounds().centre(), Sighting::kSize).toPoint();
            EXPECT_TRUE(QRect({}, Sighting::kSize).contains(middle)) << qPrintable(name);
        }
    }
    for (const MuscleObject& object : model())
        EXPECT_GT(mostPixels[object.name], 0) << qPrintable(object.name);
}

} // namespace
} // namespace zelmora::bake
