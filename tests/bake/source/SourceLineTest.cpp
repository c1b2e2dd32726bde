/*
 * Parses short texts and checks the tree of lines, the splitting into words and the exact wording
 * of errors.
 */
#include "BakeError.h"
#include "source/WordReader.h"

#include <gmock/gmock.h>

namespace zelmora::bake {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(Source, NestsLinesByIndentationAndSkipsComments)
{
    const auto lines =
        parseSource("# heading\npiece \"Flat #1\" # why\n    part a, b\n\n        box 1 -2 .5\n    end\nnext", "f");

    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].words, QStringList({"piece", "Flat #1"}));
    // A # inside quotation marks belongs to the word, while one outside them ends the line, in its
    // text too.
    EXPECT_EQ(lines[0].text, "piece \"Flat #1\"");
    ASSERT_EQ(lines[0].children.size(), 2u);
    EXPECT_EQ(lines[0].children[0].words, QStringList({"part", "a", ",", "b"}));
    EXPECT_EQ(WordReader(lines[0].children[0].children.at(0)).vector(), QVector3D(1, -2, 0.5f));
}

TEST(Source, ErrorsNameTheFileAndTheLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"at 1\n    b\n  c", "f:3: the indentation matches no line above"},
        {"\nat \"open", "f:2: the quotation is not closed"},
        {"at nan", "f:1: expected a number, found \"nan\""},
        {"at", "f:1: expected a number, found the end of the line"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { WordReader(parseSource(text, "f").at(0)).number(); },
                    ThrowsMessage<BakeError>(StrEq(message)));
}

} // namespace
} // namespace zelmora::bake
