/*
 * Compares the app's number wording and its MD5 signature with fixed strings.
 */
#include "support/AppTest.h"

namespace zelmora {
namespace {

TEST(Utilities, NumbersBecomeWordsOnlyWhereTheAppHasOne)
{
    const std::pair<QString, const char*> kCases[] = {
        {App::getEnglishNumber(2), "2nd"},
        {App::getEnglishNumber(11), "11th"},
        {App::getEnglishNumber(22), "22th"},
        {App::getEnglishNumberDisplay(9), "Nine"},
        {App::getEnglishNumberDisplay(10), "10"},
        {App::GetChineseNum(1), "一"},
        {App::GetChineseNum(0), "0"},
    };
    for (const auto& [text, expected] : kCases)
        EXPECT_EQ(text, expected);
}

TEST(Utilities, TheSignatureIsTheMd5OfTheAsciiText)
{
    EXPECT_EQ(App::MD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Each character outside ASCII is hashed as one question mark: é and 岚 give two, not one for
    // each UTF-8 byte.
    EXPECT_EQ(App::MD5Hash("aé岚"), App::MD5Hash("a??"));
}

} // namespace
} // namespace zelmora
