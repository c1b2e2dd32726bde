#include "training/player/rules/ResumeState.h"

#include "platform/storage/SaveFile.h"
#include "training/TrainingDataTest.h"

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
        const QJsonValue saved = file.load(key);
        QJsonObject record = (saved.isArray() ? saved[0] : saved).toObject();
        record[field] = value;
        if (field.isEmpty())
            file.save(key, value);
        else
            file.save(key, saved.isArray() ? QJsonValue(QJsonArray{record}) : record);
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

TEST_F(SavedWorkout, IsNotOfferedOnceTheHistoryHasIt)
{
    state.saveTo(file);
    ASSERT_TRUE(WorkoutRoutineResult::save(state.workout.result(state.totalTimeSpent), state.workout.loggedSets()));
    loadLists();
    EXPECT_FALSE(ResumeState::loadFrom(file));
}

TEST_F(SavedWorkout, IsLoggedAndNotOfferedWhenDamagedOrOutOfRange)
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
        {"workoutPlanActionItemModelList", "actionID", 1234},
        {"workoutPlanActionItemModelList", "bodyPartKey", "Body_Parts_Tail"},
        {"workoutPlanActionItemModelList", "sets", 1},
        {"workoutPlanActionSetResultList", "exerciseID", 1234},
        {"currentActionIndex", "", 99},
        {"currentActionIndex", "", -1},
        {"currentSetsIndex", "", 99},
        {"SaveRoutineStatusDataTimestamp", "", "noon"},
        {"totalTimeSpent", "", -1},
        {"totalTimeSpent", "", 1e300},
    };
    for (const auto& [key, field, value] : kDamages) {
        SCOPED_TRACE(std::string(key) + " " + field);
        state.saveTo(file);
        value.isUndefined() ? void(file.remove({key})) : damage(key, field, value);
        EXPECT_FALSE(ResumeState::loadFrom(file));
        EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("LoadRoutineStatusData, ")));
    }
}

} // namespace
} // namespace zelmora
