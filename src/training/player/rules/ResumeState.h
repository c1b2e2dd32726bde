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
    /// When the state was last saved, in Unix seconds.
    qint64 savedAt = 0;

    /// Replaces the saved state in one step. False, with the old state whole, when the file could not take it.
    bool saveTo(SaveFile& file) const;
    static bool removeFrom(SaveFile& file);

    /// The saved state, if it is recent and still to be finished. An exercise or a set that cannot be used is logged
    /// and left out; a state whose plan or times are damaged is logged and gives nothing. It is checked against the
    /// routines, the catalogue and the finished workouts, so those must be loaded.
    static std::optional<ResumeState> loadFrom(const SaveFile& file);
    /// The saved state that can no longer be offered, being past the time to go on or without its routine or training
    /// day, but whose logged sets are not stored: left there, they would only wait for the next workout to overwrite
    /// them. The routines must be loaded, or every state would seem to have lost its routine.
    static std::optional<ResumeState> loadUnresumable(const SaveFile& file);
};

} // namespace zelmora
