#include "training/player/rules/ResumeState.h"

#include "catalogue/exercises/Exercise.h"
#include "platform/storage/SaveFile.h"
#include "training/TrainingDataTest.h"
#include "training/records/KeptWorkouts.h"

#include <QJsonArray>

namespace zelmora {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class SavedWorkout : public TrainingDataTest {
protected:
    /// The first day of a routine, ten minutes in, with one set logged.
    static ResumeState interrupted()
    {
        const auto routine = storedRoutine();
        std::vector<Workout::Item> items;
        for (const RoutineEntry& entry : routine->GetRoutineBodypartExercises(kBack, 1))
            items.push_back(Workout::Item::fromEntry(entry).value());
        Workout workout({.routineID = routine->ID, .routineBodyPartIndex = 1, .bodyParts = {kBack}}, items);
        workout.finishSet();
        return {workout, 600.25};
    }

    /// Replaces a saved value or, given a field, that field of the record or of the list's first record.
    void damage(const QString& key, const QString& field, const QJsonValue& value)
    {
        if (field.isEmpty()) {
            file.save(key, value);
            return;
        }
        const QJsonValue saved = file.load(key);
        if (!saved.isArray()) {
            QJsonObject record = saved.toObject();
            record[field] = value;
            file.save(key, record);
            return;
        }
        QJsonArray records = saved.toArray();
        QJsonObject first = records[0].toObject();
        first[field] = value;
        records[0] = first;
        file.save(key, records);
    }

    SaveFile file{dataFile("Saved.json")};
    const ResumeState state = interrupted();
};

TEST_F(SavedWorkout, IsOfferedForHalfAnHour)
{
    state.saveTo(file);
    Clock::advance(1800);
    const auto loaded = ResumeState::loadFrom(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->workout.loggedSets(), state.workout.loggedSets());
    EXPECT_EQ(loaded->totalTimeSpent, 600.25);

    Clock::advance(1);
    EXPECT_FALSE(ResumeState::loadFrom(file));
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_F(SavedWorkout, IsNotOfferedNorStoredTwiceOnceTheHistoryHasIt)
{
    using Saving = WorkoutRoutineResult::Saving;
    state.saveTo(file);
    ASSERT_EQ(WorkoutRoutineResult::save(state.workout.result(300), state.workout.loggedSets()), Saving::Stored);
    EXPECT_FALSE(ResumeState::loadFrom(file));

    // Whatever the clock says, and whatever else it holds, the database takes one workout of each identity.
    WorkoutRoutineResult again = state.workout.result(state.totalTimeSpent);
    again.createTimestamp = 5;
    const std::vector<WorkoutRoutineResult> listed = WorkoutRoutineResult::workoutRoutineResults;
    EXPECT_EQ(WorkoutRoutineResult::save(again, {}), Saving::StoredAlready);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM WorkoutRoutineResult").toInt(), 1);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM ExercisePerSetResult").toInt(), 1);
    EXPECT_EQ(WorkoutRoutineResult::workoutRoutineResults, listed);
}

TEST_F(SavedWorkout, OneSavedWithoutAnIdentityGetsTheSameOneWhereverItIsRead)
{
    using Saving = WorkoutRoutineResult::Saving;
    state.saveTo(file);
    file.remove({"workoutIdentity"});
    const auto earlier = ResumeState::loadFrom(file);
    ASSERT_TRUE(earlier);
    EXPECT_FALSE(earlier->workout.identity().isEmpty());
    EXPECT_EQ(ResumeState::loadFrom(file)->workout.identity(), earlier->workout.identity()) << "the same each time";

    // Kept by that version as well, before the state could be removed.
    const QString keptPath = dataFile("PendingWorkouts.json");
    KeptWorkouts kept(keptPath);
    KeptWorkouts::Kept copy{earlier->workout.result(300), earlier->workout.loggedSets()};
    copy.workout.identity.clear();
    ASSERT_TRUE(kept.keep(copy));
    ASSERT_EQ(kept.load().size(), 1);
    EXPECT_EQ(kept.load()[0].workout.identity, earlier->workout.identity());

    EXPECT_EQ(
        kept.storeAll([](const KeptWorkouts::Kept& one) { return WorkoutRoutineResult::save(one.workout, one.sets); }),
        1);
    EXPECT_EQ(WorkoutRoutineResult::save(earlier->workout.result(300), earlier->workout.loggedSets()),
              Saving::StoredAlready);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM WorkoutRoutineResult").toInt(), 1);
}

