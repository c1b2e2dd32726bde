#include "platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace zelmora {
namespace {

constexpr double kMillisecondsPerSecond = 1000;

struct ManualTime {
    double elapsed;
    /// The Unix time at which `elapsed` was zero. Small steps added to a Unix time would drift.
    double origin;
};

std::optional<ManualTime> manualTime;
/// How far earlier manual spells have moved the elapsed time from the system's.
double elapsedOffset = 0;

double systemElapsed()
{
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double toUnixSeconds(const QDateTime& moment)
{
    return moment.toMSecsSinceEpoch() / kMillisecondsPerSecond;
}

} // namespace

QDateTime Clock::now()
{
    if (!manualTime)
        return QDateTime::currentDateTimeUtc();
    const double milliseconds = (manualTime->origin + manualTime->elapsed) * kMillisecondsPerSecond;
    return QDateTime::fromMSecsSinceEpoch(std::llround(milliseconds), Qt::UTC);
}

double Clock::unixSeconds()
{
    return toUnixSeconds(now());
}

double Clock::elapsed()
{
    return manualTime ? manualTime->elapsed : systemElapsed() + elapsedOffset;
}

void Clock::takeOver()
{
    if (manualTime)
        return;
    const double soFar = elapsed();
    manualTime = ManualTime{.elapsed = soFar, .origin = unixSeconds() - soFar};
}

void Clock::handBack()
{
    elapsedOffset = elapsed() - systemElapsed();
    manualTime.reset();
}

bool Clock::isManual()
{
    return manualTime.has_value();
}

void Clock::advance(double seconds)
{
    takeOver();
    manualTime->elapsed += std::max(0.0, seconds);
}

void Clock::set(const QDateTime& moment)
{
    takeOver();
    manualTime->origin = toUnixSeconds(moment) - manualTime->elapsed;
}

} // namespace zelmora
