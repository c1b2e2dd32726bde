/*
 * Stores finished workouts straight through WorkoutRoutineResult::save, then walks the history
 * list, the details of a workout, the trend of an exercise and the time-spent page, comparing what
 * the screen shows with the records. The fixture pins the clock first, so that stamps and expected
 * dates agree. SampleHistory supplies a long past where a test needs one, and the workout under
 * test is saved after it. A history page is opened only after the saves it should show, and
 * restarting the app tells stored records from remembered ones.
 */
#include "catalogue/bodyparts/BodyPartTable.h"
#include "history/RoutineHistoryExerciseDataTrendView.h"
#include "history/RoutineTimeSpentView.h"
#include "platform/Clock.h"
#include "platform/Language.h"
#include "platform/ui/controls/ShownText.h"
#include "support/AppTest.h"
#include "support/SampleHistory.h"
#include "training/records/WorkoutRoutineModel.h"

namespace zelmora {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

const QString kChest = "Body_Parts_Chest";
const QString kAbs = "Body_Parts_Abs";
constexpr int kBenchPress = SampleHistory::kBenchPress;
constexpr int kPlank = 6602373;

class History : public BilingualTest {
protected:
    // The clock is pinned before any record is made, because set() stamps each set with
    // Clock::unixSeconds() and the expected texts spell out 03/14/2025 18:30.
    History()
    {
        Clock::set(QDateTime({2025, 3, 14}, {18, 30}));
        Settings::reload();
    }

    static WorkoutPlanActionSetResult set(const QString& bodyPart, int exerciseID, int number, int reps, int weight)
    {
        return {.bodyPartKey = bodyPart,
                .exerciseID = exerciseID,
                .setNumber = number,
                .reps = reps,
                .weight = weight,
                .createTimestamp = Clock::unixSeconds()};
    }

    // Gives the later tests one workout with known corners. Its 601 seconds are one past ten
    // minutes, so the list rounds up to 11min while the chart shows 601 / 60 as 10.02 min. The
    // plank's -90 reps stand for a hold of 90 seconds, and its weight of -1 counts as no weight. A
    // failed assertion here ends only this helper, not the test that called it.
    static void finishChestAndAbs()
    {
        ASSERT_EQ(WorkoutRoutineResult::save({.routineID = 10008,
                                              .title = "Push day",
                                              .bodyPartKeyStrings = {kChest, kAbs},
                                              .exerciseCount = 2,
                                              .totalTimeSeconds = 601},
                                             {set(kChest, kBenchPress, 1, 12, 60), set(kChest, kBenchPress, 2, 12, 60),
                                              set(kChest, kBenchPress, 3, 10, 1200), set(kAbs, kPlank, 1, -90, -1)}),
                  WorkoutRoutineResult::Saving::Stored);
    }

    // Starts from a page that shows the dock, so a test that comes back must first close whatever
    // it opened.
    void openHistory()
    {
        app().tap("accountButton");
        app().tap("routineHistoryButton");
    }

