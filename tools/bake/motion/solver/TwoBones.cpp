/*
 * Solves a two-bone limb by the law of cosines, where a bend of 0 is straight.
 */
#include "motion/solver/TwoBones.h"

#include "motion/solver/Rotations.h"

namespace zelmora::bake {

float TwoBones::span(float bend) const
{
    return std::sqrt(first * first + second * second + 2 * first * second * std::cos(qDegreesToRadians(bend)));
}

TwoBones::Solution TwoBones::solve(const QVector3D& target, const QVector3D& pole) const
{
    // Bones of 0.3 and 0.4 with a target 0.5 away bend by 90 degrees and swing by 53. Out of
    // reach, the clamp leaves the limb straight or fully folded along the target's direction.
    const float bend = arcCosine((target.lengthSquared() - first * first - second * second) / (2 * first * second));
    const float radians = qDegreesToRadians(bend);
    const float swing = std::atan2(second * std::sin(radians), first + second * std::cos(radians));

    const QVector3D axis = target.normalized(), aside = across(pole, axis).normalized();
    return {.along = axis * std::cos(swing) + aside * std::sin(swing),
            .outside = aside * std::cos(swing) - axis * std::sin(swing),
            .bend = bend};
}

} // namespace zelmora::bake
