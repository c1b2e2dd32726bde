#include "training/records/WorkoutRoutineModel.h"

#include "catalogue/bodyparts/BodyPartTable.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "training/database/Columns.h"
#include "training/database/LeftOutRows.h"
#include "training/database/TrainingDatabase.h"
#include "training/records/DateTimeExtensions.h"

#include <algorithm>

namespace zelmora {
namespace {

/// Whether the numbers are ones that the app could have stored.
bool hasUsableNumbers(const RoutineBodyPartExercise& entry)
{
    return entry.sets >= 1 && isTypeable(entry.sets) && isTypeable(entry.reps) && isTypeable(entry.weight);
}

/// The days of the routine done since Monday, in the order they were done: the one rule of the routine's week.
QList<int> daysDoneThisWeek(SqlDatabase& database, int routineID)
{
    const QDateTime monday = DateTimeExtensions::StartOfWeek(Clock::now().toLocalTime(), Qt::Monday);
    QList<int> days;
    database.forEachRow(
        "SELECT routineBodyPartIndex FROM WorkoutRoutineResult WHERE routineID = ? AND createTimestamp > ? ORDER BY ID",
        {routineID, monday.toSecsSinceEpoch()}, [&](const QSqlQuery& row) { readColumns(row, days.emplace_back()); });
    return days;
}

void loadDoneDays(SqlDatabase& database, WorkoutRoutineModel& routine)
{
    routine.currentWeekDoneRoutineIndexList = daysDoneThisWeek(database, routine.ID);
}

/// A routine has at most a day for each day of the week.
constexpr int kMostDays = 7;

/// The day of the row, or none where it cannot be told which day it is or what it trains. Body parts that the app
/// does not know are kept as they are stored, and passed over where the day is shown, as long as it trains another.
std::optional<RoutineBodyPart> usableDay(const QSqlQuery& row, const WorkoutRoutineModel& routine)
{
    RoutineBodyPart day;
    readColumns(row, day.ID, day.routineID, day.index, day.bodyParts);
    const qint64 key = row.value(0).toLongLong();
    const qint64 index = row.value(2).toLongLong();
    const bool isNew = std::ranges::none_of(routine.routineBodyParts,
                                            [&](const RoutineBodyPart& other) { return other.index == day.index; });
    const bool trainsAny = std::ranges::any_of(
        day.bodyParts, [](const QString& bodyPart) { return BodyPartTable::body_Parts_Data.contains(bodyPart); });
    if (key == day.ID && index >= 1 && index <= kMostDays && isNew && trainsAny)
        return day;
    logError("Left out day ", key, " of routine ", routine.ID, ": day ", index, ", body parts ",
             row.value(3).toString());
    noteLeftOut("RoutineBodyPart", key);
    return std::nullopt;
}

void loadDays(SqlDatabase& database, WorkoutRoutineModel& routine)
{
    database.forEachRow(
        "SELECT ID, routineID, routineIndex, bodyPartsString FROM RoutineBodyPart WHERE routineID = ? ORDER BY ID",
        {routine.ID}, [&](const QSqlQuery& row) {
            if (std::optional<RoutineBodyPart> day = usableDay(row, routine))
                routine.routineBodyParts.push_back(std::move(*day));
        });
}

void loadEntries(SqlDatabase& database, WorkoutRoutineModel& routine)
{
    const QString statement = "SELECT ID, routineID, bodyPart, exerciseID, sets, reps, weight, placeholder1 "
                              "FROM RoutineExercise WHERE routineID = ? ORDER BY ID";
    database.forEachRow(statement, {routine.ID}, [&](const QSqlQuery& row) {
        RoutineBodyPartExercise entry{.selected = true};
        readColumns(row, entry.ID, entry.routineID, entry.bodyPart, entry.exerciseID, entry.sets, entry.reps,
                    entry.weight, entry.routineIndex);
        if (!hasUsableNumbers(entry) || row.value(0).toLongLong() != entry.ID) {
            logError("Left out exercise ", row.value(0).toLongLong(), " of routine ", routine.ID, ": sets ", entry.sets,
                     ", reps ", entry.reps, ", weight ", entry.weight);
            noteLeftOut("RoutineExercise", row.value(0).toLongLong());
            return;
        }
        routine.routineBodyPartExercises.push_back(std::make_shared<RoutineBodyPartExercise>(entry));
    });
}

/// The routine of the row, or none where its id cannot be one of the user's.
std::shared_ptr<WorkoutRoutineModel> loadRoutine(SqlDatabase& database, const QSqlQuery& row)
{
    WorkoutRoutineModel routine;
    readColumns(row, routine.ID, routine.remoteID, routine.goal, routine.rate, routine.sceneVersion, routine.gender,
                routine.age, routine.weightUnit, routine.restingTime, routine.RecommendProgramID,
                routine.createTimestamp);
    // One with another kind's id would be taken for a body part's routine or a program.
    const qint64 key = row.value(0).toLongLong();
    if (key != routine.ID || routine.ID < 1 || routineKind(routine.ID) != RoutineKind::User) {
        logError("Left out routine ", key, ", whose id is none of a routine of the user's");
        noteLeftOut("WorkoutRoutine", key);
        return nullptr;
    }
    routine.restingTime = usableRestSeconds(routine.restingTime);

    // Damage to one table costs the routine only what that table holds.
    for (const auto load : {loadDoneDays, loadDays, loadEntries})
        guarded([&] { load(database, routine); });
    routine.proposeNextDay();
    return std::make_shared<WorkoutRoutineModel>(std::move(routine));
}

int insertRoutine(SqlDatabase& database, const WorkoutRoutineModel& routine)
{
    const QVariant keyIfKnown = routine.ID > 0 ? routine.ID : QVariant();
    return database.insert(
        "INSERT INTO WorkoutRoutine (ID, goal, rate, sceneVersion, gender, age, weightUnit, placeholder3, "
        "createTimestamp) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {keyIfKnown, routine.goal, routine.rate, routine.sceneVersion, routine.gender, routine.age, routine.weightUnit,
         routine.RecommendProgramID, TrainingDatabase::timestamp()});
}

int insertDay(SqlDatabase& database, const RoutineBodyPart& day)
{
    return database.insert(
        "INSERT INTO RoutineBodyPart (routineID, routineIndex, bodyPartsString, createTimestamp) VALUES (?, ?, ?, ?)",
        {day.routineID, day.index, day.bodyParts.join(u','), TrainingDatabase::timestamp()});
}

/// The number of rows changed, or nothing when the statement failed.
std::optional<int> update(const QString& statement, const QVariantList& values)
{
    int changed = 0;
    if (!TrainingDatabase::write([&](SqlDatabase& database) { changed = database.run(statement, values); }))
        return std::nullopt;
    return changed;
}

} // namespace

