/*
 * Opens the catalogue's pages in the app's real web view and reads or taps what is visible there,
 * once in each language. Generated pages are passed as a string and packaged ones as an address.
 * Both helpers close the view that is still open, show the new page and let the app settle, so its
 * text can be read right after. Links on the pages act on the app, by closing the view, changing
 * the page or opening the browser.
 */
#include "catalogue/CatalogueTest.h"

#include "catalogue/muscles/MuscleData.h"
#include "platform/Language.h"
#include "platform/device/SystemBrowser.h"
#include "platform/web/WebView.h"

#include <QFile>

namespace zelmora {
namespace {

class PagesInWebView : public CatalogueTest, public testing::WithParamInterface<Language> {
protected:
    PagesInWebView()
    {
        // The language is set before the start, so the app comes up in it.
        setLanguage(GetParam());
        start();
    }

    void showHtml(const QString& title, const QString& html)
    {
        App::closeWebView(false);
        App::showWebViewWithString(title, html, {}, false, false);
        app().settle();
    }

    void showPackaged(const QString& path, bool fullScreen = false)
    {
        App::closeWebView(false);
        App::showWebViewWithUrl(WebView::packagedPage(path), false, fullScreen, false);
        app().settle();
    }

    bool pageSays(const QString& text) { return textOf("webPage").contains(text); }
};
IN_BOTH_LANGUAGES(PagesInWebView);

TEST_P(PagesInWebView, TheTipsPageShowsItsTextsAndItsMusclesLeadToTheExplorer)
{
    showHtml(ExerciseManager::getExerciseName(kCrunches), ExerciseManager::GetExerciseTipsHtmlString(kCrunches, true));
    EXPECT_TRUE(pageSays(ExerciseManager::getExerciseHowToTexts(kCrunches).first()));
    // A page can show its text although one of its scripts failed, so the log is searched for
    // uncaught errors.
    for (const QString& line : log())
        EXPECT_FALSE(line.contains("Uncaught")) << qPrintable(line);

    // The section with the target muscles is only on the Chinese tips page, so the English one has
    // no such link to tap.
    if (isChinese()) {
        app().tapText("腹直肌");
        EXPECT_EQ(App::PageIndex, kMusclePage);
    }
}

TEST_P(PagesInWebView, AnArticleShowsItsParagraphs)
{
    const MuscleData& article = MuscleData::Data.at("deltoit");
    showHtml(article.GetName(), article.GetHtml());
    EXPECT_TRUE(pageSays(localized(article.KeyFunctionCN.last(), article.KeyFunctionEN.last())));
}

TEST_P(PagesInWebView, AMusclePageOffersOnlyTheLinksItHasAndClosesItself)
{
    const QString close = localized("关闭", "Close");
    const QString search = localized("上网搜索", "Search the web");
    // The path from the table carries the query that tells the page it has an article. The bare
    // file name further down lacks it, and the third link is gone.
    showPackaged(MuscleTable::getMuscleInfo("L_soleus"));
    EXPECT_TRUE(pageSays(MuscleTable::getMuscleName("soleus")));
    EXPECT_EQ(textsOf("link"), (QStringList{close, search, localized("阅读百科", "Read the article")}));

    showPackaged(localized("soleus_CN.html", "soleus_EN.html"));
    EXPECT_EQ(textsOf("link"), (QStringList{close, search}));

    app().tapText(close);
    EXPECT_EQ(App::webView, nullptr);
}

TEST_P(PagesInWebView, EveryPageThatIsNamedIsPackaged)
{
    QStringList paths;
    for (const char* guide : {"Sets", "Reps", "RestingBetweenSets"})
        paths += guide + localized("_CN.html", "_EN.html");
    for (const Muscle& muscle : MuscleTable::musculoInformations) {
        // Muscles with an entry in MuscleData are skipped here, as their article is built by
        // GetHtml().
        if (!MuscleData::Data.contains(muscle.key))
            paths += MuscleTable::getMuscleInfo(muscle.key);
    }
    // A muscle without a page in the current language gives an empty path.
    paths.removeAll("");
    for (const QString& path : paths)
        EXPECT_TRUE(QFile::exists(WebView::packagedPage(path).toLocalFile())) << qPrintable(path);

    // The guides were added first, so this is the one about sets.
    showPackaged(paths.first(), true);
    EXPECT_TRUE(pageSays(localized("该做几组？", "How many sets?")));
}

TEST_P(PagesInWebView, ALinkSearchesTheWebForThePlayingExercise)
{
    play(kPlank);
    showHtml({}, "<a href='appmsg://search'>search</a> <a href='appmsg://openBlog'>article</a>");

    app().tapText("article");
    EXPECT_TRUE(seesText("search")) << "the plank has no article to cover the page with";
    app().tapText("search");
    ASSERT_EQ(browsedAddresses().size(), 1);
    // Only the end is compared, because the search address differs by language. The name appears
    // in the language of the page.
    EXPECT_TRUE(browsedAddresses()[0].query().endsWith(localized("wd=平板支撑", "q=Plank")));
}

} // namespace
} // namespace zelmora
