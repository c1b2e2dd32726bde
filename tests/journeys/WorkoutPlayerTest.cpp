/*
 * Plays whole workouts through the app's screens, in Chinese and in English, and checks what is
 * shown, stored and spoken. The tests start the app, begin a workout with the journey helpers, tap
 * widgets by name, and then read texts, the app's static state or rows of the database. Time moves
 * when a test waits or stays away, which is how a workout gets long enough to be saved. For
 * speech, the fixture reads the log of what was queued and remembers how far it has read, so its
 * calls must follow the order of the steps.
 */
#include "app/home/MainPanel.h"
#include "app/speech/SpeakerManager.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "explore/human/AnimationManager.h"
#include "support/WorkoutJourney.h"
#include "training/player/WorkoutPlansView.h"

#include <QTest>

namespace zelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WorkoutPlayer : public BilingualWorkoutJourney {
protected:
    // Speech becomes available some time after the start, so this polls in small steps of app
    // time. If it never does, the assertion ends this helper, not the test that called it.
    void startSpeaking()
    {
        start();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            app().wait(0.1);
            return App::isTTSAvailable;
        }));
    }

    /// What has been put on the speech queue since the last call.
    QStringList takeSpoken()
    {
        const QString label = "SpeakList: ";
        const QStringList spoken = log().filter(label).replaceInStrings(label, QString());
        // The exchange stores the new total and hands back the old one as the start of the slice.
        // With 3 entries read before and 8 in the log now, entries 3 to 7 are returned.
        return spoken.mid(std::exchange(m_spokenSoFar, spoken.size()));
    }

    /// Speech is synthesised in real time, so the clock moves in small steps.
    void listenUntilSilent()
    {
        // The speaker must be stopped at two looks a second of app time apart, so that a pause
        // between two queued texts is not taken for the end.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                app().wait(1);
                return App::speakerManager->speakerStopped && (app().wait(1), App::speakerManager->speakerStopped);
            },
            60'000));
    }

private:
    qsizetype m_spokenSoFar = 0;
};
IN_BOTH_LANGUAGES(WorkoutPlayer);

TEST_P(WorkoutPlayer, ShowsEachKindOfExerciseAndMovesBetweenThem)
{
    start();
    startWorkout({{kBenchPress, 3}, {kPlank}, {kCobraPose}});
    EXPECT_EQ(textOf("actionTitle"), nameOf(kBenchPress) + "(1/3)");
    EXPECT_EQ(textOf("workoutPlanTitle"), localized("胸部--腹肌", "Chest--Abs"));
    EXPECT_EQ(textOf("actionSetIndexText"), localized("第 1 组/共3组", "1st set of 3 sets total"));
    EXPECT_EQ(textOf("WeightText") + textOf("RepsUnitText"), localized("10次", "10reps"));
    EXPECT_EQ(textOf("nextActionTitle"), nameOf(kPlank));
    // The first exercise has none before it to go back to, and the way home is hidden while a
    // workout plays.
    EXPECT_FALSE(sees("preActionButton") || sees("homeButton"));
    EXPECT_TRUE(services().screenLock.isKeptAwake() && services().notifications.isPermissionRequested());

    // One set of three is done before moving on, so the end of the test can show that the bench
    // press resumes at its second set.
    doSet();
    app().tap("nextActionButton");
    EXPECT_EQ(App::animationManager->currentExerciseID, kPlank);
    EXPECT_EQ(textOf("RepsText"), localized("练到力竭", "Train to exhaustion"));
    EXPECT_FALSE(sees("WeightEditButton") || sees("RepsUnitText"));

    // The plank has a single set, so finishing it moves on to the last exercise without a tap on
    // the next button.
    doSet();
    EXPECT_EQ(App::animationManager->currentExerciseID, kCobraPose);
    EXPECT_EQ(textOf("RepsText") + textOf("RepsUnitText"), localized("30秒", "30s"));
    EXPECT_FALSE(sees("nextActionButton") || sees("nextActionTitle"));

    app().tap("preActionButton");
    EXPECT_EQ(textOf("actionSetIndexText"), localized("共1组(已完成)", "1 sets total(Done)"));
    app().tap("doneButton");
    EXPECT_FALSE(sees("restingTimer")) << "a done exercise takes no further set";
    app().tap("preActionButton");
    EXPECT_EQ(textOf("actionSetIndexText"), localized("第2组/共3组", "2nd set of 3 sets total"));
}

TEST_P(WorkoutPlayer, ATooShortWorkoutIsSavedOnlyIfItGoesOn)
{
    start();
    // With one exercise of one set, the first tap on done already ends the workout, and its length
    // is then judged.
    startWorkout({{kBenchPress}});
    app().tap("doneButton");
    EXPECT_EQ(textOf("contentText"), localized("训练时间过短无法保存进度，再坚持一下吧！",
                                               "The training time is too short to save the progress, keep going!"));
    app().tapText(localized("结束训练", "End Training"));
    EXPECT_TRUE(sees("myProgramTitle") && sees("homeButton"));
    EXPECT_FALSE(App::isWorkoutRoutineDoing || App::animationManager->isAnimating
                 || services().screenLock.isKeptAwake());

    startWorkout({{kBenchPress}});
    // After 178 seconds the workout is still refused. Two more seconds bring it to 180, and the
    // same tap then saves it.
    stayAway(178);
    app().tap("doneButton");
    app().tapText(localized("坚持一下", "Keep Going"));
    // Neither the workout that was ended early nor the one that goes on has left a row so far.
    EXPECT_THAT(rows("SELECT * FROM WorkoutRoutineResult"), IsEmpty());
    app().wait(2);
    app().tap("doneButton");
    // Done was tapped twice for the same set, yet one set is stored, under the first result.
    EXPECT_THAT(rows("SELECT routineResultID, setNumber FROM ExercisePerSetResult"), ElementsAre("1 1"));
}

