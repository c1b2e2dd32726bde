/*
 * Spoils, locks or write-protects the training database and checks what the app shows, tells and
 * leaves on disk. An unreadable file is set aside and replaced, a partly readable one is shown as
 * far as it goes, and a locked one is tried again later. The tests write the records before a
 * start or between two starts, then follow the dialogs, the lists in memory and the bytes of the
 * file. Connections opened by a test live in a block of their own, since their end frees the lock
 * or finishes the writing before the next step.
 */
#include "app/home/MainPanel.h"
#include "platform/storage/SqlDatabase.h"
#include "support/SampleHistory.h"
#include "support/StoredData.h"
#include "support/WorkoutJourney.h"
#include "training/database/TrainingDatabase.h"
#include "training/records/WorkoutRoutineResult.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <sys/mount.h>
#include <unistd.h>

namespace zelmora {
namespace {

using testing::IsEmpty;

/// A history of 40 workouts, spoilt in one way each.
struct Damage {
    // Names the case in the trace of a failed check, since all cases run in one test.
    const char* name;
    // Changes the bytes of the whole file in place. The test writes them back afterwards.
    std::function<void(QByteArray& file)> spoil;
};

// Used to begin the overwritten stretch on a multiple of this size, so that it covers whole pages.
constexpr int kPageSize = 4096;

// The random bytes come from a fixed seed, so a failure can be repeated. They are written as
// 4-byte words, so up to three bytes at the end of a file would stay as they were.
const Damage kDamages[] = {
    {"random bytes",
     [](QByteArray& file) { QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(file.data()), file.size() / 4); }},
    {"cut in half", [](QByteArray& file) { file.truncate(file.size() / 2); }},
    {"two pages overwritten",
     [](QByteArray& file) {
         // Dividing and multiplying by the page size rounds the middle down to a page start. In a
         // file of 100,000 bytes, 50,000 becomes 12 * 4096 = 49,152. As many bytes go in as come
         // out, so the length stays the same.
         file.replace(file.size() / 2 / kPageSize * kPageSize, 2 * kPageSize, QByteArray(2 * kPageSize, '\xff'));
     }},
};

class DamagedDatabase : public BilingualWorkoutJourney {
protected:
    // A file that cannot be opened gives an empty array, the same as an empty file.
    static QByteArray contentsOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void storeHistory()
    {
        // Any file of an earlier round goes first, so the sample history is stored into a new
        // database.
        QFile::remove(TrainingDatabase::path());
        ASSERT_TRUE(SampleHistory{}.store());
    }

    // Neither the group nor others may read or write the file. A missing file counts as not
    // private, so this also checks that it exists.
    static bool isPrivate(const QString& path)
    {
        constexpr auto kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        return QFile::exists(path) && !(QFile::permissions(path) & kOthers);
    }

    // Tells whether the dialog that offers to resume an unfinished workout is up.
    bool isOffered()
    {
        return seesText(localized("您有未完成的训练，是否继续训练？",
                                  "You have an unfinished training, would you like to continue the training?"));
    }
};
IN_BOTH_LANGUAGES(DamagedDatabase);

// The rounds share one data folder on purpose: each leaves its copy behind, so later ones must
// find a free name and must not overwrite an earlier copy.
TEST_P(DamagedDatabase, AFileThatCannotBeReadIsKeptAsideOnceAndForAllAndANewOneIsBegun)
{
    Settings::reload();
    std::vector<QByteArray> spoilt;
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        storeHistory();
        QByteArray file = contentsOf(TrainingDatabase::path());
        damage.spoil(file);
        QFile stored(TrainingDatabase::path());
        // The file is replaced as a whole, and the size is compared so that a short write cannot
        // pass for the intended damage.
        ASSERT_TRUE(stored.open(QIODevice::WriteOnly | QIODevice::Truncate) && stored.write(file) == file.size());
        stored.close();
        // Kept for the comparison after the loop, and counted to work out the name of the copy.
        spoilt.push_back(file);

        start();
        // The first copy has no number and the second ends in .2, so the number is the count of
        // spoilt files so far.
        const QString copy =
            spoilt.size() == 1 ? "Quarbit.db.damaged" : "Quarbit.db.damaged." + QString::number(spoilt.size());
        EXPECT_EQ(
            textOf("contentText"),
            localized(
                "训练记录已损坏，无法读取，已为您新建一份空白记录。\n原有记录保留在数据文件夹中，文件名为\n“%1”。",
                "Your training records were damaged and could not be read, so new, empty ones were "
                "begun.\nThe old records are kept in the data folder as\n“%1”.")
                .arg(copy));
        // There is nothing to choose, so the dialog has OK alone.
        EXPECT_FALSE(sees("cancelButton"));
        app().tap("okButton");
        EXPECT_FALSE(sees("contentText"));

        EXPECT_THAT(WorkoutRoutineResult::workoutRoutineResults, IsEmpty());
        // The check gives a single row, ok, for a sound file, so the new database is well formed
        // as well as empty.
        EXPECT_THAT(rows("PRAGMA integrity_check"), testing::ElementsAre("ok"));
        EXPECT_TRUE(isPrivate(TrainingDatabase::path()));
        EXPECT_TRUE(isPrivate(dataFile(copy)));
    }

