#include "training/records/WorkoutRoutineResult.h"

#include "platform/Log.h"
#include "training/database/Columns.h"
#include "training/database/LeftOutRows.h"
#include "training/database/TrainingDatabase.h"

#include <QSet>

#include <algorithm>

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

/// What a stored workout's row holds beyond its sets, as it is to be after a top-up.
struct StoredRow {
    /// The top-up added sets or time.
    bool isToppedUp = false;
    double totalTimeSeconds = 0;
    int exerciseCount = 0;
    QStringList bodyPartKeyStrings;

    void copyTo(WorkoutRoutineResult& workout) const
    {
        workout.totalTimeSeconds = totalTimeSeconds;
        workout.exerciseCount = exerciseCount;
        workout.bodyPartKeyStrings = bodyPartKeyStrings;
    }
};

/// What tells a set apart within its workout: the player logs one set of an exercise and body part at a time, and
/// numbers them.
bool isSameSet(const Set& one, const Set& other)
{
    return one.exerciseID == other.exerciseID && one.bodyPartKey == other.bodyPartKey
           && one.setNumber == other.setNumber && one.createTimestamp == other.createTimestamp;
}

/// For a workout of an identity that is stored already, as one resumed after its store and before its state went:
/// gives `workout` the row's key, leaves in `sets` only those the row lacks, and gives the row the time and
/// exercises it lacks. None when the row is not there to be found.
std::optional<StoredRow> topUp(SqlDatabase& database, WorkoutRoutineResult& workout, std::vector<Set>& sets)
{
    std::optional<StoredRow> row;
    database.forEachRow(
        "SELECT ID, totalTimeSeconds, exerciseCount, bodyPartKeyStrings FROM WorkoutRoutineResult WHERE identity = ?",
        {workout.identity}, [&](const QSqlQuery& found) {
            QString bodyParts;
            row.emplace();
            readColumns(found, workout.ID, row->totalTimeSeconds, row->exerciseCount, bodyParts);
            row->bodyPartKeyStrings = bodyParts.split(u',', Qt::SkipEmptyParts);
        });
    if (!row)
        return std::nullopt;
    std::vector<Set> stored;
    database.forEachRow("SELECT exerciseID, bodyPartKey, setNumber, createTimestamp FROM ExercisePerSetResult "
                        "WHERE routineResultID = ?",
                        {workout.ID}, [&](const QSqlQuery& found) {
                            Set& set = stored.emplace_back();
                            readColumns(found, set.exerciseID, set.bodyPartKey, set.setNumber, set.createTimestamp);
                        });
    std::erase_if(sets, [&](const Set& set) {
        return std::ranges::any_of(stored, [&](const Set& other) { return isSameSet(set, other); });
    });
    row->isToppedUp = !sets.empty() || workout.totalTimeSeconds > row->totalTimeSeconds;
    if (!row->isToppedUp)
        return row;

    row->totalTimeSeconds = std::max(row->totalTimeSeconds, workout.totalTimeSeconds);
    row->exerciseCount = std::max(row->exerciseCount, workout.exerciseCount);
    for (const QString& bodyPart : workout.bodyPartKeyStrings) {
        if (!bodyPart.isEmpty() && !row->bodyPartKeyStrings.contains(bodyPart))
            row->bodyPartKeyStrings += bodyPart;
    }
    database.run("UPDATE WorkoutRoutineResult SET totalTimeSeconds = ?, exerciseCount = ?, bodyPartKeyStrings = ? "
                 "WHERE ID = ?",
                 {row->totalTimeSeconds, row->exerciseCount, row->bodyPartKeyStrings.join(u','), workout.ID});
    return row;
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
    std::optional<StoredRow> storedAlready;
    // One transaction: a workout without its sets would show as an empty page in the history, and one topped up
    // without its time as a short one.
    const bool saved = TrainingDatabase::write([&](SqlDatabase& database) {
        if (const std::optional<qint64> key = insertWorkout(database, workout)) {
            workout.ID = int(*key);
        } else {
            storedAlready = topUp(database, workout, sets);
            if (!storedAlready)
                return;
        }
        for (Set& set : sets) {
            set.routineResultID = workout.ID;
            set.ID = insertSet(database, set);
        }
    });
    if (!saved)
        return Saving::Failed;
    if (storedAlready && !storedAlready->isToppedUp) {
        logInfo("The workout of routine ", workout.routineID, " is stored already");
        return Saving::StoredAlready;
    }

    std::vector<Set>& allSets = Set::allWorkoutPlanActionSetResults;
    allSets.insert(allSets.begin(), sets.rbegin(), sets.rend());
    if (!storedAlready) {
        workoutRoutineResults.insert(workoutRoutineResults.begin(), workout);
        return Saving::Stored;
    }
    logInfo("The stored workout of routine ", workout.routineID, " is topped up with ", sets.size(),
            " sets and its time");
    const auto listed = std::ranges::find(workoutRoutineResults, workout.ID, &WorkoutRoutineResult::ID);
    if (listed != workoutRoutineResults.end())
        storedAlready->copyTo(*listed);
    return Saving::ToppedUp;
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
