/*
 * Defines the wrist curl exercises of the forearm, all of them in full and none as an alias. One
 * local list of muscle keys serves every row, and `listedUnder()` then adds the body part and
 * model version they have in common.
 */
#include "catalogue/data/exercises/ExerciseTables.h"

namespace zelmora {

std::vector<Exercise> Body_Parts_Forearm::exerciseList()
{
    // Editing this list changes the main muscles of all the rows below at once. An exercise that
    // needs a different set must get its own list. The copies are cheap, because Qt's lists share
    // their data until one of them is modified.
    const QStringList forearm{"brachioradialis",
                              "extensor_carpi_radialis_longus",
                              "extensor_carpi_radialis_brevis",
                              "extensor_digitorum",
                              "flexor_carpi_radialis",
                              "extensor_digitorum",
                              "extensor_carpi_ulnaris",
                              "flexor_carpi_ulnaris",
                              "flexor_digitorum_superficialis",
                              "flexor_digitorum_profundus",
                              "abductor_pollicis_longus",
                              "flexor_pollicis_longus",
                              "extensor_pollicis_longus",
                              "palmaris_longus",
                              "pronator_teres",
                              "supinator"};
    // The first row, the barbell wrist curl, is what a tap on the forearm plays. `MuscleTexture`
    // goes with the equipment here: both kinds of barbell, "Barbell_Curl" and "Barbell", use
    // "Forearm03", and the dumbbell rows use "Forearm01". `side` is set only for the curl that
    // names one, and the other rows keep the default.
    const std::vector<Exercise> rows{
        {.ExerciseID = 8610378,
         .NameCN = "杠铃腕弯举",
         .NameEN = "Barbell Wrist Curls",
         .MainMuscles = forearm,
         .Equipments = {"Barbell_Curl"},
         .Difficulty = 1,
         .MuscleTexture = "Forearm03"},
        {.ExerciseID = 4439066,
         .NameCN = "杠铃反向腕弯举",
         .NameEN = "Barbell Reverse Wrist Curls",
         .MainMuscles = forearm,
         .Equipments = {"Barbell_Curl"},
         .Difficulty = 1,
         .MuscleTexture = "Forearm03"},
        {.ExerciseID = 1720725,
         .side = "R",
         .NameCN = "哑铃腕弯举",
         .NameEN = "Dumbbell Wrist Curls",
         .MainMuscles = forearm,
         .Equipments = {"Dumbbell"},
         .Difficulty = 1,
         .MuscleTexture = "Forearm01"},
        {.ExerciseID = 6721182,
         .NameCN = "哑铃反握腕弯举",
         .NameEN = "Dumbbell Reverse Wrist Curl",
         .MainMuscles = forearm,
         .Equipments = {"Dumbbell"},
         .Difficulty = 1,
         .MuscleTexture = "Forearm01"},
        {.ExerciseID = 1386561,
         .NameCN = "杠铃背后腕弯举",
         .NameEN = "Barbell Behind-the-back Wrist Curls",
         .MainMuscles = forearm,
         .Equipments = {"Barbell"},
         .Difficulty = 1,
         .MuscleTexture = "Forearm03"},
    };
    return listedUnder("Body_Parts_Forearm", rows);
}

} // namespace zelmora