    // The copies are compared once all rounds are over, byte for byte. Index 0 is the name without
    // a number, and index 1 is the one ending in .2.
    for (size_t copy = 0; copy < spoilt.size(); ++copy) {
        const QString name = "Quarbit.db.damaged" + (copy == 0 ? QString() : "." + QString::number(copy + 1));
        EXPECT_EQ(contentsOf(dataFile(name)), spoilt[copy]) << name.toStdString();
    }
    restart();
    EXPECT_FALSE(sees("contentText")) << "the user is told once";
}

TEST_P(DamagedDatabase, ATableThatLacksAColumnGetsItBackAndTheHistoryShows)
{
    Settings::reload();
    storeHistory();
    // Unlike the damage above, the file itself stays sound here and just its layout is short of a
    // column.
    rows("ALTER TABLE WorkoutRoutineResult DROP COLUMN routineBodyPartIndex");
    start();
    EXPECT_FALSE(sees("contentText"));
    EXPECT_EQ(WorkoutRoutineResult::workoutRoutineResults.size(), 40);
    // The column is back, but its old values are lost, so it is null in all 40 rows.
    EXPECT_THAT(rows("SELECT COUNT(*) FROM WorkoutRoutineResult WHERE routineBodyPartIndex IS NULL"),
                testing::ElementsAre("40"));
    EXPECT_THAT(QDir(dataFile("")).entryList({"*.damaged*"}), IsEmpty());
}

TEST_P(DamagedDatabase, ADatabaseThatAnotherProgramHoldsIsReportedLeftAsItIsAndReadOnceLetGo)
{
    start();
    storeRoutine({{kBenchPress, 3}});
    startRoutine();
    doSet();
    // The app goes to the background with one of three sets done. This unfinished workout must
    // still be on offer once the records can be read.
    app().setFocus(false);

    const QString inUse =
        localized("训练记录正被另一个程序占用，暂时无法读取，记录本身没有任何改动。请关闭该程序后点按“重试”。",
                  "Your training records are in use by another program and cannot be read now. Nothing "
                  "in them has changed. Close that program, then tap Try Again.");
    // Taken before the lock, to show afterwards that neither the failed start nor the retry wrote
    // to the file.
    const QByteArray before = contentsOf(TrainingDatabase::path());
    {
        SqlDatabase otherProgram(TrainingDatabase::path());
        // An exclusive transaction keeps other connections from reading the file. It lasts until
        // the connection goes at the end of the block.
        otherProgram.run("BEGIN EXCLUSIVE");
        start();
        EXPECT_EQ(textOf("contentText"), inUse);
        EXPECT_THAT(WorkoutRoutineModel::workoutRoutineModels, IsEmpty());
        // OK is the button to try again. As the lock still holds, the same question comes back.
        app().tap("okButton");
        EXPECT_EQ(textOf("contentText"), inUse) << "it is still held";
    }
    EXPECT_EQ(contentsOf(TrainingDatabase::path()), before);
    EXPECT_THAT(QDir(dataFile("")).entryList({"*.damaged*"}), IsEmpty());

    app().tap("okButton");
    EXPECT_EQ(WorkoutRoutineModel::workoutRoutineModels.size(), 1);
    // The offer to resume comes after the records are read. It is asserted because the next tap on
    // OK would otherwise answer some other dialog.
    ASSERT_TRUE(isOffered());
    app().tap("okButton");
    // The set done before the lock is still counted, so the second of three is next.
    EXPECT_EQ(textOf("actionSetIndexText"), localized("第2组/共3组", "2nd set of 3 sets total"));
}

