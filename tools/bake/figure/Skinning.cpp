/*
 * Reduces lists of weighted joints to the few places of an `Influence`, and moves points and
 * normals by them. `influenceOf` merges, sorts, cuts and normalises such a list, and `mix` goes
 * through it to blend two influences. `Skinning` works out one motion per joint up front, so a
 * vertex costs only weighted sums; the influences must index the same skeleton.
 */
#include "figure/Skinning.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace zelmora::bake {
namespace {

constexpr int kJointsPerVertex = std::tuple_size_v<decltype(Influence::joints)>;

} // namespace

Influence influenceOf(std::vector<JointShare> shares)
{
    for (JointShare& share : shares) {
        // The first entry for a joint collects the weight of its repeats, which drop to zero and
        // sort to the end: 2:0.3, 5:0.4, 2:0.3 becomes 2:0.6, 5:0.4, 2:0.
        JointShare& first = *std::ranges::find(shares, share.joint, &JointShare::joint);
        if (&first != &share)
            first.weight += std::exchange(share.weight, 0.0f);
    }
    std::ranges::stable_sort(shares, std::greater(), &JointShare::weight);
    // Also pads a short list with zero shares, so the loops below can read every place.
    shares.resize(kJointsPerVertex);

    float total = 0;
    for (const JointShare& share : shares)
        total += share.weight;

    // glTF wants an unused place to name joint 0.
    Influence influence;
    // With no positive weight the loop ends at once, before any division by a zero total.
    for (int i = 0; i < kJointsPerVertex && shares[i].weight > 0; ++i) {
        influence.joints[i] = std::uint16_t(shares[i].joint);
        influence.weights[i] = shares[i].weight / total;
    }
    return influence;
}

std::vector<JointShare> sharesOf(const Influence& influence)
{
    std::vector<JointShare> shares;
    for (int i = 0; i < kJointsPerVertex; ++i)
        shares.push_back({influence.joints[i], influence.weights[i]});
    return shares;
}

Influence mix(const Influence& from, const Influence& to, float amount)
{
    std::vector<JointShare> shares;
    for (int i = 0; i < kJointsPerVertex; ++i) {
        shares.push_back({from.joints[i], from.weights[i] * (1 - amount)});
        shares.push_back({to.joints[i], to.weights[i] * amount});
    }
    return influenceOf(std::move(shares));
}

float weightWithin(const Influence& influence, const Skeleton& skeleton, int ancestor)
{
    float total = 0;
    for (int i = 0; i < kJointsPerVertex; ++i)
        total += skeleton.isWithin(influence.joints[i], ancestor) ? influence.weights[i] : 0;
    return total;
}

Skinning::Skinning(const Skeleton& skeleton, std::span<const JointFrame> frames)
{
    for (int joint = 0; joint < skeleton.size(); ++joint) {
        const auto& [position, rotation] = frames[joint];
        // Chosen so that `origin` + `turn(p)` equals position + rotation * (p - rest position).
        Motion motion{.origin = position - rotation * skeleton.joints()[joint].position};
        rotation.getAxes(&motion.x, &motion.y, &motion.z);
        m_motions.push_back(motion);
    }
}

QVector3D Skinning::position(const QVector3D& atRest, const Influence& influence) const
{
    QVector3D moved;
    for (int i = 0; i < kJointsPerVertex; ++i) {
        const Motion& motion = m_motions[influence.joints[i]];
        moved += influence.weights[i] * (motion.origin + motion.turn(atRest));
    }
    return moved;
}

QVector3D Skinning::normal(const QVector3D& atRest, const Influence& influence) const
{
    QVector3D turned;
    for (int i = 0; i < kJointsPerVertex; ++i)
        turned += influence.weights[i] * m_motions[influence.joints[i]].turn(atRest);
    return turned.normalized();
}

} // namespace zelmora::bake
