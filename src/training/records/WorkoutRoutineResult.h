#pragma once

#include "training/records/WorkoutPlanActionSetResult.h"

#include <QStringList>

#include <vector>

namespace zelmora {

/// One finished workout.
struct WorkoutRoutineResult {
    int ID = 0;
    int remoteID = 0;
    int routineID = 0;
    /// The training day that was done, from 1.
    int routineBodyPartIndex = 0;
    QString title;
    /// The body parts of the exercises that were completed, and how many exercises those were.
    QStringList bodyPartKeyStrings;
    int exerciseCount = 0;
    double totalTimeSeconds = 0;
    /// Whole Unix seconds, at which it was saved.
    double createTimestamp = 0;

    /// Every finished workout, newest first.
    static std::vector<WorkoutRoutineResult> workoutRoutineResults;

    static void LoadWorkoutRoutineResults();
    /// The routine's workouts in the list, newest first.
    static std::vector<WorkoutRoutineResult> GetWorkoutRoutineResults(int routineID);

    /// Stamps the workout with the time, unless it has one, and stores it with its sets, given in logging order. Only
    /// then do they join the front of their lists. A workout that is stored already is not stored again. False means
    /// that the failure is logged and that nothing has changed anywhere.
    [[nodiscard]] static bool save(WorkoutRoutineResult workout, std::vector<WorkoutPlanActionSetResult> sets);
    /// Whether the lists hold the routine's workout of these sets. A workout is known by its first set: the moment a
    /// set was logged is a whole second, which no rounding changes, and no two workouts log one in the same second.
    static bool isStored(int routineID, const std::vector<WorkoutPlanActionSetResult>& sets);

    bool operator==(const WorkoutRoutineResult&) const = default;
};

} // namespace zelmora