TEST_P(DamagedDatabase, AfterLaterThePagesSayTheRecordsCannotBeReadAndFillBySoonAfterTheyAreLetGo)
{
    Settings::reload();
    storeHistory();
    start();
    storeRoutine({{kBenchPress, 3}});
    // Two events that make the app read again without being asked: its own retry within three
    // seconds, and the return to the foreground. Both run against the same steps, with a new lock
    // and a new start each time.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a few seconds later", [&] { app().wait(3); }},
        {"on a return to the foreground",
         [&] {
             app().setFocus(false);
             app().setFocus(true);
         }},
    };
    for (const auto& [way, notice] : ways) {
        SCOPED_TRACE(way);
        {
            SqlDatabase otherProgram(TrainingDatabase::path());
            otherProgram.run("BEGIN EXCLUSIVE");
            start();
            // Cancel is the answer to leave it for later, after which the app runs on without its
            // records.
            app().tap("cancelButton");
            EXPECT_EQ(textOf("noProgramText"), localized("训练记录暂时无法读取", "Records Cannot Be Read Now."));
            // Making a new program is refused too while the stored ones cannot be read.
            app().tap("createProgramButton");
            EXPECT_EQ(textOf("toastText"), localized("训练记录暂时无法读取，请稍后再试",
                                                     "Your records cannot be read now. Try again soon."));
            app().tap("accountButton");
            app().tap("routineHistoryButton");
            EXPECT_EQ(textOf("noHistoryText"), localized("训练记录暂时无法读取", "Records cannot be read now"));
            // Time enough for the app to try again by itself several times. These tries must fail
            // quietly, since the user has already chosen to wait.
            app().wait(10);
            EXPECT_TRUE(sees("noHistoryText")) << "still held";
            EXPECT_FALSE(sees("contentText")) << "a try by itself asks nothing";
        }
        notice();
        // The history page is still open and fills in place, without being left and entered again.
        EXPECT_FALSE(sees("noHistoryText"));
        EXPECT_EQ(WorkoutRoutineResult::workoutRoutineResults.size(), 40);
        EXPECT_EQ(WorkoutRoutineModel::workoutRoutineModels.size(), 1);
    }
}

/// What the user is told at a start, in a dialog with OK alone.
enum class Told { Nothing, LeftOut, Unmendable };

/// Damage to some rows or tables, of which the rest of the records can be read.
struct PartialDamage {
    const char* name;
    /// Statements run on the records before the start.
    QStringList spoil;
    // Also decides whether the file is compared: with any sentence it must stay byte for byte as
    // it was, while under Nothing the app may repair it.
    Told told;
    /// What the pages then show.
    int workouts;
    // Sets go with their workout: when one workout of 40 is left out, 39 * 25 = 975 remain. A view
    // without the columns a set needs leaves 0, though its workouts still show.
    int sets;
    // Stays 1 in the cases that add a routine with an unusable id, because the added one is left
    // out and the good one kept.
    int routines;
    // The days of the first routine. A bad day is left out and gives 1, while a bad exercise
    // leaves its day in place and gives 2.
    int days;
    /// A query of the records after the start, and its one value.
    const char* query = nullptr;
    // In the first case "one,- 1" means that the first workout kept its identity, the second had
    // it cleared to null, shown as a dash, and the index exists again.
    const char* value = nullptr;
};

