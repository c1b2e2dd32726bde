#pragma once

#include <algorithm>
#include <cmath>

namespace zelmora::bake {

/// 0 at `from`, 1 at `to`, and level at both.
inline float smoothStep(float from, float to, float value)
{
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// The height, from 0 to 1, of an edge rounded with `radius`, at a distance in from that edge.
inline float roundedEdge(float distance, float radius)
{
    const float left = 1 - std::clamp(distance / std::max(radius, 1e-6f), 0.0f, 1.0f);
    return std::sqrt(1 - left * left);
}

template <typename T>
T blend(const T& from, const T& to, float amount)
{
    return from * (1 - amount) + to * amount;
}

} // namespace zelmora::bake