TEST_F(SavedWorkout, OneStoredByAVersionWithoutIdentitiesIsStoredOnceFromItsStateAndItsKeptCopy)
{
    using Saving = WorkoutRoutineResult::Saving;
    // That version stored the workout, and was ended before it removed the state and the kept copy.
    state.saveTo(file);
    file.remove({"workoutIdentity"});
    KeptWorkouts kept(dataFile("PendingWorkouts.json"));
    KeptWorkouts::Kept copy{state.workout.result(300), state.workout.loggedSets()};
    copy.workout.identity.clear();
    ASSERT_TRUE(kept.keep(copy));
    ASSERT_EQ(WorkoutRoutineResult::save(copy.workout, copy.sets), Saving::Stored);
    ASSERT_EQ(WorkoutRoutineResult::save({.routineID = 5, .title = "no sets"}, {}), Saving::Stored);
    sql("DROP INDEX WorkoutRoutineResultIdentity");
    sql("ALTER TABLE WorkoutRoutineResult DROP COLUMN identity");

    EXPECT_EQ(TrainingDatabase::inspectAndMend().outcome, TrainingDatabase::Inspection::Outcome::Whole);
    EXPECT_FALSE(ResumeState::loadFrom(file)) << "it is stored already";
    EXPECT_EQ(
        kept.storeAll([](const KeptWorkouts::Kept& one) { return WorkoutRoutineResult::save(one.workout, one.sets); }),
        0);
    EXPECT_THAT(kept.load(), testing::IsEmpty()) << "found stored already";
    EXPECT_EQ(sql("SELECT COUNT(*) FROM WorkoutRoutineResult").toInt(), 2);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM ExercisePerSetResult").toInt(), int(state.workout.loggedSets().size()));
    EXPECT_EQ(sql("SELECT COUNT(*) FROM WorkoutRoutineResult WHERE identity IS NULL").toInt(), 1)
        << "one without sets has nothing to derive it from";
}

TEST_F(SavedWorkout, EveryNumberThePlayerLogsComesBackFromTheStateAndTheKeptFile)
{
    // As an exercise holds them (to exhaustion, a hold, the body's own weight) and as they are typed, at both ends.
    const struct {
        const char* what;
        int startReps;
        int startWeight;
        std::optional<int> typedReps;
        std::optional<int> typedWeight;
        int loggedReps;
        int loggedWeight;
    } kSets[] = {
        {"to exhaustion, body weight", Exercise::kToExhaustion, Exercise::kNoWeight, {}, {}, -1, -1},
        {"a hold of 30 s", -30, Exercise::kNoWeight, {}, {}, -30, -1},
        {"the shortest hold typed", -30, 10, 1, 1, -2, 1},
        {"the longest hold typed", -30, 10, 9999, 9999, -9999, 9999},
        {"one rep typed", 10, 20, 1, 1, 1, 1},
        {"the most reps typed", 10, 20, 9999, 9999, 9999, 9999},
    };
    const auto routine = storedRoutine();
    // An exercise of its own for each, since a set is logged once for each exercise and set number.
    std::vector<Workout::Item> items;
    for (const RoutineEntry& entry : routine->routineBodyPartExercises) {
        if (items.size() < std::size(kSets) && std::ranges::none_of(items, [&](const Workout::Item& item) {
                return item.actionID == entry->exerciseID;
            }))
            items.push_back(Workout::Item::fromEntry(entry).value());
    }
    ASSERT_EQ(items.size(), std::size(kSets));
    for (std::size_t place = 0; const auto& set : kSets) {
        Workout::Item& item = items[place++];
        item.routineBodyPartExercise = nullptr;
        item.sets = 2;
        item.reps = set.startReps;
        item.weight = set.startWeight;
    }
    Workout workout({.routineID = routine->ID, .routineBodyPartIndex = 1, .bodyParts = {kBack}}, items);
    for (const auto& set : kSets) {
        SCOPED_TRACE(set.what);
        for (int number = 1; number <= 2; ++number) {
            if (set.typedReps)
                workout.setReps(*set.typedReps);
            if (set.typedWeight)
                workout.setWeight(*set.typedWeight);
            workout.beginSet();
            Clock::advance(40);
            workout.finishSet();
        }
        EXPECT_EQ(workout.loggedSets().back().reps, set.loggedReps);
        EXPECT_EQ(workout.loggedSets().back().weight, set.loggedWeight);
    }
    ASSERT_EQ(workout.loggedSets().size(), 2 * std::size(kSets));
    // The last set ends the workout, so the state is saved before it, as the player saves it after each set.
    Workout going(workout.plan(), workout.items(), workout.loggedSets(), 0, workout.identity());
    ASSERT_TRUE((ResumeState{going, 900}.saveTo(file)));
    const auto resumed = ResumeState::loadFrom(file);
    ASSERT_TRUE(resumed);
    EXPECT_EQ(resumed->workout.loggedSets(), workout.loggedSets());

    KeptWorkouts kept(dataFile("PendingWorkouts.json"));
    ASSERT_TRUE(kept.keep({workout.result(900), workout.loggedSets()}));
    ASSERT_EQ(kept.load().size(), 1);
    EXPECT_EQ(kept.load()[0].sets, workout.loggedSets());
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_F(SavedWorkout, IsLoggedAndNotOfferedWhenItsPlanOrTimesAreDamaged)
{
    const struct {
        const char* key;
        const char* field;
        QJsonValue value;
    } kDamages[] = {
        {"workoutPlan", "", QJsonValue::Undefined},
        {"workoutPlan", "", "nonsense"},
        {"workoutPlan", "routineID", 77},
        {"workoutPlan", "routineID", 29999},
        {"workoutPlan", "routineBodyPartIndex", 4},
        {"workoutPlan", "restingTime", -5},
        {"workoutPlanActionItemModelList", "", QJsonArray()},
        {"workoutPlanActionItemModelList", "", "nonsense"},
        {"workoutPlanActionSetResultList", "", 5},
        {"SaveRoutineStatusDataTimestamp", "", "noon"},
        {"totalTimeSpent", "", -1},
        {"totalTimeSpent", "", 1e300},
        // Missing once the workout of the state is made.
        {"totalTimeSpent", "", QJsonValue::Undefined},
    };
    for (const auto& [key, field, value] : kDamages) {
        SCOPED_TRACE(std::string(key) + " " + field);
        state.saveTo(file);
        value.isUndefined() ? void(file.remove({key})) : damage(key, field, value);
        EXPECT_FALSE(ResumeState::loadFrom(file));
        EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("LoadRoutineStatusData, ")));
    }
}

