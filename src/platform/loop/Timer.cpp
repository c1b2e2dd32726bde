/*
 * Each timer enlists itself with the frame loop for as long as it exists, and both kinds change
 * their time through setCurrentTime, which calls onChange.
 */
#include "platform/loop/Timer.h"

#include "platform/loop/FrameLoop.h"

#include <algorithm>

namespace zelmora {

Timer::Timer(Kind kind) : m_kind(kind)
{
    frameLoop().m_timers.push_back(this);
}

Timer::~Timer()
{
    std::erase(frameLoop().m_timers, this);
}

void Timer::setCurrentTime(double seconds)
{
    m_time = seconds;
    if (onChange)
        onChange();
}

void Timer::advance(double seconds)
{
    if (!m_counting)
        return;
    if (m_kind == Kind::Stopwatch) {
        addTime(seconds);
        return;
    }
    setCurrentTime(std::max(0.0, m_time - seconds));
    // Exact comparison works because of the clamp: 0.5 s left less 0.6 s gives 0, not -0.1.
    if (m_time == 0) {
        stop();
        if (onTimeUp)
            onTimeUp();
    }
}

} // namespace zelmora
