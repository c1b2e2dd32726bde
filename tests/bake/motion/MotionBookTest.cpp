/*
 * Checks how motion sources become keys: what a variant inherits, how an alternating exercise is
 * mirrored and which mistakes are refused. The first two tests inspect the Motion before anything
 * is performed. The last one goes through perform(), so a mistake may surface at any stage from
 * reading to performing.
 */
#include "BakeError.h"
#include "motion/Performing.h"

#include <gmock/gmock.h>

namespace zelmora::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(MotionBook, AVariantOverridesWhatItInheritsAndKeepsTheRest)
{
    const Motion motion = motionOf(R"(
family curl
    key down 1.5;  arm elbow 10 out 5
    key up 1;      arm elbow 130 out 20
    arm forward 7 elbow 99
exercise 1
    like curl
    arm out 30
    key up hold 2;  arm.R elbow 90
)");
    // An exercise's general statement beats the family's keyed one, so out is 30 and not 20.
    // Within the family the key beats the general line even though that line comes later, so elbow
    // is 130 and not 99. Forward 7 has no rival and stays.
    ASSERT_EQ(motion.keys.size(), 2u);
    const Key& up = motion.keys[1];
    EXPECT_EQ(up.seconds, 1);
    EXPECT_EQ(up.hold, 2);
    EXPECT_EQ(up.arms[Left].angles.forward, 7);
    EXPECT_EQ(up.arms[Left].angles.out, 30);
    EXPECT_EQ(up.arms[Left].angles.bend, 130);
    EXPECT_EQ(up.arms[Right].angles.bend, 90);
    EXPECT_EQ(motion.keys[0].arms[Right].angles.bend, 10);
}

TEST(MotionBook, AlternatingPlaysTheSequenceAgainOnTheOtherSide)
{
    const Motion motion = motionOf(R"(
exercise 1
    alternate
    key rest
    key reach;  spine twist 20; hand.L at knee.R; fit y until knee.L 30
    key further from reach;  neck side 10
    sequence further rest
)");
    // The sequence names two keys, and alternating adds both again mirrored: further, rest,
    // further, rest. Index 2 is therefore the mirrored "further", which got its twist, hand and
    // fit from "reach".
    ASSERT_EQ(motion.keys.size(), 4u);
    const Key& mirrored = motion.keys[2];
    EXPECT_EQ(mirrored.spine.twist, -20);
    EXPECT_EQ(mirrored.neck.side, -10);
    EXPECT_FALSE(mirrored.arms[Left].isPlaced);
    EXPECT_EQ(mirrored.arms[Right].place.point, "knee.L");
    EXPECT_EQ(mirrored.fits.at(Freedom::Y).side, Right);
}

TEST(MotionBook, AMistakeIsReportedWithItsPlace)
{
    const std::pair<const char*, const char*> cases[] = {
        {"like nothing", "nothing"},
        {"like 1", "like itself"},
        {"wing out 30", "wing"},
        {"arm sideways 30", "sweep"},
        {"key a 0", "some time"},
        {"key a; prop Bench\nkey b", "same props"},
        {"key a\nsequence a b", "no key called b"},
        {"hand at Bench.pad", "Bench.pad"},
        {"prop Sofa", "Sofa"},
        {"prop Bench\nmove Bench.lever 10", "Bench.lever"},
        {"prop Bench at Ball; prop Ball at Bench.pad", "itself"},
    };
    for (const auto& [statements, complaint] : cases) {
        EXPECT_THAT([&] { perform(statements); },
                    ThrowsMessage<BakeError>(testing::AllOf(HasSubstr("test.motion:"), HasSubstr(complaint))))
            << statements;
    }
}

} // namespace
} // namespace zelmora::bake
