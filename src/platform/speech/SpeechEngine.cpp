/*
 * Carries an utterance from background synthesis through playing to an end measured on the Clock.
 * speak() and silence() only replace or drop the current state, and update() polls it and moves it
 * on.
 */
#include "platform/speech/SpeechEngine.h"

#include "platform/Clock.h"

namespace zelmora {
namespace {

/// Under a manual clock background work takes no time: its result is waited for.
template <class Result>
bool isDue(const QFuture<Result>& work)
{
    return work.isFinished() || Clock::isManual();
}

} // namespace

void SpeechEngine::speak(const QString& text, const Voice& voice)
{
    silence();
    m_utterance = Utterance{.text = text, .sound = Synthesiser::synthesise(text, voice)};
}

void SpeechEngine::silence()
{
    if (m_utterance)
        m_utterance->sound.cancel();
    m_utterance.reset();
    m_player.stop();
}

void SpeechEngine::update()
{
    if (!m_isAvailable)
        updateAvailability();
    if (m_utterance && !m_utterance->endsAt && isDue(m_utterance->sound))
        startPlaying();
    // Tested afresh because an errorInfo() listener may have silenced the utterance. It is cleared
    // before the signal goes out, so a listener can speak the next text at once.
    if (m_utterance && m_utterance->endsAt && Clock::elapsed() >= *m_utterance->endsAt)
        emit speakComplete(std::exchange(m_utterance, std::nullopt)->text);
}

void SpeechEngine::updateAvailability()
{
    if (!m_preparation)
        m_preparation = Synthesiser::prepare();
    if (!isDue(*m_preparation))
        return;
    // Set even when the answer is false, so preparation is not tried again.
    m_isAvailable = m_preparation->result();
    emit voicesReady();
}

void SpeechEngine::startPlaying()
{
    const std::optional<Sound> sound = m_utterance->sound.result();
    // 44100 samples at 22050 a second end 2 seconds from now. Without a sound the end is now, so
    // the same update() reports it.
    m_utterance->endsAt = Clock::elapsed() + (sound ? sound->seconds() : 0);
    if (sound)
        m_player.play(*sound);
    else
        emit errorInfo("No voice can speak: " + m_utterance->text);
}

} // namespace zelmora
