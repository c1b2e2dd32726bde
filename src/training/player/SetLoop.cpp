#include "training/player/WorkoutPlansView.h"

#include "app/ButtonManager.h"
#include "app/GameObjectManager.h"
#include "app/home/MainPanel.h"
#include "app/speech/SpeakerManager.h"
#include "explore/human/AnimationManager.h"
#include "explore/panel/ExercisePanel.h"
#include "platform/process/Services.h"
#include "platform/storage/PrivateFile.h"
#include "training/player/rules/WorkoutTexts.h"

#include <utility>

namespace zelmora {
namespace {

constexpr double kAddedRestSeconds = 10;
/// The most of the time trained that a kill between two sets may take with it.
constexpr double kSecondsBetweenKeeps = 15;

} // namespace

void WorkoutPlansView::slideIn()
{
    // The workout takes the figure: a panel left up beneath, as the muscle explorer's exit leaves one, would describe
    // another exercise through the workout and after it.
    ExercisePanel* panel = App::gameObjectManager->exercisePanel;
    if (panel->showsExercise())
        panel->leaveExercise(false);
    header->setActive(false);
    App::showViewFromButtom(this)->onComplete([this] { header->setActive(true); });
    App::mainPanel->onDockerExerciseButtonClick(true);
}

void WorkoutPlansView::StartDoing(WorkoutPlan workoutPlan, std::vector<WorkoutPlanActionItemModel> itemModelList)
{
    const QString permission = services().notifications.requestPermission();
    logInfo("Notification RequestPermission for access finished.");
    logInfo("Notification access status: ", permission);
    logInfo("StartDoing WorkoutRoutine ID: ", workoutPlan.routineID,
            ", routineBodyPartIndex: ", workoutPlan.routineBodyPartIndex, ", RestTime: ", workoutPlan.restingTime,
            ", itemModelList Count: ", itemModelList.size());
    services().screenLock.keepAwake(true);

    run(Workout(std::move(workoutPlan), std::move(itemModelList)), 0);
    m_workout->beginSet();
    keepProgress();
    speak(workoutText::introCue(*m_workout));
}

void WorkoutPlansView::run(Workout workout, double secondsSpent)
{
    m_workout = std::move(workout);
    App::isWorkoutRoutineDoing = true;
    m_timeKept = secondsSpent;
    m_hasToldSetsAreNotKept = false;
    m_stopwatch.setCurrentTime(secondsSpent);
    m_stopwatch.start();
    showGroup(doingViewsGameObject);
    showCurrentExercise();
    playCurrentExercise();
}

void WorkoutPlansView::keepLoggedSets()
{
    // Once a workout: a disk that is full stays so for a while, and a toast at every set would say nothing new.
    if (!keepProgress() && !std::exchange(m_hasToldSetsAreNotKept, true))
        App::buttonmanager->showSetsNotKeptToast(lastWriteFailure());
}

void WorkoutPlansView::keepTimeTrained()
{
    // Only while the workout runs. The frames stand still in the background, and the time away is added, and so
    // kept, on the return.
    if (!m_workout || !m_stopwatch.isCounting() || m_stopwatch.currentTime() - m_timeKept < kSecondsBetweenKeeps)
        return;
    keepProgress();
}

bool WorkoutPlansView::keepProgress()
{
    // Noted before the write, so that a disk that cannot take it is tried again in a while, not at every frame.
    m_timeKept = m_stopwatch.currentTime();
    return SaveRoutineStatusData();
}

void WorkoutPlansView::playCurrentExercise()
{
    App::animationManager->playActionByID(GetCurrentExerciseID(), true, {});
}

void WorkoutPlansView::doneAction()
{
    App::buttonmanager->shakeScaleButton(doneButton);
    logInfo("doneAction, currentActionIndex: ", m_workout->position(),
            ", workoutPlan.restingTime: ", m_workout->plan().restingTime);

    const Workout::Step step = m_workout->finishSet();
    showCurrentExercise();
    if (step == Workout::Step::End) {
        endAfterLastSet();
        return;
    }
    keepLoggedSets();
    startRest(step);
}

void WorkoutPlansView::startRest(Workout::Step step)
{
    showGroup(restingViewsGameObject);
    m_rest.setCurrentTime(m_workout->plan().restingTime);
    m_rest.start();
    speak(workoutText::restCue(*m_workout, step));
    if (step == Workout::Step::NextExercise)
        playCurrentExercise();
}

void WorkoutPlansView::onAddTimeButton()
{
    m_rest.addTime(kAddedRestSeconds);
    App::buttonmanager->shakeScaleButton(addTimeButton);
}

void WorkoutPlansView::restingTimeDone(bool shakeButton)
{
    logInfo("restingTimeDone, currentActionIndex: ", m_workout->position(),
            "currentSetsIndex: ", m_workout->currentSetsIndex());
    if (shakeButton)
        App::buttonmanager->shakeScaleButton(skipButton);

    m_rest.stop();
    m_workout->beginSet();
    showGroup(doingViewsGameObject);
    speak(workoutText::setStartCue(*m_workout));
}

void WorkoutPlansView::moveBy(int positions, Button* pressed)
{
    App::buttonmanager->shakeScaleButton(pressed);
    App::speakerManager->StopSpeaker();
    if (!m_workout->moveBy(positions))
        return;
    keepProgress();
    showCurrentExercise();
    playCurrentExercise();
    speak(workoutText::navigationCue(*m_workout));
}

} // namespace zelmora