/// Of the sample history's 40 workouts of 25 sets, and a routine of two days.
const PartialDamage kPartialDamages[] = {
    {"two workouts sharing an identity once the index is gone",
     {"DROP INDEX WorkoutRoutineResultIdentity", "UPDATE WorkoutRoutineResult SET identity = 'one' WHERE ID < 3"},
     Told::Nothing,
     40,
     1000,
     1,
     2,
     "SELECT group_concat(ifnull(identity, '-')) || ' ' || (SELECT COUNT(*) FROM sqlite_master WHERE name = "
     "'WorkoutRoutineResultIdentity') FROM WorkoutRoutineResult WHERE ID < 3",
     "one,- 1"},
    {"the workouts' columns of other types",
     {"ALTER TABLE WorkoutRoutineResult RENAME TO Old",
      "CREATE TABLE WorkoutRoutineResult (ID TEXT, remoteID TEXT, routineID TEXT, title BLOB, "
      "routineBodyPartIndex TEXT, bodyPartKeyStrings BLOB, exerciseCount TEXT, totalTimeSeconds TEXT, "
      "createTimestamp TEXT, identity BLOB)",
      "INSERT INTO WorkoutRoutineResult SELECT * FROM Old", "DROP TABLE Old",
      "CREATE UNIQUE INDEX WorkoutRoutineResultIdentity ON WorkoutRoutineResult (identity)"},
     Told::Nothing,
     40,
     1000,
     1,
     2},
    {"the workouts' identity of a type that cannot be cleared, once the index is gone",
     {"DROP INDEX WorkoutRoutineResultIdentity", "ALTER TABLE WorkoutRoutineResult RENAME TO Old",
      "CREATE TABLE WorkoutRoutineResult (ID INTEGER PRIMARY KEY AUTOINCREMENT, remoteID INTEGER, routineID INTEGER, "
      "title TEXT, routineBodyPartIndex INTEGER, bodyPartKeyStrings TEXT, exerciseCount INTEGER, totalTimeSeconds "
      "REAL, createTimestamp REAL, identity INTEGER NOT NULL DEFAULT 0)",
      "INSERT INTO WorkoutRoutineResult SELECT ID, remoteID, routineID, title, routineBodyPartIndex, "
      "bodyPartKeyStrings, exerciseCount, totalTimeSeconds, createTimestamp, 0 FROM Old",
      "DROP TABLE Old"},
     Told::Unmendable,
     40,
     1000,
     1,
     2},
    {"a view in place of the sets",
     {"ALTER TABLE ExercisePerSetResult RENAME TO Sets", "CREATE VIEW ExercisePerSetResult AS SELECT * FROM Sets"},
     Told::Unmendable,
     40,
     1000,
     1,
     2},
    {"a view of some of their columns in place of the sets",
     {"ALTER TABLE ExercisePerSetResult RENAME TO Sets",
      "CREATE VIEW ExercisePerSetResult AS SELECT ID, routineResultID, exerciseID FROM Sets"},
     Told::Unmendable,
     40,
     0,
     1,
     2},
    {"a routine of the largest id",
     {"INSERT INTO WorkoutRoutine (ID, goal, rate, sceneVersion) VALUES (9223372036854775807, 1, 1, 1)"},
     Told::LeftOut,
     40,
     1000,
     1,
     2},
    {"a routine of id -1",
     {"INSERT INTO WorkoutRoutine (ID, goal, rate, sceneVersion) VALUES (-1, 1, 1, 1)"},
     Told::LeftOut,
     40,
     1000,
     1,
     2},
    {"a day that trains nothing the app knows",
     {"UPDATE RoutineBodyPart SET bodyPartsString = 'x' WHERE ID = 2"},
     Told::LeftOut,
     40,
     1000,
     1,
     1},
    {"a day numbered beyond the week",
     {"UPDATE RoutineBodyPart SET routineIndex = 4000000000 WHERE ID = 2"},
     Told::LeftOut,
     40,
     1000,
     1,
     1},
    {"an exercise of two thousand million sets",
     {"UPDATE RoutineExercise SET sets = 2000000000 WHERE ID = 2"},
     Told::LeftOut,
     40,
     1000,
     1,
     2},
    {"a workout of the largest id",
     {"UPDATE ExercisePerSetResult SET routineResultID = 9223372036854775807 WHERE routineResultID = 40",
      "UPDATE WorkoutRoutineResult SET ID = 9223372036854775807 WHERE ID = 40"},
     Told::LeftOut,
     39,
     975,
     1,
     2},
};

