/*
 * Computes camera poses from the arguments alone, without keeping state. A framing is chosen by
 * what covers the screen, and orbitPose places the camera so that its line of sight runs through
 * the framing's anchor. Catalogue poses are left-handed and pass through a mirroring and a half
 * turn on their way in, and through the inverse on their way out.
 */
#include "explore/camera/CameraRig.h"

namespace zelmora::CameraRig {

namespace {

constexpr float kStartPitch = -15;
constexpr float kDegreesPerViewport = 180;
// A half turn about y, needed because a catalogue camera looks along its +z and a scene camera
// along its -z.
const QQuaternion kHalfTurn{0, 0, 1, 0};

QQuaternion mirrored(const QQuaternion& rotation)
{
    return {rotation.scalar(), rotation.x(), -rotation.y(), -rotation.z()};
}

} // namespace

QQuaternion startRotation()
{
    return QQuaternion::fromAxisAndAngle(1, 0, 0, kStartPitch);
}

Framing startFraming()
{
    return {kCenter, kStartFieldOfView};
}

// A lower anchor raises the figure on the screen, clear of what covers the bottom. In each case
// lowFraming picks a lower anchor than this, for example 0.82 instead of 1.1 with nothing shown.
Framing centerFraming(const Screen& screen)
{
    if (screen.webViewDocked)
        return {kLow2, kWideFieldOfView};
    if (screen.workoutRunning)
        return {kLow2_1, kWideFieldOfView};
    return {screen.panelShown ? kLow1 : kCenter};
}

Framing lowFraming(const Screen& screen)
{
    if (screen.webViewDocked || screen.workoutRunning)
        return {kLow3};
    return {screen.panelShown ? kLow2 : kLow1};
}

Pose orbitPose(const Framing& framing, const QQuaternion& rotation)
{
    // At the start rotation around kCenter the offset is about (0, 0.65, 2.41), which puts the
    // camera at (0, 1.75, 2.41).
    return {framing.anchor + rotation.rotatedVector({0, 0, kDistance}), rotation, framing};
}

Pose exercisePose(const ExerciseCamera& exercise, const Screen& screen, const QQuaternion& rotation)
{
    const Framing framing = exercise.offsetY < 0 ? lowFraming(screen) : centerFraming(screen);
    if (exercise.hasOwnPose())
        return {convertPosition(exercise.position), rotationFromCatalogue(exercise.rotation), framing};
    return orbitPose(framing, rotation);
}

QQuaternion dragged(const QQuaternion& rotation, float dx, float dy)
{
    const QQuaternion pitch = QQuaternion::fromAxisAndAngle(1, 0, 0, -dy * kDegreesPerViewport);
    const QQuaternion yaw = QQuaternion::fromAxisAndAngle(0, 1, 0, dx * kDegreesPerViewport);
    // Yaw multiplies from the left and turns about the world's vertical; pitch multiplies from the
    // right and turns about the camera's own x axis. Swapping them would tilt the horizon.
    // Normalizing stops rounding errors from building up over many drags.
    return (yaw * rotation * pitch).normalized();
}

QVector3D convertPosition(const QVector3D& position)
{
    return {-position.x(), position.y(), position.z()};
}

QQuaternion rotationFromCatalogue(const QQuaternion& rotation)
{
    return (mirrored(rotation) * kHalfTurn).normalized();
}

QQuaternion rotationToCatalogue(const QQuaternion& rotation)
{
    // Undoes rotationFromCatalogue in reverse order: first the half turn, then the mirroring,
    // which is its own inverse.
    return mirrored(rotation * kHalfTurn.conjugated());
}

} // namespace zelmora::CameraRig