TEST_P(WorkoutPlayer, TheStopDialogSavesOnlyWithItsBoxTicked)
{
    start();
    startWorkout({{kBenchPress}, {kPlank, 2}, {kFly}});
    // The time is long enough to save, so the missing checkbox can be put down to there being no
    // set yet.
    stayAway(200);
    app().tap("stopButton");
    EXPECT_EQ(textOf("title"), localized("确定停止此次锻炼吗？", "Are you sure you want to stop this exercise plan？"));
    EXPECT_FALSE(sees("checkbox")) << "no set is logged";
    app().tap("cancelButton");
    doSet();
    app().tap("actionTitle");
    EXPECT_TRUE(textOf("webPage").contains(ExerciseManager::getExerciseHowToTexts(kPlank).first()));
    app().tap("stopButton");
    // The box starts out ticked, so this tap clears it and nothing is stored, although a set was
    // done.
    app().tapText(localized("保存训练数据", "Save training data"));
    app().tap("okButton");
    EXPECT_THAT(rows("SELECT * FROM WorkoutRoutineResult"), IsEmpty());
    EXPECT_FALSE(sees("webPage")) << "the tips go with the workout";

    startWorkout({{kBenchPress}, {kPlank, 2}, {kFly}});
    doSet();
    doSet();
    stayAway(180);
    stopWorkout();
    // The bench press is finished, the plank has one of its two sets and the fly has none. The row
    // counts the finished exercise and its body part, while the page counts both exercises that
    // have a set.
    EXPECT_THAT(rows("SELECT bodyPartKeyStrings, exerciseCount FROM WorkoutRoutineResult"),
                ElementsAre("Body_Parts_Chest 1"));
    EXPECT_EQ(textOf("setsRepsTitle"), localized("动作：2个动作，共2组", "Exercises：2 exercises, 2sets total"));
}

TEST_P(WorkoutPlayer, ADayWithNothingToPlayOpensNothing)
{
    start();
    // The routine's one exercise has an id with nothing to play, so the start fails with a toast
    // instead of opening an empty player.
    storeRoutine({{1234}});
    startRoutine();
    EXPECT_EQ(textOf("toastText"), localized("开始训练失败，请稍后重试！", "Start failed, please try again later！"));
    EXPECT_FALSE(App::mainPanel->StartWorkoutRoutine(routine(), 2));
    EXPECT_FALSE(App::isWorkoutRoutineDoing || sees("doneButton"));
}

TEST_P(WorkoutPlayer, SpeaksItsCuesAndEachTipOnceUntilSwitchedOff)
{
    const QString press = nameOf(kBenchPress);
    const QStringList tips = ExerciseManager::getExerciseTipsTexts(kBenchPress);
    ASSERT_THAT(tips, testing::Not(IsEmpty()));

    startSpeaking();
    startWorkout({{kBenchPress, 2}, {kFly}});
    listenUntilSilent();
    const QString intro =
        localized("本次训练计划共计2个动作，第一个动作: ", "There are2 exercises in this routine，1st: ");
    EXPECT_EQ(takeSpoken(), QStringList(intro + press) + tips);

    // The first tap switches the voice off and the second switches it on again, which repeats the
    // tips but not the introduction.
    app().tap("exerciseVoiceExplainButton");
    app().tap("exerciseVoiceExplainButton");
    listenUntilSilent();
    EXPECT_EQ(takeSpoken(), tips);

    doSet();
    doSet();
    app().tap("preActionButton");
    // Texts are logged when queued, so there is no need to listen to the end. Each set gives a cue
    // for the rest and one for what follows, and going back names the exercise without its tips.
    EXPECT_THAT(takeSpoken(),
                ElementsAre(localized("休息一下", "Have a rest"), localized("开始第2组: ", "Start 2nd Set: ") + press,
                            localized("休息一下，下一个动作: ", "Have a rest, next exercise: ") + nameOf(kFly),
                            localized("开始下一个动作: ", "Start next exercise: ") + nameOf(kFly),
                            localized("第1个动作", "1st exercise ") + press));

    app().tap("exerciseVoiceExplainButton");
    EXPECT_TRUE(App::speakerManager->speakerStopped);
    app().tap("nextActionButton");
    app().wait(2);
    EXPECT_THAT(takeSpoken(), IsEmpty());
    // The switch has to outlast the running app, so it is read again after a restart.
    restart();
    EXPECT_FALSE(App::gameObjectManager->workoutPlansView->isVoiceGuideOpen);
}

} // namespace
} // namespace zelmora
