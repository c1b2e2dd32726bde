/*
 * Drives the app's web pages as a user would: each test starts the app, opens a page from a string
 * or an address, lets it settle and taps by visible text. What happened is then read from the log,
 * the browsed addresses, the shown texts and the App statics. The page has to settle before it is
 * tapped or checked.
 */
#include "catalogue/exercises/ExerciseManager.h"
#include "explore/human/AnimationManager.h"
#include "platform/web/WebView.h"
#include "support/AppTest.h"

#include <QScopeGuard>
#include <QUrlQuery>

namespace zelmora {
namespace {

using testing::Contains;

class WebPages : public AppTest {};

TEST_F(WebPages, ALinkInARealPageReachesTheRouterInItsTrueSpelling)
{
    start();
    // The script sets the address at run time; %20 has to arrive as a space while SelectMuscle
    // keeps its capitals.
    App::showWebViewWithString("Tips", R"(<p><a id="pick">pick</a><p><a href="appmsg://close">close</a>
        <script>pick.href = "appmsg://SelectMuscle?MuscleKey=" + "rectus%20abdominis"</script>)",
                               {}, false, false);
    app().settle();
    EXPECT_TRUE(App::isBottomWebviewShow);
    EXPECT_EQ(textOf("toolbarTitle"), "Tips");

    app().tapText("pick");
    EXPECT_THAT(log(), Contains("SelectMuscle: rectus abdominis"));

    app().tapText("close");
    EXPECT_EQ(App::webView, nullptr);
    EXPECT_FALSE(App::isBottomWebviewShow);
    EXPECT_FALSE(sees("webPage"));
}

TEST_F(WebPages, ASearchCarriesTheWholeNameAsOneQueryValue)
{
    constexpr int kPlank = 6602373;
    const QString name = "Plank & Row #2?wd=x";
    start();
    QString& storedName = ExerciseManager::exerciseDataList.at(kPlank).NameEN;
    // The exercise table is shared state, so the guard puts the name back even when the ASSERT
    // below returns early.
    const auto restoreName = qScopeGuard([&storedName, original = storedName] { storedName = original; });
    storedName = name;
    App::animationManager->playActionByID(kPlank, true, {});
    App::showWebViewWithString({}, "<a href='appmsg://search'>search</a>", {}, false, false);
    app().settle();

    app().tapText("search");
    ASSERT_EQ(browsedAddresses().size(), 1);
    const QUrl address = browsedAddresses()[0];
    EXPECT_EQ(address.host(), "www.google.com");
    // Unescaped, the # in the name would start a fragment and the & a second query item.
    EXPECT_FALSE(address.hasFragment());
    EXPECT_EQ(QUrlQuery(address).queryItems(QUrl::FullyDecoded), (QList<std::pair<QString, QString>>{{"q", name}}));
}

TEST_F(WebPages, AnOutsideLinkOpensInASheetThatCanBeLeft)
{
    start();
    App::showWebViewWithUrl(Settings::current().geoIpUrl, true, false, false);
    app().settle();
    EXPECT_EQ(App::webView, nullptr);
    EXPECT_TRUE(textOf("webPage").contains("countryCode"));

    app().tapText("Close");
    EXPECT_TRUE(sees("myProgramTitle"));
}

} // namespace
} // namespace zelmora
