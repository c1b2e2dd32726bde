#pragma once

#include "app/speech/SpeakString.h"
#include "platform/ui/View.h"
#include "platform/ui/controls/Group.h"
#include "platform/ui/controls/Label.h"

#include <optional>

namespace zelmora {

/// The one queue through which the app speaks, and the captions of what it says.
class SpeakerManager : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit SpeakerManager(QObject* parent);

    CONTROL(Group, speakerPanel)
    CONTROL(Group, speakerPanelContainerTop)
    CONTROL(Label, speakerTextViewTop)
    CONTROL(Group, speakerPanelContainerCenterBig)
    CONTROL(Label, speakerTextViewCenterBig)
    CONTROL(Group, speakerPanelContainerBottom)
    CONTROL(Label, speakerTextViewBottom)

    /// True while no list is being spoken.
    bool speakerStopped = true;
    SpeakStrings speakStrings;

    /// Speaks the items one after another, in place of whatever was queued.
    void SpeakList(SpeakStrings items);
    void SpeakObj(std::shared_ptr<zelmora::SpeakString> item, int showTextViewType);
    void SpeakString(const QString& speakText, int showTextViewType);
    void StopSpeaker();

private:
    void Start() override;
    void Update() override;

    void OnVoicesReady();
    void SpeakComplete();
    Task pauseAndSpeak(size_t position, double pause);

    void ShowSpeakerTextView(const zelmora::SpeakString& item);
    void HideSpeakerTextView();
    void showOnlyContainer(int place);

    TaskId m_pause{};
    /// The position of the item being spoken, which tells apart two items with one text.
    std::optional<size_t> m_speaking;
};

} // namespace zelmora
