#include "training/records/WorkoutRoutineResult.h"

#include <algorithm>

namespace zelmora {

std::vector<WorkoutRoutineResult> WorkoutRoutineResult::workoutRoutineResults;

std::vector<WorkoutRoutineResult> WorkoutRoutineResult::GetWorkoutRoutineResults(int routineID)
{
    std::vector<WorkoutRoutineResult> workouts;
    std::ranges::copy_if(workoutRoutineResults, std::back_inserter(workouts),
                         [&](const WorkoutRoutineResult& workout) { return workout.routineID == routineID; });
    return workouts;
}

bool WorkoutRoutineResult::isStored(int routineID, const std::vector<WorkoutPlanActionSetResult>& sets)
{
    if (sets.empty())
        return false;
    const WorkoutPlanActionSetResult& first = sets.front();
    const auto isFirst = [&](const WorkoutPlanActionSetResult& set) {
        return set.createTimestamp == first.createTimestamp && set.exerciseID == first.exerciseID
               && set.setNumber == first.setNumber && set.bodyPartKey == first.bodyPartKey && set.reps == first.reps
               && set.weight == first.weight;
    };
    const auto isOfRoutine = [&](int resultID) {
        return std::ranges::any_of(workoutRoutineResults, [&](const WorkoutRoutineResult& workout) {
            return workout.ID == resultID && workout.routineID == routineID;
        });
    };
    return std::ranges::any_of(WorkoutPlanActionSetResult::allWorkoutPlanActionSetResults,
                               [&](const auto& set) { return isFirst(set) && isOfRoutine(set.routineResultID); });
}

} // namespace zelmora
