/*
 * Builds the texts that name a routine, choosing the language anew on each call. The full name
 * looks the routine up by its ID and describes the listed object's goal, rate and scene, not this
 * object's own fields. The short name depends on the kind of routine that the ID stands for.
 */
#include "training/records/WorkoutRoutineModel.h"

#include "app/FitnessApplication.h"
#include "platform/Language.h"
#include "platform/Log.h"
#include "training/programs/data/RecommendProgramData.h"

namespace zelmora {
namespace {

QString numberWord(int number)
{
    return localized(FitnessApplication::GetChineseNum(number), FitnessApplication::getEnglishNumberDisplay(number));
}

} // namespace

QString WorkoutRoutineModel::GetRoutineName() const
{
    const auto listed = GetWorkoutRoutineModel(ID);
    if (!listed)
        return {};
    // Not the short name's number, but the titles of finished workouts are stored with it.
    const int number = ID % kMostUserRoutines + 1;
    // One arg() call fills all four markers in a single pass, so a text that itself held a marker
    // would not be filled again.
    return localized("我的训练计划%1: %2 - %3 - %4", "My Workout Program %1: %2 - %3 - %4")
        .arg(numberWord(number), listed->GetGoalText(), listed->GetRateText(), listed->GetSceneVersionText());
}

QString WorkoutRoutineModel::GetRoutineShortName() const
{
    logInfo("GetRoutineShortName, routineID: ", ID);
    switch (routineKind(ID)) {
    case RoutineKind::User:
        // Needs no lookup, so an unlisted routine of the user's still gets a name.
        return localized("训练计划", "Workout Program ") + numberWord(ID);
    case RoutineKind::BodyPart:
        if (const auto routine = GetWorkoutRoutineModel(ID))
            return routine->title;
        logError("Can't find bodyPart program: ", ID);
        return {};
    case RoutineKind::Program:
        return RecommendProgramData::GetProgramName(ID);
    }
    Q_UNREACHABLE();
}

QString WorkoutRoutineModel::GetGoalText() const
{
    // Any goal other than kGainMuscle reads as losing fat.
    return goal == kGainMuscle ? localized("增肌", "Gain Muscles") : localized("减脂", "Lose Fat");
}

QString WorkoutRoutineModel::GetRateText() const
{
    return QString::number(rate) + localized("次/周", " times per week");
}

QString WorkoutRoutineModel::GetSceneVersionText() const
{
    return sceneVersion == kGym ? localized("健身房", "Gym") : localized("居家", "Home");
}

} // namespace zelmora
