/*
 * Feeds samples from a memory buffer to an audio sink that play() creates and stop() discards. The
 * mute flag outlives the sink, so it is applied again to each new one.
 */
#include "platform/speech/SoundPlayer.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace zelmora {

// Defined here because the header only declares QAudioSink, which unique_ptr needs complete.
SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer()
{
    stop();
}

void SoundPlayer::play(const Sound& sound)
{
    stop();
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return;

    QAudioFormat format;
    format.setSampleRate(sound.samplesPerSecond);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // Copies the samples, and needs the buffer closed, as stop() left it. The size is in bytes:
    // 22050 samples take 44100.
    m_source.setData(reinterpret_cast<const char*>(sound.samples.constData()), sound.samples.size() * sizeof(qint16));
    m_source.open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(output, format);
    setMuted(m_isMuted);
    m_sink->start(&m_source);
}

void SoundPlayer::stop()
{
    if (m_sink)
        m_sink->reset(); // Drops what is buffered, where stop() would wait for it to be heard.
    m_sink.reset();
    m_source.close();
}

void SoundPlayer::setMuted(bool muted)
{
    m_isMuted = muted;
    if (m_sink)
        m_sink->setVolume(muted ? 0 : 1);
}

} // namespace zelmora
