/*
 * Interrupts workouts in the ways a phone does, by loss of focus, a kill, a changed clock or a
 * database that refuses or is locked, and checks that no set is lost or stored twice. A call of
 * start() in the middle of a test stands for a kill and a new launch. What was saved of the
 * workout is then offered again, stored as it stood, or dropped if it is too short. A finished
 * workout that the database refuses is kept apart and stored later. The tests tell these outcomes
 * apart by the offer, the toast and the rows in the database.
 */
#include "platform/Clock.h"
#include "support/WorkoutJourney.h"
#include "training/database/TrainingDatabase.h"
#include "training/player/WorkoutPlansView.h"
#include "training/records/KeptWorkouts.h"

namespace zelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class WorkoutInterruptions : public BilingualWorkoutJourney {
protected:
    // Initialised with the fixture, once the language is set. It is the wording for a single kept
    // workout; several are announced with their number.
    const QString storedNow = localized("之前保留的训练已存入记录", "The kept workout has now been saved.");

    // Looks for the question on the screen, so it must be asked after a start and before a button
    // of the dialog is tapped.
    bool isOffered()
    {
        return seesText(localized("您有未完成的训练，是否继续训练？",
                                  "You have an unfinished training, would you like to continue the training?"));
    }
};
IN_BOTH_LANGUAGES(WorkoutInterruptions);

TEST_P(WorkoutInterruptions, TheRestAndTheStopwatchStayTrueInTheBackground)
{
    start();
    startWorkout({{kBenchPress, 3}});
    app().wait(5);
    emit services().lifecycle.focusChanged(true); // As when the loss came before the start-up had finished.
    EXPECT_EQ(textOf("totalTimeTextTimer"), "00:05") << "no loss was noted, so no time was away";

    const LocalNotifications& notifications = services().notifications;
    app().setFocus(false);
    EXPECT_THAT(notifications.scheduled(), IsEmpty()) << "no rest runs";
    app().setFocus(true);

    // The rest lasts 60 seconds. After 20 of them the notification is due in 40, and 15 more in
    // the background leave 25 on the timer. The total is 5 + 20 + 15 = 40, so time away counts as
    // training time.
    app().tap("doneButton");
    app().wait(20);
    app().setFocus(false);
    ASSERT_THAT(notifications.scheduled(), SizeIs(1));
    EXPECT_EQ(notifications.scheduled()[0].title, localized("休息结束了！", "The resting is over！"));
    EXPECT_NEAR(notifications.scheduled()[0].delaySeconds, 40, 0.5);
    app().wait(15);
    {
        // The zone belongs to the whole process, so it is put back for the tests that follow. An
        // unset variable is removed again, as an empty one would not be the same.
        const bool hadZone = qEnvironmentVariableIsSet("TZ");
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "Pacific/Kiritimati"); // The phone has flown across the date line meanwhile.
        app().setFocus(true);
        hadZone ? qputenv("TZ", zone) : qunsetenv("TZ");
    }
    // Back in the foreground the timer is on screen again, so the pending notification must be
    // withdrawn.
    EXPECT_THAT(notifications.scheduled(), IsEmpty());
    EXPECT_EQ(textOf("restingTimer"), "00:25");
    EXPECT_EQ(textOf("totalTimeTextTimer"), "00:40");

    app().setFocus(false);
    // The difference measured on return is minus one hour. Taken as it is, it would lengthen the
    // rest and shorten the total.
    Clock::set(Clock::now().addSecs(-3600));
    app().setFocus(true);
    EXPECT_EQ(textOf("restingTimer"), "00:25") << "a clock set back takes no time away";

    app().setFocus(false);
    // The 25 seconds left run out while the app is away, so the notification is delivered, and the
    // return clears it and moves on to the second set. The total grows by the full 90 seconds,
    // from 00:40 to 02:10.
    app().wait(90);
    EXPECT_THAT(notifications.delivered(), SizeIs(1));
    app().setFocus(true);
    EXPECT_THAT(notifications.delivered(), IsEmpty());
    EXPECT_EQ(textOf("actionSetIndexText"), localized("第2组/共3组", "2nd set of 3 sets total"));
    EXPECT_EQ(textOf("totalTimeTextTimer"), "02:10");
}

