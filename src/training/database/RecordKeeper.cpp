/*
 * Runs looks at the training records and checks after stores on a single worker thread, and
 * decides from m_state who may use the file. m_state leaves Looking only in the callback on the
 * main thread that follows the worker's job. Stored workouts wait in m_unconfirmed until settle()
 * learns what the file is: whole drops them, damaged passes them to KeptWorkouts or, failing that,
 * to m_held, and anything else leaves them waiting.
 */
#include "training/database/RecordKeeper.h"

#include "platform/Log.h"
#include "platform/loop/BackgroundWork.h"

#include <QElapsedTimer>
#include <QTimer>

namespace zelmora {
namespace {

RecordKeeper* s_current = nullptr;
/// Set on the worker for as long as it looks.
thread_local bool t_isLooking = false;

} // namespace

RecordKeeper::RecordKeeper()
{
    m_worker.setMaxThreadCount(1);
    s_current = this;
}

RecordKeeper::~RecordKeeper()
{
    m_worker.waitForDone();
    if (s_current == this)
        s_current = nullptr;
}

RecordKeeper* RecordKeeper::current()
{
    return s_current;
}

// On the worker the thread's own flag answers first, so the main thread's m_state is not read from
// there. On the main thread a look or check in progress counts as not sound, so the answer is
// false until it ends.
bool RecordKeeper::mayUseFile()
{
    return !s_current || t_isLooking || s_current->isSound();
}

void RecordKeeper::pause(Step step) const
{
    if (m_pause)
        m_pause(step);
}

void RecordKeeper::settle(bool isWhole, bool isDamaged)
{
    if (isDamaged && !m_unconfirmed.empty()) {
        logWarning("The training records were found damaged after ", m_unconfirmed.size(),
                   " workouts were stored in them, which are kept to be stored again");
        // The list is emptied before the loop, so each workout is handed on once even if the file
        // is found damaged again later.
        for (KeptWorkouts::Kept& stored : std::exchange(m_unconfirmed, {})) {
            if (!KeptWorkouts().keep(stored))
                hold(std::move(stored));
        }
    }
    if (isWhole)
        m_unconfirmed.clear();
}

bool RecordKeeper::look(std::function<void(Reading)> adopt)
{
    if (isLooking())
        return false;
    // Set here and not on the worker, so that the main thread is refused the file before the
    // worker even begins.
    m_state = State::Looking;
    const auto pause = [this](Step step) { this->pause(step); };
    inBackground(
        [pause] {
            t_isLooking = true;
            pause(Step::BeforeLook);
            Reading reading{.inspection = TrainingDatabase::inspectAndMend([&] { pause(Step::BeforeMend); })};
            if (reading.inspection.isReadable()) {
                pause(Step::BeforeRead);
                QElapsedTimer watch;
                watch.start();
                reading.sets = WorkoutPlanActionSetResult::readStored();
                logInfo("The training records' ", reading.sets.sets.size(), " sets were read in ", watch.elapsed(),
                        " ms");
            }
            pause(Step::BeforeAdopt);
            t_isLooking = false;
            return reading;
        },
        [this, adopt = std::move(adopt)](Reading reading) {
            using Outcome = TrainingDatabase::Inspection::Outcome;
            const TrainingDatabase::Inspection& inspection = reading.inspection;
            m_state = inspection.isReadable() ? State::Sound : State::Unsound;
            settle(inspection.outcome == Outcome::Whole,
                   inspection.outcome == Outcome::Renewed || inspection.isDamaged);
            // Last, so that it finds the new state set and the unconfirmed workouts already kept
            // or held.
            adopt(std::move(reading));
        },
        &m_worker);
    return true;
}

void RecordKeeper::noteStored(KeptWorkouts::Kept stored)
{
    m_unconfirmed.push_back(std::move(stored));
    // Three stores in one turn start one check: the first sets the flag, the others only add to
    // the list.
    if (!std::exchange(m_isCheckDue, true))
        QTimer::singleShot(0, &m_context, [this] { checkStores(); });
}

void RecordKeeper::checkStores()
{
    m_isCheckDue = false;
    // A look that runs finds what the file is.
    if (isLooking() || m_unconfirmed.empty())
        return;
    m_state = State::Looking;
    const auto pause = [this](Step step) { this->pause(step); };
    inBackground(
        [pause] {
            t_isLooking = true;
            pause(Step::BeforeLook);
            const SqlDatabase::Condition condition =
                SqlDatabase::check(TrainingDatabase::path(), TrainingDatabase::kLockWait).condition;
            pause(Step::BeforeAdopt);
            t_isLooking = false;
            return condition;
        },
        [this](SqlDatabase::Condition condition) {
            const bool isWhole = condition == SqlDatabase::Condition::Whole;
            const bool isDamaged = condition == SqlDatabase::Condition::Damaged;
            m_state = isWhole ? State::Sound : State::Unsound;
            settle(isWhole, isDamaged);
            if (isWhole)
                return;
            logError("The training records were not found whole after a store");
            if (m_whenUnsound)
                m_whenUnsound(isDamaged);
        },
        &m_worker);
}

// While a look runs the state has to stay Looking: with Unsound, isLooking() would be false and a
// second look could begin.
void RecordKeeper::noteFailedStore()
{
    // Nothing has used the file while a look runs, which tells what it is.
    if (!isLooking())
        m_state = State::Unsound;
}

void RecordKeeper::hold(KeptWorkouts::Kept finished)
{
    const QString identity = finished.workout.identity;
    std::erase_if(m_held, [&](const KeptWorkouts::Kept& held) { return held.workout.identity == identity; });
    logWarning("The workout ", identity, " can be neither stored nor kept now, so it is held until it can be stored");
    m_held.push_back(std::move(finished));
}

bool RecordKeeper::holds(const QString& identity) const
{
    return std::ranges::any_of(m_held,
                               [&](const KeptWorkouts::Kept& held) { return held.workout.identity == identity; });
}

} // namespace zelmora
