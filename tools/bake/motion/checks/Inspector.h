#pragma once

#include "motion/Performer.h"
#include "motion/checks/BodyVolume.h"
#include "motion/checks/Findings.h"

namespace zelmora::bake {

/// Runs all the checks on the clips of one performer.
class Inspector {
public:
    explicit Inspector(const Performer& performer);

    /// A line for each fault, with its check, its time and its size.
    QStringList faultsOf(const Clip& clip) const;

private:
    /// A frame with some of its skin's vertices.
    struct Sample {
        const Clip::Frame& frame;
        std::vector<QVector3D> skin;
    };

    void checkFloor(const Sample& sample, Findings& findings) const;
    void checkSupport(const Sample& sample, Findings& findings) const;
    void checkCollisions(const Sample& sample, Findings& findings) const;
    void checkSliding(const std::vector<Sample>& samples, Findings& findings) const;
    static void checkFraming(const Clip& clip, const Sample& sample, Findings& findings);

    const Performer& m_performer;
    BodyVolume m_volume;
    QStringList m_owners; ///< For each vertex of a sample, the part of the body that it belongs to.
};

} // namespace zelmora::bake