// Makes edits before and after the kill, because both must end up in the stored sets and in the
// routine.
TEST_P(WorkoutInterruptions, AKilledWorkoutGoesOnWhereItWasWithItsEdits)
{
    start();
    storeRoutine({{kBenchPress}, {kFly}, {kCrunches, 2}});
    startRoutine();
    enter("WeightEditButton", "35");
    app().tap("workoutPlanExerciseListButton");
    // The order becomes bench press, crunches, fly, so the kill comes in the rest between the two
    // sets of the second exercise.
    dragRow(2, 1);
    app().tap("closeButton");
    doSet();
    stayAway(600);
    app().tap("doneButton");
    const QString time = textOf("totalTimeTextTimer");
    app().setFocus(false);
    // Just within the time in which a workout is offered; a later test goes past it with 31
    // minutes.
    Clock::advance(29 * 60);

    start();
    ASSERT_TRUE(isOffered());
    app().tap("okButton");
    EXPECT_EQ(textOf("actionTitle"), nameOf(kCrunches) + "(2/3)");
    EXPECT_EQ(textOf("actionSetIndexText"), localized("第2组/共2组", "2nd set of 2 sets total"));
    // The 29 minutes between the kill and the launch are not training time, so the clock goes on
    // from where it stood, at about ten minutes.
    EXPECT_NEAR(QTime::fromString(time, "mm:ss").secsTo(QTime::fromString(textOf("totalTimeTextTimer"), "mm:ss")), 0,
                1);
    EXPECT_TRUE(textOf("totalTimeTextTimer").startsWith("10:"));

    // Only the set in progress and later ones take the new number: the first set of crunches keeps
    // 12 and the second gets 8. The routine takes the 8 for the exercise as a whole.
    enter("RepsEditButton", "8");
    doSet();
    doSet();
    EXPECT_THAT(rows("SELECT exerciseID, setNumber, reps, weight FROM ExercisePerSetResult ORDER BY ID"),
                ElementsAre("2567319 1 12 35", "5749878 1 12 20", "5749878 2 8 20", "2662840 1 12 20"));
    EXPECT_THAT(rows("SELECT exerciseID, reps, weight FROM RoutineExercise ORDER BY ID"),
                ElementsAre("2567319 12 35", "5749878 8 20", "2662840 12 20"));
}

TEST_P(WorkoutInterruptions, NothingIsOfferedAfterDecliningOrStopping)
{
    start();
    startWorkout({{kBenchPress}});
    restart();
    ASSERT_TRUE(isOffered());
    // Declining must also clear the saved state, or the next launch would ask again.
    app().tap("cancelButton");
    restart();
    ASSERT_FALSE(isOffered());

    startWorkout({{kBenchPress}});
    // Sends the app to the background and back first, so the stop has to clear whatever was saved
    // on the way.
    stayAway(1);
    stopWorkout();
    restart();
    EXPECT_FALSE(isOffered());
}

TEST_P(WorkoutInterruptions, WorkoutsThatTheDatabaseRefusesAreKeptUntilItTakesThem)
{
    start();
    storeRoutine({{kBenchPress, 3}});
    // Refuses only the third set, so the result and two sets have already gone in when the error
    // comes. FAIL does not undo earlier changes in SQLite, so the code that stores a workout has
    // to roll them back itself.
    rows("CREATE TRIGGER diskFull BEFORE INSERT ON ExercisePerSetResult WHEN NEW.setNumber = 3 "
         "BEGIN SELECT RAISE(FAIL, 'full'); END");
    // Two refusals in a row show that a second kept workout does not replace the first.
    for (int refused = 0; refused < 2; ++refused) {
        startRoutine();
        stayAway(200);
        for (int set = 0; set < 3; ++set)
            doSet();
        EXPECT_EQ(toast(), localized("训练暂未存入记录，已为你保留，稍后会自动保存",
                                     "The workout could not be saved yet. It is kept and will be saved later."));
        EXPECT_EQ(textOf("congratulationsTitle"),
                  localized("恭喜你完成了此训练计划", "Well done, you have done this program"))
            << "a workout that is not stored is not counted";
        restart();
        EXPECT_FALSE(isOffered()) << "it is kept apart, where the next interrupted workout cannot overwrite it";
    }
    // Nothing may remain of the refused workouts: no row in either table, no result in memory and
    // no training day marked as done.
    EXPECT_THAT(rows("SELECT ID FROM WorkoutRoutineResult UNION SELECT ID FROM ExercisePerSetResult"), IsEmpty());
    EXPECT_THAT(WorkoutRoutineResult::workoutRoutineResults, IsEmpty());
    EXPECT_THAT(routine().currentWeekDoneRoutineIndexList, IsEmpty());

    rows("DROP TRIGGER diskFull");
    Clock::advance(3 * 24 * 3600); // Nor do they expire.
    // Finishing another workout is what brings the kept ones in. The title counts all three, and
    // the rows show three results of three sets each.
    startRoutine();
    stayAway(200);
    for (int set = 0; set < 3; ++set)
        doSet();
    // Both that were kept, counted.
    EXPECT_EQ(toast(), localized("之前保留的2次训练已存入记录", "The 2 kept workouts have now been saved."));
    EXPECT_EQ(textOf("congratulationsTitle"),
              localized("恭喜你第3次完成了此训练计划", "Well done, you have done this program 3 times"));
    const QStringList stored{"1 1", "1 2", "1 3", "2 1", "2 2", "2 3", "3 1", "3 2", "3 3"};
    EXPECT_EQ(rows("SELECT routineResultID, setNumber FROM ExercisePerSetResult ORDER BY ID"), stored);
    // One more launch shows that the kept workouts were removed once stored; otherwise their sets
    // would appear twice.
    restart();
    EXPECT_EQ(rows("SELECT routineResultID, setNumber FROM ExercisePerSetResult ORDER BY ID"), stored);
    EXPECT_FALSE(isOffered());
}

