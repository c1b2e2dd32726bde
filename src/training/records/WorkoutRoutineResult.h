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
    /// Given when the workout starts, and never to another: the database holds one workout of each. Empty in the rows
    /// stored before workouts had one.
    QString identity;

    /// What became of a workout given to be stored. ToppedUp: its identity was stored already, and the row has been
    /// given the sets and time that it lacked.
    enum class Saving { Stored, ToppedUp, StoredAlready, Failed };

    /// Every finished workout, newest first.
    static std::vector<WorkoutRoutineResult> workoutRoutineResults;

    static void LoadWorkoutRoutineResults();
    /// The routine's workouts in the list, newest first.
    static std::vector<WorkoutRoutineResult> GetWorkoutRoutineResults(int routineID);

    /// Stamps the workout with the time, unless it has one, and stores it with its sets, given in logging order. Only
    /// then do they join the front of their lists. The database holds one workout of an identity: a second is stored
    /// already, and tops up the first with the sets it lacks, told apart by their exercise, body part, number and
    /// moment, and with its longer time. Failed means that the failure is logged and that nothing has changed anywhere.
    [[nodiscard]] static Saving save(WorkoutRoutineResult workout, std::vector<WorkoutPlanActionSetResult> sets);
    /// Whether the database holds the workout of this identity. False as well when it cannot be read.
    static bool isStored(const QString& identity);
    /// The identity of a workout begun by a version of the app that gave none, made of what that version told its
    /// workouts apart by: the routine and the first set. The same workout, in the resume state or kept, gets the same.
    static QString earlierIdentity(int routineID, const WorkoutPlanActionSetResult& firstSet);

    bool operator==(const WorkoutRoutineResult&) const = default;
};

} // namespace zelmora
