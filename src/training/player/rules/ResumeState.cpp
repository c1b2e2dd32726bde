#include "training/player/rules/ResumeState.h"

#include "catalogue/bodyparts/BodyPartTable.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "platform/Clock.h"
#include "platform/Failure.h"
#include "platform/Log.h"
#include "platform/storage/SaveFile.h"
#include "training/records/RecordJson.h"
#include "training/records/WorkoutRoutineModel.h"

#include <algorithm>

namespace zelmora {
namespace {

constexpr auto kPlan = "workoutPlan";
constexpr auto kItems = "workoutPlanActionItemModelList";
constexpr auto kLoggedSets = "workoutPlanActionSetResultList";
constexpr auto kPosition = "currentActionIndex";
constexpr auto kSetInProgress = "currentSetsIndex";
constexpr auto kSavedAt = "SaveRoutineStatusDataTimestamp";
constexpr auto kTotalTime = "totalTimeSpent";

constexpr int kOfferSeconds = 1800;

QJsonValue required(const SaveFile& file, const char* key)
{
    const QJsonValue value = file.load(key);
    if (value.isUndefined())
        throw Failure(concatenated(key, " not exists"));
    return value;
}

void check(bool holds, const char* what)
{
    if (!holds)
        throw Failure(concatenated("The saved workout has an invalid ", what));
}

int wholeNumber(const SaveFile& file, const char* key)
{
    const int number = required(file, key).toInt(-1);
    check(number >= 0, key);
    return number;
}

bool isInCatalogue(int exerciseID, const QString& bodyPartKey)
{
    return ExerciseManager::exerciseDataList.find(exerciseID) && BodyPartTable::body_Parts_Data.contains(bodyPartKey);
}

void checkRanges(const Workout& workout)
{
    const WorkoutPlan& plan = workout.plan();
    const auto routine = WorkoutRoutineModel::GetWorkoutRoutineModel(plan.routineID);
    check(routine != nullptr, "routine");
    check(routineKind(plan.routineID) == RoutineKind::User
              ? routine->GetRoutineBodypart(plan.routineBodyPartIndex) != nullptr
              : plan.routineBodyPartIndex >= 1,
          "training day");
    check(plan.restingTime > 0 && !plan.done, "plan");

    for (const Workout::Item& item : workout.items()) {
        check(isInCatalogue(item.actionID, item.bodyPartKey), "exercise");
        check(item.currentSetsIndex >= 1 && item.currentSetsIndex <= item.sets, "number of sets");
    }
    for (const Workout::Set& set : workout.loggedSets())
        check(isInCatalogue(set.exerciseID, set.bodyPartKey) && set.setNumber >= 1, "logged set");
}

ResumeState read(const SaveFile& file)
{
    ResumeState state{Workout(planFromJson(required(file, kPlan)), itemsFromJson(required(file, kItems)),
                              setsFromJson(required(file, kLoggedSets)), wholeNumber(file, kPosition)),
                      required(file, kTotalTime).toDouble(-1)};
    checkRanges(state.workout);
    check(wholeNumber(file, kSetInProgress) == state.workout.currentSetsIndex(), kSetInProgress);
    check(state.totalTimeSpent >= 0 && state.totalTimeSpent < std::numeric_limits<int>::max(), kTotalTime);
    return state;
}

/// So it is when the app was killed between storing the workout and removing its state.
bool isInHistory(const ResumeState& state, qint64 savedAt)
{
    return std::ranges::any_of(WorkoutRoutineResult::workoutRoutineResults, [&](const WorkoutRoutineResult& finished) {
        return finished.createTimestamp >= savedAt && finished.routineID == state.workout.plan().routineID
               && finished.totalTimeSeconds == state.totalTimeSpent;
    });
}

} // namespace

void ResumeState::saveTo(SaveFile& file) const
{
    file.save({{kPlan, toJson(workout.plan())},
               {kItems, toJson(workout.items())},
               {kLoggedSets, toJson(workout.loggedSets())},
               {kPosition, workout.position()},
               {kSetInProgress, workout.currentSetsIndex()},
               {kSavedAt, Clock::now().toSecsSinceEpoch()},
               {kTotalTime, totalTimeSpent}});
}

void ResumeState::removeFrom(SaveFile& file)
{
    file.remove({kPlan, kItems, kLoggedSets, kPosition, kSetInProgress, kSavedAt, kTotalTime});
}

std::optional<ResumeState> ResumeState::loadFrom(const SaveFile& file)
try {
    if (!file.has(kSavedAt))
        return std::nullopt;
    const qint64 savedAt = file.load(kSavedAt).toInteger(-1);
    check(savedAt >= 0, kSavedAt);
    if (Clock::now().toSecsSinceEpoch() - savedAt > kOfferSeconds)
        return std::nullopt;

    ResumeState state = read(file);
    return isInHistory(state, savedAt) ? std::nullopt : std::optional(std::move(state));
} catch (const Failure& failure) {
    logError("LoadRoutineStatusData, ", failure.message());
    return std::nullopt;
}

} // namespace zelmora
