#include "training/records/WorkoutRoutineResult.h"

#include "platform/Log.h"
#include "training/database/Columns.h"
#include "training/database/LeftOutRows.h"
#include "training/database/TrainingDatabase.h"

#include <QSet>

#include <optional>

namespace zelmora {
namespace {

using Set = WorkoutPlanActionSetResult;

/// A record for each row of the query that `read` takes, or none at all when it fails.
template <class Record, class Reader>
std::vector<Record> loadAll(const QString& statement, Reader read)
{
    std::vector<Record> records;
    const bool loaded = TrainingDatabase::read([&](SqlDatabase& database) {
        database.forEachRow(statement, {}, [&](const QSqlQuery& row) {
            if (!read(row, records.emplace_back()))
                records.pop_back();
        });
    });
    if (!loaded)
        records.clear();
    return records;
}

/// Whether the row's key is one that the app could have given, and was read as it is stored: a larger one is cut short
/// when it is read, and would name another row.
bool hasUsableKey(const QSqlQuery& row, int key, const char* table)
{
    const qint64 stored = row.value(0).toLongLong();
    if (stored == key && key >= 1)
        return true;
    logError("Left out row ", stored, " of ", table, ", whose key cannot be one of the app's");
    noteLeftOut(table, stored);
    return false;
}

/// The key of the new row, or none when the database holds a workout of the identity already.
std::optional<qint64> insertWorkout(SqlDatabase& database, const WorkoutRoutineResult& workout)
{
    const int inserted = database.run(
        "INSERT INTO WorkoutRoutineResult (routineID, title, routineBodyPartIndex, bodyPartKeyStrings, exerciseCount, "
        "totalTimeSeconds, createTimestamp, identity) VALUES (?, ?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (identity) DO NOTHING",
        {workout.routineID, workout.title, workout.routineBodyPartIndex, workout.bodyPartKeyStrings.join(u','),
         workout.exerciseCount, workout.totalTimeSeconds, workout.createTimestamp,
         workout.identity.isEmpty() ? QVariant() : workout.identity});
    if (inserted == 0)
        return std::nullopt;
    return database.value("SELECT last_insert_rowid()").toLongLong();
}

int insertSet(SqlDatabase& database, const Set& set)
{
    return database.insert(
        "INSERT INTO ExercisePerSetResult (exerciseID, routineResultID, bodyPartKey, setNumber, reps, weight, "
        "weightUnit, createTimestamp) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {set.exerciseID, set.routineResultID, set.bodyPartKey, set.setNumber, set.reps, set.weight, set.weightUnit,
         set.createTimestamp});
}

} // namespace

void WorkoutRoutineResult::LoadWorkoutRoutineResults()
{
    workoutRoutineResults = loadAll<WorkoutRoutineResult>(
        "SELECT ID, routineID, title, routineBodyPartIndex, bodyPartKeyStrings, exerciseCount, totalTimeSeconds, "
        "createTimestamp, identity FROM WorkoutRoutineResult ORDER BY ID DESC",
        [](const QSqlQuery& row, WorkoutRoutineResult& workout) {
            readColumns(row, workout.ID, workout.routineID, workout.title, workout.routineBodyPartIndex,
                        workout.bodyPartKeyStrings, workout.exerciseCount, workout.totalTimeSeconds,
                        workout.createTimestamp, workout.identity);
            return hasUsableKey(row, workout.ID, "WorkoutRoutineResult");
        });
}

Set::Stored Set::readStored()
{
    Stored stored;
    // Years of sets repeat a dozen texts, which they share.
    QSet<QString> texts;
    stored.sets = loadAll<Set>(
        "SELECT ID, routineResultID, exerciseID, bodyPartKey, setNumber, reps, weight, weightUnit, createTimestamp "
        "FROM ExercisePerSetResult ORDER BY ID DESC",
        [&](const QSqlQuery& row, Set& set) {
            readColumns(row, set.ID, set.routineResultID, set.exerciseID, set.bodyPartKey, set.setNumber, set.reps,
                        set.weight, set.weightUnit, set.createTimestamp);
            set.bodyPartKey = *texts.insert(set.bodyPartKey);
            set.weightUnit = *texts.insert(set.weightUnit);
            if (!hasUsableKey(row, set.ID, "ExercisePerSetResult"))
                return false;
            // One cut short would give the set to another workout.
            if (row.value(1).toLongLong() != set.routineResultID) {
                logError("Left out set ", set.ID, ", whose workout ", row.value(1).toLongLong(), " cannot be one");
                noteLeftOut("ExercisePerSetResult", set.ID);
                return false;
            }
            return true;
        });

    QSet<int> seen;
    for (const Set& set : stored.sets) {
        if (!seen.contains(set.exerciseID)) {
            seen.insert(set.exerciseID);
            stored.exerciseIDs += set.exerciseID;
        }
    }
    return stored;
}

void Set::adopt(Stored stored)
{
    allWorkoutPlanActionSetResults = std::move(stored.sets);
    didExerciseIDs = std::move(stored.exerciseIDs);
}

WorkoutRoutineResult::Saving WorkoutRoutineResult::save(WorkoutRoutineResult workout, std::vector<Set> sets)
{
    if (workout.createTimestamp == 0)
        workout.createTimestamp = TrainingDatabase::timestamp();
    bool isNew = false;
    // One transaction: a workout without its sets would show as an empty page in the history.
    const bool saved = TrainingDatabase::write([&](SqlDatabase& database) {
        const std::optional<qint64> key = insertWorkout(database, workout);
        if (!key)
            return;
        isNew = true;
        workout.ID = int(*key);
        for (Set& set : sets) {
            set.routineResultID = workout.ID;
            set.ID = insertSet(database, set);
        }
    });
    if (!saved)
        return Saving::Failed;
    if (!isNew) {
        logInfo("The workout of routine ", workout.routineID, " is stored already");
        return Saving::StoredAlready;
    }

    workoutRoutineResults.insert(workoutRoutineResults.begin(), workout);
    std::vector<Set>& allSets = Set::allWorkoutPlanActionSetResults;
    allSets.insert(allSets.begin(), sets.rbegin(), sets.rend());
    return Saving::Stored;
}

bool WorkoutRoutineResult::isStored(const QString& identity)
{
    bool isStored = false;
    TrainingDatabase::read([&](SqlDatabase& database) {
        isStored = database.value("SELECT 1 FROM WorkoutRoutineResult WHERE identity = ?", {identity}).isValid();
    });
    return isStored;
}

} // namespace zelmora
