/*
 * Lists the exercises shown under the butt: first four that belong to other body parts, entered as
 * aliases, then the ones defined here in full. The finished rows go through `listedUnder()`, which
 * stamps the body part on all of them, so no row sets it itself.
 */
#include "catalogue/data/exercises/ExerciseTables.h"

#include "catalogue/data/MuscleGroups.h"

namespace zelmora {

std::vector<Exercise> Body_Parts_Butt::exerciseList()
{
    // The row order is what the user meets, and the first row, an alias of a back exercise, is the
    // one a tap on the figure plays. Put a new exercise where it should appear rather than simply
    // at the end. Designated initialisers must follow the order in which `Exercise` declares its
    // members, and members left out keep their defaults; `side`, for instance, is set only on some
    // of the rows.
    const std::vector<Exercise> rows{
        aliasOf(3651880, "Body_Parts_Back"),
        aliasOf(9854874, "Body_Parts_Upper_Leg"),
        aliasOf(6247933, "Body_Parts_Upper_Leg"),
        aliasOf(2289400, "Body_Parts_Upper_Leg"),
        {.ExerciseID = 5722916,
         .side = "L",
         .NameCN = "跪姿后抬腿",
         .NameEN = "Donkey Kick",
         .MainMuscles = {"gluteus_maximus", "gluteus_minimus"},
         .Equipments = {"None"},
         .Difficulty = 1,
         .CameraOffsetY = kOnTheFloor},
        {.ExerciseID = 4385304,
         .side = "L",
         .NameCN = "跪姿侧抬腿",
         .NameEN = "Kneeling Side Leg Raise",
         .MainMuscles = {"gluteus_maximus", "gluteus_medius", "gluteus_minimus"},
         .Equipments = {"None"},
         .Difficulty = 1,
         .CameraOffsetY = kOnTheFloor},
        {.ExerciseID = 6671066,
         .NameCN = "杠铃臀冲",
         .NameEN = "Barbell Hip Punch",
         .MainMuscles = {"gluteus_maximus", "gluteus_medius", "gluteus_minimus"},
         .Equipments = {"Bench"},
         .Difficulty = 1,
         .CameraOffsetY = kOnTheFloor},
        {.ExerciseID = 9122707,
         .side = "R",
         .NameCN = "徒手保加利亚深蹲",
         .NameEN = "Bulgarian Split Squat",
         .MainMuscles = MuscleGroups::hipsAndThighs(),
         .Equipments = {"Dumbbell", "Bench"},
         .Difficulty = 1,
         .MuscleTexture = "Upper_Leg02"},
        {.ExerciseID = 1012934,
         .side = "R",
         .NameCN = "哑铃保加利亚深蹲",
         .NameEN = "Dumbbell Bulgarian Split Squat",
         .MainMuscles = MuscleGroups::hipsAndThighs(),
         .Equipments = {"Dumbbell", "Bench"},
         .Difficulty = 1,
         .MuscleTexture = "Upper_Leg02"},
        {.ExerciseID = 5592968,
         .NameCN = "哑铃相扑深蹲",
         .NameEN = "Dumbbell Sumo Squat",
         .MainMuscles = MuscleGroups::hipsAndThighs(),
         .Equipments = {"Dumbbell"},
         .Difficulty = 1},
    };
    return listedUnder("Body_Parts_Butt", rows);
}

} // namespace zelmora
