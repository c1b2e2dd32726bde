/*
 * Builds the items of a running workout from the catalogue, or from a routine's entry laid over
 * the catalogue's item.
 */
#include "training/records/WorkoutPlanActionItemModel.h"

#include "catalogue/exercises/ExerciseManager.h"
#include "platform/Log.h"

namespace zelmora {

std::optional<WorkoutPlanActionItemModel> WorkoutPlanActionItemModel::fromCatalogue(int exerciseID,
                                                                                    const QString& bodyPartKey)
{
    const Exercise* exercise = ExerciseManager::exerciseDataList.find(exerciseID);
    if (!exercise) {
        logError("exerciseDataList Not Contains Action: ", exerciseID);
        return std::nullopt;
    }
    // Progress fields are left at their defaults, so the item starts at set 1 and not done.
    return WorkoutPlanActionItemModel{.title = exercise->GetName(),
                                      .bodyPartKey = bodyPartKey,
                                      .actionID = exerciseID,
                                      .sets = exercise->sets,
                                      .reps = exercise->reps,
                                      .weight = exercise->weight,
                                      .stretch = exercise->stretch,
                                      .speakStrings =
                                          toSpeakStrings(ExerciseManager::getExerciseTipsTexts(exerciseID))};
}

std::optional<WorkoutPlanActionItemModel> WorkoutPlanActionItemModel::fromEntry(const RoutineEntry& entry)
{
    std::optional<WorkoutPlanActionItemModel> item = fromCatalogue(entry->exerciseID, entry->bodyPart);
    // The name, stretch flag and tips stay the catalogue's; only the three numbers come from the
    // entry. An entry whose exercise is unknown gives no item, even though it has numbers of its
    // own. Keeping the pointer makes the item and the routine refer to the same entry object.
    if (item) {
        item->sets = entry->sets;
        item->reps = entry->reps;
        item->weight = entry->weight;
        item->routineBodyPartExercise = entry;
    }
    return item;
}

} // namespace zelmora
