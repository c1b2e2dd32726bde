#include "training/player/WorkoutPlansView.h"

#include "app/dialogs/ModalWindows.h"
#include "platform/Language.h"
#include "platform/process/Services.h"
#include "training/database/RecordKeeper.h"
#include "training/player/rules/ResumeState.h"
#include "training/records/WorkoutRoutineModel.h"

#include <algorithm>

namespace zelmora {

std::optional<double> WorkoutPlansView::restLeft() const
{
    return m_rest.isCounting() ? std::optional(m_rest.currentTime()) : std::nullopt;
}

void WorkoutPlansView::passTimeAway(double seconds)
{
    // A rest that has run out meanwhile ends at its next frame.
    if (m_rest.isCounting())
        m_rest.setCurrentTime(std::max(0.0, m_rest.currentTime() - seconds));
    m_stopwatch.addTime(seconds);
}

bool WorkoutPlansView::SaveRoutineStatusData() const
{
    if (!m_workout) {
        logInfo("SaveRoutineStatusData skip, not in routine view...");
        return false;
    }
    logInfo("SaveRoutineStatusData");
    if (!keepAnotherWorkoutsState())
        return false;
    return ResumeState{*m_workout, m_stopwatch.currentTime()}.saveTo(services().defaultSaveFile);
}

void WorkoutPlansView::LoadRoutineStatusData(bool routinesAreRead)
{
    // Before the kept workouts are stored, so that one which can no longer go on is stored with them.
    if (routinesAreRead)
        keepUnresumableWorkout();
    storeKeptWorkouts();
    const std::optional<ResumeState> state = ResumeState::loadFrom(services().defaultSaveFile);
    // A workout held until there is room to store it has ended, though its state is still there.
    if (!state || RecordKeeper::current()->holds(state->workout.identity()))
        return;
    confirm({.content = localized("您有未完成的训练，是否继续训练？",
                                  "You have an unfinished training, would you like to continue the training?"),
             .onOk = [this, state] { ContinueDoing(*state); },
             .onCancel = [this, state] { CancelContinueDoing(*state); }});
}

void WorkoutPlansView::ContinueDoing(ResumeState state)
{
    const auto routine = WorkoutRoutineModel::GetWorkoutRoutineModel(state.workout.plan().routineID);
    state.workout.linkTo(routine->routineBodyPartExercises);

    slideIn();
    run(std::move(state.workout), state.totalTimeSpent);
    // The state stays until the workout is stored or ended, and saving it again keeps it from growing stale.
    SaveRoutineStatusData();
    LoadWorkoutPlansOptions();
}

void WorkoutPlansView::RemoveLocalRoutineStatusData()
{
    ResumeState::removeFrom(services().defaultSaveFile);
}

} // namespace zelmora
