/*
 * Turns catalogue exercises into list items, singly or as a whole list in the same order.
 */
#include "explore/lists/rows/ExerciseListItemModel.h"

namespace zelmora {

// Fields not named here keep their defaults, so `selected` is false and the routine fields are 0
// until the caller sets them.
ExerciseListItemModel ExerciseListItemModel::of(const Exercise& exercise)
{
    return {.title = exercise.GetName(),
            .mainBodyPartKey = exercise.bodyPart,
            .actionID = exercise.ExerciseID,
            .originalExerciseID = exercise.originalExerciseID,
            .stretch = exercise.stretch};
}

std::vector<ExerciseListItemModel> ExerciseListItemModel::of(const ExerciseList& exercises)
{
    std::vector<ExerciseListItemModel> items;
    for (const Exercise* exercise : exercises)
        items.push_back(of(*exercise));
    return items;
}

} // namespace zelmora
