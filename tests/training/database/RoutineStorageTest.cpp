/*
 * Checks that a routine in memory and the training database agree after saving, editing, deleting
 * and loading. The fixture begins with one stored routine; most tests change it through its own
 * methods, then load all lists again and compare contents by value. Refused writes come from
 * triggers that abort, and out-of-range numbers are written with plain SQL.
 */
#include "catalogue/exercises/ExerciseManager.h"
#include "training/TrainingDataTest.h"

namespace zelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RoutineStorage : public TrainingDataTest {
protected:
    using Contents = std::pair<std::vector<RoutineBodyPart>, std::vector<RoutineBodyPartExercise>>;

    // Copies the entries themselves, so that comparing two results compares values and not the
    // addresses of shared entries, and later edits do not reach the copy.
    static Contents contentsOf(const Routine& routine)
    {
        Contents contents{routine.routineBodyParts, {}};
        for (const RoutineEntry& entry : routine.routineBodyPartExercises)
            contents.second.push_back(*entry);
        return contents;
    }

    void reload()
    {
        loadLists();
        // From here on `routine` is another object, so entries and day references fetched earlier
        // no longer belong to it.
        routine = Routine::workoutRoutineModels.at(0);
    }

    void expectTheSameAfterARestart()
    {
        const Contents inMemory = contentsOf(*routine);
        reload();
        EXPECT_EQ(contentsOf(*routine), inMemory);
    }

    /// Leaves the abs, which all three days train, with one every-day plank of 9 sets.
    void shareThePlank(const QString& dayColumn)
    {
        sql("DELETE FROM RoutineExercise WHERE bodyPart = 'Body_Parts_Abs'");
        // The day is inserted as SQL text, so "NULL" becomes a null and "0" a number. Both mean
        // every day.
        sql(QString("INSERT INTO RoutineExercise (routineID, bodyPart, exerciseID, sets, placeholder1) "
                    "VALUES (1, 'Body_Parts_Abs', %1, 9, %2)")
                .arg(kPlank)
                .arg(dayColumn));
        reload();
    }

    RoutineBodyPart& day(int index) { return *routine->GetRoutineBodypart(index); }
    RoutineEntries exercises(const QString& bodyPart, int day)
    {
        return routine->GetRoutineBodypartExercises(bodyPart, day);
    }

    std::shared_ptr<Routine> routine = storedRoutine();
};

