#pragma once

#include "catalogue/exercises/Exercise.h"
#include "platform/Language.h"

namespace zelmora {

/// A counted set is reckoned at two minutes with its rest, a hold at its own length and a minute's rest.
constexpr float estimatedMinutes(int sets, int reps)
{
    constexpr float kSecondsPerMinute = 60;
    constexpr float kMinutesPerCountedSet = 2;
    return isTimedHold(reps) ? -float(reps) / kSecondsPerMinute * sets + sets : kMinutesPerCountedSet * sets;
}

/// Rich text.
inline QString estimatedTimeText(float minutes)
{
    return localized("<b>预计训练时长</b>：%1分钟", "<b>Estimated time of each training</b>: %1Min").arg(minutes);
}

} // namespace zelmora
