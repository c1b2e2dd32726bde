#pragma once

#include "motion/Clip.h"
#include "motion/checks/Findings.h"

namespace zelmora::bake {

/// Every joint stays within a human's range.
void checkRanges(const Clip& clip, Findings& findings);

/// Placed hands and feet get to their places, fits hold, and two hands on one thing stay as far apart.
void checkReach(const Clip& clip, const Landmarks& landmarks, Findings& findings);

/// Nothing jumps between frames, and the loop closes.
void checkContinuity(const Clip& clip, Findings& findings);

} // namespace zelmora::bake
