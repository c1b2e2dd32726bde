/*
 * Finds the two keys around a time and blends their values along a cubic curve. A key that is not
 * passed through is left and reached at zero speed; one that is passed through takes its speed
 * from the steps on either side. Holds give a still moment that carries only a breath.
 */
#include "motion/solver/Timeline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelmora::bake {
namespace {

constexpr float kShortestBreath = 1.5f;
constexpr float kUsualBreath = 3;

/// The speed through a key between two steps: none where the value turns back, and never enough to overshoot.
float speedBetween(float stepIn, float secondsIn, float stepOut, float secondsOut)
{
    // This also covers a missing outer key, for which `mix` repeats the inner value and so makes a
    // step of 0.
    if (stepIn * stepOut <= 0)
        return 0;
    const float in = stepIn / secondsIn, out = stepOut / secondsOut;
    // Three times the slower step's speed is the most a cubic can take without overshooting.
    // Speeds of 10 and 2 would give 7.2 and are held to 6.
    const float limit = 3 * std::min(std::abs(in), std::abs(out));
    return std::clamp(0.6f * (in + out), -limit, limit);
}

float breathAt(float time, float hold)
{
    if (hold < kShortestBreath)
        return 0;
    // A whole number of breaths fills the hold, so it starts and ends at 0 without a jump: 7
    // seconds take two breaths of 3.5.
    const float breaths = std::max(1.0f, std::round(hold / kUsualBreath));
    return std::pow(std::sin(std::numbers::pi_v<float> * breaths * time / hold), 2.0f);
}

} // namespace

float Moment::blend(float previous, float start, float end, float next) const
{
    const float seconds = to->seconds, step = end - start;
    const float leaving = speedBetween(start - previous, from->seconds, step, seconds);
    const float arriving = after ? speedBetween(step, seconds, next - end, after->seconds) : 0;

    const float t = progress, rest = 1 - t;
    return start + step * t * t * (3 - 2 * t) + seconds * t * rest * (leaving * rest - arriving * t);
}

QVector3D Moment::blend(QVector3D previous, QVector3D start, QVector3D end, QVector3D next) const
{
    QVector3D blended;
    for (int axis = 0; axis < 3; ++axis)
        blended[axis] = blend(previous[axis], start[axis], end[axis], next[axis]);
    return blended;
}

Timeline::Timeline(std::span<const Key> keys) : m_keys(keys), m_arrivals{0}
{
    // The last step wraps round to the first key's `seconds`. Holds of 1 and 0 with seconds of 2
    // and 3 give arrivals 0, 4 and 6.
    for (std::size_t index = 0; index < keys.size(); ++index)
        m_arrivals.push_back(m_arrivals.back() + key(index).hold + key(index + 1).seconds);
}

Moment Timeline::at(float time) const
{
    // Leaving out both ends keeps the index on a real key, even for a time at or past the
    // duration.
    const auto next = std::upper_bound(m_arrivals.begin() + 1, m_arrivals.end() - 1, time);
    const auto index = std::size_t(next - m_arrivals.begin() - 1);
    const Key &from = key(index), &to = key(index + 1);

    const float sinceArrival = time - m_arrivals[index];
    if (sinceArrival < from.hold)
        return {.from = &from, .to = &from, .breath = breathAt(sinceArrival, from.hold)};
    return {.from = &from,
            .to = &to,
            .before = from.through ? &key(index + m_keys.size() - 1) : nullptr,
            .after = to.through ? &key(index + 2) : nullptr,
            .progress = std::min(1.0f, (sinceArrival - from.hold) / to.seconds)};
}

} // namespace zelmora::bake