TEST_P(WorkoutInterruptions, EverySetAndEditIsKeptAtOnceAndTheStateOutlivesTheOffer)
{
    start();
    // Done and edited without a pause, so the state must be saved at the set and at the edit
    // themselves.
    startWorkout({{kBenchPress, 3}, {kFly}});
    doSet();
    enter("WeightEditButton", "35");
    start(); // Killed in the foreground, not one loss of focus before.
    ASSERT_TRUE(isOffered());
    app().tap("okButton");
    EXPECT_EQ(textOf("actionSetIndexText"), localized("第2组/共3组", "2nd set of 3 sets total"));
    EXPECT_EQ(textOf("WeightText"), "35");

    // Taking the offer must not use up the saved state, since nothing has happened yet that would
    // save it again.
    start(); // Killed again, right after the offer was taken.
    ASSERT_TRUE(isOffered());
    app().tap("okButton");
    doSet();
    doSet();
    stayAway(200);
    doSet();
    // The weight was changed after the first set, so that set keeps 10 while the second and third
    // have 35. The fly was not edited.
    EXPECT_THAT(rows("SELECT exerciseID, setNumber, weight FROM ExercisePerSetResult ORDER BY ID"),
                ElementsAre(QString("%1 1 10").arg(kBenchPress), QString("%1 2 35").arg(kBenchPress),
                            QString("%1 3 35").arg(kBenchPress), QString("%1 1 10").arg(kFly)));
}

TEST_P(WorkoutInterruptions, AKillRightAfterTheLastSetFindsTheWholeWorkoutStored)
{
    start();
    startWorkout({{kBenchPress, 2}});
    doSet();
    stayAway(200);
    // Clicks the button directly instead of tapping through the app, so the workout has to be
    // stored within the click itself and not in a later frame.
    App::gameObjectManager->workoutPlansView->doneButton->click(); // Not one frame follows.

    start();
    EXPECT_FALSE(isOffered());
    EXPECT_THAT(rows("SELECT routineResultID, setNumber FROM ExercisePerSetResult"), ElementsAre("1 1", "1 2"));
    EXPECT_THAT(WorkoutRoutineResult::workoutRoutineResults, SizeIs(1));
}

