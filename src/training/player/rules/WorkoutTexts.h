#pragma once

#include "training/player/rules/Workout.h"

/// What the player writes and says about a workout, in the current language.
namespace zelmora::workoutText {

/// "Bench Press(2/5)"
QString exerciseTitle(const Workout& workout);
/// "2nd set of 4 sets total"
QString setLine(const Workout::Item& item);
/// "4 Sets Total(Done)"
QString setsTotal(const Workout::Item& item);
/// "04:05", or "1:04:05" from an hour on.
QString clockFace(int seconds);

// The spoken cues

QString introCue(const Workout& workout);
QString restCue(const Workout& workout, Workout::Step step);
QString setStartCue(const Workout& workout);
QString navigationCue(const Workout& workout);

} // namespace zelmora::workoutText
