/*
 * Checks how a long text is shortened for display without splitting a symbol.
 */
#include "platform/ui/controls/ShownText.h"

#include <gtest/gtest.h>

namespace zelmora {
namespace {

TEST(ShownText, ALongTextIsCutAtTheLastWholeSymbolWithinItsBoundAndEndsInAnEllipsis)
{
    const QString ellipsis(QChar(0x2026));
    const QString face = "\U0001F600";
    const QString lifter = "\U0001F3CB\u200D\u2640\uFE0F"; // Four code points, five UTF-16 units, one symbol.
    const QString accented = "e\u0301";
    struct Case {
        QString text;
        qsizetype longest;
        QString shown;
    };
    // The bound counts UTF-16 units, and the ellipsis comes on top of it. The lifter takes five,
    // so after "a" it needs a bound of 6 and is dropped whole at 5. The accent belongs to its
    // letter, so a bound of 4 leaves "caf". Where not even the first symbol fits, the ellipsis
    // stands alone.
    const Case kCases[] = {
        {"", 4, ""},
        {"Push", 4, "Push"},
        {"Push day", 4, "Push" + ellipsis},
        {"ab" + face + "cd", 3, "ab" + ellipsis},
        {"ab" + face + "cd", 4, "ab" + face + ellipsis},
        {"a" + lifter + "b", 5, "a" + ellipsis},
        {"a" + lifter + "b", 6, "a" + lifter + ellipsis},
        {"caf" + accented + "s", 4, "caf" + ellipsis},
        {lifter + lifter, 3, ellipsis},
    };
    for (const auto& [text, longest, shown] : kCases)
        EXPECT_EQ(shownText(text, longest), shown) << qPrintable(text) << " within " << longest;
}

} // namespace
} // namespace zelmora
