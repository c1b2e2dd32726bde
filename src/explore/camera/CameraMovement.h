#pragma once

#include "explore/camera/CameraRig.h"
#include "platform/loop/Component.h"

#include <QPointF>

namespace zelmora {

class RecyclingList;
class Stage;
class StageCamera;

/// The stage's camera: one finger orbits it, two zoom it, and the app moves it between its poses. The anchors and the
/// arithmetic are CameraRig's.
class CameraMovement : public Component {
public:
    static constexpr double perspectiveZoomSpeed = 0.2;
    static constexpr double fovMin = 30;
    static constexpr double fovMax = 100;

    CameraMovement(const Stage& stage, QObject* parent);

    StageCamera* const mainCamera;
    /// The point that the camera orbits: the anchor last chosen.
    QVector3D currentCaremaPos;
    /// Switches orbit and zoom off.
    bool stopCameraMove = false;
    /// Set by an orbit or a pinch, until a lone finger next lifts. Taps on the figure are refused meanwhile.
    bool isCameraMoveing = false;

    /// Keeps the camera from turning under a finger that drags this list.
    static void stopWhileDragged(RecyclingList* list);

    /// The start pose. The other two poses keep the rotation, and choose their anchor by what covers the screen.
    void resetCamera();
    void setCameraPosCenter();
    void setCameraPosLow();
    /// The centre or the low pose from the start rotation, and then the exercise's own if it has one.
    void showExercise(const CameraRig::ExerciseCamera& exercise);

private:
    void Start() override;
    void Update() override;
    void release();
    void zoom(double spread);
    void orbit();
    void take(const CameraRig::Pose& pose);
    QPointF pointerInViewport() const;

    const Stage& m_stage;
    /// From 0 to 1 across the screen, y upwards.
    QPointF previousPosition;
    bool isTouch2 = false;
};

} // namespace zelmora
