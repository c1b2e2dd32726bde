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

    /// Replaces the saved state in one step. False, with the old state whole, when the file could not take it.
    bool saveTo(SaveFile& file) const;
    static bool removeFrom(SaveFile& file);

    /// The saved state, if it is recent and still to be finished. An exercise or a set that cannot be used is logged
    /// and left out; a state whose plan or times are damaged is logged and gives nothing. It is checked against the
    /// routines, the catalogue and the finished workouts, so those must be loaded.
    static std::optional<ResumeState> loadFrom(const SaveFile& file);
};

} // namespace zelmora
