#pragma once

#include "motion/solver/Situation.h"

namespace zelmora::bake {

/// Turns the pelvis and bends the spine and neck, leaving the root where it is.
void poseTrunk(Situation& situation);

} // namespace zelmora::bake
