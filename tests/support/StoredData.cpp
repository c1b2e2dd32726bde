/*
 * Points the app's settings at a chosen data folder and looks for damage in the one in use. The
 * findings come from SQLite's own integrity check, from queries for rows that lack their
 * counterparts, and from the names of files set aside as damaged. They end up in one list, which
 * stays empty when none of these finds anything.
 */
#include "support/StoredData.h"

#include "platform/Settings.h"
#include "platform/storage/SaveFile.h"
#include "training/database/TrainingDatabase.h"

#include <QDir>

namespace zelmora {

namespace {

/// Each finds rows that only half a write could leave.
constexpr std::pair<const char*, const char*> kHalfWrites[] = {
    {"a routine without all its days",
     "SELECT 1 FROM WorkoutRoutine r WHERE rate != (SELECT COUNT(*) FROM RoutineBodyPart WHERE routineID = r.ID)"},
    {"a day without its routine",
     "SELECT 1 FROM RoutineBodyPart WHERE routineID NOT IN (SELECT ID FROM WorkoutRoutine)"},
    {"an entry without its routine",
     "SELECT 1 FROM RoutineExercise WHERE routineID NOT IN (SELECT ID FROM WorkoutRoutine)"},
    {"a workout without its sets", "SELECT 1 FROM WorkoutRoutineResult WHERE ID NOT IN "
                                   "(SELECT routineResultID FROM ExercisePerSetResult)"},
    {"a set without its workout",
     "SELECT 1 FROM ExercisePerSetResult WHERE routineResultID NOT IN (SELECT ID FROM WorkoutRoutineResult)"},
};

} // namespace

void useDataFolder(const QString& folder, const QString& copied)
{
    QDir().mkpath(folder);
    // Only files directly in the copied folder are taken, and QFile::copy does not overwrite, so a
    // file already in the target stays as it is.
    for (const QString& file : copied.isEmpty() ? QStringList() : QDir(copied).entryList(QDir::Files))
        QFile::copy(copied + '/' + file, folder + '/' + file);
    qputenv("ZELMORA_DATA_DIR", folder.toUtf8());
    Settings::reload();
}

QStringList damageInStoredData()
{
    QStringList damage;
    const bool isReadable = TrainingDatabase::read([&](SqlDatabase& database) {
        // SQLite answers with the single row "ok" when it finds nothing; otherwise the first
        // message is kept.
        if (const QString verdict = database.value("PRAGMA integrity_check").toString(); verdict != "ok")
            damage.append(verdict);
        for (const auto& [what, query] : kHalfWrites) {
            // One matching row is enough, and each kind is listed once however many rows match. A
            // routine with rate 3 but two rows in RoutineBodyPart is such a match.
            if (database.value(query).isValid())
                damage.append(what);
        }
    });
    if (!isReadable)
        damage.append("the database cannot be read");

    // Reading a damaged file sets it aside.
    const Settings& settings = Settings::current();
    // The results of has() do not matter here; the calls are made for the reading alone.
    SaveFile(settings.dataFile("SaveFileEncryption.bin"), settings.savePassword).has("user");
    SaveFile(settings.dataFile("SaveFile.json")).has("workoutPlan");
    SaveFile(settings.dataFile("Preferences.json")).has("country");
    // This has to follow the reads above to catch what they set aside. Files with that ending that
    // were there before are listed too.
    return damage + QDir(settings.dataDir).entryList({"*.damaged"});
}

} // namespace zelmora
