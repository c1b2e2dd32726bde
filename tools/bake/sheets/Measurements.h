#pragma once

#include "motion/Clip.h"

namespace zelmora::bake {

/// For each key of a clip, where the main points of the body are and how its joints are bent.
QString measurementsOf(const Clip& clip, const Landmarks& landmarks);

} // namespace zelmora::bake
