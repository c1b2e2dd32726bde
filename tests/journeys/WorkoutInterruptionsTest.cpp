#include "platform/Clock.h"
#include "support/WorkoutJourney.h"
#include "training/player/WorkoutPlansView.h"

namespace zelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class WorkoutInterruptions : public BilingualWorkoutJourney {
protected:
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

    app().tap("doneButton");
    app().wait(20);
    app().setFocus(false);
    ASSERT_THAT(notifications.scheduled(), SizeIs(1));
    EXPECT_EQ(notifications.scheduled()[0].title, localized("休息结束了！", "The resting is over！"));
    EXPECT_NEAR(notifications.scheduled()[0].delaySeconds, 40, 0.5);
    app().wait(15);
    {
        const bool hadZone = qEnvironmentVariableIsSet("TZ");
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "Pacific/Kiritimati"); // The phone has flown across the date line meanwhile.
        app().setFocus(true);
        hadZone ? qputenv("TZ", zone) : qunsetenv("TZ");
    }
    EXPECT_THAT(notifications.scheduled(), IsEmpty());
    EXPECT_EQ(textOf("restingTimer"), "00:25");
    EXPECT_EQ(textOf("totalTimeTextTimer"), "00:40");

    app().setFocus(false);
    Clock::set(Clock::now().addSecs(-3600));
    app().setFocus(true);
    EXPECT_EQ(textOf("restingTimer"), "00:25") << "a clock set back takes no time away";

    app().setFocus(false);
    app().wait(90);
    EXPECT_THAT(notifications.delivered(), SizeIs(1));
    app().setFocus(true);
    EXPECT_THAT(notifications.delivered(), IsEmpty());
    EXPECT_EQ(textOf("actionSetIndexText"), localized("第2组/共3组", "2nd set of 3 sets total"));
    EXPECT_EQ(textOf("totalTimeTextTimer"), "02:10");
}

TEST_P(WorkoutInterruptions, AKilledWorkoutGoesOnWhereItWasWithItsEdits)
{
    start();
    storeRoutine({{kBenchPress}, {kFly}, {kCrunches, 2}});
    startRoutine();
    enter("WeightEditButton", "35");
    app().tap("workoutPlanExerciseListButton");
    dragRow(2, 1);
    app().tap("closeButton");
    doSet();
    stayAway(600);
    app().tap("doneButton");
    const QString time = textOf("totalTimeTextTimer");
    app().setFocus(false);
    Clock::advance(29 * 60);

    start();
    ASSERT_TRUE(isOffered());
    app().tap("okButton");
    EXPECT_EQ(textOf("actionTitle"), nameOf(kCrunches) + "(2/3)");
    EXPECT_EQ(textOf("actionSetIndexText"), localized("第2组/共2组", "2nd set of 2 sets total"));
    EXPECT_NEAR(QTime::fromString(time, "mm:ss").secsTo(QTime::fromString(textOf("totalTimeTextTimer"), "mm:ss")), 0,
                1);
    EXPECT_TRUE(textOf("totalTimeTextTimer").startsWith("10:"));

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
    app().tap("cancelButton");
    restart();
    ASSERT_FALSE(isOffered());

    startWorkout({{kBenchPress}});
    stayAway(1);
    stopWorkout();
    restart();
    EXPECT_FALSE(isOffered());
}

