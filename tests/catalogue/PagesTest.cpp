/*
 * Checks the HTML that the catalogue generates for tips and muscle articles, and the paths it
 * gives for packaged muscle pages, as plain strings and without a web view. Most tests ask in
 * English first, then switch to Chinese and ask again; the results change because the language is
 * read at each call. Many expectations include the neighbouring tags, so they also fail when
 * something slips in between a heading and its text.
 */
#include "catalogue/CatalogueTest.h"

#include "catalogue/muscles/MuscleData.h"

#include <QRegularExpression>

namespace zelmora {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

using CataloguePages = CatalogueTest;

std::string tipsPage(int exerciseID, bool withLink = true)
{
    return ExerciseManager::GetExerciseTipsHtmlString(exerciseID, withLink).toStdString();
}

QStringList headingsOfTips(int exerciseID)
{
    QStringList headings;
    const QString page = ExerciseManager::GetExerciseTipsHtmlString(exerciseID, true);
    // The lazy match stops at the nearest closing tag. A greedy one would take several headings on
    // one line for a single one.
    for (const QRegularExpressionMatch& heading : QRegularExpression("<h4>(.*?)</h4>").globalMatch(page))
        headings += heading.captured(1);
    return headings;
}

TEST_F(CataloguePages, TheTipsPageHasTheSectionsThatHaveContent)
{
    constexpr int kCableCurls = 1172908;
    EXPECT_THAT(headingsOfTips(kCrunches),
                ElementsAre("Start Position", "How To", "Tips", "Sets And Reps", "In-depth Analysis"));
    // This exercise has no texts of its own, so only the sections that do without them remain: the
    // sets and, in Chinese, the target muscles.
    EXPECT_THAT(headingsOfTips(kCableCurls), ElementsAre("Sets And Reps"));
    useChinese();
    EXPECT_THAT(headingsOfTips(kCrunches),
                ElementsAre("起始姿势", "动作要领", "目标肌肉", "提示", "推荐组数", "深度解析"));
    EXPECT_THAT(headingsOfTips(kCableCurls), ElementsAre("目标肌肉", "推荐组数"));
}

TEST_F(CataloguePages, TheTipsPageRecommendsACountAHoldOrExhaustion)
{
    // The three exercises stand for the three kinds of goal: a count, a time and exhaustion.
    // Spaces and tags are part of what is compared.
    EXPECT_THAT(tipsPage(kCrunches), HasSubstr("</h4><p>4 Sets, 10 reps in each set. </p><"));
    EXPECT_THAT(tipsPage(kCobraPose), HasSubstr("</h4>4Sets, 30 seconds in each set.<"));
    EXPECT_THAT(tipsPage(kPlank), HasSubstr("</h4>4 Sets, Do it as long time as you can in each set.<"));
    useChinese();
    EXPECT_THAT(tipsPage(kCrunches), HasSubstr("</h4>4组，每组10个<"));
    EXPECT_THAT(tipsPage(kCobraPose), HasSubstr("</h4>4组，每组30秒<"));
    EXPECT_THAT(tipsPage(kPlank), HasSubstr("</h4>4组，每组做到力竭。<"));
}

TEST_F(CataloguePages, TargetMusclesAreLinksOnlyWhenAsked)
{
    constexpr int kLateralRaises = 4554990;
    useChinese();
    // The label for secondary muscles stays even when there are none to list.
    EXPECT_THAT(tipsPage(kLateralRaises, false), HasSubstr("<p><b>主要肌肉：</b>三角肌 <p><b>次要肌肉：</b> <h4>"));
    EXPECT_THAT(tipsPage(kLateralRaises, true),
                HasSubstr("</b><a href='appmsg://clickExerciseMuscle?MuscleKey=deltoit'>三角肌</a> <p>"));
}

TEST_F(CataloguePages, ThereIsNoTipsPageWithoutAnExercise)
{
    // Both give an empty page but log differently: 0 with nothing playing is reported by the page
    // function, an unknown id by the lookup.
    EXPECT_EQ(tipsPage(0), "");
    EXPECT_EQ(tipsPage(5), "");
    EXPECT_THAT(takeLog(),
                ElementsAre("GetExerciseTipsHtmlString nil, exerciseID: 0", "exerciseDataList Not Contains Action: 5"));
    play(kPlank);
    EXPECT_EQ(tipsPage(0), tipsPage(kPlank));
}

TEST_F(CataloguePages, AnArticleShowsItsFilledSectionsInTheCurrentLanguage)
{
    const MuscleData article{.IntroductionCN = {"甲"}, .IntroductionEN = {"A", "B"}, .ExerciseMethodEN = {"C"}};
    // The text is matched from the body's start to the end of the document, so an empty section
    // would show up as a surplus heading. In Chinese only the introduction is filled, and the
    // English method is not used in its place.
    EXPECT_THAT(article.GetHtml().toStdString(),
                EndsWith("<body>\n<h4>Introduction</h4><p>A</p><p>B</p>"
                         "<h4>Exercise methods and benefits</h4><p>C</p>\n</body>\n</html>"));
    useChinese();
    EXPECT_THAT(article.GetHtml().toStdString(), EndsWith("<body>\n<h4>简介</h4><p>甲</p>\n</body>\n</html>"));
}

TEST_F(CataloguePages, AMusclesPackagedPageDependsOnTheLanguage)
{
    App::country = "CN";
    // The side prefix is dropped from the file name. A muscle with a page in one language only
    // gives an empty path in the other, with no fallback, and hasBlog is left out where there is
    // no article.
    EXPECT_EQ(MuscleTable::getMuscleInfo("L_infraspinatus"), "infraspinatus_EN.html?country=CN&hasBlog=1");
    EXPECT_EQ(MuscleTable::getMuscleInfo("puborectalis"), "");
    useChinese();
    EXPECT_EQ(MuscleTable::getMuscleInfo("L_infraspinatus"), "");
    EXPECT_EQ(MuscleTable::getMuscleInfo("puborectalis"), "puborectalis_CN.html?country=CN&hasBlog=1");
    EXPECT_EQ(MuscleTable::getMuscleInfo("quadratus_lumborum"), "quadratus_lumborum_CN.html?country=CN");
}

} // namespace
} // namespace zelmora
