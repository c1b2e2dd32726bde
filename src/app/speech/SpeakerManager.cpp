/*
 * Speaks a list of texts one at a time and shows each one's caption while it is heard. SpeakObj
 * and SpeakString narrow down to SpeakList, which cuts off the old list and starts pauseAndSpeak
 * for the first item. That task waits, shows the caption and hands the text to the speech engine,
 * whose speakComplete signal brings SpeakComplete to start the task for the next item or to end
 * with StopSpeaker. At each step either m_pause holds the pending wait or m_speaking holds the
 * position being spoken, so anything that interrupts the queue has to clear both. Nothing is
 * spoken until voicesReady has set App::isTTSAvailable.
 */
#include "app/speech/SpeakerManager.h"

#include "app/FitnessApplication.h"
#include "app/GameObjectManager.h"
#include "platform/Language.h"
#include "platform/Log.h"
#include "platform/process/Services.h"
#include "training/player/WorkoutPlansView.h"

#include <utility>

namespace zelmora {

namespace {

// Seconds of silence before the first item, used in place of that item's own interval.
constexpr double kPauseBeforeList = 0.1;

// Asked anew for each item, so a change of language in the middle of a list takes effect from the
// next item on. English keeps the default rate of Voice.
Voice currentVoice()
{
    if (!isChinese())
        return {.language = "en"};
    return {.language = "zh-CN", .rate = App::platform == Platform::OSXEditor ? 1.1 : 1.4};
}

} // namespace

SpeakerManager::SpeakerManager(QObject* parent) : View(parent)
{
    setAnchoredPosition({0, 0});
    HideSpeakerTextView();
    connect(&services().speech, &SpeechEngine::voicesReady, this, &SpeakerManager::OnVoicesReady);
    connect(&services().speech, &SpeechEngine::speakComplete, this, &SpeakerManager::SpeakComplete);
}

void SpeakerManager::Start()
{
    logInfo("SpeakerManager, speech engine available: ", services().speech.isAvailable());
}

void SpeakerManager::Update()
{
    services().speech.update();
}

// Sets the flag that SpeakList, SpeakObj and pauseAndSpeak check. On Android it becomes false
// whatever the engine reports.
void SpeakerManager::OnVoicesReady()
{
    App::isTTSAvailable = App::platform != Platform::Android && services().speech.isAvailable();
}

// Without speech it returns before touching anything, so the new list is dropped and the current
// state stays as it was. The items must not be null, since each is read for the log.
void SpeakerManager::SpeakList(SpeakStrings items)
{
    if (!App::isTTSAvailable)
        return;
    for (const auto& item : items)
        logInfo("SpeakList: ", item->speakString);

    // The earlier list's pause must not end in the middle of this one.
    stopTask(m_pause);
    // Cleared before the engine is silenced: should that make the engine report a completion,
    // SpeakComplete finds no position and ignores it instead of advancing the new list.
    m_speaking.reset();
    services().speech.silence();

    speakStrings = std::move(items);
    // Tests the member, because `items` has just been moved from. The flag then stays false
    // through the pauses between items, until StopSpeaker sets it.
    speakerStopped = speakStrings.empty();
    if (speakerStopped) {
        logError("SpeakList: the list is empty");
        showOnlyContainer(SpeakString::kNoCaption);
        return;
    }
    m_pause = startTask(pauseAndSpeak(0, kPauseBeforeList));
}

// Writes the caption place into the shared item itself, so every other holder of the item sees the
// change. The voice guide setting is only logged here and doesn't hold the speech back.
void SpeakerManager::SpeakObj(std::shared_ptr<zelmora::SpeakString> item, int showTextViewType)
{
    logInfo("workoutPlansOptions.isVoiceGuideOpen: ", App::gameObjectManager->workoutPlansView->isVoiceGuideOpen);
    if (!App::isTTSAvailable)
        return;
    item->showTextViewType = showTextViewType;
    SpeakList({std::move(item)});
}

void SpeakerManager::SpeakString(const QString& speakText, int showTextViewType)
{
    // One text gives a list of exactly one item, so front() is valid. The caption place that
    // toSpeakStrings fills in by default is replaced in SpeakObj.
    SpeakObj(toSpeakStrings({speakText}).front(), showTextViewType);
}

// Serves both as the interruption from outside and as the normal end of a list. Clearing the list
// drops only the queue's share of the items, so a caller that kept one can still read its `done`.
void SpeakerManager::StopSpeaker()
{
    stopTask(m_pause);
    m_speaking.reset();
    services().speech.silence();
    // Stays in force until pauseAndSpeak unmutes the engine for the next item.
    services().speech.mute();
    speakStrings.clear();
    speakerStopped = true;
    HideSpeakerTextView();
}

Task SpeakerManager::pauseAndSpeak(size_t position, double pause)
{
    co_await Seconds{pause};
    // Checked again because the availability may have changed during the wait.
    if (!App::isTTSAvailable) {
        StopSpeaker();
        co_return;
    }
    // The type needs its namespace here, since inside the class the plain name finds the member
    // function SpeakString. Before `::` functions are ignored, which is why
    // SpeakString::kTopCaption works without it.
    zelmora::SpeakString& item = *speakStrings.at(position);
    item.done = true;
    ShowSpeakerTextView(item);
    // Set before speak(), so that a completion finds its position however soon it comes.
    m_speaking = position;
    services().speech.unmute();
    services().speech.speak(item.speakString, currentVoice());
}

void SpeakerManager::SpeakComplete()
{
    // No position means that the utterance was cut off by SpeakList or StopSpeaker, and its end
    // must not move the queue.
    if (!m_speaking)
        return;
    // Takes the position and clears it in one step, so a second completion for the same item does
    // nothing. In a list of two, the end of item 0 gives next = 1 and starts another pause; the
    // end of item 1 gives next = 2, the size, and stops.
    const size_t next = *std::exchange(m_speaking, std::nullopt) + 1;
    if (next == speakStrings.size()) {
        StopSpeaker();
        return;
    }
    // Hides the caption for the length of the pause but leaves speakerPanel active for the next
    // one.
    showOnlyContainer(SpeakString::kNoCaption);
    m_pause = startTask(pauseAndSpeak(next, speakStrings[next]->interval));
}

void SpeakerManager::ShowSpeakerTextView(const zelmora::SpeakString& item)
{
    switch (item.showTextViewType) {
    case SpeakString::kTopCaption:
        speakerTextViewTop->setText(item.speakString);
        break;
    case SpeakString::kCentreCaption:
        speakerTextViewCenterBig->setText(item.speakString);
        break;
    case SpeakString::kBottomCaption:
        speakerTextViewBottom->setText(item.speakString);
        break;
    // kNoCaption and any number outside the enum end here: the item is spoken without a caption.
    default:
        HideSpeakerTextView();
        return;
    }
    speakerPanel->setActive(true);
    showOnlyContainer(item.showTextViewType);
}

void SpeakerManager::HideSpeakerTextView()
{
    speakerPanel->setActive(false);
    showOnlyContainer(SpeakString::kNoCaption);
}

// At most one container is active afterwards. kNoCaption equals none of the three places and so
// turns them all off.
void SpeakerManager::showOnlyContainer(int place)
{
    speakerPanelContainerTop->setActive(place == SpeakString::kTopCaption);
    speakerPanelContainerCenterBig->setActive(place == SpeakString::kCentreCaption);
    speakerPanelContainerBottom->setActive(place == SpeakString::kBottomCaption);
}

} // namespace zelmora

#include "moc_SpeakerManager.cpp"
