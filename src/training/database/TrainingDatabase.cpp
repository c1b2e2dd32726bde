#include "training/database/TrainingDatabase.h"

#include "app/FitnessApplication.h"
#include "platform/Clock.h"
#include "platform/Failure.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/storage/DamagedFile.h"
#include "platform/storage/PrivateFile.h"
#include "training/database/Identities.h"
#include "training/database/RecordKeeper.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>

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
    // A file of an earlier version lacks the indexed column until it is mended, and its workouts their identity.
    if (!hasIndex(database, kIdentityIndex)) {
        addMissingColumns(database);
        deriveEarlierIdentities(database);
        clearSharedIdentities(database);
        database.run(
            QString("CREATE UNIQUE INDEX IF NOT EXISTS %1 ON WorkoutRoutineResult (identity)").arg(kIdentityIndex));
    }
    database.run("COMMIT");
} catch (const SqlDatabase::Error& error) {
    throw SqlDatabase::Error("Open database failed, " + error.message(), error.condition());
}

/// The journal of the rollback mode, and the two files of the write-ahead mode, should the file ever be put in it.
const QStringList kSideFiles = {"-journal", "-wal", "-shm"};

/// A view or an index under a table's name would take the app's reads but refuse its writes.
void checkTablesAreTables(SqlDatabase& database)
{
    for (const Table& table : kTables) {
        const QString kind =
            database.value("SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE", {table.name}).toString();
        if (kind != "table") {
            throw SqlDatabase::Error(concatenated(table.name, " is a ", kind, ", not a table"),
                                     SqlDatabase::Condition::Refused);
        }
    }
}

/// Gives a new file its tables, and a file made by an earlier version or by hand what it lacks.
void mendTables(const QString& path)
{
    SqlDatabase database(path);
    createMissingTables(database);
    addMissingColumns(database);
    checkTablesAreTables(database);
}

/// Whether what is stored can be written: SQLite opens a file that it cannot write for reading alone, and says so
/// only at the first write.
bool isWritable(const QString& path)
{
    return QFileInfo(path).isWritable() && QFileInfo(QFileInfo(path).absolutePath()).isWritable();
}

TrainingDatabase::Inspection::Outcome outcomeOf(SqlDatabase::Condition condition)
{
    using Condition = SqlDatabase::Condition;
    using Outcome = TrainingDatabase::Inspection::Outcome;
    switch (condition) {
    case Condition::Locked:
        return Outcome::Locked;
    case Condition::DiskFull:
        return Outcome::DiskFull;
    case Condition::ReadOnlyFolder:
        return Outcome::ReadOnlyFolder;
    case Condition::NotAFolder:
        return Outcome::NotAFolder;
    case Condition::NotAPlainFile:
        return Outcome::NotAPlainFile;
    default:
        return Outcome::Unreadable;
    }
}

void removeWithSideFiles(const QString& path)
{
    for (const QString& suffix : QStringList{""} + kSideFiles)
        QFile::remove(path + suffix);
}

/// Makes a new file with every table under a name of its own and, once it is whole, puts it in the place of `path`:
/// of the damaged file, which is set aside first, when `damage` is given, or else of an empty one or none. Where it
/// cannot, it changes nothing and answers why.
TrainingDatabase::Inspection putNewFileInPlace(const QString& path, const std::optional<QString>& damage = {})
{
    using Outcome = TrainingDatabase::Inspection::Outcome;
    // Left behind only when the app was ended while it made one.
    const QString made = path + ".new";
    removeWithSideFiles(made);
    try {
        mendTables(made);
    } catch (const SqlDatabase::Error& error) {
        removeWithSideFiles(made);
        logError(damage ? "The training records are damaged (" + *damage + "), and new ones cannot be made: "
                        : QString("New training records cannot be made: "),
                 error.message());
        return {.outcome = outcomeOf(error.condition())};
    }

    TrainingDatabase::Inspection renewal;
    if (damage) {
        const std::optional<QString> aside = setAsideDamagedFile(path, kSideFiles);
        if (!aside) {
            removeWithSideFiles(made);
            logError("The training records are damaged (", *damage, ") and cannot be set aside");
            return {.outcome = outcomeOf(SqlDatabase::conditionOfFolder(path))};
        }
        logWarning("The training records are damaged (", *damage, "). They are kept as ", *aside,
                   ", and new ones are begun");
        renewal = {.outcome = Outcome::Renewed, .damagedCopy = *aside};
    }
    // Renaming over an empty file replaces it in one step.
    if (std::rename(QFile::encodeName(made).constData(), QFile::encodeName(path).constData()) != 0) {
        logError("New training records cannot be put in place: ", std::strerror(errno));
        removeWithSideFiles(made);
        return {.outcome = Outcome::Unreadable};
    }
    if (const std::optional<QString> unsynced = syncFolderOf(path)) {
        logError("New training records cannot be kept: their folder cannot be synced: ", *unsynced);
        return {.outcome = outcomeOf(SqlDatabase::conditionOfFolder(path))};
    }
    return renewal;
}

