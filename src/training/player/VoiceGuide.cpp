/*
 * Speaks the workout's cues and tips under one on/off flag, which is read from the preferences.
 * Cues go out at once through speak(), while LateUpdate() waits for silence and then picks the
 * first tip not yet marked done. Switching the voice back on clears those marks, so the current
 * exercise's tips start over.
 */
#include "training/player/WorkoutPlansView.h"

#include "app/FitnessApplication.h"
#include "app/speech/SpeakerManager.h"
#include "platform/loop/FrameLoop.h"
#include "platform/process/Services.h"

#include <algorithm>

namespace zelmora {
namespace {

constexpr auto kPreference = "isVoiceGuideOpen";

} // namespace

void WorkoutPlansView::LoadWorkoutPlansOptions()
{
    // With nothing stored the fallback of 1 applies, so the guide starts switched on.
    isVoiceGuideOpen = services().preferences.getInt(kPreference, 1) != 0;
    showVoiceGuideSwitch();
}

void WorkoutPlansView::SaveWorkoutPlansOptions() const
{
    services().preferences.setInt(kPreference, isVoiceGuideOpen ? 1 : 0);
}

void WorkoutPlansView::showVoiceGuideSwitch()
{
    exerciseVoiceExplainButton->setActive(App::isTTSAvailable);
    exerciseVoiceExplainButtonImage->setSprite(isVoiceGuideOpen ? "volume_up" : "volume_off");
    exerciseVoiceExplainButtonImage->setColor(isVoiceGuideOpen ? App::baseColor : App::baseColor5);
}

void WorkoutPlansView::onSwitchVoiceGuideValueChanged()
{
    isVoiceGuideOpen = !isVoiceGuideOpen;
    showVoiceGuideSwitch();
    if (isVoiceGuideOpen)
        SetCurrentExerciseSpeakStringsUnDone();
    else
        App::speakerManager->StopSpeaker();
}

void WorkoutPlansView::SetCurrentExerciseSpeakStringsUnDone()
{
    // The tips are held by pointer, so clearing the mark changes the tip itself although the loop
    // variable is const.
    for (const auto& tip : m_workout->current().speakStrings)
        tip->done = false;
}

void WorkoutPlansView::speak(const QString& cue) const
{
    if (isVoiceGuideOpen)
        App::speakerManager->SpeakString(cue, SpeakString::kNoCaption);
}

/// Fills the silences between the cues with the current exercise's tips, each once.
void WorkoutPlansView::LateUpdate()
{
    // The workout is tested first because frames also arrive while none runs, and current() below
    // needs one.
    if (!m_workout || !frameLoop().isEveryNthFrame(App::UpdateIntervalSlow))
        return;
    if (!App::speakerManager->speakerStopped || !isVoiceGuideOpen || !App::isTTSAvailable)
        return;
    const SpeakStrings& tips = m_workout->current().speakStrings;
    if (const auto tip = std::ranges::find(tips, false, &SpeakString::done); tip != tips.end())
        App::speakerManager->SpeakObj(*tip, SpeakString::kNoCaption);
}

} // namespace zelmora
