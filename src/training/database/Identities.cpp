/*
 * Repairs the identity column of stored workouts in two ways: one function fills it where it is
 * NULL, from the workout's routine and first set, and the other empties it where an earlier row
 * has the same value. The first does not look whether the identity it writes is already in use;
 * the second compares rows. Both work on the database they are handed and open no transaction of
 * their own.
 */
#include "training/database/Identities.h"

#include "platform/Log.h"
#include "platform/storage/SqlDatabase.h"
#include "training/database/Columns.h"
#include "training/records/WorkoutRoutineResult.h"

#include <QHash>

namespace zelmora {

void deriveEarlierIdentities(SqlDatabase& database)
{
    struct Workout {
        int ID = 0;
        int routineID = 0;
    };
    // Collected before anything is written, so that the updates below do not run while this query
    // still walks the same table.
    std::vector<Workout> workouts;
    database.forEachRow("SELECT ID, routineID FROM WorkoutRoutineResult WHERE identity IS NULL", {},
                        [&](const QSqlQuery& row) {
                            Workout& workout = workouts.emplace_back();
                            readColumns(row, workout.ID, workout.routineID);
                        });
    if (workouts.empty())
        return;

    // One pass over the sets: with MIN, SQLite takes the other columns from the row of the smallest key, which is the
    // first set stored of each workout.
    QHash<int, WorkoutPlanActionSetResult> firstSets;
    database.forEachRow("SELECT MIN(ID), routineResultID, exerciseID, bodyPartKey, setNumber, reps, weight, "
                        "createTimestamp FROM ExercisePerSetResult GROUP BY routineResultID",
                        {}, [&](const QSqlQuery& row) {
                            WorkoutPlanActionSetResult set;
                            readColumns(row, set.ID, set.routineResultID, set.exerciseID, set.bodyPartKey,
                                        set.setNumber, set.reps, set.weight, set.createTimestamp);
                            firstSets.insert(set.routineResultID, set);
                        });

    int derived = 0;
    for (const Workout& workout : workouts) {
        const auto first = firstSets.constFind(workout.ID);
        if (first == firstSets.cend())
            continue;
        derived += database.run("UPDATE WorkoutRoutineResult SET identity = ? WHERE ID = ?",
                                {WorkoutRoutineResult::earlierIdentity(workout.routineID, *first), workout.ID});
    }
    if (derived > 0)
        logInfo("The ", derived, " workouts stored without an identity are given the one of their first set");
}

void clearSharedIdentities(SqlDatabase& database)
{
    // With the identities A, B, A in rows 1, 2, 3, the inner query gives 1 and 2, so row 3 is
    // cleared. Rows without an identity form a group too, and the first condition keeps them from
    // being counted as cleared.
    const int cleared =
        database.run("UPDATE WorkoutRoutineResult SET identity = NULL WHERE identity IS NOT NULL AND ID "
                     "NOT IN (SELECT MIN(ID) FROM WorkoutRoutineResult GROUP BY identity)");
    if (cleared > 0)
        logWarning("The identities of ", cleared, " workouts were those of earlier ones, and are cleared");
}

} // namespace zelmora
