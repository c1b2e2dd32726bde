/*
 * Keeps finished workouts in a JSON file, damages single records and checks what can still be read
 * and stored. `file` and `kept` work on the same path: one changes the raw JSON, the other reads
 * and writes whole workouts. Each damage has one of three results: a field takes a fallback, a set
 * is left out, or a workout without a readable set is left out whole. Damaged content is copied
 * beside the file and told once, so loops that check the copy clear both before each row.
 */
#include "training/records/KeptWorkouts.h"

#include "platform/storage/DamagedFile.h"
#include "training/TrainingDataTest.h"

#include <QFile>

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
        // The moment of the set also serves as the identity, so workouts made with different
        // moments count as different ones.
        return {
            .workout = {.routineID = 1,
                        .routineBodyPartIndex = 1,
                        .title = "Back",
                        .totalTimeSeconds = 300,
                        .identity = QString::number(setTimestamp)},
            .sets = {
                {.bodyPartKey = kBack, .exerciseID = 1, .setNumber = 1, .reps = 10, .createTimestamp = setTimestamp}}};
    }

    // Declared first because members are initialised in this order and the two below take the
    // path.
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
    // Without its sets the record can't be read as a workout, though the JSON itself is still well
    // formed.
    unreadable.remove("sets");
    records[0] = unreadable;
    file.save("workouts", records);

    // The callback reports success for whatever it is given, so a count of 1 shows that the
    // unreadable record never reached it.
    EXPECT_EQ(kept.storeAll([](const Kept&) { return WorkoutRoutineResult::Saving::Stored; }), 1);
    EXPECT_EQ(file.load("workouts").toArray(), QJsonArray{unreadable})
        << "the readable one is stored and gone, the other left as it was";
    // Adding a workout must append to the list as it stands. Writing back just what could be read
    // would lose the first record.
    ASSERT_TRUE(kept.keep(workoutAt(3000)));
    EXPECT_EQ(file.load("workouts").toArray().size(), 2);
    EXPECT_EQ(file.load("workouts").toArray()[0], unreadable);
    ASSERT_EQ(kept.load().size(), 1);
    EXPECT_EQ(kept.load()[0].sets[0].createTimestamp, 3000);
    EXPECT_THAT(takeErrors(), testing::Each(testing::HasSubstr("Left out of the kept workouts")));
    EXPECT_EQ(takeDamagedCopiesToTell(), QStringList{path + ".damaged"}) << "told once, with a copy of the file";
}

TEST_F(KeptWorkoutsFile, OneWithNoSetThatCanBeReadIsLeftOutAndTheOthersAreRead)
{
    // Wraps a number in 1000 levels, arrays and objects in turn, to show that a value nested this
    // deep is turned down like another wrong one.
    QJsonValue deep = 1;
    for (int level = 0; level < 1000; ++level)
        deep = level % 2 ? QJsonValue(QJsonObject{{"a", deep}}) : QJsonValue(QJsonArray{deep});
    // Each row spoils the one set of the first workout, which leaves that workout without a set.
    // 2147483648 is one more than a 32-bit int can hold.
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
        // Values taken out of Qt's JSON types are copies, so the set, the record and the list are
        // put back from the inside out.
        damaged["sets"] = QJsonArray{set};
        records[0] = damaged;
        file.save("workouts", records);

        const std::vector<Kept> read = kept.load();
        ASSERT_EQ(read.size(), 1);
        EXPECT_EQ(read[0].sets[0].createTimestamp, 2000);
        EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("no set that can be read")));
    }
}