    /// Taps the chart's right end and reads the tooltip of the latest point.
    QString latestTooltip()
    {
        // The tap lands five units inside the corner, so that it still falls on the chart.
        const QRectF chart = app().findByName("myChart")->rect;
        app().tap(QPointF(chart.right() - 5, chart.top() + 5));
        return textOf("chartToolTips");
    }
};
IN_BOTH_LANGUAGES(History);

TEST_P(History, AWorkoutJustFinishedIsTheFirstRowAndStaysIt)
{
    // The older records go in first, so the new workout has to earn the top row by its time and
    // not by being the only one.
    ASSERT_TRUE(SampleHistory{}.store());
    start();
    finishChestAndAbs();
    const QString chest = BodyPartTable::getBodyPartName(kChest);
    const QString abs = BodyPartTable::getBodyPartName(kAbs);

    // The second pass reads everything again after a restart, which shows that the row comes from
    // the database and not from memory. The restart also runs once more after the last pass.
    for (int run = 0; run < 2; ++run, restart()) {
        openHistory();
        EXPECT_EQ(textOf("historyListRow"), localized("训练：", "Training: ") + chest + "--" + abs);
        EXPECT_EQ(textOf("ProgramNameText"), "Push day");
        EXPECT_EQ(textOf("RoutineCreateTimeText"), "03/14/2025 18:30");
        // 601 seconds are rounded up to whole minutes, giving 11.
        EXPECT_EQ(textOf("TimeSpentText"), localized("时长：11min", "Time Spent: 11min"));
        EXPECT_EQ(textOf("ExerciseCountText"), localized("动作：2个", "Exercise Count: 2"));

        app().tap("historyListRow");
        EXPECT_THAT(textsOf("bodyPartContentsRow"), ElementsAre(chest, abs));
        // Sets of equal reps and weight are folded together: the two of 12 at 60kg become one
        // text, and the third, 10 at 1200kg, gets its own. The two control names hold the first
        // and second text of an exercise, so joining the lists gives both in order.
        EXPECT_THAT(textsOf("exerciseText1") + textsOf("exerciseText2"),
                    ElementsAre(localized("60kg 12次 x 2组", "60kg 12 reps x 2 sets"),
                                localized("1200kg 10次 x 1组", "1200kg 10 reps x 1 sets")))
            << "in the order they were done";
        app().tapText(abs);
        // The hold of 90 seconds is shown in whole minutes, rounded down to 1.
        EXPECT_THAT(textsOf("exerciseText1"), ElementsAre(localized("1分钟 x 1组", "1 min x 1 sets")));
    }
}

TEST_P(History, TheTrendShowsEachKindOrSaysThatThereIsNone)
{
    ASSERT_TRUE(SampleHistory{}.store());
    start();
    finishChestAndAbs();
    openHistory();
    app().tap("historyListRow");
    app().tap("exerciseTrendButton");
    const LineChart& chart = *App::routineHistoryExerciseDataTrendView->myChart;

    // The first chart has a point for each set: three from the workout just finished and 200 from
    // the sample history. The sets-per-routine chart below has a point for each workout instead,
    // so one and 40 make its 41.
    EXPECT_THAT(chart.points(), SizeIs(203));
    EXPECT_TRUE(std::ranges::is_sorted(chart.points(), {}, &QPointF::x));
    // The three new sets all carry 18:30. The point that the tap picks reads 12 reps, as in the
    // first two sets, not the 10 of the third.
    EXPECT_EQ(latestTooltip(), localized("\n03/14/2025 18:30\n\n12 次/组\n", "\n03/14/2025 18:30\n\n12 reps\n"));
    app().tapText(localized("每次训练的组数", "Sets Per Routine"));
    EXPECT_THAT(chart.points(), SizeIs(41));
    EXPECT_FALSE(sees("chartToolTips")) << "it described the earlier chart";
    app().tapText(localized("重量", "Weight"));
    EXPECT_TRUE(latestTooltip().contains("1,200 kg"));

    // Closing the trend leads back to the workout's details, where the plank is chosen next. The
    // kind of chart last selected outlives the closed page.
    app().tap("closeButton");
    app().tapText(BodyPartTable::getBodyPartName(kAbs));
    app().tap("listViewRow");
    EXPECT_EQ(textOf("noDataText"), localized("暂无数据", "No Data")) << "still on the weight, and a plank has none";
    app().tapText(localized("每组的次数", "Reps Per Sets"));
    EXPECT_TRUE(sees("noDataText")) << "a hold is no repetition";
    // The plank still counts as one set, so this kind has a point although the other two have
    // none.
    app().tapText(localized("每次训练的组数", "Sets Per Routine"));
    EXPECT_EQ(latestTooltip(), localized("\n03/14/2025 18:30\n\n1 组\n", "\n03/14/2025 18:30\n\n1 sets\n"));
}

TEST_P(History, TheTimeSpentIsChartedForEachRoutineOfTheThreeTabs)
{
    // Two gym routines are stored before the app starts, so that the first tab has a second
    // program to switch to. With the ID left at kUnset, each save makes a routine of its own.
    for (int gymRoutines = 0; gymRoutines < 2; ++gymRoutines) {
        WorkoutRoutineModel routine{.ID = kUnset, .goal = kGainMuscle, .rate = 1, .sceneVersion = kGym};
        ASSERT_TRUE(routine.SaveDataToLocalDB());
    }
    ASSERT_TRUE(SampleHistory{}.store());
    start();
    finishChestAndAbs();
    openHistory();
    app().tap("timeSpentButton");
    const LineChart& chart = *App::routineTimeSpentView->myChart;

    // All 40 points come from the sample history. The workout just finished has routine ID 10008
    // and turns up under the chest training of the body part tab instead.
    EXPECT_THAT(chart.points(), SizeIs(40));
    app().tapText(localized("训练计划二", "Workout Program Two"));
    EXPECT_TRUE(sees("noDataText"));

    app().tapText(localized("居家版本", "Home Version"));
    EXPECT_FALSE(sees("routinesListViewRow"));
    EXPECT_TRUE(sees("noDataText"));

    app().tapText(localized("部位专攻", "Body Part"));
    EXPECT_EQ(App::routineTimeSpentView->routinesListView->count(), 12);
    // Scrolls the twelve routines up by 500 canvas units to bring the chest routine into reach of
    // the tap.
    app().drag({540, 1800}, {540, 1300}, 0.1);
    app().tapText(BodyPartTable::getBodyPartName(kChest) + localized("训练", "Training"));
    EXPECT_EQ(latestTooltip(), "\n03/14/2025 18:30\n\n10.02 min\n");
}

TEST_P(History, EachChartTakesTheHeightOfItsPageOnAShortAndATallScreen)
{
    // Canvas units of the page's layout.
    constexpr double kMargin = 40;
    // An upper bound on the chart's foot when one routine is listed: the row takes 120 and the gap
    // 24, so the chart ends 144 above the foot of that row.
    constexpr double kGap = 24;
    constexpr double kRowHeight = 120;
    constexpr double kLeastChartHeight = 900;
    WorkoutRoutineModel routine{.ID = kUnset, .goal = kGainMuscle, .rate = 1, .sceneVersion = kGym};
    ASSERT_TRUE(routine.SaveDataToLocalDB());
    ASSERT_TRUE(SampleHistory{}.store());
    for (const QSize window : {Scene::kPhoneWindow, QSize(540, 1170)}) {
        start(window);
        // The canvas is 1080 units wide whatever the window, so a window of 540 by 1170 gives a
        // page 2340 high, whose content should end at 2300.
        const double pageHeight = 1080.0 * window.height() / window.width();
        // Several rows share a name, so the largest bottom edge counts. If nothing of that name is
        // on screen the result is 0, which fails the comparisons below.
        const auto lowestOf = [&](const QString& name) {
            double lowest = 0;
            for (const SeenControl& control : app().screen()) {
                if (control.name == name)
                    lowest = std::max(lowest, control.rect.bottom());
            }
            return lowest;
        };
        openHistory();
        app().tap("timeSpentButton");
        EXPECT_NEAR(lowestOf("routinesListViewRow"), pageHeight - kMargin, 1) << "the routines stand at the foot";
        EXPECT_NEAR(lowestOf("myChart"), lowestOf("routinesListViewRow") - kRowHeight - kGap, 1);

        app().tapText(localized("部位专攻", "Body Part"));
        EXPECT_GE(app().findByName("myChart")->rect.height() + kGap, kLeastChartHeight) << "twelve routines scroll";
        app().tapText(localized("居家版本", "Home Version"));
        // No home routine was stored, so no row takes space and the chart reaches down to the
        // margin.
        EXPECT_NEAR(lowestOf("myChart"), pageHeight - kMargin, 1);

        app().tap("closeButton");
        app().tap("historyListRow");
        app().tap("exerciseTrendButton");
        EXPECT_NEAR(lowestOf("myChart"), pageHeight - kMargin, 1);
    }
}

TEST_P(History, ShowsWhatItCanOfOddWorkouts)
{
    start();
    openHistory();
    EXPECT_TRUE(sees("noHistoryText"));
    app().tap("closeButton");

    // These are saved while the history is closed, so opening it again has to read the new
    // records. The three cover no body parts and no sets, sets without a listed body part, and a
    // body part key that the table does not know.
    ASSERT_EQ(WorkoutRoutineResult::save({.title = "No body parts"}, {}), WorkoutRoutineResult::Saving::Stored);
    ASSERT_EQ(WorkoutRoutineResult::save({.title = "Stopped early"}, {set(kChest, 42, 1, 8, 20)}),
              WorkoutRoutineResult::Saving::Stored);
    ASSERT_EQ(WorkoutRoutineResult::save({.title = "Unknown", .bodyPartKeyStrings = {"Body_Parts_Tail", kChest}},
                                         {set(kChest, 42, 1, 5, 10)}),
              WorkoutRoutineResult::Saving::Stored);
    app().tap("routineHistoryButton");
    app().tapText("Unknown");
    // The unknown key must not hide the chest sets listed after it.
    EXPECT_EQ(textOf("exerciseText1"), localized("10kg 5次 x 1组", "10kg 5 reps x 1 sets"));
    app().tap("exerciseTrendButton");
    EXPECT_FALSE(sees("noDataText"));
    // The first close leaves the trend and the second leaves the details, back to the list of
    // workouts.
    app().tap("closeButton");
    app().tap("closeButton");

    app().tapText("No body parts");
    EXPECT_FALSE(sees("bodyPartContentsRow"));
    EXPECT_FALSE(sees("listViewRow"));
    app().tap("closeButton");

    // Stopped before its first exercise was done, it names no body part, but its sets still show under theirs.
    app().tapText("Stopped early");
    EXPECT_EQ(textOf("exerciseText1"), localized("20kg 8次 x 1组", "20kg 8 reps x 1 sets"));
}

TEST_P(History, AWorkoutTitledAMillionCharactersIsListedByItsBeginning)
{
    // A name with no space to break it at, from records written elsewhere.
    const QString title = QString("Benchpress").repeated(100'000);
    // Ten letters repeated 100,000 times make the million. The save must take the title whole,
    // since shortening is left to the display.
    ASSERT_EQ(WorkoutRoutineResult::save({.title = title, .bodyPartKeyStrings = {kChest}}, {set(kChest, 42, 1, 5, 10)}),
              WorkoutRoutineResult::Saving::Stored);
    start();
    openHistory();
    const QString shown = textOf("ProgramNameText");
    // The shown text is the first kLongestShownText characters followed by one ellipsis character.
    EXPECT_EQ(shown, title.first(kLongestShownText) + QChar(0x2026));
    app().tap("historyListRow");
    EXPECT_EQ(textOf("exerciseText1"), localized("10kg 5次 x 1组", "10kg 5 reps x 1 sets"));
}

} // namespace
} // namespace zelmora
