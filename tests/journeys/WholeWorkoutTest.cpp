/*
 * Trains whole workouts from three sources, a stored routine, a body part and a recommended
 * program, and compares the result page and the database with what was trained. The shared course
 * is trainToTheEnd, which edits the running workout and mirrors each edit in its own copy of the
 * plan. The tests differ in how they reach the workout, in the rest it begins with and in what
 * must be recorded afterwards. The check of the home page comes last, because it closes the
 * result.
 */
#include "platform/Log.h"
#include "support/WorkoutJourney.h"
#include "training/player/WorkoutPlansView.h"

namespace zelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class WholeWorkout : public BilingualWorkoutJourney {
protected:
    /// Trains the workout that has just started to its end, with edits, a new order and every way to end a rest.
    /// The result page and the database must then hold exactly its sets.
    void trainToTheEnd(int restSeconds)
    {
        // A copy, changed by hand in step with the taps below, so the expected sets do not come
        // from the workout under test.
        std::vector<Workout::Item> items = App::gameObjectManager->workoutPlansView->workout()->items();
        ASSERT_GE(items.size(), 3);

        enter("RepsEditButton", "17");
        // The sign is kept: -30 becomes -17, and 12 becomes 17.
        items[0].reps = items[0].reps < -1 ? -17 : 17;
        app().tap("workoutPlanExerciseListButton");
        tapInRow(1, "addSetsButton");
        ++items[1].sets;
        // The set is added before the move and travels with its exercise: 3, 2 and 2 sets become
        // 3, 3, 2 and then 3, 2, 3.
        dragRow(2, 1);
        std::swap(items[1], items[2]);
        app().tap("closeButton");

        stayAway(180);
        app().tap("doneButton");
        app().tap("addTimeButton");
        // The button adds ten seconds: a rest of 45 becomes 55, and after 53 of them two are left.
        // This rest runs out by itself; the next is skipped.
        app().wait(restSeconds + 8);
        EXPECT_EQ(textOf("restingTimer"), "00:02");
        app().wait(2);
        app().tap("doneButton");
        enter("restingTimeTitleText", "75");
        app().tap("skipButton");

        const QStringList expected = setsOf(items);
        // Two sets are done above, so eight expected sets leave six.
        for (int set = 2; set < expected.size(); ++set)
            doSet();

        EXPECT_EQ(textOf("setsRepsTitle"), localized("动作：%1个动作，共%2组", "Exercises：%1 exercises, %2sets total")
                                               .arg(items.size())
                                               .arg(expected.size()));
        EXPECT_EQ(textOf("listViewRow"), nameOf(items[0].actionID));
        EXPECT_EQ(rows("SELECT routineResultID, exerciseID, bodyPartKey, setNumber, reps, weight "
                       "FROM ExercisePerSetResult ORDER BY ID"),
                  expected);
    }

    // Follows the column order of the query it is compared with. The leading 1 is the result's ID,
    // so this fits only the first result in an empty database.
    static QStringList setsOf(const std::vector<Workout::Item>& items)
    {
        QStringList sets;
        for (const Workout::Item& item : items) {
            for (int number = 1; number <= item.sets; ++number)
                sets += concatenated("1 ", item.actionID, " ", item.bodyPartKey, " ", number, " ", item.reps, " ",
                                     item.weight);
        }
        return sets;
    }

    /// Whichever screens led to the workout, none is left beneath the result.
    void expectHomeBehindTheResult()
    {
        app().tap("closeButton");
        EXPECT_TRUE(sees("recommendProgramButton") && sees("homeButton"));
    }
};
IN_BOTH_LANGUAGES(WholeWorkout);

TEST_P(WholeWorkout, OfARoutine)
{
    start();
    storeRoutine({{kBenchPress, 3}, {kFly, 2}, {kCrunches, 2}});
    app().tap("MyProgram1");
    app().tap("startButton");
    trainToTheEnd(45);

    EXPECT_THAT(rows("SELECT routineID, routineBodyPartIndex, exerciseCount, title FROM WorkoutRoutineResult"),
                ElementsAre("1 1 3 " + routine().GetRoutineName()));
    EXPECT_THAT(routine().currentWeekDoneRoutineIndexList, ElementsAre(1));
    EXPECT_THAT(server().requests("program_finished"), IsEmpty());
    expectHomeBehindTheResult();
}

TEST_P(WholeWorkout, OfABodyPart)
{
    start();
    app().tap("bodyPartButtonNew");
    app().tapText(localized("腹肌", "Abs"));
    app().tap("startButton");
    trainToTheEnd(30);

    EXPECT_THAT(rows("SELECT routineID, title FROM WorkoutRoutineResult"),
                ElementsAre(localized("10005 腹肌", "10005 Abs")));
    // The 75 entered in trainToTheEnd is kept under the routine's ID, the one stored with the
    // result.
    EXPECT_EQ(services().preferences.getInt("10005"), 75);
    expectHomeBehindTheResult();
}

TEST_P(WholeWorkout, OfAProgram)
{
    start();
    app().tap("recommendProgramButton");
    app().tap("programListRow");
    app().tap("startButton");
    trainToTheEnd(60);

    // With no row stored, value(0) gives an empty string, and the check fails instead of reading
    // past the end.
    EXPECT_TRUE(rows("SELECT title FROM WorkoutRoutineResult")
                    .value(0)
                    .startsWith(localized("推荐训练计划: ", "Recommend Program: ")));
    EXPECT_THAT(server().requests("program_finished"), SizeIs(1));
    expectHomeBehindTheResult();
}

} // namespace
} // namespace zelmora
