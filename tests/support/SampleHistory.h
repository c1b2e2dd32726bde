#pragma once

#include "support/SampleExercises.h"

#include <QString>

namespace zelmora {

/// A lifter's past, written straight into the database: a workout of routine 1 every other evening until yesterday.
/// Each has 25 sets, five of each of five exercises, and the weights creep upwards.
struct SampleHistory {
    static constexpr int kRoutineID = 1;
    static constexpr int kSetsPerExercise = 5;
    /// It is in every workout, or with `workoutsPerBenchPress` above 1 in fewer, the latest among them.
    static constexpr int kBenchPress = zelmora::kBenchPress;

    int workouts = 40;
    int workoutsPerBenchPress = 1;
    /// The name that each workout is listed under.
    QString title = "Workout Program One";

    [[nodiscard]] bool store() const;
};

} // namespace zelmora
