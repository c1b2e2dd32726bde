#include "catalogue/bodyparts/BodyPartTable.h"
#include "catalogue/exercises/Exercise.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "platform/storage/SaveFile.h"
#include "training/TrainingDataTest.h"
#include "training/player/rules/ResumeState.h"
#include "training/programs/ProgramTraining.h"
#include "training/programs/data/RecommendProgramData.h"
#include "training/records/KeptWorkouts.h"

#include <iostream>

namespace zelmora {
namespace {

using Item = Workout::Item;
using Kept = KeptWorkouts::Kept;

/// A workout as the app begins it, from the screen that starts it.
struct Beginning {
    std::string what;
    WorkoutPlan plan;
    std::vector<Item> items;
};

/// How the user edits an exercise's numbers after its first set, through the player's dialogs.
enum class Typing { None, Lowest, Highest };

/// Every workout that the player can be given runs set by set as a person would run it, and is interrupted after each
/// set. What the resume state, the kept file and the database give back must be exactly what was logged.
class EveryLoggedSet : public TrainingDataTest {
protected:
    EveryLoggedSet()
    {
        // As the body-part routines' screen makes them at start-up.
        for (const BodyPart& bodyPart : BodyPartTable::body_Parts_Data) {
            Routine::bodyPartWorkoutRoutineModels[bodyPart.routineID] = std::make_shared<Routine>(
                Routine{.ID = bodyPart.routineID, .goal = kUnset, .rate = kUnset, .sceneVersion = kUnset});
        }
    }

    ~EveryLoggedSet() override { Routine::bodyPartWorkoutRoutineModels.clear(); }

    /// Each day of each program, as its details screen starts it.
    static std::vector<Beginning> programDays()
    {
        std::vector<Beginning> days;
        for (const RecommendProgram& program : RecommendProgramData::Data) {
            for (int day = 1; day <= program.RatePerWeek; ++day) {
                days.push_back({program.NameEN.toStdString() + " day " + std::to_string(day), planOfDay(program, day),
                                itemsOfDay(program, day)});
            }
        }
        return days;
    }

    /// Each body part's routine with every exercise that its screen can pick, stretches too.
    static std::vector<Beginning> bodyPartRoutines()
    {
        std::vector<Beginning> routines;
        for (const BodyPart& bodyPart : BodyPartTable::body_Parts_Data) {
            Beginning routine{bodyPart.key.toStdString(),
                              {.routineID = bodyPart.routineID,
                               .routineBodyPartIndex = 1,
                               .bodyParts = {bodyPart.key},
                               .restingTime = kDefaultRestSeconds},
                              {}};
            for (const Exercise* exercise : ExerciseManager::getBodyPartsExercises(bodyPart.key, true))
                routine.items.push_back(Item::fromCatalogue(exercise->ExerciseID, bodyPart.key).value());
            routines.push_back(std::move(routine));
        }
        return routines;
    }

    /// Each day of a stored routine of the user's, as the home page starts it.
    static std::vector<Beginning> userRoutineDays(const Routine& routine)
    {
        std::vector<Beginning> days;
        for (const RoutineBodyPart& day : routine.routineBodyParts) {
            Beginning beginning{"user routine day " + std::to_string(day.index),
                                {.routineID = routine.ID,
                                 .routineBodyPartIndex = day.index,
                                 .bodyParts = day.bodyParts,
                                 .restingTime = routine.restingTime},
                                {}};
            for (const QString& bodyPart : day.bodyParts) {
                for (const RoutineEntry& entry : routine.GetRoutineBodypartExercises(bodyPart, day.index))
                    beginning.items.push_back(Item::fromEntry(entry).value());
            }
            days.push_back(std::move(beginning));
        }
        return days;
    }

