#pragma once

#include "motion/solver/Situation.h"

#include <functional>

namespace zelmora::bake {

/// Refines `adjustment` until the fits that both keys of the moment share hold, and returns the largest error left, in
/// metres. `pose` poses the figure with an adjustment on trial.
float refine(const Moment& moment, Adjustment& adjustment, const std::function<Situation(const Adjustment&)>& pose);

} // namespace zelmora::bake