// Covers two reasons why a workout cannot be resumed, its age and a missing routine. In both cases
// the sets done so far are stored at the next launch.
TEST_P(WorkoutInterruptions, AWorkoutThatCanNoLongerGoOnIsStoredAsItStoodOnce)
{
    start();
    storeRoutine({{kBenchPress, 3}});
    // Read before the workout, to compare with the title stored at the launch.
    const QString title = routine().GetRoutineName();
    startRoutine();
    stayAway(200);
    doSet();
    doSet();
    const double lastSave = Clock::unixSeconds();
    Clock::advance(31 * 60); // Past the time in which it is offered.
    start();
    EXPECT_FALSE(isOffered());
    EXPECT_EQ(toast(), localized("之前保留的训练已存入记录", "The kept workout has now been saved."));
    EXPECT_THAT(rows("SELECT routineResultID, setNumber FROM ExercisePerSetResult ORDER BY ID"),
                ElementsAre("1 1", "1 2"));
    EXPECT_THAT(rows("SELECT title FROM WorkoutRoutineResult"), ElementsAre(title));
    // The launch comes 1860 seconds after the last save, so with a tolerance of 60 a result dated
    // at the launch would fail.
    EXPECT_NEAR(rows("SELECT createTimestamp FROM WorkoutRoutineResult").value(0).toDouble(), lastSave, 60)
        << "it is dated when it was last trained, not half an hour later";

    // A workout whose routine is gone by the next start, as when the records were begun anew, has nothing to go on in.
    startRoutine();
    stayAway(200);
    doSet();
    // Only the routine's own tables are emptied. The results stay, so the new one gets the ID 2.
    for (const char* table : {"WorkoutRoutine", "RoutineBodyPart", "RoutineExercise"})
        rows(QString("DELETE FROM %1").arg(table));
    start();
    EXPECT_FALSE(isOffered());
    // The second launch must find nothing left to store, so the set 2 1 appears once.
    start();
    EXPECT_THAT(rows("SELECT routineResultID, setNumber FROM ExercisePerSetResult ORDER BY ID"),
                ElementsAre("1 1", "1 2", "2 1"));
}

TEST_P(WorkoutInterruptions, AKeptWorkoutIsStoredOnceTheRecordsAreReadAgain)
{
    start();
    storeRoutine({{kBenchPress, 2}});
    // Without a condition the trigger refuses the very first set. It is dropped before the launch,
    // so only the lock below can delay the storing.
    rows("CREATE TRIGGER diskFull BEFORE INSERT ON ExercisePerSetResult BEGIN SELECT RAISE(FAIL, 'full'); END");
    startRoutine();
    stayAway(200);
    doSet();
    doSet();
    // Makes sure that the workout really was refused; if it had been stored, the rest of the test
    // would prove nothing.
    ASSERT_THAT(rows("SELECT ID FROM ExercisePerSetResult"), IsEmpty());
    rows("DROP TRIGGER diskFull");
    {
        // A second connection holds an exclusive lock, so the app cannot read its records at the
        // launch and shows a dialog. The lock goes with the end of the block, before the button is
        // tapped.
        SqlDatabase otherProgram(TrainingDatabase::path());
        otherProgram.run("BEGIN EXCLUSIVE");
        start();
        ASSERT_TRUE(sees("contentText"));
    }
    app().tap("okButton"); // Try Again
    EXPECT_EQ(toast(), storedNow);
    EXPECT_THAT(rows("SELECT routineResultID, setNumber FROM ExercisePerSetResult ORDER BY ID"),
                ElementsAre("1 1", "1 2"));
}

TEST_P(WorkoutInterruptions, DecliningTheOfferStoresAWorkoutWorthSavingAsItStoodAndSaysSo)
{
    start();
    storeRoutine({{kBenchPress, 3}});
    startRoutine();
    // Gives the workout a length worth saving. The last one in this test goes without it and is
    // dropped.
    stayAway(200);
    doSet();
    doSet();
    start();
    ASSERT_TRUE(isOffered());
    app().tap("cancelButton");
    EXPECT_EQ(toast(), storedNow);
    EXPECT_THAT(rows("SELECT routineResultID, setNumber FROM ExercisePerSetResult ORDER BY ID"),
                ElementsAre("1 1", "1 2"));
    // Two of three sets are enough for the day to count as done.
    EXPECT_THAT(routine().currentWeekDoneRoutineIndexList, ElementsAre(1));

    // One that the database refuses is kept, and one too short to be saved goes, as from the stop dialog.
    rows("CREATE TRIGGER diskFull BEFORE INSERT ON ExercisePerSetResult BEGIN SELECT RAISE(FAIL, 'full'); END");
    startRoutine();
    stayAway(200);
    doSet();
    start();
    app().tap("cancelButton");
    EXPECT_EQ(toast(), localized("训练暂未存入记录，已为你保留，稍后会自动保存",
                                 "The workout could not be saved yet. It is kept and will be saved later."));
    rows("DROP TRIGGER diskFull");
    // This workout has a set but hardly any time. The launch therefore does two things: it stores
    // the kept workout, with its toast, and offers this one.
    startRoutine();
    doSet();
    start();
    EXPECT_EQ(toast(), storedNow) << "the kept one";
    ASSERT_TRUE(isOffered());
    app().tap("cancelButton");
    restart();
    EXPECT_FALSE(isOffered());
    // The set 2 1 belongs to the workout that had been refused. The short one leaves no row.
    EXPECT_THAT(rows("SELECT routineResultID, setNumber FROM ExercisePerSetResult ORDER BY ID"),
                ElementsAre("1 1", "1 2", "2 1"));
}

