#pragma once

#include <QStringList>

#include <memory>
#include <vector>

namespace zelmora {

/// One text for the speech queue.
struct SpeakString {
    enum CaptionPlace { kNoCaption, kTopCaption, kCentreCaption, kBottomCaption };

    QString speakString;
    /// Seconds of silence before it, when it follows another item of the same list.
    double interval = 0.1;
    int showTextViewType = kTopCaption;
    /// Set when it starts to be spoken.
    bool done = false;
};

/// Shared between the queue, which marks an item as done, and whoever wants to know.
using SpeakStrings = std::vector<std::shared_ptr<SpeakString>>;

inline SpeakStrings toSpeakStrings(const QStringList& texts, int showTextViewType = SpeakString::kTopCaption)
{
    SpeakStrings items;
    for (const QString& text : texts)
        items.push_back(
            std::make_shared<SpeakString>(SpeakString{.speakString = text, .showTextViewType = showTextViewType}));
    return items;
}

} // namespace zelmora
