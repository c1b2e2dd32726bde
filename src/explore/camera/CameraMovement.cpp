/*
 * Moves the stage's camera, by fingers or to a pose the app asks for. CameraRig works out the
 * poses, and take applies them and remembers the anchor, so that a later drag orbits the point
 * last framed. Update runs every frame and sorts the pointer's state into zoom, orbit and release.
 * Zooming changes only the field of view and leaves the anchor and the rotation alone.
 */
#include "explore/camera/CameraMovement.h"

#include "app/FitnessApplication.h"
#include "platform/Log.h"
#include "platform/stage/Stage.h"
#include "platform/ui/controls/RecyclingList.h"

namespace zelmora {

namespace {

/// As a share of the screen. Smaller moves add up until they pass it.
constexpr double kSmallestDrag = 0.005;

CameraRig::Screen currentScreen()
{
    return {App::isBottomWebviewShow, App::isWorkoutRoutineDoing, App::isExercisePanelViewShow};
}

/// In the form that an exercise's own pose takes in the catalogue, so that an author can copy it there.
void logPose(const StageCamera& camera)
{
    const QVector3D at = CameraRig::convertPosition(camera.position());
    const QQuaternion turn = CameraRig::rotationToCatalogue(camera.rotation());
    logInfo(QString::asprintf("exercise.cameraPos: (%.2f, %.2f, %.2f), exercise.cameraRotate: (%.5f, %.5f, %.5f, %.5f)",
                              at.x(), at.y(), at.z(), turn.x(), turn.y(), turn.z(), turn.scalar()));
}

} // namespace

// The stage is kept by reference and has to outlive this component.
CameraMovement::CameraMovement(const Stage& stage, QObject* parent)
    : Component(parent), mainCamera(stage.camera), m_stage(stage)
{
}

void CameraMovement::stopWhileDragged(RecyclingList* list)
{
    // The camera is looked up when the signal arrives, not here, so a list may be built before the
    // camera exists. The list is also the context object, which ends the connection with it.
    connect(list, &RecyclingList::draggingChanged, list,
            [list] { App::cameraMovement->stopCameraMove = list->dragging(); });
}

void CameraMovement::Start()
{
    logInfo("CameraMovement Start Start, time: ", logTimestamp());
    resetCamera();
    logInfo("CameraMovement Start End, time: ", logTimestamp());
}

void CameraMovement::resetCamera()
{
    take(CameraRig::orbitPose(CameraRig::startFraming(), CameraRig::startRotation()));
}

void CameraMovement::setCameraPosCenter()
{
    take(CameraRig::orbitPose(CameraRig::centerFraming(currentScreen()), mainCamera->rotation()));
}

void CameraMovement::setCameraPosLow()
{
    const CameraRig::Screen screen = currentScreen();
    if (screen.webViewDocked)
        logInfo("setCameraPosLow isBottomWebviewShow....");
    else if (screen.workoutRunning)
        logInfo("setCameraPosLow isWorkoutRoutineDoing....");
    else if (screen.panelShown)
        logInfo("setCameraPosLow isExercisePanelViewShow....");
    take(CameraRig::orbitPose(CameraRig::lowFraming(screen), mainCamera->rotation()));
}

void CameraMovement::showExercise(const CameraRig::ExerciseCamera& exercise)
{
    // The exercise and the screen alone frame it: a turn left by a drag or by the exercise before, such as a pull-up
    // seen from behind, would film a figure lying on the floor from beside his feet.
    mainCamera->setRotation(CameraRig::startRotation());
    // Both poses keep the rotation the camera holds, so the start rotation has to be set before
    // this.
    if (exercise.offsetY < 0)
        setCameraPosLow();
    else
        setCameraPosCenter();
    // The anchor and field of view stay those chosen just above; only position and rotation
    // change. A later drag orbits that anchor at kDistance again.
    if (exercise.hasOwnPose())
        take(CameraRig::exercisePose(exercise, currentScreen()));
}

void CameraMovement::take(const CameraRig::Pose& pose)
{
    currentCaremaPos = pose.framing.anchor;
    mainCamera->setPosition(pose.position);
    mainCamera->setRotation(pose.rotation);
    mainCamera->setFieldOfView(pose.framing.fieldOfView);
}

void CameraMovement::Update()
{
    const StagePointer& pointer = m_stage.pointer;
    // Noted ahead of the early return, so the start of the touch is known even if the camera may
    // not move in this frame.
    if (pointer.wentDown())
        previousPosition = pointerInViewport();
    // The frame of the lift counts as use, or release would not be reached once the finger is up.
    const bool isInUse = pointer.isHeld() || pointer.wentUp() || pointer.spread() != 0;
    if (stopCameraMove || !isInUse || App::IsPointerOverGameObject())
        return;

    // With no spread this changes nothing, because the framings' 65, 70 and 95 degrees all lie
    // within the limits. The isTouch2 test further down keeps a finger left over from a pinch from
    // orbiting until a lift has cleared the flag.
    zoom(pointer.spread());
    if (pointer.wentUp())
        release();
    else if (pointer.hasTwoFingers())
        isTouch2 = isCameraMoveing = true;
    else if (pointer.isHeld() && !isTouch2)
        orbit();
}

void CameraMovement::release()
{
    // The lift that ends a pinch clears only isTouch2, so isCameraMoveing still holds and that
    // lift is not taken for a tap. The next lift clears it.
    if (!isTouch2)
        isCameraMoveing = false;
    isTouch2 = false;
}

void CameraMovement::zoom(double spread)
{
    // Fingers moving apart narrow the view: a spread of 50 takes 70 degrees to 60.
    mainCamera->setFieldOfView(std::clamp(mainCamera->fieldOfView() - spread * perspectiveZoomSpeed, fovMin, fovMax));
}

void CameraMovement::orbit()
{
    const QPointF drag = previousPosition - pointerInViewport();
    // Returning without updating previousPosition lets a slow drag gather: three moves of 0.002
    // make 0.006, which turns the camera by about 1.1 degrees.
    if (qAbs(drag.x()) <= kSmallestDrag && qAbs(drag.y()) <= kSmallestDrag)
        return;
    isCameraMoveing = true;
    previousPosition = pointerInViewport();
    // Passing the camera's present field of view, not the framing's default, preserves a zoom
    // during the drag.
    take(CameraRig::orbitPose({currentCaremaPos, float(mainCamera->fieldOfView())},
                              CameraRig::dragged(mainCamera->rotation(), float(drag.x()), float(drag.y()))));
    logPose(*mainCamera);
}

QPointF CameraMovement::pointerInViewport() const
{
    const QPointF point = m_stage.pointer.position();
    // The pointer's y runs downwards, so a point a quarter of the way down the stage gives 0.75.
    return {point.x() / m_stage.size().width(), 1 - point.y() / m_stage.size().height()};
}

} // namespace zelmora
