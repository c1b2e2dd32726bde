/*
 * Checks how finished workouts and their sets reach the training database and come back, and what
 * is left in memory and on disk when that fails. Tests save through WorkoutRoutineResult::save,
 * load again and compare both static lists as whole values. Failures are provoked with aborting
 * triggers, a second connection that holds a lock, and bytes overwritten in the file.
 */
#include "training/TrainingDataTest.h"

#include <QFile>

namespace zelmora {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class WorkoutStorage : public TrainingDataTest {
protected:
    // Stores one workout of two sets, the plank last and with negative repetitions, which a
    // trigger can single out. The title mixes Chinese and quotes to try the text handling. With no
    // identity given, each call stores another workout, told apart by the weight.
    static bool saveWorkout(int weight)
    {
        return (WorkoutRoutineResult::save({.routineID = 20002,
                                            .routineBodyPartIndex = 2,
                                            .title = "推荐 'one'",
                                            .bodyPartKeyStrings = {kChest, kAbs},
                                            .exerciseCount = 2,
                                            .totalTimeSeconds = 754.25},
                                           {{.bodyPartKey = kChest,
                                             .exerciseID = kBenchPress,
                                             .setNumber = 1,
                                             .reps = 10,
                                             .weight = weight,
                                             .createTimestamp = 100},
                                            {.bodyPartKey = kAbs,
                                             .exerciseID = kPlank,
                                             .setNumber = 1,
                                             .reps = -30,
                                             .weight = -1,
                                             .createTimestamp = 200}})
                == WorkoutRoutineResult::Saving::Stored);
    }

    static auto lists()
    {
        // The pair holds copies, so a result is a snapshot that later saves and loads do not
        // change.
        return std::pair(WorkoutRoutineResult::workoutRoutineResults, Set::allWorkoutPlanActionSetResults);
    }

