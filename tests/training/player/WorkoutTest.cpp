/*
 * Drives a Workout in memory through sets, moves and edits and checks the step it reports, its
 * position and what it logs. Most tests start from workoutOf, whose exercises are numbered by
 * their first place, so an order can be read from the ids alone. finishSet logs a set and may
 * change the current exercise, so the calls after it depend on where it left the workout.
 */
#include "training/TrainingDataTest.h"
#include "training/player/rules/WorkoutTexts.h"

namespace zelmora {
namespace {

using Step = Workout::Step;
using testing::ElementsAre;

class WorkoutRules : public TrainingDataTest {
protected:
    /// Exercises 0, 1, 2... with these numbers of sets, each with a routine entry.
    static Workout workoutOf(const std::vector<int>& sets, int reps = 10)
    {
        std::vector<Workout::Item> items;
        for (const int count : sets) {
            // Starts with the same numbers as the item, so the workout counts as changed only
            // after an edit.
            const RoutineBodyPartExercise entry{.sets = count, .reps = reps};
            items.push_back({.bodyPartKey = kChest,
                             .actionID = int(items.size()),
                             .sets = count,
                             .reps = reps,
                             .routineBodyPartExercise = std::make_shared<RoutineBodyPartExercise>(entry)});
        }
        return Workout({}, items);
    }

