#include "training/records/KeptWorkouts.h"

#include "training/TrainingDataTest.h"

#include <QJsonArray>
#include <QJsonObject>

namespace zelmora {
namespace {

using Kept = KeptWorkouts::Kept;

class KeptWorkoutsFile : public TrainingDataTest {
protected:
    /// A workout of one set, told apart by the moment of the set.
    static Kept workoutAt(double setTimestamp)
    {
        return {
            .workout = {.routineID = 1,
                        .routineBodyPartIndex = 1,
                        .title = "Back",
                        .totalTimeSeconds = 300,
                        .identity = QString::number(setTimestamp)},
            .sets = {
                {.bodyPartKey = kBack, .exerciseID = 1, .setNumber = 1, .reps = 10, .createTimestamp = setTimestamp}}};
    }

    const QString path = dataFile("PendingWorkouts.json");
    SaveFile file{path};
    KeptWorkouts kept{path};
};

TEST_F(KeptWorkoutsFile, OneThatCannotBeReadStaysInTheFileAsItWas)
{
    ASSERT_TRUE(kept.keep(workoutAt(1000)));
    ASSERT_TRUE(kept.keep(workoutAt(2000)));
    QJsonArray records = file.load("workouts").toArray();
    QJsonObject unreadable = records[0].toObject();
    unreadable.remove("title");
    records[0] = unreadable;
    file.save("workouts", records);

    EXPECT_EQ(kept.storeAll([](const Kept&) { return WorkoutRoutineResult::Saving::Stored; }), 1);
    EXPECT_EQ(file.load("workouts").toArray(), QJsonArray{unreadable})
        << "the readable one is stored and gone, the other left as it was";
    ASSERT_TRUE(kept.keep(workoutAt(3000)));
    EXPECT_EQ(file.load("workouts").toArray().size(), 2);
    EXPECT_EQ(file.load("workouts").toArray()[0], unreadable);
    ASSERT_EQ(kept.load().size(), 1);
    EXPECT_EQ(kept.load()[0].sets[0].createTimestamp, 3000);
    EXPECT_THAT(takeErrors(), testing::Each(testing::HasSubstr("Left out of the kept workouts")));
}

TEST_F(KeptWorkoutsFile, OneWithADamagedSetIsLeftOutAndTheOthersAreRead)
{
    QJsonValue deep = 1;
    for (int level = 0; level < 1000; ++level)
        deep = level % 2 ? QJsonValue(QJsonObject{{"a", deep}}) : QJsonValue(QJsonArray{deep});
    const std::pair<const char*, QJsonValue> kDamage[] = {
        {"setNumber", QJsonValue::Undefined},  {"weight", false}, {"reps", 1e12}, {"exerciseID", 2147483648.0},
        {"weightUnit", QJsonValue::Undefined}, {"reps", deep},
    };
    for (const auto& [member, value] : kDamage) {
        SCOPED_TRACE(member);
        file.remove({"workouts"});
        ASSERT_TRUE(kept.keep(workoutAt(1000)) && kept.keep(workoutAt(2000)));
        QJsonArray records = file.load("workouts").toArray();
        QJsonObject damaged = records[0].toObject();
        QJsonObject set = damaged["sets"].toArray()[0].toObject();
        if (value.isUndefined())
            set.remove(member);
        else
            set[member] = value;
        damaged["sets"] = QJsonArray{set};
        records[0] = damaged;
        file.save("workouts", records);

        const std::vector<Kept> read = kept.load();
        ASSERT_EQ(read.size(), 1);
        EXPECT_EQ(read[0].sets[0].createTimestamp, 2000);
        EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("damaged list of sets")));
    }
}

TEST_F(KeptWorkoutsFile, NumbersThatCouldNotHaveBeenLoggedAreLeftOutAndTheSetsKept)
{
    const std::pair<const char*, QJsonValue> kDamage[] = {
        {"reps", -10000}, {"reps", 100000}, {"weight", 2147483647}, {"setNumber", 0}, {"createTimestamp", 1e300},
    };
    for (const auto& [member, value] : kDamage) {
        SCOPED_TRACE(member);
        file.remove({"workouts"});
        Kept workout = workoutAt(1000);
        workout.sets.push_back(workout.sets[0]);
        workout.sets[1].setNumber = 2;
        ASSERT_TRUE(kept.keep(workout));
        QJsonArray records = file.load("workouts").toArray();
        QJsonObject damaged = records[0].toObject();
        QJsonArray sets = damaged["sets"].toArray();
        QJsonObject set = sets[0].toObject();
        set[member] = value;
        sets[0] = set;
        damaged["sets"] = sets;
        damaged["totalTimeSeconds"] = 1e308;
        damaged["createTimestamp"] = -1;
        records[0] = damaged;
        file.save("workouts", records);

        const std::vector<Kept> read = kept.load();
        ASSERT_EQ(read.size(), 1);
        ASSERT_EQ(read[0].sets.size(), 1);
        EXPECT_EQ(read[0].sets[0].setNumber, 2);
        EXPECT_EQ(read[0].workout.totalTimeSeconds, 0);
        EXPECT_EQ(read[0].workout.createTimestamp, 1000) << "dated by its last set";
        takeErrors();
    }
}

} // namespace
} // namespace zelmora
