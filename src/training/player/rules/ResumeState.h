#pragma once

#include "training/player/rules/Workout.h"

#include <optional>

namespace zelmora {

class SaveFile;

/// An interrupted workout, as a save file keeps it for the next start of the app.
struct ResumeState {
    Workout workout;
    /// The stopwatch, in seconds.
    double totalTimeSpent = 0;

    /// Replaces the saved state in one step.
    void saveTo(SaveFile& file) const;
    static void removeFrom(SaveFile& file);

    /// The saved state, if it is recent and still to be finished. One that is damaged is logged and gives nothing.
    /// It is checked against the routines and the finished workouts, so those must be loaded.
    static std::optional<ResumeState> loadFrom(const SaveFile& file);
};

} // namespace zelmora