// Adds a routine to the history, so that damage to routines, days and exercises can be told apart
// from damage to workouts and sets.
class PartlyDamagedDatabase : public DamagedDatabase {
protected:
    /// The sample history, and a routine whose days train the chest, each with one exercise.
    static void storeRecords()
    {
        storeHistory();
        SqlDatabase database(TrainingDatabase::path());
        // The routine's id is given because the rows below refer to it. The damages pick days and
        // exercises by ID, so the order of these inserts matters: ID 2 is the second day, or the
        // second exercise.
        database.run("INSERT INTO WorkoutRoutine (ID, goal, rate, sceneVersion, gender, age, weightUnit) "
                     "VALUES (1, 1, 2, 1, 1, 1990, 'kg')");
        database.run("INSERT INTO RoutineBodyPart (routineID, routineIndex, bodyPartsString) "
                     "VALUES (1, 1, 'Body_Parts_Chest'), (1, 2, 'Body_Parts_Chest')");
        // Both exercises are the bench press for the chest, and the last column alone sets them
        // apart, 1 for the first day and 2 for the second.
        database.run("INSERT INTO RoutineExercise (routineID, bodyPart, exerciseID, sets, reps, weight, placeholder1) "
                     "VALUES (1, 'Body_Parts_Chest', ?, 3, 10, 20, 1), (1, 'Body_Parts_Chest', ?, 3, 10, 20, 2)",
                     {kBenchPress, kBenchPress});
    }

    QString sentenceOf(Told told)
    {
        // There is no default, so a compiler that checks enum switches can point here when a value
        // is added. Nothing leads to an empty string.
        switch (told) {
        case Told::LeftOut:
            return localized("部分训练记录已损坏，无法显示，已略过。其余记录照常显示，记录本身没有任何改动。",
                             "Part of your training records is damaged and is left out. The rest is shown, and "
                             "nothing in them has changed.");
        case Told::Unmendable:
            return localized(
                "训练记录中有一部分的格式与本应用不符，无法修复。能读取的记录已照常显示，记录本身没有任何改动。",
                "Part of your training records is not laid out as the app keeps it, and cannot be mended. What can "
                "be read is shown, and nothing in them has changed.");
        case Told::Nothing:
            break;
        }
        return {};
    }
};
IN_BOTH_LANGUAGES(PartlyDamagedDatabase);

// Each case starts from fresh records and forgotten preferences, so a sentence already answered in
// one case cannot silence the next.
TEST_P(PartlyDamagedDatabase, ShowsWhatCanBeReadAndTellsOnceWhatIsWrong)
{
    for (const PartialDamage& damage : kPartialDamages) {
        SCOPED_TRACE(damage.name);
        Settings::reload();
        // What the user has seen of the case before.
        QFile::remove(dataFile("Preferences.json"));
        storeRecords();
        {
            SqlDatabase database(TrainingDatabase::path());
            for (const QString& statement : damage.spoil)
                database.run(statement);
        }
        // Read after the block has closed the connection, so the bytes include all the damage and
        // the comparison below sees just what the app does.
        const QByteArray spoilt = contentsOf(TrainingDatabase::path());

        start();
        if (damage.told == Told::Nothing) {
            EXPECT_FALSE(sees("contentText"));
        } else {
            EXPECT_EQ(textOf("contentText"), sentenceOf(damage.told));
            EXPECT_FALSE(sees("cancelButton"));
            app().tap("okButton");
            EXPECT_FALSE(sees("contentText"));
            EXPECT_EQ(contentsOf(TrainingDatabase::path()), spoilt) << "nothing in them has changed";
        }
        EXPECT_EQ(WorkoutRoutineResult::workoutRoutineResults.size(), damage.workouts);
        EXPECT_EQ(WorkoutPlanActionSetResult::allWorkoutPlanActionSetResults.size(), damage.sets);
        // Asserted, since the next check takes the routine out of this list.
        ASSERT_EQ(WorkoutRoutineModel::workoutRoutineModels.size(), damage.routines);
        EXPECT_EQ(routine().routineBodyParts.size(), damage.days);
        EXPECT_THAT(QDir(dataFile("")).entryList({"*.damaged*"}), IsEmpty());
        if (damage.query) {
            EXPECT_THAT(rows(damage.query), testing::ElementsAre(damage.value));
        }

        // The damage is still in the file, so staying silent now depends on the app remembering
        // what it has told.
        restart();
        EXPECT_FALSE(sees("contentText")) << "told once";
    }
}

