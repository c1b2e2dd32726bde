#pragma once

#include "training/programs/data/RecommendProgram.h"

namespace zelmora {

/// The recommended programs, in the order in which they are listed. The app reads them from RecommendProgramData.
std::vector<RecommendProgram> programRows();

} // namespace zelmora
