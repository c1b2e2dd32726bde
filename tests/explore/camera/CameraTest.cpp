/*
 * Checks where the stage camera stands and what it frames, driving it by gestures, by direct calls
 * to the pose methods and by the poses computed for catalogue exercises. The camera is mostly
 * judged by the point one orbit distance ahead of it: however it is turned, that point should be
 * the anchor in force. The poses depend on three flags held by App, so the test that sets them
 * puts them back. The later tests cover what a gesture leaves behind, from the user's turn and
 * zoom to whether the figure counts as tapped.
 */
#include "catalogue/exercises/ExerciseManager.h"
#include "explore/camera/CameraMovement.h"
#include "explore/human/AnimationManager.h"
#include "platform/stage/Stage.h"
#include "support/AppTest.h"
#include "support/SampleExercises.h"

namespace zelmora {
namespace {

// Distance in scene units below which two points count as one; it absorbs the rounding in rotated
// vectors.
constexpr float kNear = 0.01f;

StageCamera& camera()
{
    return *App::cameraMovement->mainCamera;
}

/// The point that the camera looks at from the orbit's distance.
QVector3D lookedAt()
{
    // The camera looks along its own negative Z axis, so the rotated vector leads from the camera
    // to the centre of its orbit. Unrotated at (0, 0, kDistance), for example, it looks at the
    // origin.
    return camera().position() + camera().rotation().rotatedVector({0, 0, -CameraRig::kDistance});
}

class Camera : public AppTest {
protected:
    void startOnTheExercisePage()
    {
        start();
        app().tap("exerciseButton");
    }

