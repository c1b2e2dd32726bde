/*
 * Turns a recommended program into the records that training works with. `planOfDay` and
 * `itemsOfDay` belong together and need the same day, while `routineFrom` converts the whole week.
 * All three build new values and store nothing.
 */
#include "training/programs/ProgramTraining.h"

#include "catalogue/exercises/ExerciseManager.h"

namespace zelmora {

WorkoutPlan planOfDay(const RecommendProgram& program, int day)
{
    constexpr int kRestSeconds = 60;
    return {.routineID = program.RoutineID,
            .routineBodyPartIndex = day,
            .bodyParts = program.bodyPartsOfDay(day),
            .restingTime = kRestSeconds};
}

std::vector<WorkoutPlanActionItemModel> itemsOfDay(const RecommendProgram& program, int day)
{
    std::vector<WorkoutPlanActionItemModel> items;
    for (const RecommendProgramExercise& exercise : program.exercisesOfDay(day)) {
        const QString bodyPart = ExerciseManager::getExerciseMainBodyPart(exercise.ExerciseID);
        // `value()` throws when the catalogue yields no item for the exercise, so a program must
        // name only exercises the catalogue has. The reference is good only until the next
        // `emplace_back`, which may move the items.
        WorkoutPlanActionItemModel& item =
            items.emplace_back(WorkoutPlanActionItemModel::fromCatalogue(exercise.ExerciseID, bodyPart).value());
        item.sets = exercise.Sets;
        item.reps = exercise.Reps;
    }
    return items;
}

WorkoutRoutineModel routineFrom(const RecommendProgram& program)
{
    // The program's identity goes into `RecommendProgramID`, by which the details page recognises
    // a program that was already added. The routine's own `ID` stays unset.
    WorkoutRoutineModel routine{.ID = kUnset,
                                .goal = program.Goal,
                                .rate = program.RatePerWeek,
                                .sceneVersion = program.SceneVersion,
                                .gender = kUnset,
                                .age = kUnset,
                                .RecommendProgramID = program.RoutineID,
                                .title = program.GetName(false),
                                .description = QStringLiteral("")}; // uploaded as "", not null
    // A rate of 3 gives the days 1, 2 and 3, and a rate of 0 gives none.
    for (int day = 1; day <= program.RatePerWeek; ++day)
        routine.routineBodyParts.push_back({.index = day, .bodyParts = program.bodyPartsOfDay(day)});
    // Goes through the exercises of all days at once; `Time` becomes the `routineIndex` that ties
    // each to its day. The entries are shared pointers, so that a workout can later write its
    // numbers into them.
    for (const RecommendProgramExercise& exercise : program.Exercises) {
        routine.routineBodyPartExercises.push_back(std::make_shared<RoutineBodyPartExercise>(
            RoutineBodyPartExercise{.routineID = kUnset,
                                    .routineIndex = exercise.Time,
                                    .bodyPart = ExerciseManager::getExerciseMainBodyPart(exercise.ExerciseID),
                                    .exerciseID = exercise.ExerciseID,
                                    .sets = exercise.Sets,
                                    .reps = exercise.Reps,
                                    .weight = ExerciseManager::getExerciseWeight(exercise.ExerciseID),
                                    .selected = true}));
    }
    return routine;
}

} // namespace zelmora
