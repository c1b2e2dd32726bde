/*
 * Selects and orders exercises by body part, muscle, equipment or name, and draws random picks.
 * Lists hold pointers to the index's own records, and `idsOf` turns them into ids where a caller
 * wants numbers. Scans with `exercisesWhere` give an empty list when nothing matches, whereas
 * methods built on `getBodyPartsExercises` throw for an unknown body part. A workout plan's pick
 * is kept in `BodyPartTable::exercisePlansData` until `endRun` clears it.
 */
#include "catalogue/exercises/ExerciseManager.h"

#include "catalogue/Search.h"
#include "catalogue/bodyparts/BodyPartTable.h"
#include "catalogue/muscles/MuscleTable.h"
#include "platform/Failure.h"

#include <QRandomGenerator>

#include <algorithm>

namespace zelmora {
namespace {

template <typename Predicate>
ExerciseList exercisesWhere(Predicate isWanted)
{
    ExerciseList exercises;
    for (const Exercise& exercise : ExerciseManager::exerciseDataList) {
        if (isWanted(exercise))
            exercises += &exercise;
    }
    return exercises;
}

QList<int> idsOf(const ExerciseList& exercises)
{
    QList<int> ids;
    for (const Exercise* exercise : exercises)
        ids += exercise->ExerciseID;
    return ids;
}

} // namespace

ExerciseList ExerciseManager::getAllExercises()
{
    return exercisesWhere([](const Exercise&) { return true; });
}

ExerciseList ExerciseManager::getBodyPartsExercises(const QString& bodyPart, bool includeStretch)
{
    if (!bodyPartExerciseDataDict.contains(bodyPart))
        throw Failure("The catalogue has no body part '" + bodyPart + "'");
    // Takes a copy, which the filter below and the shuffle in `pickExercises` may change without
    // touching the shared lists.
    ExerciseList exercises = bodyPartExerciseDataDict.at(bodyPart);
    if (!includeStretch && bodyPart != "Body_Parts_Neck")
        exercises.removeIf([](const Exercise* exercise) { return exercise->stretch; });
    return exercises;
}

QList<int> ExerciseManager::getBodyPartsExerciseIDs(const QString& bodyPart)
{
    // Scans the index rather than asking the map of body parts, so an unknown body part gives no
    // ids instead of an exception.
    return idsOf(exercisesWhere([&](const Exercise& exercise) { return exercise.bodyPart == bodyPart; }));
}

int ExerciseManager::getExerciseIDIndexInBodyParts(const QString& bodyPart, qint64 actionID)
{
    const ExerciseList exercises = getBodyPartsExercises(bodyPart, true);
    // The third exercise gives 2. If the id is absent from a list of 5, `find` returns the end and
    // the result is 5, so callers must compare it with the size before using it as an index.
    // Stretches count towards the place.
    return int(std::ranges::find(exercises, actionID, &Exercise::ExerciseID) - exercises.begin());
}

ExerciseList ExerciseManager::getMuscleExerciseList(const QString& muscle)
{
    const QString key = MuscleTable::muscleKey(muscle);
    return exercisesWhere([&](const Exercise& exercise) { return exercise.MainMuscles.contains(key); });
}

ExerciseList ExerciseManager::getGymEquipmentExercises(const QString& equipmentName)
{
    // Compares whole keys. "None" finds the exercises that list it, but not those whose equipment
    // list is empty.
    return exercisesWhere([&](const Exercise& exercise) { return exercise.Equipments.contains(equipmentName); });
}

QList<int> ExerciseManager::searchExerciseByName(const QString& exerciseName)
{
    return searchByName(exerciseDataList, exerciseName);
}

ExerciseList ExerciseManager::pickExercises(const QString& bodyPart, int count, bool includeStretch)
{
    ExerciseList exercises = getBodyPartsExercises(bodyPart, includeStretch);
    std::shuffle(exercises.begin(), exercises.end(), *QRandomGenerator::global());
    // The clamp matters because `mid` takes a length of -1 as "up to the end", which would return
    // the whole list. A count above the size gives all exercises there are.
    return exercises.mid(0, std::max(count, 0));
}

QList<int> ExerciseManager::getBodyPartsWorkoutPlanExerciseIDs(const QString& bodyPart, int count)
{
    auto& picks = BodyPartTable::exercisePlansData;
    // `count` matters only for the first draw: after a call with 3, a call with 5 still returns
    // the same three.
    if (!picks.contains(bodyPart))
        picks.emplace(bodyPart, pickExercises(bodyPart, count, true));
    return idsOf(picks.at(bodyPart));
}

} // namespace zelmora
