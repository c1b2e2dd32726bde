#pragma once

#include "catalogue/exercises/Exercise.h"

namespace zelmora {

/// One item of a catalogue list. Each list sets the fields that it shows.
struct ExerciseListItemModel {
    QString title;
    /// The key of a body part's tile or of a muscle's row.
    QString key;
    /// The body part under which the list has the exercise.
    QString mainBodyPartKey;

    // A muscle's names, and its two objects in the muscle model if it is paired.
    QString nameEN;
    QString nameCN;
    QString left;
    QString right;

    int actionID = 0;
    int originalExerciseID = Exercise::kNoSource;
    /// Whether the training day being edited has the exercise.
    bool selected = false;
    bool stretch = false;
    int routineID = 0;
    int routineIndex = 0;

    static ExerciseListItemModel of(const Exercise& exercise);
    static std::vector<ExerciseListItemModel> of(const ExerciseList& exercises);
};

} // namespace zelmora
