/*
 * Draws contact sheets on which the figures, tap regions, textures and muscles can be looked over.
 * drawAnatomySheets picks drawing functions by name from kSheets. Each of them builds its scenes,
 * wraps them in tiles that render only when called, and hands the tiles to writeTileSheet. What
 * they show comes from the shared standard figures, anatomy and painter.
 */
#include "anatomy/AnatomySteps.h"

#include "BakeError.h"
#include "anatomy/BodyPainter.h"
#include "anatomy/MuscleModel.h"
#include "anatomy/TapRegions.h"
#include "catalogue/data/Tables.h"
#include "explore/camera/CameraRig.h"
#include "render/Renderer.h"
#include "render/TileSheet.h"

namespace zelmora::bake {
namespace {

struct Viewpoint {
    const char* name;
    float yaw;
};
constexpr Viewpoint kFront{"front", 0}, kSide{"side", 90}, kBack{"back", 180};

constexpr QSize kPortrait{760, 1240};
constexpr QSize kPhone{675, 1200};
constexpr QSize kTextureTile{190, 320};
constexpr QSize kMuscleTile{250, 250};

SheetTile tileOf(const QString& caption, const Scene& scene, float yaw, QSize size)
{
    // The closure copies the scene, because it renders later, when a scene made inside a caller's
    // loop is already gone.
    return {caption,
            [=] { return render(scene, Camera::framing(pointsOf(scene), yaw, 3, size, 0.93f), {.size = size}); }};
}

void addViews(std::vector<SheetTile>& tiles, const Scene& scene, QSize size)
{
    for (const auto& [name, yaw] : {kFront, kSide, kBack})
        tiles.push_back(tileOf(name, scene, yaw, size));
}

SceneObject atRest(const Figure& figure, const QImage& texture = {})
{
    return figure.sceneObject(figure.skeleton().restPose(), texture);
}

void drawFigures(const QString& name)
{
    std::vector<SheetTile> tiles;
    addViews(tiles, {atRest(Figure::male(), BodyPainter::standard().paint())}, kPortrait);
    addViews(tiles, {atRest(Figure::female())}, kPortrait);
    writeTileSheet(name, 3, tiles);
}

void drawTapRegions(const QString& name)
{
    constexpr int kHueStep = 83;
    Scene scene{atRest(Figure::male())};
    for (const auto& [region, mesh] : makeTapRegions(Anatomy::standard())) {
        // The figure is already in the scene, so the first region gets hue 83, the next 166, and
        // the fifth 415 - 360 = 55. As 83 and 360 share no factor, neighbours in the list differ
        // clearly and no hue returns before 360 regions.
        const QColor colour = QColor::fromHsv(int(scene.size()) * kHueStep % 360, 255, 230);
        scene.push_back({mesh, {.colour = srgb(colour.rgb())}, 0.55f});
    }
    std::vector<SheetTile> tiles;
    addViews(tiles, scene, kPortrait);
    writeTileSheet(name, 3, tiles);
}

void drawTextures(const QString& name)
{
    std::vector<SheetTile> tiles;
    for (const auto& [texture, highlights] : Anatomy::standard().textures) {
        const Scene scene{atRest(Figure::male(), BodyPainter::standard().paint(highlights))};
        // Each texture takes two tiles, front then back, and only the front one carries the
        // caption.
        tiles.push_back(tileOf(texture, scene, kFront.yaw, kTextureTile));
        tiles.push_back(tileOf({}, scene, kBack.yaw, kTextureTile));
    }
    writeTileSheet(name, 12, tiles);
}

void drawMuscleModel(const QString& name)
{
    Scene scene;
    for (const MuscleObject& object : buildMuscleModel(Anatomy::standard()))
        scene.push_back({object.mesh, muscleMaterial()});
    std::vector<SheetTile> tiles;
    addViews(tiles, scene, kPortrait);
    writeTileSheet(name, 3, tiles);
}

/// As the app's camera sees it on a 9:16 screen.
void drawPulledApart(const QString& name)
{
    // A copy of its own, since operator[] may insert: an object without an offset gets a zero
    // vector and stays in place.
    std::map<QString, QVector3D> offsets = pullApartOffsets();
    Scene scene;
    for (const MuscleObject& object : buildMuscleModel(Anatomy::standard())) {
        const QVector3D move =
            CameraRig::convertPosition(offsets[object.name]) + QVector3D(0, CameraRig::kFloorHeight, 0);
        scene.push_back({object.mesh.transformed({.translation = move}), muscleMaterial()});
    }

    std::vector<SheetTile> tiles;
    for (const auto& [caption, yaw] : {kFront, kSide, kBack}) {
        // The start rotation applies first and the yaw then turns it about the vertical axis, so
        // all three views keep the tilt of the app's opening view.
        const QQuaternion rotation = QQuaternion::fromAxisAndAngle({0, 1, 0}, yaw) * CameraRig::startRotation();
        const CameraRig::Pose pose = CameraRig::orbitPose(CameraRig::startFraming(), rotation);
        const Camera camera{pose.position, pose.rotation, pose.framing.fieldOfView};
        // The scene lives until the sheet is written and can be captured by reference, but the
        // camera belongs to one turn of the loop and must be copied.
        tiles.push_back(
            {caption, [&scene, camera] { return render(scene, camera, {.size = kPhone, .floorShadow = false}); }});
    }
    writeTileSheet(name, 3, tiles);
}

/// The muscle close up in a ghost of the body, seen from the side that it lies on.
QImage drawOnGhost(const Mesh& muscle, const Anatomy& anatomy)
{
    constexpr float kSurroundings = 0.1f;
    constexpr float kGhostClearance = 0.003f;
    QVector3D outward;
    for (const QVector3D& position : muscle.positions)
        outward += anatomy.skin.outwardAt(position);
    // Halving x turns the view towards the front or back: an outward sum of (2, 0, 1) gives 45
    // degrees instead of 63. A negative x counts as zero, so the view never swings round to the
    // other side.
    const float yaw = qRadiansToDegrees(std::atan2(std::max(outward.x(), 0.0f) / 2, outward.z()));
    // Below -0.5 the muscle faces more than 30 degrees under the horizontal, where the usual
    // slight pitch would show little of it.
    const bool facesDown = outward.normalized().y() < -0.5f;
    const float pitch = facesDown ? 50 : 8;

    std::vector<QVector3D> framed = muscle.positions;
    // Two extra points above and below the centre keep a small muscle from filling the tile, so
    // that some of the body around it stays in view.
    for (const float way : {-kSurroundings, kSurroundings})
        framed.push_back(muscle.bounds().centre() + QVector3D(0, way, 0));

    // A little larger than the skin, which the outer muscles touch.
    Mesh ghost = anatomy.figure.body().skin.toMesh();
    // Moving each vertex along its normal keeps the gap even, which scaling the whole body would
    // not.
    for (size_t vertex = 0; vertex < ghost.positions.size(); ++vertex)
        ghost.positions[vertex] += kGhostClearance * ghost.normals[vertex];
    const Scene scene{{muscle, muscleMaterial()}, {ghost, {.colour = {0.4f, 0.45f, 0.5f}}, 0.2f}};
    return render(scene, Camera::framing(framed, yaw, pitch, kMuscleTile, 0.75f),
                  {.size = kMuscleTile, .shadows = false, .floorShadow = false});
}

void drawEachMuscle(const QString& name)
{
    const Anatomy& anatomy = Anatomy::standard();
    std::vector<SheetTile> tiles;
    for (const MuscleObject& object : buildMuscleModel(anatomy)) {
        // Objects whose names start with R_ are passed over, so a paired muscle is drawn once. The
        // mesh is copied into the closure, which outlasts this turn of the loop.
        if (object.selectable && !object.name.startsWith("R_"))
            tiles.push_back({object.key, [&anatomy, mesh = object.mesh] { return drawOnGhost(mesh, anatomy); }});
    }
    writeTileSheet(name, 8, tiles);
}

const std::map<QString, void (*)(const QString&)> kSheets = {
    {"figures", drawFigures},          {"tap-regions", drawTapRegions},   {"muscle-textures", drawTextures},
    {"muscle-model", drawMuscleModel}, {"pulled-apart", drawPulledApart}, {"each-muscle", drawEachMuscle},
};

} // namespace

void drawAnatomySheets(const QStringList& names)
{
    // All names are checked before anything is drawn, so a misspelt one leaves no sheets half
    // done.
    for (const QString& name : names) {
        if (!kSheets.contains(name))
            throw BakeError("there is no sheet named " + name);
    }
    // Going through the map draws a sheet once even if it is named twice, in the map's
    // alphabetical order. An empty list draws them all.
    for (const auto& [name, draw] : kSheets) {
        if (names.isEmpty() || names.contains(name))
            draw(name);
    }
}

} // namespace zelmora::bake
