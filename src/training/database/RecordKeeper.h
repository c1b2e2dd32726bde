#pragma once

#include "training/database/TrainingDatabase.h"
#include "training/records/KeptWorkouts.h"
#include "training/records/WorkoutPlanActionSetResult.h"

#include <QThreadPool>

#include <functional>
#include <vector>

namespace zelmora {

/// The one owner of the training records. Their look, mend and read run on a worker of its own, one after another;
/// while one runs, nothing else uses the file, and the main thread uses it only once a look has found the records
/// sound and no store has failed since. A finished workout that can be neither stored nor kept is held here, in memory,
/// until it can be stored.
class RecordKeeper {
public:
    /// What a look found, with the sets it read when the records could be read.
    struct Reading {
        TrainingDatabase::Inspection inspection;
        WorkoutPlanActionSetResult::Stored sets;
    };

    /// The moments of a look at which a test may hold the worker.
    enum class Step { BeforeLook, BeforeMend, BeforeRead, BeforeAdopt };

    RecordKeeper();
    /// Waits for the worker, so that no work on the records outlives the keeper, nor the lock on the data folder.
    ~RecordKeeper();
    RecordKeeper(const RecordKeeper&) = delete;
    RecordKeeper& operator=(const RecordKeeper&) = delete;

    /// The keeper of the running app; none where the database is used without the app around it.
    static RecordKeeper* current();
    /// Whether the calling thread may use the file now: the worker while it looks, the main thread while the records
    /// are known sound, anyone where there is no keeper.
    static bool mayUseFile();

    /// Looks at the records, mends them where they must be and reads their sets, on the worker. `adopt` gets what was
    /// found on the main thread, where the file may be used already when it was found sound. False, and nothing done,
    /// while another look runs.
    bool look(std::function<void(Reading)> adopt);
    bool isLooking() const { return m_state == State::Looking; }
    /// The last look found the records readable, and no store has failed since.
    bool isSound() const { return m_state == State::Sound; }
    /// After a store that failed: the file is not used again until a look finds it sound.
    void noteFailedStore();
    /// After a store that succeeded: once the stores of this turn of the event loop are done, reads the file through
    /// on the worker, since an insert can succeed in a file that is damaged elsewhere, which the next look would set
    /// aside with the workout in it. Until a look or such a check finds the file whole, the workouts stored meanwhile
    /// are remembered; where it is found damaged, they are kept apart, or held, to be stored in the new records. Where
    /// it is not found whole, `whenUnsound` is called on the main thread, with whether it is damaged.
    void noteStored(KeptWorkouts::Kept stored);
    void setWhenUnsound(std::function<void(bool isDamaged)> whenUnsound) { m_whenUnsound = std::move(whenUnsound); }

    /// Keeps a finished workout in memory in place of an earlier copy of it.
    void hold(KeptWorkouts::Kept finished);
    bool hasHeld() const { return !m_held.empty(); }
    bool holds(const QString& identity) const;
    /// The held workouts, which are no longer held.
    std::vector<KeptWorkouts::Kept> takeHeld() { return std::exchange(m_held, {}); }

    /// Called on the worker at each step of each look, for a test to hold it there.
    void setPause(std::function<void(Step)> pause) { m_pause = std::move(pause); }

private:
    enum class State { Unknown, Looking, Sound, Unsound };

    /// Once a look or a check has found what the file is.
    void settle(bool isWhole, bool isDamaged);
    void pause(Step step) const;
    void checkStores();

    QThreadPool m_worker;
    /// Calls off a check not begun yet when the keeper goes.
    QObject m_context;
    bool m_isCheckDue = false;
    State m_state = State::Unknown;
    std::vector<KeptWorkouts::Kept> m_held;
    /// Stored since the file was last found whole.
    std::vector<KeptWorkouts::Kept> m_unconfirmed;
    std::function<void(bool isDamaged)> m_whenUnsound;
    std::function<void(Step)> m_pause;
};

} // namespace zelmora
