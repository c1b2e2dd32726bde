/*
 * Checks the shot list against the names that the app asks for, then how shots are combined, drawn
 * and fingerprinted. Shot lists come from the real sources or from a few lines of text. The
 * drawing tests share lifter(), which poses a small scene from inline motion source, so that a bar
 * height or a shot can be varied alone.
 */
#include "catalogue/data/Tables.h"
#include "images/Layouts.h"
#include "images/ShotList.h"

#include <gtest/gtest.h>

namespace zelmora::bake {
namespace {

/// A lifter whose barbell is far wider than any picture of him.
Subject lifter(const QString& barHeight, const Shot& shot = {.motion = "lift", .yaw = 0})
{
    const QString source =
        "family lift\n body at 0 0.9 0\n hand at 0.25 %1 0.3 grip over\n prop Barbell at hands\n key still";
    return Subject::of(shot, MotionBook(parseSource(source.arg(barHeight), "f")));
}

TEST(Pictures, EveryAddressThatTheAppAsksForHasAShot)
{
    const ShotList shots = ShotList::fromSources();
    for (const BodyPart& part : bodyPartRows())
        EXPECT_TRUE(shots.shotsOf("tile").contains(part.key)) << qPrintable(part.key);

    QStringList cards{"RecommendBanner"};
    for (const int program : {20001, 20002, 20003, 20004, 20006, 20007})
        cards << "RecommendProgram" + QString::number(program);
    for (const QString number : {"1", "2", "3"})
        cards << "MyProgramMale" + number << "MyProgramFemale" + number;
    for (const QString& card : cards)
        EXPECT_TRUE(shots.shotsOf("card").contains(card)) << qPrintable(card);
}

TEST(Pictures, AnIconsOwnBlockOverridesItsBodyParts)
{
    const ShotList shots(parseSource("icon 7\n yaw 90\nicons Chest Back\n yaw 10, above belly", "f"));

    // Overriding goes field by field: icon 7 takes yaw 90 from its own block, but cropBelow from
    // the block for Back, since its own sets none.
    EXPECT_EQ(shots.iconShot(7, "Back").yaw, 90);
    EXPECT_EQ(shots.iconShot(7, "Back").cropBelow, "belly");
    EXPECT_EQ(shots.iconShot(8, "Back").yaw, 10);
    // No block mentions Neck, so the yaw stays unset and does not become 0.
    EXPECT_EQ(shots.iconShot(8, "Neck").yaw, std::nullopt);
}

TEST(Pictures, ACardStaysDarkWhereTheAppWritesOnIt)
{
    constexpr int kTextWidth = 500;
    constexpr int kBrightestGrey = 80;
    const QImage card = drawCard(lifter("1.2"), QColor(0xE8901A));

    ASSERT_EQ(card.size(), QSize(1000, 420));
    for (int y = 0; y < card.height(); ++y) {
        // The text takes the left half of the card, columns 0 to 499 of 1000.
        for (int x = 0; x < kTextWidth; ++x)
            ASSERT_LT(qGray(card.pixel(x, y)), kBrightestGrey) << x << ", " << y;
    }
}

TEST(Pictures, TheFingerprintChangesWithThePoseOrTheViewAndOnlyThen)
{
    const QByteArray fingerprint = lifter("1.2").fingerprint();

    // This lifter is built anew, so the fingerprint has to depend on content and not on the
    // object.
    EXPECT_EQ(lifter("1.2").fingerprint(), fingerprint);
    EXPECT_NE(lifter("1.21").fingerprint(), fingerprint);
    EXPECT_NE(lifter("1.2", {.motion = "lift", .yaw = 5}).fingerprint(), fingerprint);
}

} // namespace
} // namespace zelmora::bake