TEST_F(KeptWorkoutsFile, NumbersThatCouldNotHaveBeenLoggedAreLeftOutAndTheSetsKept)
{
    // These are whole numbers of a size or sign that can't have been logged, apart from the date.
    // -10000 lies one beyond the longest hold of 9999 seconds, and set numbers begin at 1.
    const std::pair<const char*, QJsonValue> kDamage[] = {
        {"reps", -10000}, {"reps", 100000}, {"weight", 2147483647}, {"setNumber", 0}, {"createTimestamp", 1e300},
    };
    for (const auto& [member, value] : kDamage) {
        SCOPED_TRACE(member);
        file.remove({"workouts"});
        Kept workout = workoutAt(1000);
        // A second, whole set keeps the workout readable when the first one is left out.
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
        // Damaged in each round along with the set. The time falls back to 0, and the date to that
        // of the remaining set, 1000.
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

TEST_F(KeptWorkoutsFile, ADamagedFieldTakesItsFallbackAndADamagedSetIsLeftOutAlone)
{
    Kept workout = workoutAt(1000);
    // The sets are dated 1000, 1002 and 1003, so the fallback for a missing date is 1003, that of
    // the last one.
    for (int number = 2; number <= 3; ++number) {
        workout.sets.push_back(workout.sets[0]);
        workout.sets.back().setNumber = number;
        workout.sets.back().createTimestamp = 1000 + number;
    }
    // Set to what the sets themselves give, one body part and one exercise. Where these fields are
    // damaged the fallback can then be worked out from the sets, and the row expects no
    // difference.
    workout.workout.bodyPartKeyStrings = {kBack};
    workout.workout.exerciseCount = 1;
    workout.workout.createTimestamp = 1100;
    const auto withField = [](const char* name, QJsonValue value) {
        return
            [=](QJsonObject& record) { value.isUndefined() ? void(record.remove(name)) : void(record[name] = value); };
    };
    const auto withSet = [](const char* name, QJsonValue value) {
        return [=](QJsonObject& record) {
            QJsonArray sets = record["sets"].toArray();
            // Hits the middle set, so the ones on both sides have to survive.
            QJsonObject set = sets[1].toObject();
            value.isUndefined() ? void(set.remove(name)) : void(set[name] = value);
            sets[1] = set;
            record["sets"] = sets;
        };
    };
    const struct {
        const char* what;
        std::function<void(QJsonObject&)> change;
        // Applies to a copy of the undamaged workout the one difference that the reading should
        // leave. A lost title is replaced by the routine's name, while a lost routine leaves the
        // saved title as it is.
        std::function<void(Kept&)> fallback;
    } kDamages[] = {
        {"no title", withField("title", QJsonValue::Undefined),
         [](Kept& kept) { kept.workout.title = "Workout Program One"; }},
        {"the routine an emoji", withField("routineID", "💪"),
         [](Kept& kept) { kept.workout.routineID = kUnset, kept.workout.title = "Back"; }},
        {"the day with a line break in its key",
         [](QJsonObject& record) { record["routineBody\nPartIndex"] = record.take("routineBodyPartIndex"); },
         // The routine of this workout is none that the app has, so no day of it can be told.
         [](Kept& kept) { kept.workout.routineBodyPartIndex = kUnset; }},
        {"the body parts a number", withField("bodyPartKeyStrings", 5), [](Kept&) {}},
        {"the exercises counted as a word", withField("exerciseCount", "one"), [](Kept&) {}},
        {"no time", withField("totalTimeSeconds", QJsonValue::Undefined),
         [](Kept& kept) { kept.workout.totalTimeSeconds = 0; }},
        {"no date", withField("createTimestamp", "noon"), [](Kept& kept) { kept.workout.createTimestamp = 1003; }},
        {"a set without reps", withSet("reps", QJsonValue::Undefined),
         [](Kept& kept) { kept.sets.erase(kept.sets.begin() + 1); }},
        {"a set's number a word", withSet("setNumber", "second"),
         [](Kept& kept) { kept.sets.erase(kept.sets.begin() + 1); }},
        {"a set's workout key out of range", withSet("routineResultID", 1099511627776.0),
         [](Kept& kept) { kept.sets.erase(kept.sets.begin() + 1); }},
        {"one flipped bit in a set's reps", withSet("reps", 10 ^ (1 << 30)),
         [](Kept& kept) { kept.sets.erase(kept.sets.begin() + 1); }},
    };
    for (const auto& [what, change, fallback] : kDamages) {
        SCOPED_TRACE(what);
        // A copy from the row before would make the next one take another name, so it goes first,
        // together with its notice.
        QFile::remove(path + ".damaged");
        takeDamagedCopiesToTell();
        file.remove({"workouts"});
        ASSERT_TRUE(kept.keep(workout) && kept.keep(workoutAt(5000)));
        QJsonArray records = file.load("workouts").toArray();
        QJsonObject damaged = records[0].toObject();
        change(damaged);
        records[0] = damaged;
        file.save("workouts", records);
        // Read after the damage and before kept.load, as this is the state that the copy has to
        // preserve.
        const QByteArray original = [&] {
            QFile saved(path);
            return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
        }();

        Kept expected = workout;
        fallback(expected);
        const std::vector<Kept> read = kept.load();
        ASSERT_EQ(read.size(), 2);
        EXPECT_EQ(read[0].workout, expected.workout);
        EXPECT_EQ(read[0].sets, expected.sets);
        EXPECT_EQ(read[1].sets, workoutAt(5000).sets) << "the other as it was";

        // What was damaged is kept as it was, and told once, before the file is written without it.
        EXPECT_EQ(kept.storeAll([](const Kept&) { return WorkoutRoutineResult::Saving::Stored; }), 2);
        // With both workouts stored, the key itself is gone and not left as an empty list.
        EXPECT_FALSE(file.has("workouts"));
        QFile copy(path + ".damaged");
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), original);
        EXPECT_EQ(takeDamagedCopiesToTell(), QStringList{copy.fileName()});
        EXPECT_FALSE(QFile::exists(path + ".damaged.2"));
        takeErrors();
    }
}

TEST_F(KeptWorkoutsFile, ADamagedDayIsTheOneWhoseExercisesTheSetsAreOf)
{
    const auto routine = storedRoutine();
    // Two days, because a fallback that gave the same day each time would pass for one of them and
    // fail for the other.
    for (const int day : {1, 3}) {
        SCOPED_TRACE(day);
        const RoutineBodyPart& trained = *routine->GetRoutineBodypart(day);
        const RoutineEntry entry = routine->GetRoutineBodypartExercises(trained.bodyParts.first(), day).front();
        Kept workout = workoutAt(1000 + day);
        workout.workout.routineID = routine->ID;
        workout.workout.routineBodyPartIndex = day;
        // With the day unreadable, the exercise and body part of the set are what tells it. They
        // are taken from the routine's own entry for that day, and the routine has to be one that
        // is stored.
        workout.sets[0].exerciseID = entry->exerciseID;
        workout.sets[0].bodyPartKey = entry->bodyPart;
        file.remove({"workouts"});
        ASSERT_TRUE(kept.keep(workout));
        QJsonArray records = file.load("workouts").toArray();
        QJsonObject damaged = records[0].toObject();
        damaged["routineBodyPartIndex"] = "💪";
        records[0] = damaged;
        file.save("workouts", records);
        ASSERT_EQ(kept.load().size(), 1);
        EXPECT_EQ(kept.load()[0].workout.routineBodyPartIndex, day);
        takeErrors();
    }
}

} // namespace
} // namespace zelmora
