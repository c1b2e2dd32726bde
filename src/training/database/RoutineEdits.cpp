/*
 * Carries out the edits of a routine in memory and in the database together. Each edit hands a
 * lambda to changeAtomically(), which runs it through TrainingDatabase::write() and, when that
 * fails, puts the routine and its entries back as they were. The helpers that take a SqlDatabase
 * change both sides without undoing anything themselves, so they belong inside such a lambda.
 * Single entries are found by routine, body part, exercise and day, while writeBack() deletes rows
 * by key.
 */
#include "training/records/WorkoutRoutineModel.h"

#include "catalogue/exercises/ExerciseManager.h"
#include "platform/Failure.h"
#include "platform/Log.h"
#include "training/database/TrainingDatabase.h"

#include <algorithm>

namespace zelmora {
namespace {

/// Finds the rows of an entry by identityOf(). The day column of an every-day entry may be empty or 0.
constexpr auto kSameEntry = "routineID = ? AND bodyPart = ? AND exerciseID = ? AND IFNULL(placeholder1, 0) = ?";
// NULLIF stores the index 0 of an every-day entry as NULL, and 3 as 3; kSameEntry turns NULL back
// into 0, so a search with index 0 finds the row.
constexpr auto kInsertEntry = "INSERT INTO RoutineExercise (routineID, bodyPart, exerciseID, sets, reps, weight, "
                              "placeholder1, createTimestamp) VALUES (?, ?, ?, ?, ?, ?, NULLIF(?, 0), ?)";

// The order is that of the placeholders in kSameEntry. Entries in memory are compared by the same
// list.
QVariantList identityOf(const RoutineBodyPartExercise& entry)
{
    return {entry.routineID, entry.bodyPart, entry.exerciseID, entry.routineIndex};
}

} // namespace

// The day has to be one of this routine's, since a failed write restores only what belongs to the
// routine. When the day already has the exercise, no row is added for it.
RoutineEntry WorkoutRoutineModel::addExercise(RoutineBodyPart& day, const QString& bodyPart, int exerciseID)
{
    RoutineEntry entry;
    const bool saved = changeAtomically([&](SqlDatabase& database) {
        entry = AddRoutineExerciseToLocalDB(database, day.index, bodyPart, exerciseID);
        if (!day.bodyParts.contains(bodyPart)) {
            day.bodyParts += bodyPart;
            day.UpdateRoutineBodyPartDataInDB(database);
        }
    });
    return saved ? entry : nullptr;
}

bool WorkoutRoutineModel::removeExercise(const RoutineBodyPart& day, RoutineEntry entry)
{
    return changeAtomically([&](SqlDatabase& database) { RemoveRoutineExercisesFromLocalDB(database, {entry}, day); });
}

// Unlike removeExercise(), gives the other days nothing in place of an every-day entry, so it goes
// from all of them.
bool WorkoutRoutineModel::removeEntry(RoutineEntry entry)
{
    return changeAtomically([&](SqlDatabase& database) { RemoveRoutineExerciseFromLocalDB(database, *entry); });
}

bool WorkoutRoutineModel::addBodyPart(RoutineBodyPart& day, const QString& bodyPart)
{
    return changeAtomically([&](SqlDatabase& database) {
        day.bodyParts += bodyPart;
        day.UpdateRoutineBodyPartDataInDB(database);
        AddRoutineExercisesToLocalDB(database, SetDefaultRoutineExercises(day, bodyPart));
    });
}

bool WorkoutRoutineModel::removeBodyPart(RoutineBodyPart& day, QString bodyPart)
{
    return changeAtomically([&](SqlDatabase& database) {
        RemoveRoutineExercisesFromLocalDB(database, day.GetBodyPartExercises(bodyPart), day);
        day.bodyParts.removeAll(bodyPart);
        day.UpdateRoutineBodyPartDataInDB(database);
    });
}

// With A, B, C, D in the routine and C, A given, others becomes B, D and the routine ends as B, D,
// C, A. Entries that are not this routine's are passed over, and one given twice is moved once, as
// the second erase finds nothing.
bool WorkoutRoutineModel::writeBack(const RoutineEntries& entries)
{
    RoutineEntries moved;
    RoutineEntries others = routineBodyPartExercises;
    QList<int> ids;
    for (const RoutineEntry& entry : entries) {
        if (std::erase(others, entry) > 0) {
            moved.push_back(entry);
            // Noted now, because the insert below overwrites the entry's ID.
            ids += entry->ID;
        }
    }
    if (moved.empty())
        return true;

    // Entries load in the order of their keys, so new keys are what keeps the new order.
    return changeAtomically([&](SqlDatabase& database) {
        DelRoutineExercisesInLocalDB(database, ids);
        AddRoutineExercisesToLocalDB(database, moved);
        routineBodyPartExercises = others;
        routineBodyPartExercises.insert(routineBodyPartExercises.end(), moved.begin(), moved.end());
    });
}

bool WorkoutRoutineModel::changeAtomically(const std::function<void(SqlDatabase&)>& edit)
{
    const WorkoutRoutineModel before = *this;
    // The copy above shares the entry objects, so their values are copied apart.
    std::vector<RoutineBodyPartExercise> entriesBefore;
    for (const RoutineEntry& entry : routineBodyPartExercises)
        entriesBefore.push_back(*entry);

    if (TrainingDatabase::write(edit))
        return true;

    // The same objects get their old values back, since screens and a running workout point at them.
    *this = before;
    // The list is the old one again by now, so each position matches its saved values.
    for (std::size_t position = 0; position < entriesBefore.size(); ++position)
        *routineBodyPartExercises[position] = entriesBefore[position];
    return false;
}

/// Returns the new entry, or the one the day already has.
RoutineEntry WorkoutRoutineModel::AddRoutineExerciseToLocalDB(SqlDatabase& database, int routineIndex,
                                                              const QString& bodyPart, int exerciseID)
{
    const QString name = ExerciseManager::getExerciseName(exerciseID);
    logInfo("AddRoutineExerciseToLocalDB, exercise routineID: ", ID, " exerciseID: ", exerciseID,
            ", exercise name: ", name);
    if (routineExerciseExistInLocalDB(
            database,
            {.routineID = ID, .routineIndex = routineIndex, .bodyPart = bodyPart, .exerciseID = exerciseID})) {
        logInfo("AddRoutineExercise Failed, exercise exists, bodyPart: ", bodyPart, ", exerciseID: ", exerciseID,
                ", name: ", name, ", routineIndex: ", routineIndex);
        return GetExercise(bodyPart, exerciseID, ID, routineIndex);
    }
    const RoutineEntry entry = appendEntry(routineIndex, bodyPart, exerciseID);
    AddRoutineExercisesToLocalDB(database, {entry});
    logInfo("AddRoutineExerciseToLocalDB: ", kInsertEntry, ", ID: ", entry->ID);
    return entry;
}

void WorkoutRoutineModel::RemoveRoutineExerciseFromLocalDB(SqlDatabase& database, const RoutineBodyPartExercise& entry)
{
    // Copied first, as the entry may be freed by the erase below.
    const QVariantList identity = identityOf(entry);
    const QString statement = concatenated("DELETE FROM RoutineExercise WHERE ", kSameEntry);
    const int removed = database.run(statement, identity);
    logInfo("RemoveRoutineExerciseFromLocalDB, sql: ", statement, ", result", removed);
    std::erase_if(routineBodyPartExercises, [&](const RoutineEntry& other) { return identityOf(*other) == identity; });
}

// An every-day entry is one row for all days, so the other days that train its body part first get
// entries of their own: taken from day 2 where days 1, 2 and 3 train it, it leaves entries for 1
// and 3. The entries must not be the routine's own list, from which the loop erases.
void WorkoutRoutineModel::RemoveRoutineExercisesFromLocalDB(SqlDatabase& database, const RoutineEntries& entries,
                                                            const RoutineBodyPart& day)
{
    for (const RoutineEntry& entry : entries) {
        for (const RoutineBodyPart& other : routineBodyParts) {
            if (entry->isEveryDay() && other.index != day.index && other.bodyParts.contains(entry->bodyPart))
                AddRoutineExerciseToLocalDB(database, other.index, entry->bodyPart, entry->exerciseID);
        }
        RemoveRoutineExerciseFromLocalDB(database, *entry);
    }
}

bool WorkoutRoutineModel::routineExerciseExistInLocalDB(SqlDatabase& database, const RoutineBodyPartExercise& entry)
{
    return database.value(concatenated("SELECT ID FROM RoutineExercise WHERE ", kSameEntry), identityOf(entry))
        .isValid();
}

// Each entry gets the key of its new row, and the rows are inserted in the order given, which
// writeBack() relies on.
void WorkoutRoutineModel::AddRoutineExercisesToLocalDB(SqlDatabase& database, const RoutineEntries& entries)
{
    for (const RoutineEntry& entry : entries) {
        entry->ID = database.insert(kInsertEntry,
                                    {entry->routineID, entry->bodyPart, entry->exerciseID, entry->sets, entry->reps,
                                     entry->weight, entry->routineIndex, TrainingDatabase::timestamp()});
    }
}

void WorkoutRoutineModel::DelRoutineExercisesInLocalDB(SqlDatabase& database, const QList<int>& ids)
{
    QStringList keys;
    QVariantList values;
    for (const int id : ids) {
        keys += QString::number(id);
        values += id;
    }
    logInfo("DelRoutineExercisesInLocalDB, routineBodyPartExerciseIDs: ", keys.join(u','));
    if (ids.isEmpty())
        return;
    const QString statement =
        concatenated("DELETE FROM RoutineExercise WHERE ID IN (", QStringList(ids.size(), "?").join(", "), ")");
    const int deleted = database.run(statement, values);
    logInfo("DelRoutineExercisesInLocalDB, result: ", deleted, ", sql: ", statement);
}

// Body parts are stored as one text, Chest and Back as Chest,Back, and split at the commas on
// loading, so a name must hold no comma.
void RoutineBodyPart::UpdateRoutineBodyPartDataInDB(SqlDatabase& database) const
{
    const QString statement =
        "UPDATE RoutineBodyPart SET bodyPartsString = ? WHERE routineID = ? AND routineIndex = ? AND ID = ?";
    // No row matched means that the day is not stored under these keys; the throw ends the edit
    // before its later steps run.
    if (database.run(statement, {bodyParts.join(u','), routineID, index, ID}) == 0)
        throw Failure("UpdateRoutineBodyPartDataInDB Faild , Sql: " + statement);
    logInfo("UpdateRoutineBodyPartDataInDB Sql: ", statement);
}

} // namespace zelmora
