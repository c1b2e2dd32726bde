#pragma once

#include "motion/format/Motion.h"
#include "motion/solver/Situation.h"

namespace zelmora::bake {

/// One part of a prop, where it is at one moment.
struct PlacedPart {
    const Part* part = nullptr;
    QString name; ///< As the motion knows it.
    Transform transform;
    bool isCarried = false; ///< By the figure, rather than standing on the floor.
};

/// Every part of every prop and then the cables, always in the same order. Weight stacks are still at rest.
std::vector<PlacedPart> placeProps(const Situation& situation, const std::vector<Cable>& cables);

/// Lifts each stack, in every frame of a clip, by what its cables have been drawn out.
void liftStacks(std::span<std::vector<PlacedPart>* const> frames, const std::vector<Cable>& cables);

} // namespace zelmora::bake
