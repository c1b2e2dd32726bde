#pragma once

#include "figure/Figure.h"
#include "source/SourceLine.h"

namespace zelmora::bake {

/// Shapes, stands and dresses the human mesh as a file of `assets/figure/` says; `male.figure` explains the format.
Figure followRecipe(const std::vector<SourceLine>& recipe);

} // namespace zelmora::bake
