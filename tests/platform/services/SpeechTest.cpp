/*
 * Checks the synthesised voices and the life of an utterance in the engine. The fixture takes over
 * the clock, so speech passes in simulated frames without real waiting, and the spy records which
 * utterances reported their end.
 */
#include "ServiceTest.h"
#include "platform/speech/SpeechEngine.h"

#include <QSignalSpy>

#include <algorithm>

namespace zelmora {
namespace {

class Speech : public ServiceTest {
protected:
    Speech() { Clock::takeOver(); }

    /// Runs frames until the engine falls silent, and returns how long that took.
    double secondsUntilSilent()
    {
        const double start = Clock::elapsed();
        // The first update comes before the question whether it speaks. A limit of 60 simulated
        // seconds keeps an engine that does not fall silent from hanging the test.
        for (engine.update(); engine.isSpeaking() && Clock::elapsed() < start + 60; engine.update())
            Clock::advance(1.0 / 60);
        return Clock::elapsed() - start;
    }

    SpeechEngine engine;
    // Declared after the engine, which must exist when the spy connects to it.
    QSignalSpy completed{&engine, &SpeechEngine::speakComplete};
};

TEST_F(Speech, BothLanguagesAreAudibleAndFollowTheRate)
{
    for (const auto& [language, text] :
         {std::pair{"en", "Have a rest, next exercise"}, {"zh-CN", "休息一下，下一个动作"}}) {
        const Sound normal = Synthesiser::synthesise(text, {.language = language}).result().value();
        const Sound quick = Synthesiser::synthesise(text, {.language = language, .rate = 1.4}).result().value();
        EXPECT_GT(std::ranges::max(normal.samples), 5000) << language;
        // A voice that cannot read the script spells it out, which takes far longer.
        EXPECT_THAT(normal.seconds(), testing::AllOf(testing::Gt(1), testing::Lt(4))) << language;
        // At rate 1.4 the length should fall to about 1 / 1.4 = 0.71 of the normal one; 0.85
        // leaves room for pauses that shrink less.
        EXPECT_LT(quick.seconds(), normal.seconds() * 0.85) << language;
    }
}

TEST_F(Speech, AnUtteranceEndsOnceItsLengthHasPassedOnTheClock)
{
    const QSignalSpy ready(&engine, &SpeechEngine::voicesReady);
    const QString text = "*Keep your back straight*";
    engine.speak(text, {});
    EXPECT_NEAR(secondsUntilSilent(), Synthesiser::synthesise(text, {}).result()->seconds(), 0.1);
    // The text comes back as it was given, asterisks included.
    EXPECT_EQ(completed, QList<QVariantList>{{text}});
    EXPECT_EQ(ready.size(), 1);
    EXPECT_TRUE(engine.isAvailable());
}

TEST_F(Speech, AnUtteranceThatIsReplacedOrSilencedNeverReportsItsEnd)
{
    engine.speak("silenced", {});
    engine.update();
    engine.silence();
    EXPECT_FALSE(engine.isSpeaking());
    // No frame runs between these two calls, so the first is replaced before an update.
    engine.speak("replaced", {});
    engine.speak("heard", {});
    secondsUntilSilent();
    EXPECT_EQ(completed, QList<QVariantList>{{"heard"}});
}

} // namespace
} // namespace zelmora
