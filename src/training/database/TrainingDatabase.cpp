#include "training/database/TrainingDatabase.h"

#include "app/FitnessApplication.h"
#include "platform/Clock.h"
#include "platform/Failure.h"
#include "platform/Log.h"
#include "platform/Settings.h"

#include <array>
#include <cmath>

namespace zelmora {
namespace {

struct Table {
    const char* name;
    /// After the key, which is never given out twice.
    const char* columns;
};

constexpr std::array kTables{
    // The placeholders are the deletion mark, the seconds of rest and the program the routine was copied from.
    Table{"WorkoutRoutine",
          "remoteID INTEGER, goal INTEGER, rate INTEGER, sceneVersion INTEGER, gender INTEGER, age INTEGER, "
          "weightUnit TEXT, createTimestamp REAL, placeholder1 INTEGER, placeholder2 INTEGER, placeholder3 INTEGER"},
    Table{"RoutineBodyPart", "routineID INTEGER, routineIndex INTEGER, bodyPartsString TEXT, createTimestamp REAL"},
    // The first placeholder is the training day; empty or 0 stands for every day.
    Table{"RoutineExercise",
          "routineID INTEGER, bodyPart TEXT, exerciseID INTEGER, sets INTEGER, reps INTEGER, weight INTEGER, "
          "createTimestamp REAL, placeholder1 INTEGER, placeholder2 INTEGER"},
    Table{"WorkoutRoutineResult",
          "remoteID INTEGER, routineID INTEGER, title TEXT, routineBodyPartIndex INTEGER, bodyPartKeyStrings TEXT, "
          "exerciseCount INTEGER, totalTimeSeconds REAL, createTimestamp REAL"},
    Table{"ExercisePerSetResult",
          "remoteID INTEGER, routineResultID INTEGER, exerciseID INTEGER, bodyPartKey TEXT, setNumber INTEGER, "
          "reps INTEGER, weight INTEGER, weightUnit TEXT, createTimestamp REAL"},
};

/// SQLite reads nothing when it opens a file, so this is where a locked or damaged one shows.
void createMissingTables(SqlDatabase& database)
try {
    // Unlike transaction(), a plain BEGIN takes no write lock while there is nothing to write.
    database.run("BEGIN");
    for (const auto& [name, columns] : kTables) {
        database.run(
            QString("CREATE TABLE IF NOT EXISTS %1 (ID INTEGER PRIMARY KEY AUTOINCREMENT, %2)").arg(name, columns));
    }
    database.run("COMMIT");
} catch (const Failure& failure) {
    throw Failure("Open database failed, " + failure.message());
}

} // namespace

QString TrainingDatabase::path()
{
    return Settings::current().dataFile(concatenated(FitnessApplication::DBName, ".db"));
}

bool TrainingDatabase::read(const Work& work)
{
    try {
        SqlDatabase database(path());
        createMissingTables(database);
        work(database);
        return true;
    } catch (const Failure& failure) {
        logError(failure.message());
        return false;
    }
}

bool TrainingDatabase::write(const Work& work)
{
    return read([&](SqlDatabase& database) { database.transaction([&] { work(database); }); });
}

double TrainingDatabase::timestamp()
{
    return std::floor(Clock::unixSeconds());
}

} // namespace zelmora
