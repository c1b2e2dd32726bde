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
/// Keystrokes into the feedback field, at about 5 and about 500 characters of letters, emoji and joined emoji.
int runTyping();
/// The longest stall of the history list opening on workouts that all bear one title.
int runTitledHistory();
/// Writes the large history into the data folder; not measured.
int storeHistory();
/// Writes a short history whose workouts bear a title of that many characters, with no space; not measured.
int storeTitledHistory(qsizetype titleLength);

} // namespace zelmora