TEST_P(WorkoutInterruptions, WorkoutsThatTheDatabaseRefusesAreKeptUntilItTakesThem)
{
    start();
    storeRoutine({{kBenchPress, 3}});
    rows("CREATE TRIGGER diskFull BEFORE INSERT ON ExercisePerSetResult WHEN NEW.setNumber = 3 "
         "BEGIN SELECT RAISE(FAIL, 'full'); END");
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
    EXPECT_THAT(rows("SELECT ID FROM WorkoutRoutineResult UNION SELECT ID FROM ExercisePerSetResult"), IsEmpty());
    EXPECT_THAT(WorkoutRoutineResult::workoutRoutineResults, IsEmpty());
    EXPECT_THAT(routine().currentWeekDoneRoutineIndexList, IsEmpty());

    rows("DROP TRIGGER diskFull");
    Clock::advance(3 * 24 * 3600); // Nor do they expire.
    startRoutine();
    stayAway(200);
    for (int set = 0; set < 3; ++set)
        doSet();
    EXPECT_EQ(toast(), localized("之前保留的训练已存入记录", "The kept workout has now been saved."));
    EXPECT_EQ(textOf("congratulationsTitle"),
              localized("恭喜你第3次完成了此训练计划", "Well done, you have done this program 3 times"));
    const QStringList stored{"1 1", "1 2", "1 3", "2 1", "2 2", "2 3", "3 1", "3 2", "3 3"};
    EXPECT_EQ(rows("SELECT routineResultID, setNumber FROM ExercisePerSetResult ORDER BY ID"), stored);
    restart();
    EXPECT_EQ(rows("SELECT routineResultID, setNumber FROM ExercisePerSetResult ORDER BY ID"), stored);
    EXPECT_FALSE(isOffered());
}

TEST_P(WorkoutInterruptions, EverySetAndEditIsKeptAtOnceAndTheStateOutlivesTheOffer)
{
    start();
    startWorkout({{kBenchPress, 3}, {kFly}});
    doSet();
    enter("WeightEditButton", "35");
    start(); // Killed in the foreground, not one loss of focus before.
    ASSERT_TRUE(isOffered());
    app().tap("okButton");
    EXPECT_EQ(textOf("actionSetIndexText"), localized("第2组/共3组", "2nd set of 3 sets total"));
    EXPECT_EQ(textOf("WeightText"), "35");

    start(); // Killed again, right after the offer was taken.
    ASSERT_TRUE(isOffered());
    app().tap("okButton");
    doSet();
    doSet();
    stayAway(200);
    doSet();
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
    App::gameObjectManager->workoutPlansView->doneButton->click(); // Not one frame follows.

    start();
    EXPECT_FALSE(isOffered());
    EXPECT_THAT(rows("SELECT routineResultID, setNumber FROM ExercisePerSetResult"), ElementsAre("1 1", "1 2"));
    EXPECT_THAT(WorkoutRoutineResult::workoutRoutineResults, SizeIs(1));
}

TEST_P(WorkoutInterruptions, AWorkoutThatCanNoLongerGoOnIsStoredAsItStoodOnce)
{
    start();
    storeRoutine({{kBenchPress, 3}});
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
    EXPECT_NEAR(rows("SELECT createTimestamp FROM WorkoutRoutineResult").value(0).toDouble(), lastSave, 60)
        << "it is dated when it was last trained, not half an hour later";

    // A workout whose routine is gone by the next start, as when the records were begun anew, has nothing to go on in.
    startRoutine();
    stayAway(200);
    doSet();
    for (const char* table : {"WorkoutRoutine", "RoutineBodyPart", "RoutineExercise"})
        rows(QString("DELETE FROM %1").arg(table));
    start();
    EXPECT_FALSE(isOffered());
    start();
    EXPECT_THAT(rows("SELECT routineResultID, setNumber FROM ExercisePerSetResult ORDER BY ID"),
                ElementsAre("1 1", "1 2", "2 1"));
}

TEST_P(WorkoutInterruptions, AKeptWorkoutIsStoredByTheFirstWriteThatTheDatabaseTakesAgain)
{
    start();
    storeRoutine({{kBenchPress, 2}});
    rows("CREATE TRIGGER diskFull BEFORE INSERT ON ExercisePerSetResult BEGIN SELECT RAISE(FAIL, 'full'); END");
    startRoutine();
    stayAway(200);
    doSet();
    doSet();
    ASSERT_THAT(rows("SELECT ID FROM ExercisePerSetResult"), IsEmpty());

    rows("DROP TRIGGER diskFull");
    ASSERT_TRUE(routine().UpdateRoutineRestingTimeInLocalDB(50)); // Any write, such as an edit of the routine.
    EXPECT_EQ(toast(), localized("之前保留的训练已存入记录", "The kept workout has now been saved."));
    EXPECT_THAT(rows("SELECT routineResultID, setNumber FROM ExercisePerSetResult ORDER BY ID"),
                ElementsAre("1 1", "1 2"));
}

} // namespace
} // namespace zelmora
