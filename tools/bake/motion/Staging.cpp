/*
 * Works out where a clip has to stand so that the app's cameras see it between the header and the
 * panel. The clip is turned to its viewing side and sampled as points, and each edge of each free
 * area becomes a limit on how far the scene may shift. A grid search then takes the cheapest shift
 * within all limits. `stage` runs these steps, while `Viewport::cameraFor` goes the other way and
 * brings the app's camera into the space of a finished clip.
 */
#include "motion/Staging.h"

#include "motion/solver/Rotations.h"

namespace zelmora::bake {
namespace {

constexpr int kHeaderHeight = 150;
// `stage` compares canvases with that of the first entry to decide where props count, so changing
// the order here changes the staging.
constexpr Viewport kViewports[] = {
    {"exercise panel at 9:16", {.panelShown = true}, {1080, 1920}, 600},
    {"exercise panel at 9:20", {.panelShown = true}, {1080, 2400}, 600},
    {"workout player at 9:16", {.workoutRunning = true}, {1080, 1920}, 800},
    {"workout player at 9:20", {.workoutRunning = true}, {1080, 2400}, 800},
};

constexpr float kMargin = 24;
// Only every third frame and seventh vertex is tested, so a point between the samples may reach a
// little past the outline.
constexpr std::size_t kFrameStride = 3;
constexpr std::size_t kVertexStride = 7;

/// The bare ends of a long bar may leave the screen.
constexpr float kCarriedReach = 0.8f;

// Benches, steps and balls stay above the panel; mats and machines need not.
constexpr float kLowestFurniture = 0.05f;
constexpr float kTallestFurniture = 0.95f;

// The scene is moved back from the orbit's centre, sideways and up or down, in steps, at the least cost.
constexpr float kStep = 0.02f;
// Negative, so the search may also bring the scene nearer to the camera than the orbit's centre.
constexpr float kNearest = -0.24f;
constexpr float kFurthest = 2.5f;
constexpr float kMostAside = 0.4f;
constexpr float kMostLift = 0.9f;
constexpr float kAsideCost = 1;
constexpr float kLiftCost = 0.8f;

/// Raising gets dearer the further it goes, since a lying figure is best seen from above.
constexpr float kRaisingCost = 4.5f;

/// A shift is allowed when its dot product with `normal` is at most `limit`.
struct Bound {
    QVector3D normal;
    float limit = 0;
};

struct Outline {
    std::vector<QVector3D> figure;
    std::vector<QVector3D> carried;
    std::vector<QVector3D> furniture;
};

// Collects the points that have to fit, already turned. Figure and carried props are sampled over
// the whole clip, furniture from the first frame only but with all its vertices.
Outline outlineOf(const Clip& clip, const QQuaternion& turn)
{
    Outline outline;
    for (std::size_t index = 0; index < clip.frames.size(); index += kFrameStride) {
        for (const QVector3D& point : skinOf(clip.frames[index], kVertexStride))
            outline.figure.push_back(turn * point);
        for (const PlacedPart& placed : clip.frames[index].parts) {
            const std::vector<QVector3D>& points = placed.part->mesh.positions;
            for (std::size_t vertex = 0; placed.isCarried && vertex < points.size(); vertex += kVertexStride) {
                // The length is measured in the part's own space, before it is placed. On a bar
                // along an axis through its origin, a point at 0.7 counts and one at 1.1 does not.
                if (points[vertex].length() < kCarriedReach)
                    outline.carried.push_back(turn * placed.transform.map(points[vertex]));
            }
        }
    }
    for (const PlacedPart& placed : clip.frames.front().parts) {
        // This is the height of the mesh as modelled, before the placed transform.
        const float height = placed.part->mesh.bounds().size().y();
        if (placed.isCarried || placed.part->mount != Part::Mount::Fixed || height < kLowestFurniture
            || height > kTallestFurniture)
            continue;
        for (const QVector3D& point : placed.part->mesh.positions)
            outline.furniture.push_back(turn * placed.transform.map(point));
    }
    return outline;
}

Camera stageCamera(const CameraRig::ExerciseCamera& exercise, const CameraRig::Screen& screen)
{
    const CameraRig::Pose pose = CameraRig::exercisePose(exercise, screen);
    // Lowers the camera by the app's floor height, because the frames have their floor at y = 0.
    return {pose.position - CameraRig::kFloorHeight * kAxisY, pose.rotation, pose.framing.fieldOfView};
}

/// The planes through the camera and the right, left, top and bottom edges of the free area, each pushed in by the
/// outermost point.
std::vector<Bound> boundsOf(const Viewport& viewport, const Camera& camera, std::span<const QVector3D> points)
{
    // Measures the free area from the middle of the canvas, where the camera's axis passes. With a
    // canvas of 1080 by 1920 and a panel of 600, the free height runs from 150 to 1320, the margin
    // makes it 174 to 1296, and taking off 960 leaves -786 to 336. The sides become -516 and 516.
    const QPointF centre = QRectF({}, viewport.canvas).center();
    const QRectF area = viewport.freeArea().adjusted(kMargin, kMargin, -kMargin, -kMargin).translated(-centre);
    const float focal = camera.focalLength(viewport.canvas);
    std::vector<Bound> bounds;
    // The camera looks along -z, so a point is left of the right edge when `x * focal + z * right`
    // is at most 0, and that gives the first normal. The other edges follow alike, with signs
    // swapped for top and bottom because canvas y runs downwards. The bottom edge must stay last,
    // as `stage` picks it with `back()`.
    for (const QVector3D& outward : {QVector3D(focal, 0, area.right()), QVector3D(-focal, 0, -area.left()),
                                     QVector3D(0, focal, -area.top()), QVector3D(0, -focal, area.bottom())}) {
        Bound bound{camera.rotation * outward.normalized(), Bounds::kFar};
        // A shifted point is inside when `normal · (point + shift - position)` is at most 0, that
        // is when `normal · shift` is at most `normal · (position - point)`. The smallest such
        // value holds for all the points.
        for (const QVector3D& point : points)
            bound.limit = std::min(bound.limit, QVector3D::dotProduct(bound.normal, camera.position - point));
        bounds.push_back(bound);
    }
    return bounds;
}

QVector3D cheapestShift(const std::vector<Bound>& bounds, const QVector3D& centring, const QQuaternion& bearing)
{
    const QVector3D right = bearing * kAxisX, away = bearing * -kAxisZ;
    // This remains the answer when no shift on the grid meets all the bounds.
    QVector3D best = centring;
    float bestCost = Bounds::kFar;
    // The other costs are never negative, so once `back` alone reaches the best cost, nothing
    // further away can be cheaper and the search ends.
    for (float back = kNearest; back < std::min(kFurthest, bestCost); back += kStep) {
        for (float lift = -kMostLift; lift < kMostLift; lift += kStep) {
            for (float aside = -kMostAside; aside < kMostAside; aside += kStep) {
                // Lifting by 0.2 costs 0.8 * 0.2 + 4.5 * 0.04 = 0.34, as much as moving 0.34 back,
                // while lowering by 0.2 costs only 0.16.
                const float cost = back + kLiftCost * std::abs(lift) + (lift > 0 ? kRaisingCost * lift * lift : 0)
                                   + kAsideCost * std::abs(aside);
                // The bounds limit the whole shift, so the centring has to be included before they
                // are tested.
                const QVector3D shift = centring + away * back + kAxisY * lift + right * aside;
                const auto allows = [&](const Bound& bound) {
                    return QVector3D::dotProduct(bound.normal, shift) <= bound.limit;
                };
                if (cost < bestCost && std::ranges::all_of(bounds, allows)) {
                    best = shift;
                    bestCost = cost;
                }
            }
        }
    }
    return best;
}

} // namespace

QRectF Viewport::freeArea() const
{
    return QRectF({}, canvas).adjusted(0, kHeaderHeight, 0, -panelHeight);
}

Camera Viewport::cameraFor(const Clip& clip) const
{
    // The placement takes the clip to the stage, so its inverse takes the camera to the clip. The
    // conjugate is the inverse of a unit rotation.
    const Camera camera = stageCamera(clip.camera, screen);
    return {clip.placement.unmap(camera.position), clip.placement.rotation.conjugated() * camera.rotation,
            camera.fieldOfView};
}

std::span<const Viewport> viewports()
{
    return kViewports;
}

float bearingOf(const CameraRig::ExerciseCamera& camera)
{
    // The camera looks along its own -z, so its +z points from the stage back towards it, and the
    // yaw of that direction is the bearing.
    const QVector3D backwards = CameraRig::exercisePose(camera, {}).rotation * kAxisZ;
    return angleOf(backwards.x(), backwards.z());
}

Transform stage(const Clip& clip)
{
    const float bearing = bearingOf(clip.camera);
    // Brings the side named by `view` round to the camera. With a bearing of 30 and a view of 35
    // the scene turns by -5 degrees; when the view is the camera's own bearing, it does not turn.
    const QQuaternion turn = aboutY(bearing - clip.view());
    const Outline outline = outlineOf(clip, turn);

    std::vector<Bound> bounds;
    for (const Viewport& viewport : kViewports) {
        const Camera camera = stageCamera(clip.camera, viewport.screen);
        std::ranges::copy(boundsOf(viewport, camera, outline.figure), std::back_inserter(bounds));
        // Props are held only to viewports with the first one's canvas, the shorter of the two
        // sizes. Carried props have to clear all four edges, furniture just the bottom one.
        if (viewport.canvas == kViewports[0].canvas) {
            std::ranges::copy(boundsOf(viewport, camera, outline.carried), std::back_inserter(bounds));
            bounds.push_back(boundsOf(viewport, camera, outline.furniture).back());
        }
    }

    // The extent is taken from turned points, since the shift is applied after the turn. Only the
    // figure sets the centre, so props do not pull it aside.
    Bounds extent;
    for (const QVector3D& point : outline.figure)
        extent.include(point);
    return {cheapestShift(bounds, across(-extent.centre(), kAxisY), aboutY(bearing)), turn};
}

} // namespace zelmora::bake
