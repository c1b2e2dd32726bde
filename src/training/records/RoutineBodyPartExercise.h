#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace zelmora {

/// One exercise of a routine, with the routine's own numbers for it.
struct RoutineBodyPartExercise {
    /// The `routineIndex` of an entry that belongs to every day which trains its body part.
    static constexpr int kEveryDay = 0;

    /// The key of its row; 0 until it is stored.
    int ID = 0;
    int remoteID = 0;
    int routineID = 0;
    /// The training day, from 1.
    int routineIndex = kEveryDay;
    QString bodyPart;
    int exerciseID = 0;
    /// As in `Exercise`.
    int sets = 0;
    int reps = 0;
    int weight = 0;
    /// False only for the catalogue's candidates while a day is being edited.
    bool selected = false;

    bool isEveryDay() const { return routineIndex == kEveryDay; }
    bool operator==(const RoutineBodyPartExercise&) const = default;
};

/// A routine shares its entries with the items of a running workout, so that an edit there reaches the routine.
using RoutineEntry = std::shared_ptr<RoutineBodyPartExercise>;
using RoutineEntries = std::vector<RoutineEntry>;

} // namespace zelmora
