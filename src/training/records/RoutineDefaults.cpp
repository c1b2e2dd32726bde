/*
 * Fills a routine in memory with default training days and exercises. SetDefaultRoutineBodyParts
 * lays out the days from `rate`, and SetAllDefaultRoutineExercises walks those days, so it has to
 * run second. For each body part it takes ids from the table for the routine's `sceneVersion` and
 * `goal` or, when that has none, from the catalogue. The more body parts share a day, the fewer
 * ids are taken, and appendEntry turns each one into an entry of the routine.
 */
#include "training/records/WorkoutRoutineModel.h"

#include "catalogue/exercises/ExerciseManager.h"
#include "platform/Log.h"

#include <QMap>

namespace zelmora {
namespace {

// A day stores these strings as they stand and the exercise tables are searched by them, so a day
// holding any other spelling finds no table row and falls back to the catalogue's ids.
constexpr auto kAbs = "Body_Parts_Abs";
constexpr auto kBack = "Body_Parts_Back";
constexpr auto kBiceps = "Body_Parts_Biceps";
constexpr auto kChest = "Body_Parts_Chest";
constexpr auto kShoulder = "Body_Parts_Shoulder";
constexpr auto kTriceps = "Body_Parts_Triceps";
constexpr auto kUpperLeg = "Body_Parts_Upper_Leg";

/// Exercise ids by body part, in order of preference.
using ExerciseTable = QMap<QString, QList<int>>;

// clang-format off
/// The body parts of each day, by the number of days a week.
const QMap<int, QList<QStringList>> kDaySplits{
    {1, {{kBack, kBiceps, kAbs, kChest, kShoulder, kTriceps, kUpperLeg}}},
    {2, {{kChest, kBack, kBiceps, kTriceps, kShoulder, kAbs},
         {kUpperLeg, kAbs}}},
    {3, {{kBack, kBiceps, kAbs},
         {kChest, kTriceps, kAbs},
         {kUpperLeg, kShoulder, kAbs}}},
    {4, {{kChest, kBack, kBiceps, kTriceps, kShoulder, kAbs},
         {kUpperLeg, kAbs},
         {kChest, kBack, kBiceps, kTriceps, kShoulder, kAbs},
         {kUpperLeg, kAbs}}},
    {5, {{kBack, kBiceps, kAbs},
         {kChest, kTriceps, kAbs},
         {kBack, kBiceps, kAbs},
         {kChest, kTriceps, kAbs},
         {kUpperLeg, kShoulder, kAbs}}},
    {6, {{kBack, kBiceps, kAbs},
         {kChest, kShoulder, kTriceps, kAbs},
         {kUpperLeg, kAbs},
         {kBack, kBiceps, kAbs},
         {kChest, kShoulder, kTriceps, kAbs},
         {kUpperLeg, kAbs}}},
};

// Order matters in these tables, because a day that takes two or three exercises gets the first
// ones of the row. No day takes more than four, so a fifth id would go unused.
const ExerciseTable routineBodyPartsGymGainMuscleExercises{
    {kChest, {2567319, 2662840, 1147394, 8020129}},
    {kShoulder, {4554990, 2240311, 5552813, 9055007}},
    {kTriceps, {1610284, 2103832, 5218667, 4852725}},
    {kAbs, {5749878, 2918906, 4882587, 6602373}},
    {kBack, {8840425, 4733127, 4376750, 7455475}},
    {kBiceps, {3722921, 5509633, 6010918, 5171528}},
    {kUpperLeg, {9854874, 4862846, 6874987, 7661040}},
};

// Differs from the muscle table for the gym only in the chest and shoulder rows.
const ExerciseTable routineBodyPartsGymLoseFatExercises{
    {kChest, {2662840, 2017972, 7178709, 3643587}},
    {kShoulder, {4554990, 2240311, 9082424, 6085436}},
    {kTriceps, {1610284, 2103832, 5218667, 4852725}},
    {kAbs, {5749878, 2918906, 4882587, 6602373}},
    {kBack, {8840425, 4733127, 4376750, 7455475}},
    {kBiceps, {3722921, 5509633, 6010918, 5171528}},
    {kUpperLeg, {9854874, 4862846, 6874987, 7661040}},
};

const ExerciseTable routineBodyPartsHomeGainMuscleExercises{
    {kChest, {5276764, 2017972, 8668696, 9815143}},
    {kShoulder, {4554990, 2240311, 1239106, 9055007}},
    {kTriceps, {2103832, 1277037, 5218667, 3877118}},
    {kAbs, {5749878, 2918906, 6144665, 6602373}},
    {kBack, {3253599, 4733127, 8011976, 2499334}},
    {kBiceps, {3722921, 5171528, 6520614, 5509633}},
    {kUpperLeg, {5722916, 6247933, 1012934, 5592968}},
};

// Differs from the muscle table for home only in the first triceps id.
const ExerciseTable routineBodyPartsHomeLoseFatExercises{
    {kChest, {5276764, 2017972, 8668696, 9815143}},
    {kShoulder, {4554990, 2240311, 1239106, 9055007}},
    {kTriceps, {5614557, 1277037, 5218667, 3877118}},
    {kAbs, {5749878, 2918906, 6144665, 6602373}},
    {kBack, {3253599, 4733127, 8011976, 2499334}},
    {kBiceps, {3722921, 5171528, 6520614, 5509633}},
    {kUpperLeg, {5722916, 6247933, 1012934, 5592968}},
};
// clang-format on

ExerciseTable exerciseTable(int sceneVersion, int goal)
{
    // An unknown goal gives an empty table, as an unknown scene does below, which sends
    // SetDefaultRoutineExercises to the catalogue.
    if (goal != kGainMuscle && goal != kLoseFat)
        return {};
    if (sceneVersion == kGym)
        return goal == kGainMuscle ? routineBodyPartsGymGainMuscleExercises : routineBodyPartsGymLoseFatExercises;
    if (sceneVersion == kHome)
        return goal == kGainMuscle ? routineBodyPartsHomeGainMuscleExercises : routineBodyPartsHomeLoseFatExercises;
    return {};
}

/// The more body parts a day trains, the fewer exercises each of them gets.
qsizetype exercisesPerBodyPart(const RoutineBodyPart& day)
{
    // With the splits above, a day of three body parts asks for 3 x 3 = 9 exercises, one of six
    // for 6 x 2 = 12, and the single day of seven for 14.
    if (day.bodyParts.size() <= 2)
        return 4;
    return day.bodyParts.size() <= 4 ? 3 : 2;
}

} // namespace

void WorkoutRoutineModel::SetDefaultRoutineBodyParts()
{
    // Ends the life of the old days, so a pointer from GetRoutineBodypart must not be used after
    // this.
    routineBodyParts.clear();
    // The index is worked out before the day is added, so the days are numbered 1, 2, 3 and so on.
    // A rate outside 1 to 6 has no split and leaves the routine without days.
    for (const QStringList& bodyParts : kDaySplits.value(rate))
        routineBodyParts.push_back({.index = int(routineBodyParts.size()) + 1, .bodyParts = bodyParts});
}

void WorkoutRoutineModel::SetAllDefaultRoutineExercises()
{
    routineBodyPartExercises.clear();
    for (const RoutineBodyPart& day : routineBodyParts) {
        logInfo("SetAllDefaultRoutineExercises, routineBodyPart.index: ", day.index);
        for (const QString& bodyPart : day.bodyParts) {
            // The list was emptied above, so entries found here were added by an earlier turn of
            // these loops, as when a day names a body part twice. The test keeps such a body part
            // from getting its defaults again.
            if (GetRoutineBodypartExercises(bodyPart, day.index).empty())
                SetDefaultRoutineExercises(day, bodyPart);
        }
    }
}

RoutineEntries WorkoutRoutineModel::SetDefaultRoutineExercises(const RoutineBodyPart& day, const QString& bodyPart)
{
    QList<int> ids = exerciseTable(sceneVersion, goal).value(bodyPart);
    if (ids.isEmpty())
        ids = ExerciseManager::getBodyPartsExerciseIDs(bodyPart);

    RoutineEntries added;
    // mid() stops at the end of a shorter list. The cut comes before the catalogue check, so an id
    // that the catalogue lacks is dropped and not replaced by the next: three ids with one unknown
    // give two entries.
    for (const int id : ids.mid(0, exercisesPerBodyPart(day))) {
        if (ExerciseManager::exerciseDataList.contains(id))
            added.push_back(appendEntry(day.index, bodyPart, id));
    }
    return added;
}

RoutineEntry WorkoutRoutineModel::appendEntry(int routineIndex, const QString& bodyPart, int exerciseID)
{
    // The entry copies the routine's ID as it is at this moment, and GetExercise later compares
    // that copy.
    const RoutineBodyPartExercise entry{.routineID = ID,
                                        .routineIndex = routineIndex,
                                        .bodyPart = bodyPart,
                                        .exerciseID = exerciseID,
                                        .sets = ExerciseManager::getExerciseSetsNum(exerciseID),
                                        .reps = ExerciseManager::getExerciseRepsNum(exerciseID),
                                        .weight = ExerciseManager::getExerciseWeight(exerciseID),
                                        .selected = true};
    // The caller and the routine share one entry object, so a change made through the returned
    // pointer shows in the routine too.
    return routineBodyPartExercises.emplace_back(std::make_shared<RoutineBodyPartExercise>(entry));
}

} // namespace zelmora
