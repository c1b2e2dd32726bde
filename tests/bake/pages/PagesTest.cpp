/*
 * Fills a small template with facts about one muscle and compares the whole map of paths and
 * pages, then checks how missing facts are reported. The last test bakes the real table, facts and
 * template together. The two languages of the sample muscle are given different homes, so that
 * both kinds of path are covered.
 */
#include "pages/Pages.h"

#include "BakeError.h"
#include "Files.h"
#include "Folders.h"
#include "catalogue/data/Tables.h"

#include <gmock/gmock.h>

namespace zelmora::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::vector<SourceLine> kFacts = parseSource(R"(
muscle soleus
    EN
        lies  Under the calf,
              deep & flat.
    CN
        lies  小腿深层。
)",
                                                   "facts.txt");

const Muscle kSoleus{.key = "soleus",
                     .NameCN = "比目鱼肌",
                     .NameEN = "Soleus",
                     .hasInfoEN = MusclePage::Packaged,
                     .hasInfoCN = MusclePage::InMusclesFolder};

TEST(Pages, AreFilledInPerLanguageWhereTheTableSays)
{
    // The page in the subfolder reaches the root through "../". A continued fact is joined with
    // one space, its ampersand is escaped, and {{位置|Where}} yields the half that fits the
    // language.
    const std::map<QString, QString> expected{
        {"soleus_EN.html", "style.css Soleus, Where: Under the calf, deep &amp; flat."},
        {"Muscles/soleus_CN.html", "../style.css 比目鱼肌, 位置: 小腿深层。"},
    };
    EXPECT_EQ(musclePages({kSoleus}, kFacts, "{{root}}style.css {{name}}, {{位置|Where}}: {{lies}}"), expected);
}

TEST(Pages, MissingFactsStopTheBake)
{
    EXPECT_THAT([] { musclePages({kSoleus}, kFacts, "{{origin}}"); },
                ThrowsMessage<BakeError>(AllOf(HasSubstr("facts.txt:6"), HasSubstr("origin"))));
    EXPECT_THAT([] { musclePages({kSoleus}, {}, ""); }, ThrowsMessage<BakeError>(HasSubstr("soleus")));
}

TEST(Pages, EveryPromisedMusclePageCanBeBaked)
{
    const auto pages = musclePages(muscleRows(), readSources(sourcePath("pages/muscles"), "*.txt"),
                                   readFile(sourcePath("pages/muscle.html")));
    const auto countIn = [&](const char* suffix) {
        return std::ranges::count_if(pages, [&](const auto& page) { return page.first.endsWith(suffix); });
    };
    // The counts follow the muscle table, so they change when it promises more or fewer pages.
    EXPECT_EQ(countIn("_CN.html"), 40);
    EXPECT_EQ(countIn("_EN.html"), 73);
}

} // namespace
} // namespace zelmora::bake
