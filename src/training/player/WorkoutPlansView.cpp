/*
 * Wires the player's controls and timers to their handlers, and redraws the labels from the
 * running workout. Button presses pass through whileRunning(), which drops them once the workout
 * is gone. The timers rewrite their clocks as they change, and the end of the countdown leads back
 * to the next set. The methods that draw the exercise use m_workout unchecked, so they may be
 * called only while a workout runs.
 */
#include "training/player/WorkoutPlansView.h"

#include "app/ButtonManager.h"
#include "app/FitnessApplication.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "platform/Language.h"
#include "platform/process/Services.h"
#include "training/player/rules/WorkoutTexts.h"

#include <cmath>

namespace zelmora {
namespace {

constexpr int kLongTitleLength = 40;
constexpr int kTitleSize = 55;
constexpr int kLongTitleSize = 50;

} // namespace

WorkoutPlansView::WorkoutPlansView(QObject* parent) : View(parent)
{
    stopButton->onClick(whileRunning([this] { stopWorkoutPlanModalWindow(); }));
    exerciseVoiceExplainButton->onClick(whileRunning([this] { onSwitchVoiceGuideValueChanged(); }));
    workoutPlanExerciseListButton->onClick(whileRunning([this] { showPlanExerciseListView(); }));
    for (Button* button : {actionTitle, exerciseTipsButton})
        button->onClick(whileRunning([this] { onExerciseTipsButton(); }));
    WeightEditButton->onClick(whileRunning([this] { OnChangeWeight(); }));
    RepsEditButton->onClick(whileRunning([this] { OnChangeReps(); }));
    preActionButton->onClick(whileRunning([this] { preAction(); }));
    doneButton->onClick(whileRunning([this] { doneAction(); }));
    nextActionButton->onClick(whileRunning([this] { nextAction(); }));
    restingTimeTitleText->onClick(whileRunning([this] { OnChangeRestTime(); }));
    addTimeButton->onClick(whileRunning([this] { onAddTimeButton(); }));
    skipButton->onClick(whileRunning([this] { restingTimeDone(true); }));

    // The countdown rounds up, so that it reads zero only when the rest is over.
    m_rest.onChange = [this] { restingTimer->setText(workoutText::clockFace(std::ceil(m_rest.currentTime()))); };
    // Nobody pressed the skip button in this case, so it is not shaken; the rest ends the same way
    // otherwise.
    m_rest.onTimeUp = [this] { restingTimeDone(false); };
    // Each change also offers a save, which keepTimeTrained() lets through only 15 seconds after
    // the last: with one at 30, a reading of 40 writes nothing and 45 does.
    m_stopwatch.onChange = [this] {
        totalTimeTextTimer->setText(workoutText::clockFace(m_stopwatch.currentTime()));
        keepTimeTrained();
    };

    workoutPlanTitle->setRichText(true);
    // Voices may become ready after the view is built, and the button's visibility is then worked
    // out again.
    connect(&services().speech, &SpeechEngine::voicesReady, this, &WorkoutPlansView::showVoiceGuideSwitch);
}

void WorkoutPlansView::Start()
{
    UpdateUILanguage();
    LoadWorkoutPlansOptions();
}

void WorkoutPlansView::UpdateUILanguage()
{
    doneButton->setText(localized("完成本组", "Done"));
    actionRepWeightLabelXXX->setText("×");
    nextActionText->setText(localized("下一个: ", "Next: "));
    restingTimeTitleText->setText(localized("休息一下: ", "Have a rest: "));
    addTimeButton->setText(localized("+10秒", "+10 s"));
    skipButtonText->setText(localized("跳过", "Skip"));
}

std::function<void()> WorkoutPlansView::whileRunning(std::function<void()> action)
{
    // The test runs at each call, not at wrapping. That lets the constructor wire buttons before
    // any workout exists, and lets a dialog's callback outlast the workout it was opened for.
    return [this, action = std::move(action)] {
        if (m_workout)
            action();
    };
}

void WorkoutPlansView::showGroup(Group* group)
{
    // Showing one group hides the other, so the doing and resting controls are not up together.
    for (Group* candidate : {doingViewsGameObject, restingViewsGameObject})
        candidate->setActive(candidate == group);
}

void WorkoutPlansView::showCurrentExercise()
{
    const Workout::Item& item = m_workout->current();
    workoutPlanTitle->setText(m_workout->plan().GetTitle(item.bodyPartKey));
    // Filled on every redraw, not just for a rest: doneAction() redraws before startRest() brings
    // up the resting group.
    afterRestText->setText(ExerciseManager::getExerciseName(item.actionID) + "  ·  " + workoutText::setLine(item));
    UpdateActionTitleText();
    updateSetIndexText();
    UpdateWeightAndReps();
}

void WorkoutPlansView::UpdateActionTitleText()
{
    actionTitle->setText(workoutText::exerciseTitle(*m_workout));
    // A title of 39 characters still gets size 55, and one of 40 gets 50.
    actionTitle->setFontSize(actionTitle->text().size() < kLongTitleLength ? kTitleSize : kLongTitleSize);

    // Nothing follows the last position, which ends the workout.
    const bool hasNext = !m_workout->isAtLastPosition();
    if (hasNext) {
        // The result indexes items() directly, so it has to be a valid position; at the last
        // position the lookup is skipped.
        const int next = m_workout->getNextUndoneActionIndex(m_workout->position());
        nextActionTitle->setText(ExerciseManager::getExerciseName(m_workout->items()[next].actionID));
    }
    // The list type is spelled out because the controls are of different classes, from which a
    // plain braced list could not deduce one.
    for (Label* control : std::initializer_list<Label*>{nextActionText, nextActionTitle, nextActionButton})
        control->setActive(hasNext);
    preActionButton->setActive(m_workout->position() > 0);
}

void WorkoutPlansView::updateSetIndexText()
{
    actionSetIndexText->setText(workoutText::setLine(m_workout->current()));
    // A finished set cannot be finished twice, except at the last position: there the button leads
    // to the ending, and a user who chose to keep going needs it again.
    doneButton->setInteractable(!m_workout->current().done || m_workout->isAtLastPosition());
}

void WorkoutPlansView::UpdateWeightAndReps()
{
    const Workout::Item& item = m_workout->current();
    logInfo("currentActionItemModel.reps: ", item.reps);

    // This marker is tested before the number is printed, as it stands for a wording and not for a
    // count. Other values print without their sign, so -30 reads 30, while isTimedHold() gets the
    // raw value to choose the unit.
    const bool isToExhaustion = item.reps == Exercise::kToExhaustion;
    RepsText->setText(isToExhaustion ? localized("练到力竭", "Train to exhaustion") : toText(std::abs(item.reps)));
    RepsUnitText->setText(isTimedHold(item.reps) ? localized("秒", "s") : localized("次", "reps"));
    RepsUnitText->setActive(!isToExhaustion);

    WeightText->setText(toText(item.weight));
    WeightUnitText->setText(m_workout->plan().weightUnit);
    WeightEditButton->setActive(item.weight != Exercise::kNoWeight);
    // The sign belongs between a weight and the reps, so it goes when the weight does.
    actionRepWeightLabelXXX->setActive(WeightEditButton->active());
}

void WorkoutPlansView::onExerciseTipsButton()
{
    logInfo("onExerciseTipsButton......");
    App::LogEvent("计划界面点击动作文字讲解(动作标题) 按钮");
    App::buttonmanager->shakeScaleButton(actionTitle);
    // The button works as a toggle: with a web view open, a press closes it and shows nothing new.
    if (App::webView) {
        App::closeWebView(false);
        return;
    }
    App::showWebViewWithString(ExerciseManager::getExerciseName(ExerciseManager::kPlaying),
                               ExerciseManager::GetExerciseTipsHtmlString(GetCurrentExerciseID(), false), {}, false,
                               false);
}

} // namespace zelmora

#include "moc_WorkoutPlansView.cpp"
