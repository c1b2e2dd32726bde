#include "training/player/WorkoutPlansView.h"

#include "app/ButtonManager.h"
#include "app/GameObjectManager.h"
#include "app/dialogs/ModalWindows.h"
#include "app/home/MainPanel.h"
#include "app/navigation/Dock.h"
#include "app/speech/SpeakerManager.h"
#include "explore/human/AnimationManager.h"
#include "platform/Clock.h"
#include "platform/Language.h"
#include "platform/process/Services.h"
#include "training/database/TrainingDatabase.h"
#include "training/player/rules/PendingWorkouts.h"
#include "training/player/rules/ResumeState.h"
#include "training/programs/data/RecommendProgramData.h"
#include "training/records/DateTimeExtensions.h"
#include "training/records/WorkoutRoutineModel.h"
#include "training/result/RoutineDoneExerciseDetailDataView.h"

#include <QScopedValueRollback>

namespace zelmora {
namespace {

QString historyTitle(const WorkoutPlan& plan)
{
    switch (routineKind(plan.routineID)) {
    case RoutineKind::User: {
        // A workout that could not go on may have outlived its routine.
        const auto routine = WorkoutRoutineModel::GetWorkoutRoutineModel(plan.routineID);
        return routine ? routine->GetRoutineName() : plan.GetRawTitle();
    }
    case RoutineKind::BodyPart:
        return plan.GetRawTitle();
    case RoutineKind::Program:
        return RecommendProgramData::find(plan.routineID)->GetName(true);
    }
    Q_UNREACHABLE();
}

/// The workout as the history is to have it, stamped with the moment it was finished, in whole Unix seconds.
PendingWorkouts::Pending finishedWorkout(const Workout& workout, double seconds, double finishedAt)
{
    WorkoutRoutineResult result = workout.result(seconds);
    result.title = historyTitle(workout.plan());
    result.createTimestamp = finishedAt;
    return {result, workout.loggedSets()};
}

/// Stores the workout with its sets, and only then counts it for the routine's week or reports it to the server.
bool saveDataLocal(const PendingWorkouts::Pending& finished)
{
    const WorkoutRoutineResult& workout = finished.workout;
    logInfo("saveDataLocal, workoutPlan.routineBodyPartIndex: ", workout.routineBodyPartIndex);
    if (!WorkoutRoutineResult::save(workout, finished.sets))
        return false;

    if (routineKind(workout.routineID) == RoutineKind::Program) {
        RecommendProgramData::report(RecommendProgramData::Event::Finished, workout.routineID);
        return true;
    }
    // A kept workout may outlive its routine, or belong to a week gone by, which the next start would not count.
    const auto routine = WorkoutRoutineModel::GetWorkoutRoutineModel(workout.routineID);
    const QDateTime monday = DateTimeExtensions::StartOfWeek(Clock::now().toLocalTime(), Qt::Monday);
    if (routineKind(workout.routineID) == RoutineKind::User && routine
        && workout.createTimestamp > monday.toSecsSinceEpoch())
        routine->markDayDone(workout.routineBodyPartIndex);
    return true;
}

} // namespace

void WorkoutPlansView::endAfterLastSet()
{
    if (m_workout->isWorthSaving(m_stopwatch.currentTime())) {
        DoneWorkoutPlan();
        return;
    }
    SaveRoutineStatusData();
    confirm({.content = localized("训练时间过短无法保存进度，再坚持一下吧！",
                                  "The training time is too short to save the progress, keep going!"),
             .ok = localized("坚持一下", "Keep Going"),
             .cancel = localized("结束训练", "End Training"),
             .onCancel = whileRunning([this] { stopWorkoutPlan(); })});
}

void WorkoutPlansView::stopWorkoutPlanModalWindow()
{
    logInfo("workoutPlanActionSetResultList.Count: ", m_workout->loggedSets().size());
    const bool offersSaving = m_workout->isWorthSaving(m_stopwatch.currentTime());
    confirm({.title = localized("确定停止此次锻炼吗？", "Are you sure you want to stop this exercise plan？"),
             .checkbox = offersSaving ? localized("保存训练数据", "Save training data") : QString(),
             .checked = true,
             .onOk = whileRunning([this] { StopOrDoneWorkoutPlan(); })});
}

void WorkoutPlansView::StopOrDoneWorkoutPlan()
{
    const Toggle* saveBox = App::gameObjectManager->modalWindows->checkbox;
    if (saveBox->active() && saveBox->isOn())
        DoneWorkoutPlan();
    else
        stopWorkoutPlan();
}

void WorkoutPlansView::stopWorkoutPlan()
{
    tearDown();
    RemoveLocalRoutineStatusData();
}

void WorkoutPlansView::DoneWorkoutPlan()
{
    const double seconds = m_stopwatch.currentTime();
    const auto routine = WorkoutRoutineModel::GetWorkoutRoutineModel(m_workout->plan().routineID);
    const PendingWorkouts::Pending finished = finishedWorkout(*m_workout, seconds, TrainingDatabase::timestamp());

    // Until the database has the workout the resume state does, so that neither a kill nor a failure loses it.
    SaveRoutineStatusData();
    tearDown();
    logInfo("Workout plan Done.......");
    const bool isStored = saveDataLocal(finished);
    if (isStored) {
        RemoveLocalRoutineStatusData();
        storeKeptWorkouts();
    } else if (PendingWorkouts().keep(finished)) {
        // Kept apart, where neither the next interrupted workout nor time can take it.
        RemoveLocalRoutineStatusData();
        App::buttonmanager->showWorkoutKeptToast();
    } else {
        App::buttonmanager->showSaveFailedToast();
    }

    // Only a stored workout counts.
    const std::optional<int> timesDone =
        isStored ? std::optional(int(WorkoutRoutineResult::GetWorkoutRoutineResults(routine->ID).size()))
                 : std::nullopt;
    App::gameObjectManager->routineDoneExerciseDetailDataView->showResult(routine, timesDone, seconds, finished.sets);
}

void WorkoutPlansView::keepUnresumableWorkout()
{
    const std::optional<ResumeState> state = ResumeState::loadUnresumable(services().defaultSaveFile);
    const auto isKept = [&] {
        return PendingWorkouts().holds(state->workout.plan().routineID, state->workout.loggedSets());
    };
    // As the stop dialog would, a workout too short to be saved is let go.
    if (!state || !state->workout.isWorthSaving(state->totalTimeSpent) || isKept())
        return;
    logInfo(
        "LoadRoutineStatusData, the interrupted workout can no longer go on, so it is kept to be stored as it stood");
    if (PendingWorkouts().keep(finishedWorkout(state->workout, state->totalTimeSpent, double(state->savedAt))))
        RemoveLocalRoutineStatusData();
}

void WorkoutPlansView::storeKeptWorkouts()
{
    // Each one stored is a write, after which this would run again before the lists of stored workouts know it.
    if (m_isStoringKeptWorkouts)
        return;
    const QScopedValueRollback isStoring(m_isStoringKeptWorkouts, true);
    if (PendingWorkouts().storeAll(saveDataLocal) > 0)
        App::buttonmanager->showKeptWorkoutStoredToast();
}

void WorkoutPlansView::tearDown()
{
    if (m_workout->isRoutineBodyPartExerciseChanged())
        UpdateRoutineExercisesInDB();
    StopDoing();

    App::hideViewToButtom(this);
    App::closeWebView(false);
    App::speakerManager->StopSpeaker();
    App::animationManager->returnToRest();
    App::mainPanel->onDockerHomeClick(false);
    App::buttonmanager->docker->show();
}

void WorkoutPlansView::StopDoing()
{
    m_workout.reset();
    App::isWorkoutRoutineDoing = false;
    actionTitle->setText({});
    workoutPlanTitle->setText({});
    m_rest.stop();
    m_stopwatch.stop();
    services().screenLock.keepAwake(false);
}

} // namespace zelmora
