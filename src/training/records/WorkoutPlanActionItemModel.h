#pragma once

#include "app/speech/SpeakString.h"
#include "training/records/RoutineBodyPartExercise.h"

#include <optional>

namespace zelmora {

/// One exercise of a running workout: its targets, its progress and the tips spoken while it runs.
struct WorkoutPlanActionItemModel {
    /// The exercise's name, in the language of the moment the workout was built.
    QString title;
    QString bodyPartKey;
    int actionID = 0;
    /// As in `Exercise`.
    int sets = 0;
    int reps = 0;
    int weight = 0;
    bool stretch = false;
    /// The set to do next, from 1. It stays at `sets` after the last.
    int currentSetsIndex = 1;
    bool done = false;
    /// The number of sets may not be reduced any further.
    bool oneSetLeft = false;
    SpeakStrings speakStrings;
    /// Unix seconds at which the current set began.
    qint64 startTimestamp = 0;
    /// The entry that shares this item's edits. Null unless the workout is one of the user's own routines.
    RoutineEntry routineBodyPartExercise;

    /// An item with the catalogue's name, numbers and tips. An id that the catalogue lacks is logged and gives nothing.
    static std::optional<WorkoutPlanActionItemModel> fromCatalogue(int exerciseID, const QString& bodyPartKey);
    /// The same with the entry's numbers, and linked to the entry.
    static std::optional<WorkoutPlanActionItemModel> fromEntry(const RoutineEntry& entry);
};

} // namespace zelmora
