/*
 * Finds the training day of a workout by comparing its exercises with those of each day in turn.
 * The days come from the built-in program when the id has one, otherwise from the stored routine.
 */
#include "training/records/DayOfExercises.h"

#include "training/programs/data/RecommendProgramData.h"
#include "training/records/WorkoutRoutineModel.h"

#include <algorithm>

namespace zelmora {

std::optional<int> dayOfExercises(int routineID, const QList<int>& exerciseIDs)
{
    if (routineKind(routineID) == RoutineKind::BodyPart)
        return 1;
    // Any day contains all of an empty list, so the first would be answered.
    if (exerciseIDs.isEmpty())
        return std::nullopt;
    QList<int> days;
    const RecommendProgram* program = RecommendProgramData::find(routineID);
    const auto routine = program ? nullptr : WorkoutRoutineModel::GetWorkoutRoutineModel(routineID);
    if (program) {
        for (int day = 1; day <= program->RatePerWeek; ++day)
            days += day;
    } else if (routine) {
        for (const RoutineBodyPart& day : routine->routineBodyParts)
            days += day.index;
    }
    // With neither program nor routine there are no days, and the null routine is not touched.
    for (const int day : days) {
        QList<int> exercises;
        if (program) {
            for (const RecommendProgramExercise& exercise : program->exercisesOfDay(day))
                exercises += exercise.ExerciseID;
        } else {
            for (const RoutineEntry& entry : routine->routineBodyPartExercises) {
                if (entry->routineIndex == day)
                    exercises += entry->exerciseID;
            }
        }
        // Exercises 4 and 7 fit a day of 4, 7 and 9, but not one of 4 alone.
        if (std::ranges::all_of(exerciseIDs, [&](int id) { return exercises.contains(id); }))
            return day;
    }
    return std::nullopt;
}

} // namespace zelmora
