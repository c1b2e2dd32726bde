#pragma once

#include "catalogue/KeyedTable.h"
#include "catalogue/data/texts/ExerciseTexts.h"
#include "catalogue/exercises/Exercise.h"

#include <vector>

namespace zelmora {

using ExerciseIndex = KeyedTable<Exercise, &Exercise::ExerciseID>;

/// Gives the rows their texts and completes each alias from its source. An alias without one is logged and left out.
ExerciseIndex buildExerciseIndex(std::vector<Exercise> rows, const std::vector<ExerciseTexts>& texts);

} // namespace zelmora
