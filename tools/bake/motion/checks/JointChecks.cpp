/*
 * Judges clips by their joint angles, by how well limbs and fits reached their goals, and by how
 * much changes from frame to frame. Angles become tables of ranges that one function tests, and
 * the same comparison of two frames serves both for neighbours and for the loop's ends. Results go
 * to Findings, which drops the amounts within their limits.
 */
#include "motion/checks/JointChecks.h"

#include "motion/solver/Rotations.h"

namespace zelmora::bake {
namespace {

constexpr float kMostMissed = 0.02f;
constexpr float kMostMisfit = 0.005f;

// Between two frames.
constexpr float kMostTurn = 24;
constexpr float kMostTravel = 0.16f;

// The first and last frames are compared as one and the same pose, not as a step of a movement,
// hence limits far below those above.
constexpr float kClosedTurn = 1.5f;
constexpr float kClosedTravel = 0.002f;

// One angle with its two limits, and the words for passing each. least has to be zero or negative,
// because check() reports its size without the sign.
struct Range {
    const char* joint;
    float angle;
    const char* below;
    float least;
    const char* above;
    float most;
};

std::vector<Range> trunkRanges(const Posture& posture)
{
    const Curve &spine = posture.spine, &neck = posture.neck;
    // The overall bend and the extra bends count together: 60 with 20 lower and 20 upper makes
    // 100, which is over 95.
    return {{"the spine", spine.bend + spine.lower + spine.upper, "bends back", -85, "bends forward", 95},
            {"the spine", spine.side, "bends right", -48, "bends left", 48},
            {"the spine", spine.twist, "twists right", -60, "twists left", 60},
            {"the neck", neck.bend + neck.upper, "bends back", -65, "bends forward", 65},
            {"the neck", neck.side, "bends right", -48, "bends left", 48},
            {"the neck", neck.twist, "twists right", -80, "twists left", 80}};
}

std::vector<Range> limbRanges(const ArmJoints& arm, const LegJoints& leg)
{
    // The hip and ankle are measured by where these posed axes point. For the ankle's roll, a
    // level sole axis has y = 0 and gives 0 degrees; y = 0.5 gives 90 - 60 = 30, within the limit
    // of 35.
    const QVector3D thigh = leg.thigh * -kAxisY, toes = leg.ankle * kAxisZ, sole = leg.ankle * kAxisX;
    return {{"shoulder", arm.twist, "rotates in", -115, "rotates out", 165},
            {"elbow", arm.elbow, "bends backwards", -3, "bends", 156},
            {"wrist", arm.wrist.x(), "turns over", -120, "turns under", 115},
            {"wrist", arm.wrist.y(), "tilts to the little finger", -48, "tilts to the thumb", 40},
            {"wrist", arm.wrist.z(), "bends back", -105, "flexes", 90},
            {"hip", angleOf(thigh.z(), std::hypot(thigh.x(), thigh.y())), "extends", -48, "flexes", 90},
            {"hip", twistAbout(leg.thigh, kAxisY), "rotates in", -60, "rotates out", 80},
            {"knee", leg.knee, "bends backwards", -3, "bends", 160},
            {"ankle", angleOf(-toes.y(), std::hypot(toes.x(), toes.z())), "flexes", -48, "points", 72},
            {"ankle", 90 - arcCosine(sole.y()), "rolls onto its outer edge", -42, "rolls onto its inner edge", 35},
            {"toes", leg.toes, "curl", -45, "bend", 90}};
}

void check(const std::vector<Range>& ranges, const QString& suffix, float time, Findings& findings)
{
    for (const Range& range : ranges) {
        // An angle that is not a number fails this test as well and goes on to be reported.
        if (range.angle >= range.least && range.angle <= range.most)
            continue;
        const bool isBelow = range.angle < range.least;
        // Findings looks for amounts above a limit, so a lower limit is turned positive. A knee at
        // -10 with a least of -3 is noted as 10 over a limit of 3.
        findings.angle("range", range.joint + suffix + ' ' + (isBelow ? range.below : range.above), time,
                       std::abs(range.angle), isBelow ? -range.least : range.most);
    }
}

void compare(const Clip::Frame& from, const Clip::Frame& to, const char* check, float turn, float travel,
             Findings& findings)
{
    const Rig& rig = from.posture.rig();
    const Pose before = from.posture.pose(), after = to.posture.pose();

    // Only the worst joint is named, since those that hang from it tend to jump with it.
    int worst = 0;
    const auto turnOf = [&](int joint) { return angleBetween(before.rotations[joint], after.rotations[joint]); };
    for (int joint = 0; joint < rig.skeleton.size(); ++joint)
        worst = turnOf(joint) <= turnOf(worst) ? worst : joint;
    findings.angle(check, rig.skeleton.joints()[worst].name + " jumps", to.time, turnOf(worst), turn);
    findings.length(check, "the body jumps", to.time, before.rootOffset.distanceToPoint(after.rootOffset), travel);

    // Parts are matched by index, so both frames must list the same parts in the same order.
    for (std::size_t part = 0; part < to.parts.size(); ++part) {
        const float distance =
            from.parts[part].transform.translation.distanceToPoint(to.parts[part].transform.translation);
        findings.length(check, to.parts[part].name + " jumps", to.time, distance, travel);
    }
}

} // namespace

void checkRanges(const Clip& clip, Findings& findings)
{
    for (const Clip::Frame& frame : clip.frames) {
        check(trunkRanges(frame.posture), {}, frame.time, findings);
        for (const Side side : kSides)
            check(limbRanges(frame.posture.arms[side], frame.posture.legs[side]), suffixOf(side), frame.time, findings);
    }
}

void checkReach(const Clip& clip, const Landmarks& landmarks, Findings& findings)
{
    for (std::size_t key = 0; key < clip.misfits.size(); ++key)
        findings.length("reach", "a fit of key " + clip.motion.keys[key].name + " fails by", clip.keyTimes[key],
                        clip.misfits[key], kMostMisfit);

    const auto isInBothHands = [](const auto& prop) { return prop.second.place.point == "hands"; };
    // The first key alone decides whether the hands share a grip for the whole clip, and there
    // must be at least one key.
    const bool sharesGrip = std::ranges::any_of(clip.motion.keys.front().props, isInBothHands);
    const auto handsApart = [&](const Clip::Frame& frame) {
        return (landmarks.find("hand.L", frame.posture)->translation
                - landmarks.find("hand.R", frame.posture)->translation)
            .length();
    };

    for (const Clip::Frame& frame : clip.frames) {
        for (const Side side : kSides) {
            findings.length("reach", "hand" + suffixOf(side) + " misses its place by", frame.time,
                            frame.posture.armReach[side].missed, kMostMissed);
            findings.length("reach", "foot" + suffixOf(side) + " misses its place by", frame.time,
                            frame.posture.legReach[side].missed, kMostMissed);
        }
        // A change in the distance between the hands is split evenly between them: 0.06 m more
        // makes 0.03 for each, over the limit of 0.02. It is filed under slide, so an exemption
        // from slide covers it too.
        if (sharesGrip)
            findings.length("slide", "each hand slides along its grip by", frame.time,
                            std::abs(handsApart(frame) - handsApart(clip.frames.front())) / 2, kMostMissed);
    }
}

void checkContinuity(const Clip& clip, Findings& findings)
{
    for (std::size_t frame = 1; frame < clip.frames.size(); ++frame)
        compare(clip.frames[frame - 1], clip.frames[frame], "jump", kMostTurn, kMostTravel, findings);
    compare(clip.frames.front(), clip.frames.back(), "loop", kClosedTurn, kClosedTravel, findings);
}

} // namespace zelmora::bake
