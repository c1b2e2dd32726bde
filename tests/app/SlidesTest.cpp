/*
 * Checks what moves on screen and when: slides of views and sheets, the dock, toasts, the spinner
 * and the shake of a button, as well as what the Back key does on each platform. Where a moment in
 * mid-movement counts, play() moves the clock by an exact time and runs a single frame. Other
 * tests let the driver wait or settle.
 */
#include "app/ButtonManager.h"
#include "app/dialogs/LoadingSpinner.h"
#include "app/home/MainPanel.h"
#include "app/navigation/Dock.h"
#include "explore/muscles/Musculo.h"
#include "platform/Clock.h"
#include "platform/ui/SheetView.h"
#include "support/AppTest.h"

namespace zelmora {
namespace {

class Slides : public AppTest {
protected:
    void SetUp() override { start(); }

    /// Exactly this long, where the driver would go on until everything is at rest.
    static void play(double seconds)
    {
        // The clock moves before the tick, so that this one frame sees the whole time as passed.
        Clock::advance(seconds);
        frameLoop().tick();
    }
};

TEST_F(Slides, StartAndEndAtTheirUsualPlaces)
{
    // Every view is first put at (7, 7). A start of (7, 7) therefore means that the slide sets out
    // from where the view is, as the hides and the show to 500 do; the other shows first jump to a
    // fixed place outside.
    const struct {
        std::function<void(View*)> slide;
        QPointF start;
        QPointF end;
    } kCases[] = {
        {[](View* view) { App::showViewFromButtom(view); }, {0, -2020}, {0, 0}},
        {[](View* view) { App::showViewFromButtom(view, 500); }, {7, 7}, {0, 500}},
        {[](View* view) { App::showViewFromRight(view, 0, 0.2, false); }, {1180, 0}, {0, 0}},
        {[](View* view) { App::showViewFromLeft(view, 0, 0.2, false); }, {-1180, 0}, {0, 0}},
        {[](View* view) { App::hideViewToButtom(view); }, {7, 7}, {0, -2920}},
        {[](View* view) { App::hideViewToRight(view); }, {7, 7}, {1580, 0}},
        {[](View* view) { App::hideViewToLeft(view); }, {7, 7}, {-1580, 0}},
    };
    for (const auto& [slide, start, end] : kCases) {
        View view;
        view.setAnchoredPosition({7, 7});
        slide(&view);
        // A frame in which no time passes applies the starting place without any movement, so it
        // can be read exactly.
        play(0);
        EXPECT_EQ(view.anchoredPosition(), start);
        play(0.2);
        EXPECT_EQ(view.anchoredPosition(), end);
    }
}

TEST_F(Slides, TheMaskIsOffWhileASheetMovesAndTheLaterSlideWins)
{
    SheetView sheet;
    // Switched on beforehand, so that finding it off halfway can only be the work of the slide.
    sheet.mask->setActive(true);
    bool hasArrived = false;
    App::showViewFromButtom(&sheet)->onComplete([&] { hasArrived = true; });
    play(0.1);
    EXPECT_FALSE(sheet.mask->active());
    play(0.1);
    EXPECT_TRUE(sheet.mask->active() && hasArrived);

    // No frame runs between the two calls, so both slides are pending at once. The sheet ends at
    // the 300 of the second and not at the -2920 of the hide.
    App::hideViewToButtom(&sheet);
    App::showViewFromButtom(&sheet, 300);
    play(0.2);
    EXPECT_EQ(sheet.anchoredPosition(), QPointF(0, 300));
}

TEST_F(Slides, TheBackKeyClosesTheLastSideViewOnAndroidAlone)
{
    for (const Platform platform : {Platform::OSXEditor, Platform::Android, Platform::IPhonePlayer}) {
        // Set before start(), so that the app comes up on that platform.
        setPlatform(platform);
        start();
        View side;
        App::showViewFromRight(&side, 0, 0, true);
        app().pressKey(Qt::Key_Escape);
        // On Android the key closes the side view and a question comes up as well. In the editor
        // there is only the question, and on the iPhone neither happens.
        EXPECT_EQ(side.inSight(), platform != Platform::Android);
        EXPECT_EQ(sees("okButton"), platform != Platform::IPhonePlayer);
    }
}

TEST_F(Slides, TheDockMakesWayForASelectedMuscleInATenthOfASecond)
{
    const Dock* dock = App::buttonmanager->docker;
    App::mainPanel->onDockerMuscleButton(false);
    play(0.2);
    EXPECT_EQ(dock->anchoredPosition(), QPointF(0, 90)) << "with no muscle selected the dock stays";

    App::mainPanel->onDockerHomeClick(false);
    // The name must be set before the muscle button is pressed again, because the dock gives way
    // only when a muscle is selected.
    App::musculo->currentSelectMuscleObjName = "Biceps";
    play(0);
    App::mainPanel->onDockerMuscleButton(false);
    play(0.1);
    EXPECT_EQ(dock->anchoredPosition(), QPointF(0, -200));
}

TEST_F(Slides, AnEarlierToastTakesALaterOneDownWithIt)
{
    App::buttonmanager->showToast("First");
    app().wait(1);
    // Both toasts share one text. The second is on show after settling, yet gone 1.2 seconds
    // later, since the hiding begun for the first still takes effect.
    App::buttonmanager->showToast("<b>Second</b>");
    app().settle();
    EXPECT_EQ(textOf("toastText"), "<b>Second</b>");
    app().wait(1.2);
    EXPECT_FALSE(sees("toastText"));
}

TEST_F(Slides, TheSpinnerAlwaysGoesAway)
{
    // Without autoHide the spinner still goes after 10 seconds, and with it after 3. Each is
    // looked at a tenth of a second before and after its time, such as at 2.9 and 3.1.
    for (const auto& [autoHide, seconds] : {std::pair(false, 10.0), std::pair(true, 3.0)}) {
        App::buttonmanager->showloadingSpinner(autoHide);
        app().wait(seconds - 0.1);
        EXPECT_TRUE(App::gameObjectManager->loadingSpinner->inSight());
        app().wait(0.2);
        EXPECT_FALSE(App::gameObjectManager->loadingSpinner->inSight());
    }
}

TEST_F(Slides, RepeatedPressesLeaveAButtonItsOwnSize)
{
    Control button;
    for (int press = 0; press < 3; ++press) {
        // Each press comes 0.05 seconds after the last, while the button is still enlarged. The
        // scale has to be 1.2 every time; growing from the current size would give 1.44 at the
        // second press.
        App::buttonmanager->shakeScaleButton(&button);
        play(0.05);
        EXPECT_NEAR(button.scale(), 1.2, 1e-6);
    }
    play(0.3);
    EXPECT_EQ(button.scale(), 1);
}

} // namespace
} // namespace zelmora
