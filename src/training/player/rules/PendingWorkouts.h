#pragma once

#include "platform/storage/SaveFile.h"
#include "training/records/WorkoutRoutineResult.h"

#include <QJsonArray>

#include <functional>
#include <vector>

namespace zelmora {

/// The finished workouts that the database did not take, kept in a file of their own until it does. None expires, and
/// a later one joins the earlier ones rather than taking their place. One that cannot be read stays in the file as it
/// is, for a later version or a person to recover.
class PendingWorkouts {
public:
    /// A workout with its title and the time it was finished, and its sets in logging order.
    struct Pending {
        WorkoutRoutineResult workout;
        std::vector<WorkoutPlanActionSetResult> sets;
    };

    /// The file in the data folder of the current settings.
    PendingWorkouts();
    explicit PendingWorkouts(QString path) : m_file(std::move(path)) {}

    /// The kept workouts that can be read; one that cannot is logged and left out.
    std::vector<Pending> load() const;
    /// False when the file could not take it, which is logged.
    [[nodiscard]] bool keep(Pending pending);
    /// Whether one of them is the workout of these sets.
    bool holds(int routineID, const std::vector<WorkoutPlanActionSetResult>& sets) const;
    /// Offers each to `store`, and forgets those it takes. The number of workouts that were not stored before. The
    /// lists of finished workouts and of sets must be loaded, since they tell which are stored already.
    int storeAll(const std::function<bool(const Pending&)>& store);

private:
    /// What the file holds: the workouts that can be read, and the records of those that cannot, as they are.
    struct Contents {
        std::vector<Pending> readable;
        QJsonArray unreadable;
    };

    Contents read() const;
    bool write(const Contents& contents);

    SaveFile m_file;
};

} // namespace zelmora