TEST_P(WorkoutInterruptions, ASavedStateThatWasNotOfferedIsKeptApartBeforeAnotherWorkoutTakesItsPlace)
{
    start();
    // Three of four sets are done, so the workout is unfinished and exists only as saved state
    // when the next one begins.
    storeRoutine({{kBenchPress, 4}});
    startRoutine();
    stayAway(200);
    for (int set = 0; set < 3; ++set)
        doSet();
    {
        // The lock covers the launch and the start of the other workout, so the first cannot be
        // stored in time and has to be moved out of the way.
        SqlDatabase otherProgram(TrainingDatabase::path());
        otherProgram.run("BEGIN EXCLUSIVE");
        start();
        app().tap("cancelButton"); // Later: the routines are not read, so the workout of one is not offered.
        ASSERT_FALSE(isOffered());
        startWorkout({{kFly, 2}});
        doSet();
    }
    // With the lock gone, one launch deals with both: the first workout is stored with its three
    // sets, and the second is offered at its second set.
    start();
    EXPECT_EQ(toast(), storedNow);
    EXPECT_THAT(rows("SELECT routineResultID, exerciseID, setNumber FROM ExercisePerSetResult ORDER BY ID"),
                ElementsAre(QString("1 %1 1").arg(kBenchPress), QString("1 %1 2").arg(kBenchPress),
                            QString("1 %1 3").arg(kBenchPress)));
    ASSERT_TRUE(isOffered()) << "the other workout's own state";
    app().tap("okButton");
    EXPECT_EQ(textOf("actionSetIndexText"), localized("第2组/共2组", "2nd set of 2 sets total"));
}

// Two workouts with equal start times must still count as two. Were they told apart by time, the
// second would pass for one already stored and be lost.
TEST_P(WorkoutInterruptions, AClockSetBackDoesNotMakeANewWorkoutLookStored)
{
    const QDateTime startedAt = Clock::now();
    for (int workout = 0; workout < 2; ++workout) {
        start();
        Clock::set(startedAt); // The second starts when the first did, to the second.
        startWorkout({{kBenchPress, 2}});
        doSet();
        stayAway(200);
        doSet();
    }
    EXPECT_EQ(textOf("congratulationsTitle"),
              localized("恭喜你第2次完成了此训练计划", "Well done, you have done this program 2 times"));
    EXPECT_THAT(rows("SELECT routineResultID, setNumber FROM ExercisePerSetResult ORDER BY ID"),
                ElementsAre("1 1", "1 2", "2 1", "2 2"));
    // Checks the premise of the test: the times do coincide, so it is the identity in the next
    // query that separates the workouts.
    EXPECT_THAT(rows("SELECT COUNT(DISTINCT createTimestamp) FROM ExercisePerSetResult WHERE setNumber = 1"),
                ElementsAre("1"))
        << "the first sets of the two are of one second";
    EXPECT_THAT(rows("SELECT COUNT(DISTINCT identity) FROM WorkoutRoutineResult"), ElementsAre("2"));
}

