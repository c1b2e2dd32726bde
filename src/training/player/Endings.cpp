#include "training/player/WorkoutPlansView.h"

#include "app/ButtonManager.h"
#include "app/GameObjectManager.h"
#include "app/dialogs/ModalWindows.h"
#include "app/home/MainPanel.h"
#include "app/navigation/Dock.h"
#include "app/speech/SpeakerManager.h"
#include "explore/human/AnimationManager.h"
#include "platform/Language.h"
#include "platform/process/Services.h"
#include "training/database/RecordKeeper.h"
#include "training/database/TrainingDatabase.h"
#include "training/player/rules/ResumeState.h"
#include "training/programs/data/RecommendProgramData.h"
#include "training/records/KeptWorkouts.h"
#include "training/records/WorkoutRoutineModel.h"
#include "training/result/RoutineDoneExerciseDetailDataView.h"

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
    case RoutineKind::Program: {
        // Nor need its program still be in the catalogue, after an update that dropped it.
        const RecommendProgram* program = RecommendProgramData::find(plan.routineID);
        return program ? program->GetName(true) : plan.GetRawTitle();
    }
    }
    Q_UNREACHABLE();
}

/// The workout as the history is to have it, stamped with the moment it was finished, in whole Unix seconds.
KeptWorkouts::Kept finishedWorkout(const Workout& workout, double seconds, double finishedAt)
{
    WorkoutRoutineResult result = workout.result(seconds);
    result.title = historyTitle(workout.plan());
    result.createTimestamp = finishedAt;
    return {result, workout.loggedSets()};
}

/// Stores the workout with its sets, and only then counts it for the routine's week or reports it to the server. One
/// stored already was counted when it was stored.
WorkoutRoutineResult::Saving saveDataLocal(const KeptWorkouts::Kept& finished)
{
    using Saving = WorkoutRoutineResult::Saving;
    const WorkoutRoutineResult& workout = finished.workout;
    logInfo("saveDataLocal, workoutPlan.routineBodyPartIndex: ", workout.routineBodyPartIndex);
    const Saving saving = WorkoutRoutineResult::save(workout, finished.sets);
    if (saving == Saving::Failed || saving == Saving::StoredAlready)
        return saving;
    RecordKeeper::current()->noteStored(finished);

    // A workout topped up was reported when it was first stored.
    if (routineKind(workout.routineID) == RoutineKind::Program) {
        if (saving == Saving::ToppedUp)
            return saving;
        RecommendProgramData::report(RecommendProgramData::Event::Finished, workout.routineID);
        return saving;
    }
    // A kept workout may outlive its routine, or belong to a week gone by, which the records tell.
    if (const auto routine = WorkoutRoutineModel::GetWorkoutRoutineModel(workout.routineID);
        routine && routineKind(workout.routineID) == RoutineKind::User)
        routine->reloadDoneDays();
    return saving;
}

/// What became of a workout given to the records.
enum class Ending { Stored, Kept, Held };

RecordKeeper& records()
{
    return *RecordKeeper::current();
}

/// After a store that failed, the records are looked at again until they take what waits for them.
void lookAgainAfterAFailedStore()
{
    records().noteFailedStore();
    // A look that runs stores what waits once it finds them sound.
    if (!records().isLooking())
        App::mainPanel->readTrainingRecordsUntilSound();
}

/// Removes the saved state when it is the workout's, once the workout is stored or kept: by then the user may have
/// begun another.
void removeStateOf(const WorkoutRoutineResult& workout)
{
    SaveFile& file = services().defaultSaveFile;
    if (ResumeState::identityIn(file) == workout.identity)
        ResumeState::removeFrom(file);
}

/// Stores the workout or, when the records cannot take it now, keeps it apart, where neither the next interrupted
/// workout nor time can take it, or else holds it in memory, from where it is stored once there is room. Its saved
/// state goes once it is stored or kept, and stays while it is only held.
Ending storeOrKeep(const KeptWorkouts::Kept& finished)
{
    if (saveDataLocal(finished) != WorkoutRoutineResult::Saving::Failed) {
        ResumeState::removeFrom(services().defaultSaveFile);
        return Ending::Stored;
    }
    lookAgainAfterAFailedStore();
    if (KeptWorkouts().keep(finished)) {
        ResumeState::removeFrom(services().defaultSaveFile);
        App::buttonmanager->showWorkoutKeptToast();
        return Ending::Kept;
    }
    records().hold(finished);
    App::buttonmanager->showWorkoutHeldToast();
    return Ending::Held;
}

