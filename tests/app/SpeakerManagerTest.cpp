/*
 * Checks that queued texts are spoken in order, that a new list or a stop drops what was still
 * waiting, and that captions depend on the platform. listen() lets time pass in the app and
 * gathers each text as the speech engine reports its end, until the speaker has stopped.
 */
#include "app/speech/SpeakerManager.h"
#include "support/AppTest.h"

namespace zelmora {
namespace {

class SpeechQueue : public AppTest {
protected:
    void SetUp() override { start(); }

    static SpeakerManager& speaker() { return *App::speakerManager; }

    /// The texts whose utterances end, until the queue stops.
    QStringList listen()
    {
        QStringList heard;
        // The connection lasts as long as this object. Declared after the list, it is destroyed
        // first, so no late signal can write to a list that is gone.
        QObject ear;
        QObject::connect(&services().speech, &SpeechEngine::speakComplete, &ear,
                         [&](const QString& text) { heard += text; });
        // At most 30 waits, so that a queue that never stops cannot hang the test.
        for (int second = 0; second < 30 && !speaker().speakerStopped; ++second)
            app().wait(1);
        return heard;
    }
};

TEST_F(SpeechQueue, SpeaksEachItemOnceEvenWhenATextComesTwice)
{
    speaker().SpeakList(toSpeakStrings({"Breathe", "Push", "Breathe"}));
    EXPECT_THAT(listen(), testing::ElementsAre("Breathe", "Push", "Breathe"));
    EXPECT_FALSE(speaker().speakerPanel->active());
}

TEST_F(SpeechQueue, ANewListOrAStopCancelsAPendingPause)
{
    const SpeakStrings earlier = toSpeakStrings({"One", "Stale"});
    // After 2 seconds "One" is over and "Stale" is still in its pause of 3 seconds, which is the
    // state to be cancelled.
    earlier[1]->interval = 3;
    for (const bool stopsFirst : {false, true}) {
        speaker().SpeakList(earlier);
        app().wait(2);
        if (stopsFirst)
            speaker().StopSpeaker();
        speaker().SpeakString("Keep your back straight and your chest up all the way through the lift", 0);
        // A pause that lived on would bring "Stale" as a second text. Its done flag, still false,
        // shows the same from the side of the item.
        EXPECT_THAT(listen(), testing::SizeIs(1));
        EXPECT_FALSE(earlier[1]->done);
    }
}

TEST_F(SpeechQueue, CaptionsWhatItSaysButIsSilentOnAndroid)
{
    for (const Platform platform : {Platform::OSXEditor, Platform::Android}) {
        setPlatform(platform);
        start();
        app().tap("exerciseButton");
        speaker().SpeakString("Lower the bar slowly", SpeakString::kBottomCaption);
        app().wait(0.3);
        EXPECT_EQ(seesText("Lower the bar slowly"), platform != Platform::Android);
    }
}

} // namespace
} // namespace zelmora
