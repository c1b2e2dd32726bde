#include "training/records/WorkoutPlanActionSetResult.h"

#include <algorithm>
#include <cmath>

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

bool WorkoutPlanActionSetResult::hasUsableNumbers() const
{
    // Repetitions below zero are a set to exhaustion (-1) or a hold of that many seconds, and a weight of -1 is the
    // body's own: the player logs an exercise's numbers as they stand, so anything an exercise can hold is a set.
    return setNumber >= 1 && setNumber <= kMostTyped && isTypeable(reps) && isTypeable(weight)
           && isUsableMoment(createTimestamp);
}

bool WorkoutPlanActionSetResult::isUsableMoment(double seconds)
{
    // The last second of the year 9999.
    constexpr double kLastSecond = 253402300799;
    return std::isfinite(seconds) && seconds >= 0 && seconds <= kLastSecond;
}

std::vector<Set> WorkoutPlanActionSetResult::GetWorkoutPlanActionSetResultsByRoutineResultID(int routineResultID)
{
    return setsWith(&Set::routineResultID, routineResultID);
}

std::vector<Set> WorkoutPlanActionSetResult::GetWorkoutPlanActionSetResultsByExerciseID(int exerciseID)
{
    return setsWith(&Set::exerciseID, exerciseID);
}

} // namespace zelmora
