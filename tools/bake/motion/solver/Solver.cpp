/*
 * Poses one motion in two stages. The constructor first solves each key by itself and keeps its
 * adjustment and hip position; `at` then blends those as a starting point, refines them for the
 * moment and poses the figure a last time. Each trial pose runs trunk, placement and limbs in that
 * order, as limbs reach from a trunk that must already be in place.
 */
#include "motion/solver/Solver.h"

#include "motion/solver/ArmSolver.h"
#include "motion/solver/Fitting.h"
#include "motion/solver/Hand.h"
#include "motion/solver/LegSolver.h"
#include "motion/solver/Trunk.h"

namespace zelmora::bake {
namespace {

/// Legs come first, so that a hand can rest on a knee; and an arm that holds the other comes last.
void poseLimbs(Situation& situation)
{
    for (const Side side : kSides)
        LegSolver(situation, side).solve();

    const auto leftHoldsRight = [](const Key* key) {
        return key->arms[Left].isPlaced && key->arms[Left].place.point.contains(suffixOf(Right));
    };
    // Either key is enough, since the blend between them asks for both places.
    const bool rightFirst = leftHoldsRight(situation.moment.from) || leftHoldsRight(situation.moment.to);
    for (const Side side : rightFirst ? std::array{Right, Left} : kSides)
        ArmSolver(situation, side).solve();
}

} // namespace

Solver::Solver(const Motion& motion, const Rig& rig, const Landmarks& landmarks, const Equipment& equipment)
    : m_motion(motion), m_rig(rig), m_landmarks(landmarks), m_equipment(equipment), m_timeline(motion.keys)
{
    // A resting moment has the same key at both ends, so `placeTrunk` takes its shared-pin branch
    // and never reads `m_settled`, which is still being filled. Entries must stay in key order,
    // because `settled` finds them by the key's position.
    for (const Key& key : motion.keys) {
        Settled settled;
        settled.misfit = fit(Moment::restingAt(key), settled.adjustment);
        settled.hips = posed(Moment::restingAt(key), settled.adjustment).frameOf("hips").translation;
        m_settled.push_back(settled);
    }
}

Situation Solver::at(float time) const
{
    const Moment moment = m_timeline.at(time);
    Adjustment adjustment;
    for (int freedom = 0; freedom < kFreedomCount; ++freedom)
        adjustment.amounts[freedom] =
            moment.mix([&](const Key& key) { return settled(key).adjustment.amounts[freedom]; });
    // Between different pins the trunk follows the settled hips, which already contain each key's
    // shift. Keeping the blended shift as well would count it twice: 0.05 up in both keys would
    // lift the hips by 0.1.
    if (moment.from->pin != moment.to->pin)
        adjustment[Freedom::X] = adjustment[Freedom::Y] = adjustment[Freedom::Z] = 0;
    fit(moment, adjustment);

    Situation situation = posed(moment, adjustment);
    for (const Side side : kSides)
        shapeFingers(situation.posture, moment, side);
    return situation;
}

Situation Solver::posed(const Moment& moment, const Adjustment& adjustment) const
{
    Situation situation{m_landmarks, m_equipment, moment, adjustment, Posture(m_rig)};
    poseTrunk(situation);
    placeTrunk(situation);
    poseLimbs(situation);
    return situation;
}

void Solver::placeTrunk(Situation& situation) const
{
    const Key& from = *situation.moment.from;
    const Adjustment& adjustment = situation.adjustment;
    QVector3D shift(adjustment[Freedom::X], adjustment[Freedom::Y], adjustment[Freedom::Z]);

    if (from.pin == situation.moment.to->pin) {
        // A pin on a limb has no usable position until the limbs are posed on the unplaced trunk.
        // `posed` solves them again after the shift.
        if (m_landmarks.isOnLimb(from.pin))
            poseLimbs(situation);
        // An outer key with another pin states where a different point goes, so its place must not
        // shape this curve.
        const Moment moment = situation.moment.among([&](const Key& key) { return key.pin == from.pin; });
        shift += moment.mix([&](const Key& key) { return situation.positionOf(key.place); })
                 - situation.frameOf(from.pin).translation;
    } else {
        // With no common pin, the hips are carried between their two settled positions: from a
        // height of 1 to 0.6, they pass 0.8 halfway.
        shift += situation.moment.mix([&](const Key& key) { return settled(key).hips; })
                 - situation.frameOf("hips").translation;
    }
    situation.posture.shift(shift);
}

float Solver::fit(const Moment& moment, Adjustment& adjustment) const
{
    return refine(moment, adjustment, [&](const Adjustment& trial) { return posed(moment, trial); });
}

} // namespace zelmora::bake
