#pragma once

#include "motion/format/Motion.h"
#include "source/SourceLine.h"

namespace zelmora::bake {

/// The motion that a block states, given after all the blocks that it is like. What a later block says overrides what
/// an earlier one said, and within a block a key overrides what is said for all keys.
Motion readMotion(const std::vector<const SourceLine*>& lineage);

} // namespace zelmora::bake
