/*
 * Plays exercise clips on the figure and keeps the panel, the camera and the body texture in step
 * with them. Both ways to start, by exercise or by body part, settle the controller and the state
 * and then meet in play. A controller holds the clips of one body part, with the exercise ID as
 * the state. An alias has no clip of its own and borrows the original's controller and state. The
 * animator and the body material are shared through App::gameObjectManager, which has to be set up
 * first.
 */
#include "explore/human/AnimationManager.h"

#include "app/FitnessApplication.h"
#include "app/GameObjectManager.h"
#include "app/GlobalDataManager.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "explore/camera/CameraMovement.h"
#include "explore/muscles/Musculo.h"
#include "explore/panel/ExercisePanel.h"
#include "platform/Log.h"
#include "platform/process/Services.h"
#include "platform/stage/Animator.h"
#include "platform/stage/Figure.h"

namespace zelmora {

namespace {

const QString kTextureFolder = "QuarbitManMuscleTexture/";

Animator& animator()
{
    return *App::gameObjectManager->animator;
}

Picture& bodyMaterial()
{
    return *App::gameObjectManager->QuarbitManBodyMTL;
}

// The base texture is the one that Start's connection stores when the figure has loaded.
void wearPlainTexture()
{
    bodyMaterial().setTexture(App::globalDataManager->QuarbitMan_BaseColor);
}

void wearMuscleTexture(const Exercise& exercise)
{
    if (exercise.modelVersion == 0)
        bodyMaterial().setTexture(bodyMaterial().texture()); // Unchanged, even by a load that is still under way.
    else if (exercise.MuscleTexture.isEmpty())
        wearPlainTexture();
    else
        bodyMaterial().load(kTextureFolder + exercise.MuscleTexture, GlobalDataManager::quarbitManMuscleTextureDict);
}

/// Gives the animator the controller that holds the exercise's clip, and returns the clip's state.
int chooseController(const Exercise& exercise)
{
    // The part and the ID returned below have to come from the same exercise: an alias takes both
    // from its original, since its own ID names no state there.
    animator().setController(App::gameObjectManager->GetAnimatorController(
        exercise.isAlias() ? exercise.originalBodyPart : exercise.bodyPart));
    return exercise.isAlias() ? exercise.originalExerciseID : exercise.ExerciseID;
}

} // namespace

AnimationManager::AnimationManager(QObject* parent) : Component(parent)
{
    // The hook is a plain function without a pointer to this object, and the destructor clears it.
    // One manager at a time is assumed, because destroying a second would also unhook the first.
    ExerciseManager::playingExerciseID = GetCurrentPlayingExerciseID;
}

AnimationManager::~AnimationManager()
{
    ExerciseManager::playingExerciseID = nullptr;
}

void AnimationManager::Start()
{
    const ModelAsset* figure = App::gameObjectManager->modelNewGEO->asset;
    connect(figure, &ModelAsset::loaded, this,
            [figure] { App::globalDataManager->QuarbitMan_BaseColor = figure->file().texture; });
}

QString AnimationManager::playActionByID(int exerciseID, bool findController, const QString& _bodyPartKey)
{
    const Exercise& exercise = ExerciseManager::exerciseDataList.at(exerciseID);
    // The controller already set is kept only if the caller declines the search and names a body
    // part. The caller then answers for that controller having a state with exactly this ID, as no
    // alias is resolved on this path.
    const bool keepsController = !findController && !_bodyPartKey.isEmpty();
    currentBodyPart = keepsController ? _bodyPartKey : exercise.bodyPart;
    play(exercise, keepsController ? exerciseID : chooseController(exercise));
    return currentBodyPart;
}

int AnimationManager::playAnimator(const QString& _bodyPart)
{
    const QList<int> exerciseIDs = ExerciseManager::getBodyPartsExerciseIDs(_bodyPart);
    // An empty body part leaves whatever is playing untouched.
    if (exerciseIDs.isEmpty()) {
        logError("No animations in this Animator: ", _bodyPart);
        return kNoExercise;
    }
    const Exercise& exercise = ExerciseManager::exerciseDataList.at(exerciseIDs.first());
    logInfo("muscleTexture: ", exercise.MuscleTexture);
    currentBodyPart = _bodyPart;
    play(exercise, chooseController(exercise));
    // The exercise's own ID, which for an alias differs from the state being played.
    return exercise.ExerciseID;
}

// Callers have the right controller in place before this runs. The state can differ from the
// exercise's ID, so the panel, the view count and currentExerciseID go by the exercise, and only
// the animator gets the state.
void AnimationManager::play(const Exercise& exercise, int state)
{
    services().screenLock.keepAwake(true);
    App::gameObjectManager->exercisePanel->StartPlayExercise(exercise.ExerciseID);
    currentExerciseID = exercise.ExerciseID;
    // The target state is written before the trigger that asks for the transition to it.
    animator().setInteger(Animator::kStateParameter, state);
    animator().setTrigger(Animator::kTransitionTrigger);
    ExerciseManager::RecordViewCount(exercise.ExerciseID);
    isAnimating = true;
    // The values follow the field order of ExerciseCamera: offset, rotation, position. They stay
    // left-handed here, since CameraRig converts them.
    App::cameraMovement->showExercise({exercise.CameraOffsetY, exercise.cameraRotate, exercise.cameraPos});
    wearMuscleTexture(exercise);
}

void AnimationManager::returnToRest()
{
    animator().play(Animator::kIdleState);
    isAnimating = false;
    App::cameraMovement->resetCamera();
    wearPlainTexture();
    // From here on GetCurrentPlayingExerciseID answers 0, whatever number the animator still
    // holds. currentExerciseID keeps the last exercise.
    animator().setController(nullptr);
}

int AnimationManager::GetCurrentPlayingExerciseID()
{
    // Reads the state, so during an alias this gives the original's ID, unlike currentExerciseID.
    return animator().controller() ? animator().integer(Animator::kStateParameter) : 0;
}

QString AnimationManager::currentAnimationName()
{
    return animator().currentState();
}

bool AnimationManager::isAnimatorHasAnimation(const ModelAsset& controller, qint64 exerciseID)
{
    // Clips are named by the plain decimal ID, so 12 looks for "12". An alias is found only under
    // its original's ID.
    return controller.file().findClip(QString::number(exerciseID)) != nullptr;
}

void AnimationManager::jumpToTime(float nTime)
{
    animator().play(currentAnimationName(), nTime);
}

void AnimationManager::enableExerciseMuscles(int actionID)
{
    // Clearing first keeps the muscles of the previous exercise from staying lit beside the new
    // ones.
    App::musculo->disableAllMuscles();
    for (const QString& muscle :
         ExerciseManager::getExerciseMainMuscles(actionID == 0 ? GetCurrentPlayingExerciseID() : actionID))
        App::musculo->enableMuscle(muscle);
}

QStringList AnimationManager::getAllAnimatorNames()
{
    return {"Body_Parts_Abs",       "Body_Parts_Back",     "Body_Parts_Biceps",  "Body_Parts_Butt",
            "Body_Parts_Chest",     "Body_Parts_Forearm",  "Body_Parts_Low_Leg", "Body_Parts_PC",
            "Body_Parts_Upper_Leg", "Body_Parts_Shoulder", "Body_Parts_Triceps"};
}

} // namespace zelmora
