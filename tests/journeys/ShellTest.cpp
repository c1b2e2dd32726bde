/*
 * Checks the frame around the app's pages: the captions of the home page, the dock that switches
 * pages, and the back key that asks before quitting. Each test starts the app anew and runs in
 * both languages, while the usage events keep their Chinese names in either.
 */
#include "platform/Language.h"
#include "support/AppTest.h"

namespace zelmora {
namespace {

using testing::IsSupersetOf;

class Shell : public BilingualTest {};
IN_BOTH_LANGUAGES(Shell);

TEST_P(Shell, TheHomePageShowsItsCaptions)
{
    start();
    EXPECT_EQ(textOf("bodyPartButtonNew"), localized("身体部位 >", "Body Parts >"));
    EXPECT_EQ(textOf("equipmentsButtonNew"), localized("健身器械 >", "Equipments >"));
    EXPECT_EQ(textOf("myProgramTitle"), localized("我的训练计划", "My Workout Program"));
    EXPECT_EQ(textOf("noProgramText"), localized("暂无训练计划", "No Workout Program Yet."));
    EXPECT_EQ(textOf("createProgramButton"), localized("创建我的计划", "Create My Program"));
    EXPECT_FALSE(sees("noCreateProgramNoteText"));
}

TEST_P(Shell, TheDockSwitchesAmongItsFourPages)
{
    // The home page comes last because the app starts on it, so each tap really changes the page.
    const struct {
        const char* button;
        DockPage page;
        const char* usageEvent;
    } kSwitches[] = {
        {"exerciseButton", kExercisePage, "进入运动页面"},
        {"muscleButton", kMusclePage, "进入肌肉页面"},
        {"accountButton", kAccountPage, "进入我的页面"},
        {"homeButton", kHomePage, "进入首页"},
    };

    start();
    for (const auto& [button, page, usageEvent] : kSwitches) {
        app().tap(button);
        EXPECT_EQ(App::PageIndex, page);
        // The title of the user's programs belongs to the home page alone, so it tells whether the
        // page on screen changed along with PageIndex.
        EXPECT_EQ(sees("myProgramTitle"), page == kHomePage) << button;
        EXPECT_EQ(usageEvents().last(), usageEvent);
    }
}

TEST_P(Shell, TheBackKeyAsksBeforeItQuits)
{
    start();
    app().pressKey(Qt::Key_Escape);
    EXPECT_EQ(textOf("contentText"), localized("确定退出App吗？", "Are you sure you want to exit the app?"));
    EXPECT_FALSE(sees("homeButton")) << "the dialog keeps taps from the page";

    app().tapText(localized("取消", "Cancel"));
    EXPECT_FALSE(sees("contentText"));
    // Cancelling must only close the dialog, and the second press below must be able to ask again.
    EXPECT_FALSE(services().lifecycle.hasQuit());

    app().pressKey(Qt::Key_Escape);
    app().tapText(localized("确定", "OK"));
    EXPECT_TRUE(services().lifecycle.hasQuit());
    // Other events are recorded along the way, so only the presence of these two is required, not
    // their order.
    EXPECT_THAT(usageEvents(), IsSupersetOf({"App进入后台运行", "退出App"}));
}

} // namespace
} // namespace zelmora