    static QList<int> order(const Workout& workout)
    {
        QList<int> ids;
        for (const Workout::Item& item : workout.items())
            ids += item.actionID;
        return ids;
    }
};

TEST_F(WorkoutRules, AnExerciseMovesOnSetBySet)
{
    Workout workout = workoutOf({3, 1});
    // The plan given by workoutOf is empty, so this is the default rest.
    EXPECT_EQ(workout.plan().restingTime, 30);

    EXPECT_EQ(workout.finishSet(), Step::NextSet);
    EXPECT_TRUE(workout.current().oneSetLeft);
    EXPECT_EQ(workout.finishSet(), Step::NextSet);
    EXPECT_EQ(workout.currentSetsIndex(), 3);
    EXPECT_EQ(workout.finishSet(), Step::NextExercise);
    EXPECT_TRUE(workout.items()[0].done);
    EXPECT_FALSE(workout.items()[0].oneSetLeft);
    EXPECT_EQ(workout.currentSetsIndex(), 1);

    EXPECT_EQ(workout.finishSet(), Step::End);
    EXPECT_EQ(workout.finishSet(), Step::End);
    EXPECT_EQ(workout.loggedSets().size(), 4) << "the last set is logged once";
}

TEST_F(WorkoutRules, TheNextExerciseIsTheFirstNotDoneAndTheLastPositionEndsTheWorkout)
{
    // The search looks ahead first: after 2 and 1 are done it finds 3, not 0. After 3 and 2
    // nothing is open ahead, so it returns to 0. With all done it stays at the last position.
    // Finishing 3 alone ends the workout, though 0 to 2 are still open.
    const struct {
        std::vector<int> completedInTurn;
        Step step;
        int position;
    } kCases[] = {
        {{2, 1}, Step::NextExercise, 3},
        {{3, 2}, Step::NextExercise, 0},
        {{3, 2, 1, 0}, Step::NextExercise, 3},
        {{3}, Step::End, 3},
    };
    for (const auto& [completedInTurn, step, position] : kCases) {
        Workout workout = workoutOf({1, 1, 1, 1});
        std::optional<Step> last;
        for (const int next : completedInTurn) {
            // moveBy takes a distance, so the wanted place is turned into one from wherever the
            // last set led.
            workout.moveBy(next - workout.position());
            last = workout.finishSet();
        }
        EXPECT_EQ(last, step);
        EXPECT_EQ(workout.position(), position);
        // A step past either end is refused.
        EXPECT_FALSE(workout.moveBy(position == 0 ? -1 : +1));
    }
}

TEST_F(WorkoutRules, AnExerciseKeepsItsSetsUnderEachBodyPartAndTheResultCountsWhatWasCompleted)
{
    const auto item = [](const QString& bodyPart, int exerciseID, int sets) {
        return Workout::Item{.bodyPartKey = bodyPart, .actionID = exerciseID, .sets = sets};
    };
    // The second plank for the chest repeats a body part, exercise and set number already logged,
    // so four finished sets give three entries. Under the abs the same plank counts again.
    Workout workout(
        {}, {item(kChest, kPlank, 1), item(kChest, kPlank, 1), item(kAbs, kPlank, 1), item(kBack, kBenchPress, 2)});
    // Long enough, but nothing is logged yet.
    EXPECT_FALSE(workout.isWorthSaving(200));
    for (int set = 0; set < 4; ++set)
        workout.finishSet();

    EXPECT_THAT(workout.loggedSets(),
                ElementsAre(testing::Field(&Set::bodyPartKey, kChest), testing::Field(&Set::bodyPartKey, kAbs),
                            testing::Field(&Set::bodyPartKey, kBack)));
    // The bench press has one of its two sets done, so the back is left out, and the plank counts
    // as one exercise under both body parts.
    EXPECT_THAT(workout.result(200).bodyPartKeyStrings, ElementsAre(kChest, kAbs));
    EXPECT_EQ(workout.result(200).exerciseCount, 1);
    EXPECT_FALSE(workout.isWorthSaving(179.9));
    EXPECT_TRUE(workout.isWorthSaving(180));
}

TEST_F(WorkoutRules, EditedRepetitionsKeepTheirKind)
{
    const struct {
        // A negative number is a hold in seconds and keeps its sign: 45 typed on -30 gives -45. On
        // -1, to exhaustion, 12 becomes a plain count. 1 typed on a hold gives -2, as -1 is taken.
        int before, typed, after;
    } kCases[] = {{10, 12, 12}, {10, 10, 10}, {-1, 12, 12}, {-30, 45, -45}, {-30, 30, -30}, {-30, 1, -2}};
    for (const auto& [before, typed, after] : kCases) {
        Workout workout = workoutOf({1}, before);
        workout.setReps(typed);
        EXPECT_EQ(workout.current().reps, after);
        EXPECT_EQ(workout.routineEntries()[0]->reps, after);
        EXPECT_EQ(workout.isRoutineBodyPartExerciseChanged(), after != before);
    }
}

TEST_F(WorkoutRules, TheNumberOfSetsNeverFallsBelowTheSetInProgress)
{
    Workout workout = workoutOf({2, 2, 1});
    workout.finishSet();
    workout.moveBy(+1);
    // Exercise 0 stands at set 2 of 2, so one set fewer would fall below it, even though another
    // exercise is current.
    EXPECT_FALSE(workout.reduceSet(0)) << "left during its last set";
    // Its single set is the one in progress.
    EXPECT_FALSE(workout.reduceSet(2));
    EXPECT_FALSE(workout.isRoutineBodyPartExerciseChanged());

    EXPECT_TRUE(workout.reduceSet(1));
    EXPECT_EQ(workoutText::setsTotal(workout.current()), "1 Sets Total(1 set left)");
    workout.addSet(1);
    EXPECT_EQ(workoutText::setsTotal(workout.current()), "2 Sets Total");
}

TEST_F(WorkoutRules, TheCurrentExerciseStaysCurrentThroughAnyMove)
{
    for (int from = 0; from < 4; ++from) {
        for (int to = 0; to < 4; ++to) {
            Workout workout = workoutOf({1, 1, 1, 1});
            workout.moveBy(+1);
            workout.moveItem(from, to);
            // QList::move serves as the model for the order, over all 16 pairs, including moves of
            // the current exercise and moves to the same place.
            QList<int> expected{0, 1, 2, 3};
            expected.move(from, to);
            EXPECT_EQ(order(workout), expected);
            EXPECT_EQ(workout.current().actionID, 1) << from << " to " << to;
        }
    }
}

TEST_F(WorkoutRules, TheClockShowsHoursOnlyWhenThereAreAny)
{
    EXPECT_EQ(workoutText::clockFace(3599), "59:59");
    EXPECT_EQ(workoutText::clockFace(3605), "1:00:05");
}

} // namespace
} // namespace zelmora
