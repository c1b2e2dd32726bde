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
    /// False for a saved state whose plan is done, or none of whose exercises could be read: its sets are stored, but
    /// it cannot go on.
    bool isResumable = true;

    /// Replaces the saved state in one step. False, with the old state whole, when the file could not take it.
    bool saveTo(SaveFile& file) const;
    static bool removeFrom(SaveFile& file);

    /// The saved state, if it is recent and still to be finished. It is read field by field: a damaged field takes its
    /// fallback, and a damaged set or an exercise that names nothing is left out alone. What was left out is logged,
    /// and the file as it was is copied aside, to be told, before the state is written again. It is checked against
    /// the routines and the catalogue, so those must be loaded, and against the finished workouts in the database.
    static std::optional<ResumeState> loadFrom(const SaveFile& file);
    /// The saved state with its logged sets, whether or not it can go on, to be stored as it stood, read as above.
    /// None when no set was logged or none can be read.
    static std::optional<ResumeState> loadToStore(const SaveFile& file);
    /// The identity of the workout whose state the file holds. None when it holds none, or when it holds the state of
    /// a version that gave workouts no identity and that has no logged set or cannot be read.
    static std::optional<QString> identityIn(const SaveFile& file);

    /// Whether it can still be offered: it is recent, and its routine and training day are there. The routines must
    /// be loaded, or every state would seem to have lost its routine.
    bool canGoOn() const;
};

} // namespace zelmora
