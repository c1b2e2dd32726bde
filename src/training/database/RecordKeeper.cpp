#include "training/database/RecordKeeper.h"

#include "platform/Log.h"
#include "platform/loop/BackgroundWork.h"

#include <QThread>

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

bool RecordKeeper::mayUseFile()
{
    return !s_current || t_isLooking || s_current->isSound();
}

bool RecordKeeper::look(std::function<void(Reading)> adopt)
{
    if (isLooking())
        return false;
    m_state = State::Looking;
    const auto pause = [this](Step step) {
        if (m_pause)
            m_pause(step);
    };
    inBackground(
        [pause] {
            t_isLooking = true;
            pause(Step::BeforeLook);
            Reading reading{.inspection = TrainingDatabase::inspectAndMend([&] { pause(Step::BeforeMend); })};
            if (reading.inspection.isReadable()) {
                pause(Step::BeforeRead);
                reading.sets = WorkoutPlanActionSetResult::readStored();
            }
            pause(Step::BeforeAdopt);
            t_isLooking = false;
            return reading;
        },
        [this, adopt = std::move(adopt)](Reading reading) {
            m_state = reading.inspection.isReadable() ? State::Sound : State::Unsound;
            adopt(std::move(reading));
        },
        &m_worker);
    return true;
}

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
