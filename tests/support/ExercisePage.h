#pragma once

#include "Driver.h"

namespace zelmora {

/// Whether the exercise page lies in sight with an exercise at work on the figure, which therefore refuses every tap,
/// and with nothing on it to tap but the dock: no panel to leave the exercise by, nor anything over the page.
bool isExercisePageStranded(Driver& app);

} // namespace zelmora
