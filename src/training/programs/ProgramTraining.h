#pragma once

#include "training/programs/data/RecommendProgram.h"
#include "training/records/WorkoutPlan.h"
#include "training/records/WorkoutPlanActionItemModel.h"
#include "training/records/WorkoutRoutineModel.h"

namespace zelmora {

// The two ways to train a program: one day of it as a workout, or all of it as a routine. Days count from 1.

WorkoutPlan planOfDay(const RecommendProgram& program, int day);
/// With the program's sets and repetitions, and the catalogue's weights.
std::vector<WorkoutPlanActionItemModel> itemsOfDay(const RecommendProgram& program, int day);

/// A routine of the user's own, not yet stored.
WorkoutRoutineModel routineFrom(const RecommendProgram& program);

} // namespace zelmora