/// Stores the workouts held in memory, or keeps those that the records still refuse where there is room now. The
/// number stored.
int storeHeldWorkouts()
{
    int stored = 0;
    for (KeptWorkouts::Kept& held : records().takeHeld()) {
        const WorkoutRoutineResult::Saving saving = saveDataLocal(held);
        if (saving == WorkoutRoutineResult::Saving::Failed) {
            lookAgainAfterAFailedStore();
            if (!KeptWorkouts().keep(held)) {
                records().hold(std::move(held));
                continue;
            }
        } else {
            stored += saving != WorkoutRoutineResult::Saving::StoredAlready;
        }
        removeStateOf(held.workout);
    }
    return stored;
}

/// The sets of the stored workout of the identity, in logging order, as the records hold them.
std::vector<WorkoutPlanActionSetResult> storedSetsOf(const QString& identity)
{
    const auto& workouts = WorkoutRoutineResult::workoutRoutineResults;
    const auto stored = std::ranges::find(workouts, identity, &WorkoutRoutineResult::identity);
    if (stored == workouts.end())
        return {};
    std::vector<WorkoutPlanActionSetResult> sets =
        WorkoutPlanActionSetResult::GetWorkoutPlanActionSetResultsByRoutineResultID(stored->ID);
    std::ranges::reverse(sets);
    return sets;
}

/// The interrupted workout of the state as the history is to have it, dated when it was last trained.
KeptWorkouts::Kept asItStood(const ResumeState& state)
{
    return finishedWorkout(state.workout, state.totalTimeSpent, double(state.savedAt));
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
    const KeptWorkouts::Kept finished = finishedWorkout(*m_workout, seconds, TrainingDatabase::timestamp());

    // Until the database has the workout the resume state does, so that neither a kill nor a failure loses it.
    SaveRoutineStatusData();
    tearDown();
    logInfo("Workout plan Done.......");
    const Ending ending = storeOrKeep(finished);
    if (ending == Ending::Stored)
        storeKeptWorkouts();

    // Only a stored workout counts, and the page shows what the records hold of it, which a workout stored before it
    // was resumed has besides.
    if (ending != Ending::Stored) {
        App::gameObjectManager->routineDoneExerciseDetailDataView->showResult(routine, std::nullopt, seconds,
                                                                              finished.sets);
        return;
    }
    const int timesDone = int(WorkoutRoutineResult::GetWorkoutRoutineResults(finished.workout.routineID).size());
    const std::vector<WorkoutPlanActionSetResult> stored = storedSetsOf(finished.workout.identity);
    App::gameObjectManager->routineDoneExerciseDetailDataView->showResult(routine, timesDone, seconds,
                                                                          stored.empty() ? finished.sets : stored);
}

void WorkoutPlansView::keepUnresumableWorkout()
{
    const std::optional<ResumeState> state = ResumeState::loadToStore(services().defaultSaveFile);
    // As the stop dialog would, a workout too short to be saved is let go.
    if (!state || state->canGoOn() || !state->workout.isWorthSaving(state->totalTimeSpent))
        return;
    logInfo(
        "LoadRoutineStatusData, the interrupted workout can no longer go on, so it is kept to be stored as it stood");
    if (KeptWorkouts().keep(asItStood(*state)))
        RemoveLocalRoutineStatusData();
}

bool WorkoutPlansView::keepAnotherWorkoutsState() const
{
    const SaveFile& file = services().defaultSaveFile;
    const std::optional<QString> identity = ResumeState::identityIn(file);
    if (!identity || *identity == m_workout->identity())
        return true;
    const std::optional<ResumeState> other = ResumeState::loadToStore(file);
    if (!other || !other->workout.isWorthSaving(other->totalTimeSpent)
        || WorkoutRoutineResult::isStored(other->workout.identity()))
        return true;
    logInfo("SaveRoutineStatusData, the saved state of another workout is kept to be stored as it stood");
    return KeptWorkouts().keep(asItStood(*other));
}

void WorkoutPlansView::CancelContinueDoing(const ResumeState& state)
{
    // As the stop dialog with its box ticked: one worth saving is stored as it stood, and a shorter one goes.
    if (!state.workout.isWorthSaving(state.totalTimeSpent)) {
        RemoveLocalRoutineStatusData();
        return;
    }
    logInfo("CancelContinueDoing, the interrupted workout is stored as it stood");
    // One that cannot be stored nor kept is offered again at the next start.
    if (storeOrKeep(asItStood(state)) == Ending::Stored)
        App::buttonmanager->showKeptWorkoutStoredToast();
}

void WorkoutPlansView::storeKeptWorkouts()
{
    KeptWorkouts kept;
    if (const int stored = kept.storeAll(saveDataLocal) + storeHeldWorkouts(); stored > 0)
        App::buttonmanager->showKeptWorkoutStoredToast(stored, kept.unreadable());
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
