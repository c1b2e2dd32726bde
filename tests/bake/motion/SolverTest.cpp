/*
 * Performs small scripts and measures the resulting frames, mostly through pointOf(), which finds
 * a body point in a frame's posture. Where something must hold during the whole movement, every
 * frame is checked, since errors between keys would not show at the keys themselves. Tolerances
 * absorb what the solver leaves over.
 */
#include "motion/Performing.h"

#include <gtest/gtest.h>

namespace zelmora::bake {
namespace {

const PlacedPart& partOf(const Clip::Frame& frame, const QString& name)
{
    // The part must be in the frame, as the search result is dereferenced directly.
    return *std::ranges::find(frame.parts, name, &PlacedPart::name);
}

TEST(Solver, PlacedHandsAndFeetStayPutWhileTheTrunkMoves)
{
    const Clip clip = perform(R"(foot at 0.2 0 0 turn 20; hand at 0.25 1 0.4 grip over
key up;   body at 0 0.9 0
key down; body at 0.05 0.5 -0.1 pitch 25 turn 10; spine twist -15)");
    for (const Clip::Frame& frame : clip.frames) {
        EXPECT_LT(pointOf(frame, "hand.L").distanceToPoint({0.25f, 1, 0.4f}), 0.002f) << frame.time;
        // The script places "hand" without a side, so the right hand gets the mirrored place, with
        // x negated.
        EXPECT_LT(pointOf(frame, "hand.R").distanceToPoint({-0.25f, 1, 0.4f}), 0.002f) << frame.time;
        EXPECT_LT(pointOf(frame, "ball.R").distanceToPoint(pointOf(clip.frames[0], "ball.R")), 0.002f) << frame.time;
    }
}

TEST(Solver, AnArmGivenByAnglesTravelsOnAnArcAndKeepsItsGripWidth)
{
    const Clip clip = perform(R"(like standing; hand grip under apart 0.6
key down; arm elbow 10
key up;   arm elbow 130)");
    for (const Clip::Frame& frame : clip.frames) {
        // A grip 0.6 apart puts each hand 0.3 from the middle.
        EXPECT_NEAR(pointOf(frame, "hand.L").x(), 0.3f, 0.003f) << frame.time;
        EXPECT_LT(pointOf(frame, "elbow.L").distanceToPoint(pointOf(clip.frames[0], "elbow.L")), 0.06f) << frame.time;
    }
    EXPECT_GT(pointOf(clip.iconFrame(), "hand.L").y(), 1.3f);
}

TEST(Solver, FitsThatTwoKeysShareHoldBetweenThem)
{
    const Clip clip = perform(R"(like standing; fit z until mass.z 0.05
key up
key bowed; body pitch 80)");
    for (const Clip::Frame& frame : clip.frames) {
        // The 6 degrees come from the family `standing`, whose knee fit both keys inherit.
        EXPECT_NEAR(frame.posture.legs[Left].knee, 6, 0.5f) << frame.time;
        EXPECT_NEAR(pointOf(frame, "mass").z(), 0.05f, 0.001f) << frame.time;
    }
}

TEST(Solver, AKeyThatIsPassedThroughIsNotStoppedAt)
{
    const auto speedAtMiddleKey = [](const QString& timing) {
        const Clip clip = perform("key a; neck twist -60\nkey b 1 " + timing + "\nkey c 1; neck twist 60");
        const Clip::Frame* middle = &clip.frameAt(clip.keyTimes[1]);
        // The twist gained from the frame before the key to the frame after it stands for the
        // speed there. A stop at the key makes it small; passing through keeps it large.
        return middle[1].posture.neck.twist - middle[-1].posture.neck.twist;
    };
    EXPECT_LT(speedAtMiddleKey("hold 0"), 1.5f);
    EXPECT_GT(speedAtMiddleKey("through"), 4);
}

TEST(Solver, ACableRunsFromItsPulleyToTheHandleAndLiftsItsStack)
{
    const Clip clip = perform(R"(like standing; prop CableTower at 0 0 -1; hold.L DHandle
cable CableTower.pulleyLow DHandle.L lifts CableTower.stack
key down
key up; arm forward 90)");
    // The cable is the last part of the frame. Its origin lies at the handle, and its local point
    // 0 1 0 is mapped to the pulley.
    const Transform& cable = clip.iconFrame().parts.back().transform;
    const QVector3D pulley = Equipment::standard().findAnchor("CableTower.pulleyLow")->anchor.transform.translation;
    // The anchor is given in the equipment's own space, so the tower's place in the script, 0 0
    // -1, has to be added.
    EXPECT_LT(cable.map({0, 1, 0}).distanceToPoint(pulley + QVector3D(0, 0, -1)), 0.001f);
    EXPECT_LT(cable.translation.distanceToPoint(pointOf(clip.iconFrame(), "hand.L")), 0.2f);

    const auto stackHeight = [](const Clip::Frame& frame) {
        return partOf(frame, "CableTower.stack").transform.translation.y();
    };
    EXPECT_GT(stackHeight(clip.iconFrame()), stackHeight(clip.frames[0]) + 0.2f);
}

} // namespace
} // namespace zelmora::bake
