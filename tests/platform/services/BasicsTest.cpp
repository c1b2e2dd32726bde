/*
 * Checks the text of log lines, the choice between Chinese and English by locale, and a clock
 * moved by hand, reading the results from return values and from the complaints the fixture
 * gathers.
 */
#include "ServiceTest.h"
#include "platform/Failure.h"
#include "platform/Language.h"
#include "platform/Log.h"

namespace zelmora {
namespace {

using Basics = ServiceTest;

TEST_F(Basics, ALogLineJoinsItsPartsAndInformationIsOffByDefault)
{
    logInfo("unseen");
    logWarning("休息 ", 3, QString(" of "), 1700000000.5, ' ', true, QByteArray(" 组"));
    guarded([] { throw Failure("断了"); });
    EXPECT_THAT(complaints, testing::ElementsAre("休息 3 of 1700000000.5 True 组", "Exception: 断了"));
}

TEST_F(Basics, TheLogTimestampRepeatsMinutesAndSecondsUnpadded)
{
    Clock::set(QDateTime({2024, 3, 9}, {14, 5, 7}));
    // The last part is minute 5 and second 7 once more, without their leading zeros.
    EXPECT_EQ(logTimestamp(), "03/09/2024 14:05:07:57");
}

TEST_F(Basics, AnyChineseLocaleIsChineseEvenWhenItIsNotInstalled)
{
    qputenv("LC_ALL", "C.UTF-8");
    for (const auto& [locale, text] : {std::pair{"zh_CN.UTF-8", "中"}, {"zh_TW", "中"}, {"ja_JP.UTF-8", "en"}}) {
        qputenv("LANG", locale);
        EXPECT_EQ(localized("中", "en"), text) << locale;
    }
    // LANG still holds ja_JP.UTF-8 from the loop's last round, so LC_ALL has to outweigh it.
    qputenv("LC_ALL", "zh_HK.UTF-8");
    EXPECT_TRUE(isChinese());
}

TEST_F(Basics, AManualClockKeepsDateAndElapsedTimeInStepOverManyFrames)
{
    const QDateTime start({2024, 3, 9}, {23, 50}, Qt::UTC);
    Clock::set(start);
    const double elapsedAtStart = Clock::elapsed();
    // A sixtieth of a second has no exact binary form, yet 108000 of them must add up to exactly
    // 1800 seconds, here across midnight.
    for (int frame = 0; frame < 60 * 1800; ++frame)
        Clock::advance(1.0 / 60);
    EXPECT_EQ(Clock::now(), start.addSecs(1800));

    Clock::set(start);
    // Setting the date back must not take the elapsed time back with it.
    EXPECT_NEAR(Clock::elapsed() - elapsedAtStart, 1800, 1e-6);
    Clock::handBack();
    EXPECT_GT(Clock::elapsed() - elapsedAtStart, 1799);
}

} // namespace
} // namespace zelmora