    static QByteArray fileContents()
    {
        QFile file(TrainingDatabase::path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void overwrite(qint64 position, const QByteArray& bytes)
    {
        QFile file(TrainingDatabase::path());
        // Opened for reading too, because WriteOnly alone would truncate the file and leave
        // nothing around the changed bytes.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(position));
        file.write(bytes);
    }

    /// Every kind of write is refused and logged, and changes neither the lists nor the file.
    void expectWritesToFail(const QByteArray& contents, const char* reason)
    {
        const auto before = lists();
        EXPECT_FALSE(saveWorkout(99));
        EXPECT_FALSE(defaultRoutine().SaveDataToLocalDB());
        EXPECT_FALSE(Routine{.ID = 1}.DelRoutine());
        // One error for each of the three writes above, so errors logged earlier must have been
        // taken before this is called.
        EXPECT_THAT(takeErrors(), testing::AllOf(testing::SizeIs(3), testing::Each(testing::HasSubstr(reason))));
        EXPECT_EQ(lists(), before);
        EXPECT_EQ(fileContents(), contents);
    }
};

TEST_F(WorkoutStorage, WorkoutsAndSetsAreNewestFirstBeforeAndAfterARestart)
{
    ASSERT_TRUE(saveWorkout(40) && saveWorkout(45));
    const auto saved = lists();
    loadLists();
    EXPECT_EQ(lists(), saved);
    EXPECT_EQ(saved.first.at(0).createTimestamp, Clock::unixSeconds());

    // Both workouts may carry the same time, and the later ID still comes first. Within workout 1
    // the plank, saved last, precedes the bench press, and each exercise is listed once although
    // it was done twice.
    EXPECT_THAT(WorkoutRoutineResult::GetWorkoutRoutineResults(20002),
                ElementsAre(Field(&WorkoutRoutineResult::ID, 2), Field(&WorkoutRoutineResult::ID, 1)));
    EXPECT_THAT(Set::GetWorkoutPlanActionSetResultsByExerciseID(kBenchPress),
                ElementsAre(Field(&Set::weight, 45), Field(&Set::weight, 40)));
    EXPECT_THAT(Set::GetWorkoutPlanActionSetResultsByRoutineResultID(1),
                ElementsAre(Field(&Set::reps, -30), Field(&Set::weight, 40)));
    EXPECT_THAT(Set::didExerciseIDs, ElementsAre(kPlank, kBenchPress));
}

TEST_F(WorkoutStorage, AFileOfAnEarlierVersionGetsTheIdentityAndHoldsOneWorkoutOfEach)
{
    using Saving = WorkoutRoutineResult::Saving;
    QFile::remove(TrainingDatabase::path());
    {
        // The scope ends this connection before the first save opens the file. The table has no
        // identity column, so that save has to add it and keep both old rows.
        SqlDatabase earlier(TrainingDatabase::path());
        earlier.run("CREATE TABLE WorkoutRoutineResult (ID INTEGER PRIMARY KEY AUTOINCREMENT, remoteID INTEGER, "
                    "routineID INTEGER, title TEXT, routineBodyPartIndex INTEGER, bodyPartKeyStrings TEXT, "
                    "exerciseCount INTEGER, totalTimeSeconds REAL, createTimestamp REAL)");
        earlier.run("INSERT INTO WorkoutRoutineResult (routineID, title) VALUES (1, 'Old'), (1, 'Older')");
    }
    const WorkoutRoutineResult workout{.routineID = 2, .title = "New", .identity = "one"};
    EXPECT_EQ(WorkoutRoutineResult::save(workout, {{.bodyPartKey = kChest}}), Saving::Stored);
    // The identity alone decides: another routine ID does not make this a new workout, and its one
    // set is there already, so nothing is added.
    EXPECT_EQ(WorkoutRoutineResult::save({.routineID = 3, .identity = "one"}, {{.bodyPartKey = kChest}}),
              Saving::StoredAlready)
        << "whatever else it holds";
    EXPECT_EQ(WorkoutRoutineResult::save({.routineID = 4}, {}), Saving::Stored) << "nor is an empty one any other's";
    // A missing identity prints as "-". The last row has neither title nor identity, hence ":-",
    // which shows that an empty identity is stored as null and so cannot match another.
    EXPECT_EQ(
        sql("SELECT group_concat(ifnull(title, '') || ':' || ifnull(identity, '-'), ' ') FROM WorkoutRoutineResult")
            .toString(),
        "Old:- Older:- New:one :-");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM ExercisePerSetResult").toInt(), 1);
    EXPECT_TRUE(WorkoutRoutineResult::isStored("one"));
    EXPECT_FALSE(WorkoutRoutineResult::isStored("two"));
}

/// A workout stored, then resumed from the state that the app did not live to remove, and finished again.
TEST_F(WorkoutStorage, AWorkoutStoredAlreadyIsToppedUpWithTheSetsAndTimeItLacksInOneTransaction)
{
    using Saving = WorkoutRoutineResult::Saving;
    const WorkoutRoutineResult first{.routineID = 20002,
                                     .bodyPartKeyStrings = {kChest},
                                     .exerciseCount = 1,
                                     .totalTimeSeconds = 300,
                                     .identity = "resumed"};
    const std::vector<Set> before{
        {.bodyPartKey = kChest, .exerciseID = kBenchPress, .setNumber = 1, .reps = 10, .createTimestamp = 100},
        {.bodyPartKey = kChest, .exerciseID = kBenchPress, .setNumber = 2, .reps = 8, .createTimestamp = 160}};
    ASSERT_EQ(WorkoutRoutineResult::save(first, before), Saving::Stored);

    WorkoutRoutineResult resumed = first;
    resumed.bodyPartKeyStrings = {kChest, kAbs};
    resumed.exerciseCount = 2;
    resumed.totalTimeSeconds = 500;
    // The resumed workout brings the two stored sets along with two new ones, so saving has to
    // tell them apart.
    std::vector<Set> sets = before;
    sets.push_back({.bodyPartKey = kAbs, .exerciseID = kPlank, .setNumber = 1, .reps = -1, .createTimestamp = 400});
    // The same exercise and number at another moment is another set, as when the day was edited meanwhile.
    sets.push_back(
        {.bodyPartKey = kChest, .exerciseID = kBenchPress, .setNumber = 2, .reps = 6, .createTimestamp = 450});

    // Refused halfway, it leaves the row as it was.
    sql("CREATE TRIGGER fault BEFORE INSERT ON ExercisePerSetResult WHEN NEW.reps = 6 "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const auto stored = lists();
    EXPECT_EQ(WorkoutRoutineResult::save(resumed, sets), Saving::Failed);
    EXPECT_EQ(lists(), stored);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM ExercisePerSetResult").toInt(), 2);
    EXPECT_EQ(sql("SELECT totalTimeSeconds FROM WorkoutRoutineResult").toDouble(), 300);
    sql("DROP TRIGGER fault");

    EXPECT_EQ(WorkoutRoutineResult::save(resumed, sets), Saving::ToppedUp);
    EXPECT_EQ(WorkoutRoutineResult::save(resumed, sets), Saving::StoredAlready) << "nothing is added twice";
    EXPECT_EQ(sql("SELECT COUNT(*) FROM WorkoutRoutineResult").toInt(), 1);
    EXPECT_EQ(sql("SELECT group_concat(reps, ' ') FROM ExercisePerSetResult ORDER BY ID").toString(), "10 8 -1 6");
    // The time is replaced, not added: 500 and not 800. It reads "500.0" because SQLite writes a
    // REAL as text with a fraction.
    EXPECT_EQ(sql("SELECT totalTimeSeconds || ' ' || exerciseCount || ' ' || bodyPartKeyStrings FROM "
                  "WorkoutRoutineResult")
                  .toString(),
              "500.0 2 " + kChest + "," + kAbs);

    // What is in memory is what the next start reads.
    const auto toppedUp = lists();
    loadLists();
    EXPECT_EQ(lists(), toppedUp);
    EXPECT_EQ(Set::GetWorkoutPlanActionSetResultsByRoutineResultID(toppedUp.first.at(0).ID).size(), 4);
}

TEST_F(WorkoutStorage, AWorkoutWhoseLastSetIsRefusedLeavesNoTrace)
{
    // Only the plank has negative repetitions. It comes second, so the workout and its first set
    // must be taken back with it.
    sql("CREATE TRIGGER fault BEFORE INSERT ON ExercisePerSetResult WHEN NEW.reps < 0 "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_FALSE(saveWorkout(40));
    EXPECT_EQ(lists(), decltype(lists())());
    // Memory was checked above; loading again shows that the file holds nothing either.
    loadLists();
    EXPECT_EQ(lists(), decltype(lists())());
}

TEST_F(WorkoutStorage, TheFileAndItsJournalAreTheUsersAloneAndAnOlderFileIsMadeSo)
{
    constexpr auto kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    const QString path = TrainingDatabase::path();
    ASSERT_TRUE(saveWorkout(40));
    EXPECT_FALSE(QFile::permissions(path) & kOthers);
    {
        SqlDatabase writer(path);
        writer.run("BEGIN IMMEDIATE");
        // SQLite creates the journal when a transaction first changes something, so BEGIN alone
        // would leave no file to check. The delete is never committed.
        writer.run("DELETE FROM ExercisePerSetResult");
        ASSERT_TRUE(QFile::exists(path + "-journal"));
        EXPECT_FALSE(QFile::permissions(path + "-journal") & kOthers);
    }

    ASSERT_TRUE(QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadGroup | QFile::ReadOther));
    // Access for others is not damage: the inspection reports the file as whole, yet takes the
    // permissions away.
    EXPECT_EQ(TrainingDatabase::inspectAndMend().outcome, TrainingDatabase::Inspection::Outcome::Whole);
    EXPECT_FALSE(QFile::permissions(path) & kOthers);
}

TEST_F(WorkoutStorage, ALockedDatabaseRefusesWritesUntilItIsLetGo)
{
    const QByteArray contents = fileContents();
    {
        SqlDatabase otherProcess(TrainingDatabase::path());
        // An exclusive lock keeps other connections from reading as well as writing, so the writes
        // already fail on opening. It is released at the end of the scope, after which saving
        // works.
        otherProcess.run("BEGIN EXCLUSIVE");
        expectWritesToFail(contents, "Open database failed, database is locked");
    }
    EXPECT_TRUE(saveWorkout(40));
}

TEST_F(WorkoutStorage, AReadOnlyDatabaseStillLoads)
{
    storedRoutine();
    ASSERT_TRUE(saveWorkout(40));
    // File permissions do not bind root, whereas a write version from the future makes SQLite read-only for anyone.
    constexpr int kWriteVersionOffset = 18;
    // Only the write version changes. The read version is the next byte and stays valid, so
    // loading goes on without an error.
    overwrite(kWriteVersionOffset, "\x03");
    loadLists();
    EXPECT_THAT(takeErrors(), IsEmpty());
    EXPECT_EQ(Routine::workoutRoutineModels.size(), 1);
    EXPECT_EQ(Set::allWorkoutPlanActionSetResults.size(), 2);
    expectWritesToFail(fileContents(), "readonly");
}

TEST_F(WorkoutStorage, AFileThatIsNoDatabaseLoadsAsEmptyAndIsLeftAsItIs)
{
    ASSERT_TRUE(saveWorkout(40));
    // These 14 bytes replace the start of the signature by which SQLite knows its files; the rest
    // stays.
    overwrite(0, "Not a database");
    const QByteArray contents = fileContents();
    loadLists();
    EXPECT_THAT(takeErrors(),
                testing::AllOf(testing::SizeIs(3), testing::Each(testing::HasSubstr("file is not a database"))));
    // The lists still held the saved workout before the load, so a failed load must empty them and
    // not leave old contents.
    EXPECT_EQ(lists(), decltype(lists())());
    expectWritesToFail(contents, "not a database");
}

TEST_F(WorkoutStorage, ADamagedPageAmongTheSetsIsNotTakenForTheirEnd)
{
    // A thousand sets spread over many pages, so that a page near the end of the file belongs to
    // them and not to the workout's table.
    ASSERT_EQ(WorkoutRoutineResult::save({}, std::vector<Set>(1000, {.bodyPartKey = kChest})),
              WorkoutRoutineResult::Saving::Stored);
    const int pageSize = sql("PRAGMA page_size").toInt();
    // Overwrites the third page from the end. With pages of 4096 bytes that starts 12288 bytes
    // before the end, and two intact pages follow.
    overwrite(fileContents().size() - 3 * pageSize, QByteArray(pageSize, '\xff'));
    loadLists();
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("malformed")));
    // Sets read before the damaged page are dropped too, as a partial list would look complete.
    // The workout lies in another table and still loads.
    EXPECT_THAT(Set::allWorkoutPlanActionSetResults, IsEmpty());
    EXPECT_EQ(WorkoutRoutineResult::workoutRoutineResults.size(), 1);
}

} // namespace
} // namespace zelmora
