#pragma once

#include "platform/speech/Sound.h"

#include <QBuffer>

#include <memory>

class QAudioSink;

namespace zelmora {

/// Plays one sound at a time on the default output. Without a sound card it does nothing.
class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();

    void play(const Sound& sound);
    void stop();
    void setMuted(bool muted);
    bool isMuted() const { return m_isMuted; }

private:
    QBuffer m_source;
    std::unique_ptr<QAudioSink> m_sink;
    bool m_isMuted = false;
};

} // namespace zelmora
