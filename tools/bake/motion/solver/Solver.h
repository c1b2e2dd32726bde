#pragma once

#include "motion/format/Motion.h"
#include "motion/solver/Situation.h"

namespace zelmora::bake {

/// Poses the figure for any time of one motion.
class Solver {
public:
    /// All must outlive the solver. Throws `BakeError` when the motion names something that is not there.
    Solver(const Motion& motion, const Rig& rig, const Landmarks& landmarks, const Equipment& equipment);

    const Timeline& timeline() const { return m_timeline; }
    Situation at(float time) const;

    /// How far the fits of a key stay from what they ask, in metres.
    float misfitOf(std::size_t key) const { return m_settled[key].misfit; }

private:
    /// What solving a key by itself found, which the moments around it blend.
    struct Settled {
        Adjustment adjustment;
        QVector3D hips;
        float misfit = 0;
    };

    const Settled& settled(const Key& key) const { return m_settled[&key - m_motion.keys.data()]; }
    Situation posed(const Moment& moment, const Adjustment& adjustment) const;
    void placeTrunk(Situation& situation) const;

    /// Refines the adjustment until the fits that both keys of the moment share hold, and returns what is left over.
    float fit(const Moment& moment, Adjustment& adjustment) const;

    const Motion& m_motion;
    const Rig& m_rig;
    const Landmarks& m_landmarks;
    const Equipment& m_equipment;
    Timeline m_timeline;
    std::vector<Settled> m_settled;
};

} // namespace zelmora::bake