TEST_P(WorkoutInterruptions, AWorkoutWhoseIdsNameNothingIsStoredAsFarAsItCanBeAndTheAppStarts)
{
    // One value to overwrite in the save file: the key of the entry, the field within its records
    // and what to put there.
    struct Field {
        const char* list;
        const char* name;
        QJsonValue value;
    };
    struct Damage {
        const char* what;
        std::vector<Field> fields;
        // How many of the two sets done must reach the database at the next launch.
        int storedSets;
        /// Whether it goes under its plan's title, having no routine to name it.
        bool isUnnamed;
    };
    // The keys under which the save file holds the plan, its exercises and the sets already done.
    constexpr auto kPlan = "workoutPlan";
    constexpr auto kItems = "workoutPlanActionItemModelList";
    constexpr auto kSets = "workoutPlanActionSetResultList";
    const QString nothing = "Body_Parts_Nothing";
    const std::vector<Damage> damages{
        {"a program", {{kPlan, "routineID", 29999}}, 2, true},
        {"a routine of the user", {{kPlan, "routineID", 999}}, 2, true},
        {"a body-part routine", {{kPlan, "routineID", 19999}}, 2, true},
        {"a training day", {{kPlan, "routineBodyPartIndex", 99}}, 2, false},
        // Sets that the catalogue does not know cannot be shown, so they are left out.
        {"an exercise", {{kItems, "actionID", 999999}, {kSets, "exerciseID", 999999}}, 0, false},
        {"a body part",
         {{kPlan, "bodyParts", QJsonArray{nothing}}, {kItems, "bodyPartKey", nothing}, {kSets, "bodyPartKey", nothing}},
         0,
         false},
    };
    start();
    storeRoutine({{kBenchPress, 3}});
    // All workouts here consist of the bench press, so their plan names the chest alone.
    const QString planTitle = WorkoutPlan{.bodyParts = {"Body_Parts_Chest"}}.GetRawTitle();
    // A running total, as the database is not emptied between the cases: it reaches 8 after the
    // first four and stays there.
    int storedSets = 0;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        startRoutine();
        stayAway(200);
        doSet();
        doSet();
        SaveFile& file = services().defaultSaveFile;
        for (const Field& field : damage.fields) {
            // Takes the record by value and returns the changed copy; the caller has to save it.
            const auto damaged = [&](QJsonObject record) {
                record[field.name] = field.value;
                return record;
            };
            const QJsonValue saved = file.load(field.list);
            // The plan is a single object, the other two entries are arrays. In an array each
            // record is changed, so no intact set is left beside the damaged ones.
            if (saved.isArray()) {
                QJsonArray records;
                for (const QJsonValue& record : saved.toArray())
                    records += damaged(record.toObject());
                ASSERT_TRUE(file.save(field.list, records));
            } else {
                ASSERT_TRUE(file.save(field.list, damaged(saved.toObject())));
            }
        }

        start();
        // Where none of it can be read, a copy of the file as it was is kept and told.
        if (damage.storedSets == 0) {
            EXPECT_THAT(textOf("contentText").toStdString(), testing::HasSubstr("“SaveFile.json.damaged"));
            app().tap("okButton");
        }
        EXPECT_FALSE(isOffered());
        storedSets += damage.storedSets;
        EXPECT_EQ(rows("SELECT COUNT(*) FROM ExercisePerSetResult"), QStringList{QString::number(storedSets)});
        if (damage.isUnnamed) {
            EXPECT_EQ(rows("SELECT title FROM WorkoutRoutineResult ORDER BY ID DESC LIMIT 1"), QStringList{planTitle})
                << "the title of its own plan";
        }
        // A second launch must not add the sets again. Where none were stored there is nothing to
        // repeat.
        if (damage.storedSets > 0) {
            restart();
            EXPECT_EQ(rows("SELECT COUNT(*) FROM ExercisePerSetResult"), QStringList{QString::number(storedSets)})
                << "its state is gone";
        }
    }

    // Kept workouts are stored with what they hold.
    KeptWorkouts kept;
    // The IDs of the routine, day, exercise and body part all name nothing, yet each workout must
    // get its row. Its own identity lets the query below find it among the results stored above.
    for (const int routineID : {29999, 999, 19999}) {
        ASSERT_TRUE(kept.keep(
            {.workout = {.routineID = routineID, .routineBodyPartIndex = 99, .identity = QString::number(routineID)},
             .sets = {{.bodyPartKey = "Body_Parts_Nothing", .exerciseID = 999999, .setNumber = 1}}}));
    }
    start();
    EXPECT_EQ(toast(), localized("之前保留的3次训练已存入记录", "The 3 kept workouts have now been saved."));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM WorkoutRoutineResult WHERE identity IN ('29999', '999', '19999')"),
              QStringList{"3"});
    // Once stored they are removed, or the next launch would bring them in again.
    EXPECT_THAT(kept.load(), IsEmpty());
}

} // namespace
} // namespace zelmora
