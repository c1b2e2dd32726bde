#include "platform/speech/Synthesiser.h"

#include <QtConcurrentRun>

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace zelmora {
namespace {

constexpr int kNormalPitch = 50;
constexpr int kNormalVolume = 100;

/// Held around every use of the library, which keeps its state in globals.
std::mutex libraryMutex;

int collectSamples(short* samples, int count, espeak_EVENT* events)
{
    constexpr int kCarryOn = 0;
    if (samples)
        std::copy_n(samples, count, std::back_inserter(static_cast<Sound*>(events->user_data)->samples));
    return kCarryOn;
}

/// Starts the library on first use. Not positive when it could not start.
int samplesPerSecond()
{
    static const int rate = [] {
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        espeak_SetSynthCallback(collectSamples);
        return rate;
    }();
    return rate;
}

bool selectVoice(const Voice& voice)
{
    // The plain "cmn" voice reads its own pinyin as English.
    const char* name = voice.language.startsWith(u"zh") ? "cmn-latn-pinyin" : "en-us";
    if (samplesPerSecond() <= 0 || espeak_SetVoiceByName(name) != EE_OK)
        return false;
    espeak_SetParameter(espeakRATE, std::lround(espeakRATE_NORMAL * voice.rate), 0);
    espeak_SetParameter(espeakPITCH, std::lround(kNormalPitch * voice.pitch), 0);
    espeak_SetParameter(espeakVOLUME, std::lround(kNormalVolume * voice.volume), 0);
    return true;
}

std::optional<Sound> render(QString text, const Voice& voice)
{
    const std::scoped_lock lock(libraryMutex);
    if (!selectVoice(voice))
        return std::nullopt;
    // Asterisks mark a text for the eye; the voice would spell them out.
    const QByteArray words = text.remove(u'*').toUtf8();
    Sound sound{.samplesPerSecond = samplesPerSecond()};
    if (espeak_Synth(words.constData(), words.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakENDPAUSE,
                     nullptr, &sound)
        != EE_OK)
        return std::nullopt;
    return sound;
}

} // namespace

QFuture<bool> Synthesiser::prepare()
{
    return QtConcurrent::run([] {
        const std::scoped_lock lock(libraryMutex);
        return selectVoice(Voice{});
    });
}

QFuture<std::optional<Sound>> Synthesiser::synthesise(const QString& text, const Voice& voice)
{
    return QtConcurrent::run(render, text, voice);
}

} // namespace zelmora