TEST_F(SavedWorkout, OneThatCannotGoOnForItsPlanIsStillStored)
{
    for (const auto& [field, value] :
         {std::pair{"restingTime", QJsonValue(-5)}, {"restingTime", 100000}, {"done", true}}) {
        SCOPED_TRACE(field);
        state.saveTo(file);
        damage("workoutPlan", field, value);
        EXPECT_FALSE(ResumeState::loadFrom(file));
        const auto stored = ResumeState::loadToStore(file);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->workout.loggedSets(), state.workout.loggedSets());
        takeErrors();
    }
}

TEST_F(SavedWorkout, LeavesOutWhatItCannotUseAndKeepsTheRest)
{
    const qsizetype exercises = state.workout.items().size();
    ASSERT_GE(exercises, 2);
    const struct {
        const char* key;
        const char* field;
        QJsonValue value;
        qsizetype exercisesKept;
        qsizetype setsKept;
    } kDamages[] = {
        {"workoutPlanActionItemModelList", "actionID", 1234, exercises - 1, 1},
        {"workoutPlanActionItemModelList", "bodyPartKey", "Body_Parts_Tail", exercises - 1, 1},
        {"workoutPlanActionItemModelList", "sets", 1, exercises - 1, 1},
        {"workoutPlanActionItemModelList", "reps", "twelve", exercises - 1, 1},
        {"workoutPlanActionSetResultList", "exerciseID", 1234, exercises, 0},
        {"workoutPlanActionSetResultList", "setNumber", "first", exercises, 0},
        {"workoutPlanActionItemModelList", "sets", 2147483647, exercises - 1, 1},
        {"workoutPlanActionSetResultList", "reps", 100000, exercises, 0},
        {"workoutPlanActionSetResultList", "createTimestamp", 1e300, exercises, 0},
        {"currentActionIndex", "", 99, exercises, 1},
        {"currentActionIndex", "", -1, exercises, 1},
    };
    for (const auto& [key, field, value, exercisesKept, setsKept] : kDamages) {
        SCOPED_TRACE(std::string(key) + " " + field);
        state.saveTo(file);
        damage(key, field, value);
        const auto loaded = ResumeState::loadFrom(file);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->workout.items().size(), exercisesKept);
        EXPECT_EQ(loaded->workout.loggedSets().size(), setsKept);
        EXPECT_EQ(loaded->totalTimeSpent, 600.25);
        EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("LoadRoutineStatusData, ")));
    }
}

} // namespace
} // namespace zelmora
