#pragma once

#include <QList>

#include <optional>

namespace zelmora {

/// The first training day of the routine among whose exercises are all of these, for a workout whose day was lost to
/// damage; none when the routine is gone or no day has them all. A body-part routine has its one day. The routines must
/// be loaded.
std::optional<int> dayOfExercises(int routineID, const QList<int>& exerciseIDs);

} // namespace zelmora