void WorkoutRoutineModel::LoadHomeDataFromLocalDB()
{
    workoutRoutineModels.clear();
    TrainingDatabase::read([](SqlDatabase& database) {
        database.forEachRow(
            "SELECT ID, remoteID, goal, rate, sceneVersion, gender, age, weightUnit, placeholder2, placeholder3, "
            "createTimestamp FROM WorkoutRoutine WHERE placeholder1 IS NOT 1 ORDER BY ID",
            {}, [&](const QSqlQuery& row) {
                if (auto routine = loadRoutine(database, row))
                    workoutRoutineModels.push_back(std::move(routine));
            });
    });
}

void WorkoutRoutineModel::reloadDoneDays()
{
    QList<int> done;
    if (!TrainingDatabase::read([&](SqlDatabase& database) { done = daysDoneThisWeek(database, ID); }))
        return;
    for (const int day : done)
        markDayDone(day);
}

bool WorkoutRoutineModel::SaveDataToLocalDB()
{
    return changeAtomically([this](SqlDatabase& database) {
        ID = insertRoutine(database, *this);
        for (RoutineBodyPart& day : routineBodyParts) {
            day.routineID = ID;
            day.ID = insertDay(database, day);
        }
        for (const RoutineEntry& entry : routineBodyPartExercises)
            entry->routineID = ID;
        AddRoutineExercisesToLocalDB(database, routineBodyPartExercises);
    });
}

bool WorkoutRoutineModel::DelRoutine() const
{
    return update("UPDATE WorkoutRoutine SET placeholder1 = 1 WHERE ID = ?", {ID}).has_value();
}

bool WorkoutRoutineModel::UpdateRoutineRestingTimeInLocalDB(int newRestingTime) const
{
    return update("UPDATE WorkoutRoutine SET placeholder2 = ? WHERE ID = ?", {newRestingTime, ID}).has_value();
}

bool WorkoutRoutineModel::SaveRemoteIDToLocalDB() const
{
    const QString statement = "UPDATE WorkoutRoutine SET remoteID = ? WHERE ID = ?";
    // SQLite's integers are signed; the bits come back the same.
    const std::optional<int> changed = update(statement, {qint64(remoteID), ID});
    if (changed)
        logInfo("Update Routine remoteID success, updateSql: ", statement, ", rows changed: ", *changed);
    return changed.has_value();
}

} // namespace zelmora
