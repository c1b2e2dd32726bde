/*
 * Reads the explanation of an exercise aloud and keeps the voice button in step. The voice mode
 * has no field of its own: setVoiceMode() stores it in the button's sprite and isVoiceModeOn()
 * reads it from there. Once on, it lasts across exercises, because offerExplanation() speaks the
 * next one by itself until StopExerciseVoiceExplain() is called.
 */
#include "explore/panel/ExercisePanel.h"

#include "app/ButtonManager.h"
#include "app/FitnessApplication.h"
#include "app/speech/SpeakerManager.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "explore/human/AnimationManager.h"

namespace zelmora {

void ExercisePanel::OnExerciseVoiceExplainButton()
{
    App::buttonmanager->shakeScaleButton(exerciseVoiceExplainButton);
    if (!App::isTTSAvailable)
        logError("TTS Not Available");
    else if (isVoiceModeOn())
        StopExerciseVoiceExplain();
    else
        SpeakExerciseExplain(App::animationManager->GetCurrentPlayingExerciseID());
}

void ExercisePanel::SpeakExerciseExplain(int exerciseID)
{
    if (!ExerciseManager::exerciseDataList.contains(exerciseID)) {
        logError("ExerciseManager.exerciseDataList not ContainsKey: ", exerciseID);
        return;
    }
    const QStringList texts = ExerciseManager::getExerciseVoiceTexts(exerciseID);
    // Returning here leaves the mode unchanged, so an exercise without texts does not end it and
    // the next one with texts is spoken again.
    if (texts.isEmpty())
        return;
    setVoiceMode(true);
    App::speakerManager->SpeakList(toSpeakStrings(texts));
}

void ExercisePanel::StopExerciseVoiceExplain()
{
    setVoiceMode(false);
    App::speakerManager->StopSpeaker();
}

/// Shows the voice button if there is anything to hear, and in the voice mode says it unasked.
void ExercisePanel::offerExplanation(int exerciseID)
{
    exerciseVoiceExplainButton->setActive(App::isTTSAvailable
                                          && !ExerciseManager::getExerciseVoiceTexts(exerciseID).isEmpty());
    if (isVoiceModeOn())
        SpeakExerciseExplain(exerciseID);
}

bool ExercisePanel::isVoiceModeOn() const
{
    // Setting this sprite anywhere else would switch the mode too.
    return ExerciseVoiceExplainButtonImage->sprite() == VoicePlaying;
}

void ExercisePanel::setVoiceMode(bool isOn)
{
    ExerciseVoiceExplainButtonImage->setSprite(isOn ? VoicePlaying : VoiceNotPlaying);
    ExerciseVoiceExplainButtonImage->setColor(isOn ? App::baseColor : App::baseColor4);
}

} // namespace zelmora