    static constexpr QPointF kChest{480, 660};
    /// Beside the figure, where nothing can be hit.
    static constexpr QPointF kBeside{900, 1200};
};

TEST_F(Camera, EachPoseTakesTheAnchorOfWhatCoversTheScreen)
{
    struct Case {
        // A pointer to member lets one table drive three different pose methods.
        void (CameraMovement::*pose)();
        bool webView, workout, panel;
        QVector3D anchor;
        double fieldOfView;
    };
    // The web view outranks the workout, and the workout outranks the panel. For the centre pose
    // all three flags give kLow2, workout and panel give kLow2_1, and the panel alone gives kLow1.
    // For the low pose web view and workout share kLow3. The reset goes to kCenter even with all
    // three flags set.
    const Case cases[] = {
        {&CameraMovement::setCameraPosCenter, false, false, false, CameraRig::kCenter, 70},
        {&CameraMovement::setCameraPosCenter, true, true, true, CameraRig::kLow2, 95},
        {&CameraMovement::setCameraPosCenter, false, true, true, CameraRig::kLow2_1, 95},
        {&CameraMovement::setCameraPosCenter, false, false, true, CameraRig::kLow1, 70},
        {&CameraMovement::setCameraPosLow, false, false, false, CameraRig::kLow1, 70},
        {&CameraMovement::setCameraPosLow, true, false, true, CameraRig::kLow3, 70},
        {&CameraMovement::setCameraPosLow, false, true, true, CameraRig::kLow3, 70},
        {&CameraMovement::setCameraPosLow, false, false, true, CameraRig::kLow2, 70},
        {&CameraMovement::resetCamera, true, true, true, CameraRig::kCenter, 65},
    };
    startOnTheExercisePage();
    // Turns the camera away from its start rotation, so that the loop can tell a rotation that was
    // kept from one that was restored.
    app().drag(kBeside, kBeside - QPointF(300, 0), 0.3);
    const QQuaternion turned = camera().rotation();

    for (const auto& [pose, webView, workout, panel, anchor, fieldOfView] : cases) {
        SCOPED_TRACE(testing::Message() << anchor.x() << ' ' << anchor.y() << ' ' << anchor.z() << ' ' << fieldOfView);
        // The pose method reads the flags as it runs, so they are set first. They need not match
        // what is on the screen.
        App::isBottomWebviewShow = webView;
        App::isWorkoutRoutineDoing = workout;
        App::isExercisePanelViewShow = panel;
        (App::cameraMovement->*pose)();
        EXPECT_EQ(App::cameraMovement->currentCaremaPos, anchor);
        EXPECT_NEAR((lookedAt() - anchor).length(), 0, kNear);
        EXPECT_EQ(camera().fieldOfView(), fieldOfView);
        // The reset gives up the user's turn. It has to stay the last case, since the others
        // compare with that turn.
        if (pose != &CameraMovement::resetCamera) {
            EXPECT_EQ(camera().rotation(), turned) << "the user's turn is lost";
        }
    }
    EXPECT_EQ(camera().rotation(), CameraRig::startRotation());
    // The flags belong to App and not to the fixture, so they are cleared by hand.
    App::isBottomWebviewShow = App::isWorkoutRoutineDoing = App::isExercisePanelViewShow = false;
}

// Converted into the scene's space, the catalogue's own poses look at the floor's anchor or at the pulling one.
TEST_F(Camera, EveryExercisesOwnPoseLooksAtTheFloorOrAtTheBar)
{
    start();
    int posed = 0;
    for (const Exercise& exercise : ExerciseManager::exerciseDataList) {
        const CameraRig::ExerciseCamera own{exercise.CameraOffsetY, exercise.cameraRotate, exercise.cameraPos};
        if (!own.hasOwnPose())
            continue;
        SCOPED_TRACE(exercise.ExerciseID);
        // Rows without a pose of their own are skipped, so the count is what shows that the loop
        // checked something.
        ++posed;
        const CameraRig::Pose pose = CameraRig::exercisePose(own, {.panelShown = true});
        const QVector3D target = pose.position + pose.rotation.rotatedVector({0, 0, -CameraRig::kDistance});
        // The two anchors are 0.4 apart in height and the tolerance is 0.01, so one target cannot
        // match both.
        const bool onTheFloor = (target - QVector3D(0, 0.42f, 0)).length() < kNear;
        const bool atTheBar = (target - QVector3D(0, 0.82f, 0)).length() < kNear;
        EXPECT_TRUE(onTheFloor || atTheBar) << target.x() << ' ' << target.y() << ' ' << target.z();
        if (atTheBar) {
            EXPECT_LT(pose.position.z(), 0) << "a pulling figure is seen from behind";
        }
    }
    EXPECT_GT(posed, 0);
}

TEST_F(Camera, ADragTurnsItAboutTheCentreAndATapLeavesItAlone)
{
    startOnTheExercisePage();
    const QVector3D standing = camera().position();
    app().tap(kBeside);
    EXPECT_EQ(camera().position(), standing);
    EXPECT_FALSE(App::cameraMovement->isCameraMoveing);

    // Half the screen's width is a quarter turn.
    app().drag(kBeside, kBeside - QPointF(540, 0), 0.3);
    const QVector3D centre = App::cameraMovement->currentCaremaPos;
    EXPECT_NEAR((camera().position() - centre).length(), CameraRig::kDistance, kNear);
    const auto level = [&](QVector3D place) { return QVector3D(place.x() - centre.x(), 0, place.z() - centre.z()); };
    // level drops the height, which leaves two directions on the ground seen from the centre. The
    // dot product of unit vectors is the cosine of their angle, so 0 stands for 90 degrees, and
    // 0.02 allows about one degree of error.
    EXPECT_NEAR(QVector3D::dotProduct(level(standing).normalized(), level(camera().position()).normalized()), 0, 0.02);
    EXPECT_NEAR(camera().position().y(), standing.y(), kNear) << "a level drag does not tilt";
    EXPECT_FALSE(App::cameraMovement->isCameraMoveing) << "the release ends the orbit";
}

// The user's turn and zoom are for the exercise on the figure; the next one is framed as if opened alone.
TEST_F(Camera, TheNextExerciseIsFramedAfreshAfterADragAndAPinch)
{
    startOnTheExercisePage();
    App::animationManager->playActionByID(kPlank, false, "");
    // The reference values are read once the camera has come to rest, before any gesture.
    app().settle();
    const QVector3D position = camera().position();
    const QQuaternion rotation = camera().rotation();
    const double fieldOfView = camera().fieldOfView();

    app().drag(kBeside, kBeside - QPointF(300, 200), 0.3);
    app().pinch(1.5);
    // Shows that the gestures did change the camera; otherwise the comparison below would hold
    // without any reframing.
    ASSERT_NE(camera().rotation(), rotation);
    // Plays the same exercise again, so a difference from the reference can only come from the
    // gestures.
    App::animationManager->playActionByID(kPlank, false, "");
    app().settle();
    EXPECT_NEAR((camera().position() - position).length(), 0, kNear);
    EXPECT_TRUE(qFuzzyCompare(camera().rotation(), rotation));
    EXPECT_EQ(camera().fieldOfView(), fieldOfView);
}

TEST_F(Camera, APinchZoomsWithinItsLimits)
{
    startOnTheExercisePage();
    app().pinch(1.5);
    const double zoomedIn = camera().fieldOfView();
    // A smaller field of view is a closer view. The pinch of 1.5 stays short of the limit, while
    // the one of 20 overshoots it and has to stop exactly on it.
    EXPECT_LT(zoomedIn, CameraRig::kStartFieldOfView);
    EXPECT_GT(zoomedIn, CameraMovement::fovMin);
    app().pinch(20);
    EXPECT_EQ(camera().fieldOfView(), CameraMovement::fovMin);
    // A pinch from the whole of the stage's middle closes by less than the range of the zoom.
    for (int pinch = 0; pinch < 3; ++pinch)
        app().pinch(0.02);
    EXPECT_EQ(camera().fieldOfView(), CameraMovement::fovMax);
}

TEST_F(Camera, OnAPhoneTheFigureIsNotTappedByTheEndOfAGesture)
{
    // The platform is set before the start, so that the app comes up as on a phone.
    setPlatform(Platform::Android);
    startOnTheExercisePage();
    app().drag(kBeside, kChest, 0.3);
    EXPECT_FALSE(App::animationManager->isAnimating) << "the orbit ended on the chest";

    // After a pinch the camera counts as moving until a lone finger next lifts.
    app().pinch(1.2);
    // The end of this tap clears the moving state but is itself ignored, so it takes a second tap
    // to play an exercise.
    app().tap(kChest);
    EXPECT_FALSE(App::animationManager->isAnimating);
    app().tap(kChest);
    EXPECT_TRUE(App::animationManager->isAnimating);
}

} // namespace
} // namespace zelmora