/// Files made before the database was kept private were readable by everyone.
void keepToTheUser(const QString& path)
{
    for (const QString& suffix : QStringList{""} + kSideFiles)
        keepToTheUserAlone(path + suffix);
}

} // namespace

QString TrainingDatabase::path()
{
    return Settings::current().dataFile(concatenated(FitnessApplication::DBName, ".db"));
}

namespace {

bool use(SqlDatabase::IfAbsent ifAbsent, const TrainingDatabase::Work& work)
{
    if (!RecordKeeper::mayUseFile()) {
        logInfo("The training records are not used while they are looked at or not known to be sound");
        return false;
    }
    try {
        SqlDatabase database(TrainingDatabase::path(), ifAbsent);
        work(database);
        return true;
    } catch (const Failure& failure) {
        logError(failure.message());
        return false;
    }
}

} // namespace

bool TrainingDatabase::read(const Work& work)
{
    // A read makes no file, where only the inspection may.
    return use(SqlDatabase::IfAbsent::Fail, work);
}

TrainingDatabase::Inspection TrainingDatabase::inspectAndMend(const std::function<void()>& beforeMend)
{
    using Condition = SqlDatabase::Condition;
    using Outcome = Inspection::Outcome;
    const QString file = path();
    QElapsedTimer watch;
    watch.start();
    const SqlDatabase::Check check = SqlDatabase::check(file, kLockWait);
    if (beforeMend)
        beforeMend();

    Inspection inspection;
    switch (check.condition) {
    case Condition::Whole:
        logInfo("The training records were looked through in ", watch.elapsed(), " ms");
        try {
            mendTables(file);
        } catch (const SqlDatabase::Error& error) {
            if (error.condition() != Condition::Refused) {
                logError("The training records cannot be mended: ", error.message());
                return {.outcome = outcomeOf(error.condition())};
            }
            // Setting the file aside would hide every record for the sake of one table.
            logError("The training records cannot be mended, and are read as far as they can be: ", error.message());
            inspection.flaw = Inspection::Flaw::Unmendable;
            inspection.flawReason = error.message();
        }
        break;
    case Condition::Absent:
        inspection = putNewFileInPlace(file);
        if (!inspection.isReadable())
            return inspection;
        logInfo("New training records are begun");
        break;
    case Condition::Damaged:
        inspection = putNewFileInPlace(file, check.reason);
        if (!inspection.isReadable())
            return {.outcome = inspection.outcome, .isDamaged = true};
        keepToTheUser(inspection.damagedCopy);
        break;
    case Condition::Locked:
        logError("Another program holds the training records locked, so they are not read: ", check.reason);
        return {.outcome = Outcome::Locked};
    default:
        logError("The training records cannot be read: ", check.reason);
        return {.outcome = outcomeOf(check.condition)};
    }
    keepToTheUser(file);
    if (inspection.flaw == Inspection::Flaw::None && !isWritable(file)) {
        inspection.flaw = Inspection::Flaw::ReadOnly;
        inspection.flawReason = QFileInfo(QFileInfo(file).absolutePath()).isWritable()
                                    ? " cannot be written to"
                                    : " is in a folder that cannot be written to";
        logError("The training records are read, but nothing can be stored in them: ", file, inspection.flawReason);
    }
    return inspection;
}

bool TrainingDatabase::write(const Work& work)
{
    // The tables are made again should the file have been removed since the start.
    return use(SqlDatabase::IfAbsent::Make, [&](SqlDatabase& database) {
        createMissingTables(database);
        database.transaction([&] { work(database); });
    });
}

double TrainingDatabase::timestamp()
{
    return std::floor(Clock::unixSeconds());
}

} // namespace zelmora
