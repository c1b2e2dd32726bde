#pragma once

#include "app/lists/ModelRowViewsHolder.h"
#include "catalogue/muscles/Muscle.h"

namespace zelmora {

using MuscleListItemViewsHolder = ModelRowViewsHolder;

/// Gives a row the muscle's name and its turning icon, which shows both sides of a paired one.
void fillMuscleRow(MuscleListItemViewsHolder& row, const Muscle& muscle);

} // namespace zelmora
