#pragma once

#include "platform/speech/SoundPlayer.h"
#include "platform/speech/Synthesiser.h"

#include <QObject>

#include <optional>

namespace zelmora {

/// Speaks one text at a time. An utterance ends when its length has passed on the Clock, so it ends just the same
/// without a sound card, and at a known frame under a manual clock. Every signal comes from update().
class SpeechEngine : public QObject {
    Q_OBJECT
public:
    using Voice = zelmora::Voice;
    using QObject::QObject;

    /// Known once voicesReady() has come, and false before.
    bool isAvailable() const { return m_isAvailable.value_or(false); }
    bool isSpeaking() const { return m_utterance.has_value(); }

    /// Speaks at once, in place of whatever is being spoken.
    void speak(const QString& text, const Voice& voice);
    /// Breaks the utterance off; its end is not reported.
    void silence();

    void mute() { m_player.setMuted(true); }
    void unmute() { m_player.setMuted(false); }
    bool isMuted() const { return m_player.isMuted(); }

    /// Call once a frame. The first call starts loading the voices in the background.
    void update();

signals:
    void voicesReady();
    void speakComplete(const QString& text);
    /// The text could not be spoken. Its speakComplete() follows, so that nobody waits for ever.
    void errorInfo(const QString& message);

private:
    struct Utterance {
        QString text;
        QFuture<std::optional<Sound>> sound;
        /// On Clock::elapsed(); known once the sound plays.
        std::optional<double> endsAt;
    };

    void updateAvailability();
    void startPlaying();

    std::optional<QFuture<bool>> m_preparation;
    std::optional<bool> m_isAvailable;
    std::optional<Utterance> m_utterance;
    SoundPlayer m_player;
};

} // namespace zelmora
