#pragma once

#include "motion/format/Key.h"
#include "source/SourceLine.h"

namespace zelmora::bake {

/// Applies one statement about the body or a prop, such as `hand.L at chest 0.2 0 0.1 grip over`, to a key.
void applyStatement(const SourceLine& statement, Key& key);

/// Applies the timing that follows a key's name: seconds, `hold` and `through`.
void applyTiming(const SourceLine& header, Key& key);

} // namespace zelmora::bake