    /// Runs the workout to its end, saving its state after each set and going on from what the state gives back, as
    /// an app killed after each set and resumed would.
    void runThrough(const Beginning& beginning)
    {
        SCOPED_TRACE(beginning.what);
        ASSERT_FALSE(beginning.items.empty());
        Workout workout(beginning.plan, beginning.items);
        // One more set than planned, as the list of exercises lets the user add.
        workout.addSet(0);
        double seconds = 0;
        for (;;) {
            const int position = workout.position();
            type(workout, Typing(position % 3));
            workout.beginSet();
            Clock::advance(45);
            seconds += 45 + beginning.plan.restingTime;
            if (workout.finishSet() == Workout::Step::End)
                break;
            Clock::advance(beginning.plan.restingTime);
            ASSERT_TRUE((ResumeState{workout, seconds}.saveTo(state)));
            std::optional<ResumeState> resumed = ResumeState::loadFrom(state);
            ASSERT_TRUE(resumed) << "after set " << workout.loggedSets().size();
            ASSERT_EQ(resumed->workout.loggedSets(), workout.loggedSets());
            ASSERT_EQ(resumed->workout.position(), workout.position());
            ASSERT_EQ(resumed->workout.currentSetsIndex(), workout.currentSetsIndex());
            ASSERT_EQ(resumed->workout.identity(), workout.identity());
            ASSERT_EQ(resumed->totalTimeSpent, seconds);
            if (const auto routine = Routine::GetWorkoutRoutineModel(workout.plan().routineID))
                resumed->workout.linkTo(routine->routineBodyPartExercises);
            workout = std::move(resumed->workout);
        }
        ResumeState::removeFrom(state);

        // As the player ends it when the records cannot take it yet, and as the next start stores it.
        WorkoutRoutineResult result = workout.result(seconds);
        result.title = workout.plan().GetRawTitle();
        result.createTimestamp = double(Clock::now().toSecsSinceEpoch());
        const Kept finished{result, workout.loggedSets()};
        ASSERT_TRUE(kept.keep(finished));
        const std::vector<Kept> keptCopies = kept.load();
        ASSERT_EQ(keptCopies.size(), 1);
        EXPECT_EQ(keptCopies[0].workout, finished.workout);
        ASSERT_EQ(keptCopies[0].sets, finished.sets);
        ASSERT_EQ(kept.storeAll([](const Kept& one) { return WorkoutRoutineResult::save(one.workout, one.sets); }), 1);

        loadLists();
        const auto& stored = WorkoutRoutineResult::workoutRoutineResults;
        const auto row = std::ranges::find(stored, finished.workout.identity, &WorkoutRoutineResult::identity);
        ASSERT_NE(row, stored.end());
        WorkoutRoutineResult storedWorkout = *row;
        storedWorkout.ID = 0;
        EXPECT_EQ(storedWorkout, finished.workout);
        std::vector<Set> storedSets = Set::GetWorkoutPlanActionSetResultsByRoutineResultID(row->ID);
        std::ranges::reverse(storedSets);
        for (Set& set : storedSets)
            set.ID = set.routineResultID = 0;
        ASSERT_EQ(storedSets, finished.sets);

        ++m_workouts;
        m_sets += int(finished.sets.size());
        for (const Set& set : finished.sets) {
            m_numbers.insert({set.reps, 0});
            m_numbers.insert({0, set.weight});
        }
    }

    /// The edits of the player's weight and repetition dialogs, after the exercise's first set. A weight can be typed
    /// only for an exercise done with one.
    static void type(Workout& workout, Typing typing)
    {
        if (typing == Typing::None || workout.currentSetsIndex() != 2)
            return;
        const int number = typing == Typing::Lowest ? 1 : kMostTyped;
        workout.setReps(number);
        if (workout.current().weight != Exercise::kNoWeight)
            workout.setWeight(number);
    }

    void reportCoverage(const char* what) const
    {
        std::cout << what << ": " << m_workouts << " workouts, " << m_sets
                  << " sets logged, each given back whole by the resume state after every set, by the kept file and by "
                     "the database\n";
    }

    SaveFile state{dataFile("SaveFile.json")};
    KeptWorkouts kept{dataFile("PendingWorkouts.json")};
    int m_workouts = 0;
    int m_sets = 0;
    /// Repetitions and weights seen, so that the test shows it covered what the player logs.
    std::set<std::pair<int, int>> m_numbers;

    bool covered(int reps, int weight) const { return m_numbers.contains({reps, weight}); }
};

TEST_F(EveryLoggedSet, ComesBackFromEveryFileForEveryWorkoutThePlayerCanRun)
{
    std::vector<Beginning> beginnings = programDays();
    ASSERT_FALSE(beginnings.empty());
    std::ranges::move(bodyPartRoutines(), std::back_inserter(beginnings));
    for (const int sceneVersion : {kGym, kHome}) {
        const auto routine = std::make_shared<Routine>(defaultRoutine(5, sceneVersion));
        ASSERT_TRUE(routine->SaveDataToLocalDB());
        Routine::workoutRoutineModels.push_back(routine);
        std::ranges::move(userRoutineDays(*routine), std::back_inserter(beginnings));
    }
    for (const Beginning& beginning : beginnings) {
        runThrough(beginning);
        if (HasFatalFailure())
            return;
    }
    reportCoverage("Every workout the player can run");

    // The numbers that only the player writes: to exhaustion, a hold, the body's own weight, and what can be typed at
    // both ends of its range.
    EXPECT_TRUE(covered(Exercise::kToExhaustion, 0));
    EXPECT_TRUE(covered(-kMostTyped, 0)) << "the longest hold typed";
    EXPECT_TRUE(covered(-2, 0)) << "the shortest hold typed";
    EXPECT_TRUE(covered(1, 0) && covered(kMostTyped, 0));
    EXPECT_TRUE(covered(0, Exercise::kNoWeight) && covered(0, 1) && covered(0, kMostTyped));
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

} // namespace
} // namespace zelmora