TEST_F(RoutineStorage, ARoutineComesBackWithItsChoicesDaysAndEntries)
{
    expectTheSameAfterARestart();
    EXPECT_EQ(routine->restingTime, 30);

    Routine other{.ID = 7,
                  .goal = kLoseFat,
                  .rate = 5,
                  .sceneVersion = kHome,
                  .gender = kMale,
                  .age = 1990,
                  .RecommendProgramID = 20003};
    ASSERT_TRUE(other.SaveDataToLocalDB());
    // 18446744073709551614 exceeds the largest signed 64-bit integer, which is all an SQLite
    // integer holds, so this shows that the upper half of the range survives too.
    other.remoteID = std::numeric_limits<quint64>::max() - 1;
    ASSERT_TRUE(other.SaveRemoteIDToLocalDB() && other.UpdateRoutineRestingTimeInLocalDB(90));
    loadLists();
    const Routine& loaded = *Routine::workoutRoutineModels.at(1);
    EXPECT_EQ(std::tie(loaded.ID, loaded.goal, loaded.rate, loaded.sceneVersion, loaded.gender, loaded.age,
                       loaded.RecommendProgramID, loaded.restingTime, loaded.remoteID, loaded.createTimestamp),
              std::tuple(7, kLoseFat, 5, kHome, kMale, 1990, 20003, 90, other.remoteID, Clock::unixSeconds()));
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(RoutineStorage, ADeletedRoutineKeepsItsIdAndItsWorkouts)
{
    ASSERT_EQ(WorkoutRoutineResult::save({.routineID = routine->ID}, {}), WorkoutRoutineResult::Saving::Stored);
    ASSERT_TRUE(routine->DelRoutine());
    loadLists();
    EXPECT_THAT(Routine::workoutRoutineModels, IsEmpty());
    EXPECT_EQ(WorkoutRoutineResult::GetWorkoutRoutineResults(1).size(), 1);
    // Were ID 1 given out again, the new routine would inherit the deleted one's workout, since
    // results are looked up by routine ID.
    EXPECT_EQ(storedRoutine()->ID, 2);
}

TEST_F(RoutineStorage, OnlyItsOwnWorkoutsSinceMondayCountAsDone)
{
    const auto finish = [](int routineID, int day, const QDateTime& moment) {
        Clock::set(moment);
        ASSERT_EQ(WorkoutRoutineResult::save({.routineID = routineID, .routineBodyPartIndex = day}, {}),
                  WorkoutRoutineResult::Saving::Stored);
    };
    // A Monday at midnight. The workout one second earlier belongs to last week and the one on
    // Tuesday to routine 2, which leaves day 1 on Monday and day 1 again on Sunday. Repeats are
    // kept, hence 1, 1, and day 2 is still to be done.
    const QDateTime monday({2024, 3, 11}, {0, 0});
    finish(1, 2, monday.addSecs(-1));
    finish(1, 1, monday.addSecs(1));
    finish(2, 2, monday.addDays(1));
    finish(1, 1, monday.addDays(6));
    reload();
    EXPECT_THAT(routine->currentWeekDoneRoutineIndexList, ElementsAre(1, 1));
    EXPECT_EQ(routine->currentDoingRoutineBodyPartIndex, 2);
}

TEST_F(RoutineStorage, EditsOfADayAreTheSameInMemoryAndAfterARestart)
{
    const RoutineEntry added = routine->addExercise(day(1), kChest, kBenchPress);
    ASSERT_TRUE(added);
    // Adding an exercise that the day has already gives back the same entry instead of a second
    // one.
    EXPECT_EQ(routine->addExercise(day(1), kChest, kBenchPress), added);
    ASSERT_TRUE(routine->removeExercise(day(1), exercises(kBack, 1).front()));
    ASSERT_TRUE(routine->removeBodyPart(day(1), kAbs));
    ASSERT_TRUE(routine->addBodyPart(day(3), kBack));
    // A key with a quote and a statement in it must be stored as plain text; otherwise the
    // comparison after the reload fails.
    ASSERT_TRUE(routine->addBodyPart(day(2), "it's'; DROP TABLE RoutineExercise; --"));
    expectTheSameAfterARestart();

    EXPECT_THAT(day(1).bodyParts, ElementsAre(kBack, "Body_Parts_Biceps", kChest));
    // Back has two left of three, biceps its three and chest the one added; the abs are gone from
    // this day only.
    EXPECT_EQ(routine->GetRoutineExercisesCount(day(1)), 2 + 3 + 1);
    EXPECT_THAT(idsOf(exercises(kBack, 3)), ElementsAre(8840425, 4733127, 4376750));
    EXPECT_EQ(exercises(kAbs, 2).size(), 3);
}

TEST_F(RoutineStorage, AnEveryDayEntryTakenFromOneDayStaysWithTheOthers)
{
    for (const char* dayColumn : {"NULL", "0"}) {
        shareThePlank(dayColumn);
        ASSERT_TRUE(routine->removeExercise(day(2), exercises(kAbs, 2).at(0)));
        expectTheSameAfterARestart();
        EXPECT_THAT(exercises(kAbs, 2), IsEmpty());
        for (const int other : {1, 3}) {
            // The shared row is split: each remaining day gets an entry with its own index, whose
            // sets are compared with the catalogue's number and not with the 9 of the shared row.
            const RoutineEntry copy = exercises(kAbs, other).at(0);
            EXPECT_EQ(std::tie(copy->routineIndex, copy->sets),
                      std::tuple(other, ExerciseManager::getExerciseSetsNum(kPlank)));
        }
    }
}

TEST_F(RoutineStorage, AnEveryDayEntryCanStillBeRemovedAfterAWriteBack)
{
    shareThePlank("NULL");
    ASSERT_TRUE(routine->writeBack(exercises(kAbs, 1)));
    // The entry is fetched anew after the write-back. It was reached through day 1 but belongs to
    // every day, so day 3 must lose it as well.
    ASSERT_TRUE(routine->removeEntry(exercises(kAbs, 1).at(0)));
    reload();
    EXPECT_THAT(exercises(kAbs, 3), IsEmpty());
}

TEST_F(RoutineStorage, AWriteBackKeepsTheWorkoutsOrderAndNumbersAndDuplicatesNothing)
{
    const RoutineEntries back = exercises(kBack, 1);
    back[1]->weight = 55;
    const auto stranger = std::make_shared<RoutineBodyPartExercise>(*back[0]);
    // The null, the copy that the routine does not hold and the second back[2] are skipped. What
    // remains is the order 2, 0, 1, so the entry whose weight became 55 ends up last.
    ASSERT_TRUE(routine->writeBack({back[2], back[0], nullptr, stranger, back[1], back[2]}));
    expectTheSameAfterARestart();
    EXPECT_THAT(idsOf(exercises(kBack, 1)), ElementsAre(4376750, 8840425, 4733127));
    EXPECT_EQ(exercises(kBack, 1).at(2)->weight, 55);
}

TEST_F(RoutineStorage, AnEditThatFailsHalfWayChangesNothingAnywhere)
{
    shareThePlank("NULL");
    const Contents before = contentsOf(*routine);
    // Each edit is paired with the write to refuse. The edits are lambdas so that they run under
    // the trigger and look up their entries in the routine of that moment, which every round
    // replaces.
    const std::pair<const char*, std::function<bool()>> edits[]{
        {"UPDATE ON RoutineBodyPart", [&] { return bool(routine->addExercise(day(1), kChest, kBenchPress)); }},
        {"UPDATE ON RoutineBodyPart", [&] { return routine->removeBodyPart(day(1), kAbs); }},
        {"INSERT ON RoutineExercise", [&] { return routine->addBodyPart(day(1), kChest); }},
        {"DELETE ON RoutineExercise", [&] { return routine->removeExercise(day(1), exercises(kAbs, 1).at(0)); }},
        {"INSERT ON RoutineExercise WHEN NEW.exerciseID = 4376750",
         [&] { return routine->writeBack(exercises(kBack, 1)); }},
    };
    for (const auto& [refused, edit] : edits) {
        SCOPED_TRACE(refused);
        // ABORT undoes only the statement that failed, so the edit itself has to roll back what
        // its earlier statements wrote.
        sql(QString("CREATE TRIGGER fault BEFORE %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END").arg(refused));
        const RoutineBodyPart* dayOnScreen = &day(1);
        EXPECT_FALSE(edit());
        EXPECT_THAT(takeErrors(), ElementsAre(testing::ContainsRegex("disk full.*, Sql: ")));
        EXPECT_EQ(contentsOf(*routine), before);
        // The day must be the same object as before, not an equal one rebuilt in its place, or
        // pointers to it would dangle.
        EXPECT_EQ(&day(1), dayOnScreen);
        expectTheSameAfterARestart();
        sql("DROP TRIGGER fault");
    }
}

TEST_F(RoutineStorage, ANewRoutineIsStoredWholeOrNotAtAllAndCanBeTriedAgain)
{
    Routine fresh = defaultRoutine();
    sql("CREATE TRIGGER fault BEFORE INSERT ON RoutineExercise WHEN NEW.placeholder1 = 3 "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_FALSE(fresh.SaveDataToLocalDB());
    // The routine must not keep an ID from the failed attempt, because the same object is saved
    // again below.
    EXPECT_EQ(fresh.ID, kUnset);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM WorkoutRoutine").toInt(), 1);

    sql("DROP TRIGGER fault");
    ASSERT_TRUE(fresh.SaveDataToLocalDB());
    loadLists();
    EXPECT_EQ(contentsOf(*Routine::workoutRoutineModels.at(1)), contentsOf(fresh));
}

TEST_F(RoutineStorage, NumbersThatTheAppCouldNotHaveStoredAreLeftOutAndLogged)
{
    const int entries = int(routine->routineBodyPartExercises.size());
    // A bad number in an entry costs that entry alone, a bad resting time falls back to 30 with
    // all entries kept, and a bad routine ID costs the whole routine. 9999 shows that a long rest
    // is still accepted.
    const struct {
        const char* change;
        int routinesLeft;
        int entriesLeft;
        int restingTime;
    } kCases[] = {
        {"UPDATE RoutineExercise SET sets = 0 WHERE ID = 1", 1, entries - 1, 30},
        {"UPDATE RoutineExercise SET sets = 2147483647 WHERE ID = 1", 1, entries - 1, 30},
        {"UPDATE RoutineExercise SET reps = 1e12 WHERE ID = 1", 1, entries - 1, 30},
        {"UPDATE RoutineExercise SET weight = -2147483648 WHERE ID = 1", 1, entries - 1, 30},
        {"UPDATE WorkoutRoutine SET placeholder2 = -5", 1, entries, 30},
        {"UPDATE WorkoutRoutine SET placeholder2 = 1e308", 1, entries, 30},
        {"UPDATE WorkoutRoutine SET placeholder2 = 9999", 1, entries, 9999},
        {"UPDATE WorkoutRoutine SET ID = 20001", 0, 0, 0},
        {"UPDATE WorkoutRoutine SET ID = -1", 0, 0, 0},
    };
    const QString sound = TrainingDatabase::path() + ".sound";
    ASSERT_TRUE(QFile::copy(TrainingDatabase::path(), sound));
    for (const auto& [change, routinesLeft, entriesLeft, restingTime] : kCases) {
        SCOPED_TRACE(change);
        // QFile::copy does not overwrite an existing file, so the changed one goes first. Starting
        // from the sound copy keeps the changes from adding up.
        QFile::remove(TrainingDatabase::path());
        QFile::copy(sound, TrainingDatabase::path());
        sql(change);
        loadLists();
        ASSERT_EQ(int(Routine::workoutRoutineModels.size()), routinesLeft);
        if (routinesLeft > 0) {
            const Routine& loaded = *Routine::workoutRoutineModels.at(0);
            EXPECT_EQ(int(loaded.routineBodyPartExercises.size()), entriesLeft);
            EXPECT_EQ(loaded.restingTime, restingTime);
        }
        // One error for a row left out, none for a resting time that was replaced.
        EXPECT_EQ(takeErrors().size(), entriesLeft < entries || routinesLeft == 0 ? 1 : 0);
    }
}

} // namespace
} // namespace zelmora
