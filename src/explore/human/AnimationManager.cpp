#include "explore/human/AnimationManager.h"

#include "catalogue/ExerciseManager.h"

namespace zelmora {

// JOIN(stage): the figure itself.
QString AnimationManager::playActionByID(int exerciseID, bool, const QString&)
{
    currentBodyPart = ExerciseManager::exerciseDataList.at(exerciseID).bodyPart;
    currentExerciseID = exerciseID;
    isAnimating = true;
    ExerciseManager::playingExerciseID = [this] { return GetCurrentPlayingExerciseID(); };
    return currentBodyPart;
}

int AnimationManager::playAnimator(const QString& _bodyPart)
{
    playActionByID(ExerciseManager::getBodyPartsExercises(_bodyPart, true).first()->ExerciseID, true, {});
    return currentExerciseID;
}

void AnimationManager::returnToRest()
{
    isAnimating = false;
}

} // namespace zelmora
