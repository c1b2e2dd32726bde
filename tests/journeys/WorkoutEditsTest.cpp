/*
 * Edits a running workout through its dialogs and its exercise list, and checks what is refused,
 * what the screen shows and what reaches the routine. The first fixture runs in both languages
 * because it compares messages. WorkoutOrder runs once and compares the order in the workout
 * itself with the titles in the list, since a drag has to change both or neither.
 */
#include "support/WorkoutJourney.h"
#include "training/player/WorkoutPlansView.h"

namespace zelmora {
namespace {

using testing::ElementsAre;

class WorkoutEdits : public BilingualWorkoutJourney {};
IN_BOTH_LANGUAGES(WorkoutEdits);

TEST_P(WorkoutEdits, TheDialogsTakeOnlyANumberAboveZero)
{
    start();
    startWorkout({{kBenchPress, 2}, {kCobraPose, 2}});
    // None of these characters is accepted, so the dialog sees an empty field. It stays open after
    // a refusal, which is why the next input is typed without opening it again.
    enter("WeightEditButton", "-.x");
    EXPECT_EQ(toast(), localized("重量不能修改成空！", "Weight can't be changed to empty!"));
    app().type("00");
    app().tap("okButton");
    EXPECT_EQ(toast(), localized("重量不能修改成0！", "Weight cannot be changed to 0!"));
    // Only two digits count, so 4567 ends as 45.
    app().type("4567");
    app().pressKey(Qt::Key_Return);
    EXPECT_EQ(textOf("WeightText"), "45");

    app().tap("nextActionButton");
    enter("RepsEditButton", "0");
    EXPECT_EQ(toast(), localized("每组的时间不能修改成0！", "Time for each set can't be change to 0!"));
    app().tap("cancelButton");
    // One second is raised to two, the shortest time a set can have.
    enter("RepsEditButton", "1");
    EXPECT_EQ(textOf("RepsText") + textOf("RepsUnitText"), localized("2秒", "2s"));
}

TEST_P(WorkoutEdits, ReachTheRoutineEvenWhenTheWorkoutIsNotSaved)
{
    start();
    storeRoutine({{kBenchPress, 2}, {kFly, 2}, {kCrunches, 3}});
    startRoutine();
    enter("WeightEditButton", "35");
    app().tap("doneButton");
    EXPECT_EQ(textOf("restingTimer"), "00:45");
    enter("restingTimeTitleText", "90");
    EXPECT_EQ(textOf("restingTimer"), "01:30");

    app().tap("workoutPlanExerciseListButton");
    // One of the two bench press sets is done, so the one left cannot be taken away. The fly then
    // goes from 2 sets to 1 and the crunches from 3 to 4.
    tapInRow(0, "reduceSetsButton");
    EXPECT_EQ(toast(),
              localized("正在进行此动作最后一组，无法减少组数!",
                        "The last set of this exercise is in progress, the number of sets cannot be reduced!"));
    tapInRow(1, "reduceSetsButton");
    tapInRow(2, "addSetsButton");
    dragRow(0, 2);
    EXPECT_THAT(textsOf("setsText"),
                ElementsAre(localized("共1 组(还剩1组)", "1 Sets Total(1 set left)"),
                            localized("共4 组", "4 Sets Total"), localized("共2 组", "2 Sets Total")));
    EXPECT_EQ(textsOf("reduceSetsButton").size(), 2);
    app().tap("closeButton");
    app().tap("skipButton");
    // The exercise in progress was dragged to the end, and the workout stays with it: it is now
    // the third of three.
    EXPECT_EQ(textOf("actionTitle"), nameOf(kBenchPress) + "(3/3)");

    stopWorkout();
    EXPECT_THAT(rows("SELECT exerciseID, sets, weight FROM RoutineExercise ORDER BY ID"),
                ElementsAre("2662840 1 20", "5749878 4 20", "2567319 2 35"));
    EXPECT_THAT(rows("SELECT placeholder2 FROM WorkoutRoutine"), ElementsAre("90"));
    // Begins with the fly, which shows that the new order is read back from the routine.
    startRoutine();
    EXPECT_EQ(textOf("actionTitle"), nameOf(kFly) + "(1/3)");
}

class WorkoutOrder : public WorkoutJourney {
protected:
    // Reads the workout and not the screen, so a list that merely looks right does not pass.
    static std::vector<int> order()
    {
        std::vector<int> ids;
        for (const Workout::Item& item : App::gameObjectManager->workoutPlansView->workout()->items())
            ids.push_back(item.actionID);
        return ids;
    }

    void openList(const std::vector<Planned>& exercises)
    {
        start();
        startWorkout(exercises);
        app().tap("workoutPlanExerciseListButton");
    }
};

TEST_F(WorkoutOrder, ARowReleasedOutsideTheListReturnsToItsPlace)
{
    openList({{kBenchPress}, {kFly}, {kPlank}});
    // The press of 0.6 is what lifts the row; the drag without it in the next test scrolls.
    app().drag(app().findByText(nameOf(kPlank))->touchPoint, {540, 400}, 0.6);
    EXPECT_THAT(order(), ElementsAre(kBenchPress, kFly, kPlank));
    EXPECT_THAT(textsOf("titleText"), ElementsAre(nameOf(kBenchPress), nameOf(kFly), nameOf(kPlank)));
}

TEST_F(WorkoutOrder, ASwipeScrollsAndARowHeldAtTheEdgeTravelsBeyondTheRowsInSight)
{
    // Seven flies and one plank, so the plank's name occurs once and its row starts out of sight.
    std::vector<Planned> exercises(8, {kFly});
    exercises.back() = {kPlank};
    openList(exercises);
    const QRectF list = app().findByName("exerciseList")->rect;
    EXPECT_FALSE(seesText(nameOf(kPlank)));
    app().drag(list.center(), {list.center().x(), list.top()});
    EXPECT_EQ(order().back(), kPlank);

    // Held just inside the upper edge, the row makes the list scroll on beneath it, from the
    // eighth place to the first.
    app().drag(app().findByText(nameOf(kPlank)).value().touchPoint, {list.center().x(), list.top() + 5}, 0.6);
    EXPECT_EQ(order().front(), kPlank);
    EXPECT_EQ(textsOf("titleText").first(), nameOf(kPlank));
}

} // namespace
} // namespace zelmora
