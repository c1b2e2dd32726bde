#include "training/records/WorkoutPlanActionSetResult.h"

#include <algorithm>

namespace zelmora {
namespace {

using Set = WorkoutPlanActionSetResult;

std::vector<Set> setsWith(int Set::*member, int value)
{
    std::vector<Set> sets;
    std::ranges::copy_if(Set::allWorkoutPlanActionSetResults, std::back_inserter(sets),
                         [&](const Set& set) { return set.*member == value; });
    return sets;
}

} // namespace

std::vector<Set> WorkoutPlanActionSetResult::allWorkoutPlanActionSetResults;

std::vector<Set> WorkoutPlanActionSetResult::GetWorkoutPlanActionSetResultsByRoutineResultID(int routineResultID)
{
    return setsWith(&Set::routineResultID, routineResultID);
}

std::vector<Set> WorkoutPlanActionSetResult::GetWorkoutPlanActionSetResultsByExerciseID(int exerciseID)
{
    return setsWith(&Set::exerciseID, exerciseID);
}

} // namespace zelmora