TEST_P(PartlyDamagedDatabase, OtherRowsDamagedLaterAreToldAgainAndADayLeftOutLeavesTheOtherToTrain)
{
    Settings::reload();
    storeRecords();
    // The first day now trains nothing known, so it is left out and the second becomes the current
    // one, still under its own index 2.
    rows("UPDATE RoutineBodyPart SET bodyPartsString = 'x' WHERE ID = 1");
    start();
    app().tap("okButton");
    ASSERT_EQ(WorkoutRoutineModel::workoutRoutineModels.size(), 1);
    EXPECT_EQ(routine().currentDoingRoutineBodyPartIndex, 2);
    EXPECT_TRUE(App::mainPanel->StartWorkoutRoutine(routine(), 2));

    // The sentence is the same as the one already answered, but other rows are bad now, so it must
    // be shown again.
    rows("UPDATE RoutineExercise SET reps = -2000000000 WHERE ID = 2");
    start();
    EXPECT_EQ(textOf("contentText"), sentenceOf(Told::LeftOut));
}

// Two troubles meet: a damaged save file found at the start, and a damaged routine that comes to
// light when the locked records are at last read. The second dialog must wait without replacing
// the first.
TEST_P(PartlyDamagedDatabase, ADialogOfARereadWaitsUntilTheOneUpIsAnsweredAndBothAnswersHold)
{
    Settings::reload();
    QFile::remove(dataFile("Preferences.json"));
    storeRecords();
    rows("INSERT INTO WorkoutRoutine (ID, goal, rate, sceneVersion) VALUES (-1, 1, 1, 1)");
    {
        // The JSON breaks off after a key, so it cannot be parsed, and the app sets the file
        // aside.
        QFile state(dataFile("SaveFile.json"));
        ASSERT_TRUE(state.open(QIODevice::WriteOnly) && state.write("{\"workoutPlan\":") > 0);
    }
    const QString setAside =
        localized("部分已保存的数据已损坏，无法读取。\n原有数据保留在数据文件夹中，文件名为\n“SaveFile.json.damaged”。",
                  "Some of your saved data was damaged and could not be read.\nIt is kept in the data folder "
                  "as\n“SaveFile.json.damaged”.");
    {
        SqlDatabase otherProgram(TrainingDatabase::path());
        otherProgram.run("BEGIN EXCLUSIVE");
        start();
        app().tap("cancelButton");
        // Asked at the next frame once the dialog is free.
        app().wait(0.5);
        EXPECT_EQ(textOf("contentText"), setAside);
    }
    // The records are read again by themselves, and a routine is left out of them.
    app().wait(3);
    EXPECT_EQ(WorkoutRoutineModel::workoutRoutineModels.size(), 1);
    // The reread has already filled the list, yet the earlier dialog stays up until it is
    // answered.
    EXPECT_EQ(textOf("contentText"), setAside);
    app().tap("okButton");
    EXPECT_EQ(textOf("contentText"), sentenceOf(Told::LeftOut));
    app().tap("okButton");
    EXPECT_FALSE(sees("contentText"));

    // Both answers must have been remembered, although the second dialog had to wait for its turn.
    restart();
    EXPECT_FALSE(sees("contentText")) << "each was answered";
}

