#pragma once

#include "platform/storage/SaveFile.h"
#include "training/records/WorkoutRoutineResult.h"

#include <QJsonArray>

#include <functional>
#include <vector>

namespace zelmora {

/// The finished workouts that the database did not take, kept in a file of their own until it does. None expires, and
/// a later one joins the earlier ones rather than taking their place. Each is read field by field: a damaged field
/// takes its fallback and a damaged set is left out alone. One none of whose sets can be read stays in the file as it
/// is, for a later version or a person to recover; and before the file is written again without what was damaged, a
/// copy of it as it was is kept beside it, to be told.
class KeptWorkouts {
public:
    /// A workout with its title and the time it was finished, and its sets in logging order.
    struct Kept {
        WorkoutRoutineResult workout;
        std::vector<WorkoutPlanActionSetResult> sets;
    };

    /// The file in the data folder of the current settings.
    KeptWorkouts();
    explicit KeptWorkouts(QString path) : m_file(std::move(path)) {}

    /// The kept workouts that can be read; one that cannot is logged and left out.
    std::vector<Kept> load() const;
    /// In place of an earlier copy of the same workout. False when the file could not take it, which is logged.
    [[nodiscard]] bool keep(Kept kept);
    /// Offers each to `store`, and forgets those it stores or finds stored already. The number that it stored.
    int storeAll(const std::function<WorkoutRoutineResult::Saving(const Kept&)>& store);
    /// How many of those in the file cannot be read.
    qsizetype unreadable() const;

private:
    /// What the file holds: the workouts that can be read, and the records of those that cannot, as they are.
    struct Contents {
        std::vector<Kept> readable;
        QJsonArray unreadable;
    };

    Contents read() const;
    bool write(const Contents& contents);

    SaveFile m_file;
};

} // namespace zelmora
