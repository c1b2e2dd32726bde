#include "training/database/TrainingDatabase.h"

#include "app/FitnessApplication.h"
#include "platform/Clock.h"
#include "platform/Failure.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/storage/DamagedFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSet>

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
    // The identity is empty in the rows of the workouts stored before workouts had one.
    Table{"WorkoutRoutineResult",
          "remoteID INTEGER, routineID INTEGER, title TEXT, routineBodyPartIndex INTEGER, bodyPartKeyStrings TEXT, "
          "exerciseCount INTEGER, totalTimeSeconds REAL, createTimestamp REAL, identity TEXT"},
    Table{"ExercisePerSetResult",
          "remoteID INTEGER, routineResultID INTEGER, exerciseID INTEGER, bodyPartKey TEXT, setNumber INTEGER, "
          "reps INTEGER, weight INTEGER, weightUnit TEXT, createTimestamp REAL"},
};

/// A file made by an earlier version of the app, or mended by hand, may lack a column, and a load that names it would
/// read nothing of the table. Its rows get the column empty, which every reader takes for 0 or an empty text.
void addMissingColumns(SqlDatabase& database)
{
    for (const auto& [name, columns] : kTables) {
        QSet<QString> present;
        database.forEachRow(QString("PRAGMA table_info(%1)").arg(name), {},
                            [&](const QSqlQuery& row) { present.insert(row.value(1).toString()); });
        for (const QString& column : QString(columns).split(", ")) {
            if (!present.contains(column.section(u' ', 0, 0))) {
                logWarning("The table ", name, " lacked its column ", column, ", which is added");
                database.run(QString("ALTER TABLE %1 ADD COLUMN %2").arg(name, column));
            }
        }
    }
}

/// Refuses a second workout of one identity, which is what tells the player that a workout is stored already.
constexpr auto kIdentityIndex = "WorkoutRoutineResultIdentity";

bool hasIndex(SqlDatabase& database, const char* name)
{
    return database.value("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?", {name}).isValid();
}

/// SQLite reads nothing when it opens a file, so this is where a locked or damaged one shows.
void createMissingTables(SqlDatabase& database)
try {
    // Unlike transaction(), a plain BEGIN takes no write lock while there is nothing to write.
    database.run("BEGIN");
    for (const auto& [name, columns] : kTables) {
        database.run(
            QString("CREATE TABLE IF NOT EXISTS %1 (ID INTEGER PRIMARY KEY AUTOINCREMENT, %2)").arg(name, columns));
    }
    // A file of an earlier version lacks the indexed column until it is mended.
    if (!hasIndex(database, kIdentityIndex)) {
        addMissingColumns(database);
        database.run(
            QString("CREATE UNIQUE INDEX IF NOT EXISTS %1 ON WorkoutRoutineResult (identity)").arg(kIdentityIndex));
    }
    database.run("COMMIT");
} catch (const Failure& failure) {
    throw Failure("Open database failed, " + failure.message());
}

using namespace std::chrono_literals;

/// Long enough for another program's write to end, and short enough that the start does not seem to hang.
constexpr auto kLockWaitAtStart = 1500ms;

/// The journal of the rollback mode, and the two files of the write-ahead mode, should the file ever be put in it.
const QStringList kSideFiles = {"-journal", "-wal", "-shm"};

/// Files made before the database was kept private were readable by everyone.
void keepToTheUser(const QString& path)
{
    for (const QString& suffix : QStringList{""} + kSideFiles) {
        if (QFile::exists(path + suffix))
            QFile::setPermissions(path + suffix, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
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

TrainingDatabase::Opening TrainingDatabase::open()
{
    using Verdict = SqlDatabase::Check::Verdict;
    using Outcome = Opening::Outcome;
    const QString file = path();
    QElapsedTimer watch;
    watch.start();
    const SqlDatabase::Check check = SqlDatabase::check(file, kLockWaitAtStart);

    Opening opening;
    switch (check.verdict) {
    case Verdict::Whole:
        logInfo("The training records were looked through in ", watch.elapsed(), " ms");
        break;
    case Verdict::Locked:
        logError("Another program holds the training records locked, so they are not read: ", check.reason);
        return {.outcome = Outcome::Locked};
    case Verdict::Unreadable:
        logError("The training records cannot be read: ", check.reason);
        return {.outcome = Outcome::Unreadable};
    case Verdict::Damaged: {
        const std::optional<QString> aside = setAsideDamagedFile(file, kSideFiles);
        if (!aside) {
            logError("The training records are damaged (", check.reason, ") and cannot be set aside");
            return {.outcome = Outcome::Unreadable};
        }
        logWarning("The training records are damaged (", check.reason, "). They are kept as ", *aside,
                   ", and new ones are begun");
        keepToTheUser(*aside);
        opening = {.outcome = Outcome::Renewed, .damagedCopy = *aside};
        break;
    }
    }

    if (!read(addMissingColumns))
        return {.outcome = Outcome::Unreadable};
    keepToTheUser(file);
    return opening;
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
