/*
 * Writes a series of workouts into the training database, each as one WorkoutRoutineResult row and
 * a set of ExercisePerSetResult rows that carry its id. The random numbers have a fixed seed, so
 * durations and repetitions are the same on each run, while the timestamps count back from the
 * current clock.
 */
#include "support/SampleHistory.h"

#include "platform/Clock.h"
#include "training/database/TrainingDatabase.h"

#include <random>

namespace zelmora {

namespace {

struct Lift {
    int exerciseID;
    const char* bodyPart;
    int startingWeight;
};

constexpr Lift kLifts[] = {
    {SampleHistory::kBenchPress, "Body_Parts_Chest", 40},
    {2662840, "Body_Parts_Chest", 8},
    {2017972, "Body_Parts_Chest", 12},
    {3722921, "Body_Parts_Biceps", 8},
    {9854874, "Body_Parts_Upper_Leg", 50},
};
constexpr int kDumbbellPress = 5119477;
constexpr double kSecondsPerDay = 24 * 60 * 60;
constexpr double kSecondsPerSet = 130;
constexpr int kWeightGained = 20;

} // namespace

bool SampleHistory::store() const
{
    std::mt19937 random(1);
    return TrainingDatabase::write([&](SqlDatabase& database) {
        for (int workout = 0; workout < workouts; ++workout) {
            // Between 2700 and 3899 seconds, so 45 to just under 65 minutes.
            const double seconds = 2700 + random() % 1200;
            // Oldest first, two days apart: of 40 workouts the first lies 79 days back and the
            // last one day.
            double time = std::floor(Clock::unixSeconds()) - (2 * (workouts - workout) - 1) * kSecondsPerDay;
            const qint64 id = database.insert(
                "INSERT INTO WorkoutRoutineResult (routineID, title, routineBodyPartIndex, bodyPartKeyStrings, "
                "exerciseCount, totalTimeSeconds, createTimestamp) VALUES (?, ?, 1, ?, ?, ?, ?)",
                {kRoutineID, title, "Body_Parts_Chest,Body_Parts_Biceps,Body_Parts_Upper_Leg", int(std::size(kLifts)),
                 seconds, time + seconds});

            for (const auto& [exerciseID, bodyPart, startingWeight] : kLifts) {
                // Counted back from the latest workout, which therefore keeps the bench press.
                // With 3 for workoutsPerBenchPress and 40 workouts, numbers 39 and 36 keep it, 38
                // and 37 are swapped. With 1 none is.
                const bool isSwapped =
                    exerciseID == kBenchPress && (workouts - 1 - workout) % workoutsPerBenchPress != 0;
                for (int set = 1; set <= kSetsPerExercise; ++set) {
                    // Set 1 has 12 or 11 repetitions, set 5 has 10 or 9. The weight is
                    // whole-number arithmetic: the bench press starts at 40 and reaches 40 + 20 *
                    // 39 / 40 = 59 in the last of 40 workouts.
                    database.run(
                        "INSERT INTO ExercisePerSetResult (routineResultID, exerciseID, bodyPartKey, setNumber, "
                        "reps, weight, weightUnit, createTimestamp) VALUES (?, ?, ?, ?, ?, ?, 'kg', ?)",
                        {id, isSwapped ? kDumbbellPress : exerciseID, bodyPart, set, 12 - set / 2 - int(random() % 2),
                         startingWeight + kWeightGained * workout / workouts, time += kSecondsPerSet});
                }
            }
        }
    });
}

} // namespace zelmora
