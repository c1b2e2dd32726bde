#pragma once

#include <functional>

namespace zelmora {

/// A countdown or a stopwatch that runs on the frame loop's time, and so stands still in the background.
class Timer {
public:
    enum class Kind { Countdown, Stopwatch };

    explicit Timer(Kind kind);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start() { m_counting = true; }
    void stop() { m_counting = false; }
    bool isCounting() const { return m_counting; }

    /// Seconds left on a countdown, seconds passed on a stopwatch.
    double currentTime() const { return m_time; }
    void setCurrentTime(double seconds);
    void addTime(double seconds) { setCurrentTime(m_time + seconds); }

    std::function<void()> onChange;
    std::function<void()> onTimeUp; ///< A countdown has reached zero and stopped.

private:
    friend class FrameLoop;
    void advance(double seconds);

    Kind m_kind;
    double m_time = 0;
    bool m_counting = false;
};

} // namespace zelmora
