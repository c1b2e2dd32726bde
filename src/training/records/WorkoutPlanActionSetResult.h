#pragma once

#include "training/records/RoutineCodes.h"

#include <QList>
#include <QString>

#include <vector>

namespace zelmora {

/// One logged set.
struct WorkoutPlanActionSetResult {
    /// The keys of its row and of its workout's; 0 until the workout is saved.
    int ID = 0;
    int remoteID = 0;
    int routineResultID = 0;
    QString bodyPartKey;
    int exerciseID = 0;
    /// Within the exercise, from 1.
    int setNumber = 0;
    /// As in `Exercise`.
    int reps = 0;
    int weight = 0;
    QString weightUnit = kWeightUnit;
    /// Whole Unix seconds.
    double createTimestamp = 0;

    /// The sets of all saved workouts, newest first.
    static std::vector<WorkoutPlanActionSetResult> allWorkoutPlanActionSetResults;
    /// The exercises among the sets loaded at start-up, each once, the most recently done first.
    static inline QList<int> didExerciseIDs;

    /// What the database holds: every set, newest first, and the exercises among them as `didExerciseIDs` has them.
    struct Stored {
        std::vector<WorkoutPlanActionSetResult> sets;
        QList<int> exerciseIDs;
    };
    /// Reads them; it may run on any thread. A database that cannot be read is logged and gives nothing.
    static Stored readStored();
    /// Makes them the lists above.
    static void adopt(Stored stored);
    static void LoadDataFromLocalDB() { adopt(readStored()); }
    /// Both filter the list in memory, and keep its order.
    static std::vector<WorkoutPlanActionSetResult> GetWorkoutPlanActionSetResultsByRoutineResultID(int routineResultID);
    static std::vector<WorkoutPlanActionSetResult> GetWorkoutPlanActionSetResultsByExerciseID(int exerciseID);

    /// Whether its numbers are ones that the app could have logged: a set read from a file may be damaged.
    bool hasUsableNumbers() const;
    /// Whether the Unix seconds are a moment that a date can show.
    static bool isUsableMoment(double seconds);

    bool operator==(const WorkoutPlanActionSetResult&) const = default;
};

} // namespace zelmora
