#pragma once

#include <QString>

namespace zelmora {

/// Each run is a process of its own, so that its start and its memory are its own. It prints one figure a line, a name
/// and a number, and notes on standard error. `since` is the monotonic clock, in nanoseconds, when the process was
/// started.
int runBareStage(qint64 since);
int runStart(qint64 since);
int runApp();
int runHistory();
int runIdle();
/// The longest stall of the main thread in the first 2 s of a start on the real clock, with the training records held
/// by another program when `isLocked`.
int runStartStalls(bool isLocked);
/// Writes the large history into the data folder; not measured.
int storeHistory();

} // namespace zelmora
