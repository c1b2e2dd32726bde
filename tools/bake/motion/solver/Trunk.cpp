/*
 * Poses the pelvis, spine and neck from the blended keys, before the trunk is placed and the limbs
 * are solved. Each curve is a total in degrees that a table of shares spreads over its joints, and
 * the results are kept in the posture. Fits reach this stage only through pitch and roll.
 */
#include "motion/solver/Trunk.h"

#include "motion/solver/Swing.h"

namespace zelmora::bake {
namespace {

/// Each joint's share of a curve, from the lowest up.
constexpr Curve kSpineShares[] = {
    {.bend = 0.16f, .side = 0.12f, .twist = 0.06f, .lower = 0.3f},
    {.bend = 0.2f, .side = 0.2f, .twist = 0.12f, .lower = 0.35f},
    {.bend = 0.22f, .side = 0.25f, .twist = 0.22f, .lower = 0.35f},
    {.bend = 0.24f, .side = 0.26f, .twist = 0.32f, .upper = 0.5f},
    {.bend = 0.18f, .side = 0.17f, .twist = 0.28f, .upper = 0.5f},
};

/// A jut tips the neck forward and the head back by as much, so the face stays level.
constexpr Curve kNeckShares[] = {
    {.bend = 0.3f, .side = 0.27f, .twist = 0.15f, .lower = 1},
    {.bend = 0.25f, .side = 0.27f, .twist = 0.22f},
    {.bend = 0.2f, .side = 0.26f, .twist = 0.28f, .lower = -0.4f, .upper = 0.3f},
    {.bend = 0.25f, .side = 0.2f, .twist = 0.35f, .lower = -0.6f, .upper = 0.7f},
};

/// How far a breath lifts the chest.
constexpr float kBreathArch = 1.4f;

// Each angle is blended by itself, so one can pause at a key while another runs on through it.
Curve mixCurve(const Moment& moment, Curve Key::*curve)
{
    const auto mix = [&](auto member) { return moment.mix([&](const Key& key) { return key.*curve.*member; }); };
    return {mix(&Curve::bend), mix(&Curve::side), mix(&Curve::twist), mix(&Curve::lower), mix(&Curve::upper)};
}

// `shares` needs an entry for each joint, in the same order. With a spine bend of 40 and a lower
// bend of 10, the lowest joint gets 40 * 0.16 + 10 * 0.3 = 9.4 degrees. A positive bend tips
// forward, towards +z.
void bendAlong(Posture& posture, std::span<const int> joints, std::span<const Curve> shares, const Curve& curve)
{
    for (std::size_t index = 0; index < joints.size(); ++index) {
        const Curve& share = shares[index];
        const float bend = curve.bend * share.bend + curve.lower * share.lower + curve.upper * share.upper;
        posture.bend(joints[index],
                     aboutX(bend) * aboutZ(-curve.side * share.side) * aboutY(curve.twist * share.twist));
    }
}

} // namespace

void poseTrunk(Situation& situation)
{
    Posture& posture = situation.posture;
    const Rig& rig = posture.rig();

    Attitude attitude = mixAttitude(situation.moment, [](const Key& key) { return key.attitude; });
    attitude.pitch += situation.adjustment[Freedom::Pitch];
    attitude.roll += situation.adjustment[Freedom::Roll];
    posture.aim(rig.root, rotationOf(attitude));

    posture.spine = mixCurve(situation.moment, &Key::spine);
    // Less forward bend arches the chest back. At the top of a breath, each of the two upper
    // joints gives 0.7 degrees.
    posture.spine.upper -= kBreathArch * situation.moment.breath;
    posture.neck = mixCurve(situation.moment, &Key::neck);
    bendAlong(posture, rig.spine, kSpineShares, posture.spine);
    bendAlong(posture, rig.neck, kNeckShares, posture.neck);

    // The thighs and the joints above them get an identity bend here, because `placeTrunk` can ask
    // for points such as the hips before the legs are solved.
    for (const LegRig& leg : rig.legs) {
        posture.bend(rig.skeleton.joints()[leg.thigh.joint].parent, {});
        posture.bend(leg.thigh.joint, {});
    }
}

} // namespace zelmora::bake