/// A folder that this process cannot write to while the object lives: for root, whom no right binds, a disk of its
/// own mounted read-only over it.
class ReadOnlyFolder {
public:
    // A failed step leaves isReadOnly() false, and the test then skips itself. The order matters:
    // mount first, since a mount hides what the folder held, then fill the folder while it can
    // still be written to, and lock it last.
    ReadOnlyFolder(const QString& folder, const QString& copied) : m_folder(QFile::encodeName(folder))
    {
        QDir().mkpath(folder);
        if (::geteuid() == 0) {
            // A small file system in memory, which can be made read-only without touching the disk
            // beneath.
            m_isMounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, "size=8m,mode=0700") == 0;
            if (!m_isMounted)
                return;
        }
        useDataFolder(folder, copied);
        // Root remounts its file system read-only. Any other user loses the right to write but
        // keeps the right to execute, without which the files in the folder could not be reached.
        m_isReadOnly = ::geteuid() == 0
                           ? ::mount(nullptr, m_folder.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0
                           : QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    }
    // The lazy unmount works even while files are open. Without a mount, the right to write is
    // given back, so that the folder can be cleaned up.
    ~ReadOnlyFolder()
    {
        // The app may still hold the folder open.
        if (m_isMounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
        else
            QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A copy would undo the mount or the permissions a second time, while the other object still
    // relies on them.
    Q_DISABLE_COPY_MOVE(ReadOnlyFolder)

    bool isReadOnly() const { return m_isReadOnly; }

private:
    // Kept as encoded bytes, because the system calls take a plain C string.
    QByteArray m_folder;
    // Separate from the flag below: if the remount fails, the folder is still writable but the
    // mount has to be undone all the same.
    bool m_isMounted = false;
    bool m_isReadOnly = false;
};

TEST_P(PartlyDamagedDatabase, AFolderThatCannotBeWrittenToIsToldAtEachStartAndItsRecordsAreShown)
{
    Settings::reload();
    storeRecords();
    // Made after the records are stored, since it takes them over from the data folder. It has to
    // live to the end of the test, as its destructor makes the folder writable again.
    const ReadOnlyFolder folder(dataFile("read-only"), dataFile(""));
    if (!folder.isReadOnly())
        GTEST_SKIP() << "no folder can be made read-only for this process";
    const QString told =
        localized("训练记录所在的文件夹无法写入，新的训练将无法保存。已有的记录照常显示，记录本身没有任何改动。",
                  "The folder of your training records cannot be written to, so new workouts cannot be saved. The "
                  "records you have are shown, and nothing in them has changed.");
    // Two starts, because this sentence returns each time, unlike the ones about damage, which are
    // told once.
    for (int round = 0; round < 2; ++round) {
        start();
        EXPECT_EQ(textOf("contentText"), told);
        app().tap("okButton");
        EXPECT_FALSE(sees("contentText"));
        EXPECT_EQ(WorkoutRoutineResult::workoutRoutineResults.size(), 40);
        ASSERT_EQ(WorkoutRoutineModel::workoutRoutineModels.size(), 1);
    }
    // Freeing space would not help.
    startRoutine();
    // The records can be read, so the workout starts as usual. The trouble shows when the first
    // set has to be stored.
    app().tap("doneButton");
    EXPECT_EQ(toast(), localized("数据文件夹无法写入，本次训练的组暂时无法保存",
                                 "The data folder cannot be written to. Your sets cannot be kept for now."));
    // The log names the system's reason, each time.
    const std::string reason = ::geteuid() == 0 ? "Read-only file system" : "Permission denied";
    // Without this, an empty log would let the loop below pass with nothing checked.
    ASSERT_THAT(log().filter("Cannot write"), testing::Not(IsEmpty()));
    for (const QString& line : log().filter("Cannot write"))
        EXPECT_THAT(line.toStdString(), testing::HasSubstr(reason));
}

} // namespace
} // namespace zelmora
