#pragma once

#include <QQuaternion>
#include <QVector3D>

/// The arithmetic of the orbit camera, shared by the app and by the bake, which frames every clip with it.
/// Everything is in scene space: metres, y up, the figure facing +z, a camera looking along its own -z.
namespace zelmora::CameraRig {

/// How far the stage lifts the models, whose files have the floor at y = 0. A clip may move its whole scene to keep
/// clear of the panels; its controller's node "Floor" says where its floor, and so its shadow, has gone.
inline constexpr float kFloorHeight = 0.22f;

inline constexpr float kDistance = 2.5f;
inline constexpr float kStartFieldOfView = 65;
inline constexpr float kFieldOfView = 70;
inline constexpr float kWideFieldOfView = 95;

inline constexpr QVector3D kCenter{0, 1.1f, 0};
inline constexpr QVector3D kLow1{0, 0.82f, 0};
inline constexpr QVector3D kLow2{0, 0.42f, 0};
/// Stands behind the figure, which wins back some of the size that the wide field of view takes.
inline constexpr QVector3D kLow2_1{0, 0.45f, -0.35f};
inline constexpr QVector3D kLow3{0, 0.25f, 0};

/// What covers the lower part of the screen. The first that is true decides.
struct Screen {
    bool webViewDocked = false;
    bool workoutRunning = false;
    bool panelShown = false;
};

/// The point that the camera orbits, and its vertical field of view in degrees.
struct Framing {
    QVector3D anchor;
    float fieldOfView = kFieldOfView;
};

struct Pose {
    QVector3D position;
    QQuaternion rotation;
    Framing framing;
};

/// The camera fields of an exercise record, left-handed as the catalogue has them.
struct ExerciseCamera {
    float offsetY = 0;
    QQuaternion rotation{0, 0, 0, 0};
    QVector3D position;

    bool hasOwnPose() const { return !position.isNull() || !rotation.vector().isNull(); }
};

/// Facing the figure and looking a little down on it.
QQuaternion startRotation();

Framing startFraming();
Framing centerFraming(const Screen& screen);
Framing lowFraming(const Screen& screen);

/// The camera with that rotation, standing `kDistance` behind the framing's anchor.
Pose orbitPose(const Framing& framing, const QQuaternion& rotation);

/// Where an exercise puts a camera that had that rotation.
Pose exercisePose(const ExerciseCamera& exercise, const Screen& screen, const QQuaternion& rotation = startRotation());

/// The rotation after a drag by (dx, dy) = previous - current, in viewport units with y upwards.
QQuaternion dragged(const QQuaternion& rotation, float dx, float dy);

/// Converts a position or offset between the catalogue's left-handed space and the scene's, either way.
QVector3D convertPosition(const QVector3D& position);
QQuaternion rotationFromCatalogue(const QQuaternion& rotation);
QQuaternion rotationToCatalogue(const QQuaternion& rotation);

} // namespace zelmora::CameraRig
