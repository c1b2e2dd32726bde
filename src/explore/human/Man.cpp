/*
 * Turns a tap on the figure into an exercise for the body part that was hit. Update asks the
 * models root for a tapped part, and handle_touch then checks its tag, asks refusal() whether taps
 * count now, and maps the region to a body part key. The clip starts before the panel opens,
 * because playAnimator supplies the exercise id that the log and the panel need.
 */
#include "explore/human/Man.h"

#include "app/FitnessApplication.h"
#include "app/GameObjectManager.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "explore/camera/CameraMovement.h"
#include "explore/human/AnimationManager.h"
#include "explore/panel/ExercisePanel.h"
#include "platform/Log.h"
#include "platform/stage/Stage.h"

namespace zelmora {

namespace {

// The side suffix goes first, so that both sides share a key and the thigh test sees the bare
// name: "Body_Parts_Hamstring_L" becomes "Body_Parts_Hamstring" and then "Body_Parts_Upper_Leg".
QString bodyPartOf(QString region)
{
    if (region.endsWith("_L") || region.endsWith("_R"))
        region.chop(2);
    return region == "Body_Parts_Hamstring" || region == "Body_Parts_Quadriceps" ? "Body_Parts_Upper_Leg" : region;
}

/// Why the figure takes no tap now; none if it does.
const char* refusal()
{
    if (App::PageIndex != kExercisePage)
        return "Man Update handle_touch, Not in the exercisePanel, can not handel touch on man";
    if (App::IsPointerOverGameObject())
        return "Man Update handle_touch IsPointerOverGameObject ";
    if (App::animationManager->isAnimating || App::cameraMovement->isCameraMoveing)
        return "Animating or CameraMoveing, can not handel touch on man";
    return nullptr;
}

} // namespace

void Man::Update()
{
    if (const StagePart* hit = App::gameObjectManager->modelsRoot->tappedPart()) {
        logInfo("hit.transform.gameObject", hit->objectName());
        handle_touch(*hit);
    }
}

void Man::handle_touch(const StagePart& hit)
{
    if (hit.tag != "BodyPart")
        return;
    if (const char* reason = refusal()) {
        logInfo(reason);
        return;
    }

    logInfo("touched man body part Name: ", hit.objectName());
    const QString key = bodyPartOf(hit.objectName());
    const int exerciseID = App::animationManager->playAnimator(key);
    // A body part without exercises leaves the panel as it was.
    if (exerciseID == AnimationManager::kNoExercise)
        return;
    App::LogEvent("运动界面节点身体部位:" + getBodyPartName(key) + "开始动作："
                  + ExerciseManager::getExerciseName(exerciseID));
    App::gameObjectManager->exercisePanel->ShowExercisePanelViews(key, exerciseID);
}

} // namespace zelmora
