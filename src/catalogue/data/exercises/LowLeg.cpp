/*
 * Defines the lower leg exercises: four calf raises that differ in equipment and posture, followed
 * by one stretch. They all take their main muscles from the same `MuscleGroups` function, and
 * `listedUnder()` completes them with the body part and model version.
 */
#include "catalogue/data/exercises/ExerciseTables.h"

#include "catalogue/data/MuscleGroups.h"

namespace zelmora {

std::vector<Exercise> Body_Parts_Low_Leg::exerciseList()
{
    // The standing calf raise comes first, so it is what a tap on the lower leg plays. The last
    // row differs in kind: it sets `stretch`, has no weight, and its `reps` is -30, which by the
    // constant's name means a hold of half a minute and not a count. Code that reads `reps` has to
    // expect such negative values.
    const std::vector<Exercise> rows{
        {.ExerciseID = 7123311,
         .side = "L",
         .NameCN = "站立提踵",
         .NameEN = "Standing Calf Raise",
         .MainMuscles = MuscleGroups::lowLegMuscles(),
         .Equipments = {"None"},
         .Difficulty = 1,
         .MuscleTexture = "Low_Leg01"},
        {.ExerciseID = 4365549,
         .side = "L",
         .NameCN = "哑铃站立提踵",
         .NameEN = "Dumbbell Standing Calf Raise",
         .MainMuscles = MuscleGroups::lowLegMuscles(),
         .Equipments = {"Dumbbell"},
         .Difficulty = 1,
         .MuscleTexture = "Low_Leg01"},
        {.ExerciseID = 4932087,
         .side = "L",
         .NameCN = "杠铃站立提踵",
         .NameEN = "Barbell Standing Calf Raise",
         .MainMuscles = MuscleGroups::lowLegMuscles(),
         .Equipments = {"Barbell"},
         .Difficulty = 1,
         .MuscleTexture = "Low_Leg01"},
        {.ExerciseID = 9608755,
         .side = "L",
         .NameCN = "哑铃坐姿提踵",
         .NameEN = "Dumbbell Seated Calf Raise",
         .MainMuscles = MuscleGroups::lowLegMuscles(),
         .Equipments = {"Dumbbell"},
         .Difficulty = 1,
         .MuscleTexture = "Low_Leg01"},
        {.ExerciseID = 6999786,
         .NameCN = "支撑背屈",
         .NameEN = "Dorsiflexion with Support",
         .MainMuscles = MuscleGroups::lowLegMuscles(),
         .DetailedMuscles = {""},
         .Difficulty = 1,
         .MuscleTexture = "Low_Leg02",
         .reps = kHoldHalfAMinute,
         .weight = Exercise::kNoWeight,
         .stretch = true},
    };
    return listedUnder("Body_Parts_Low_Leg", rows);
}

} // namespace zelmora
