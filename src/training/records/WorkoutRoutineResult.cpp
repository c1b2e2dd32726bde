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

} // namespace zelmora
