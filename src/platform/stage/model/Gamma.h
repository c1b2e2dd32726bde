#pragma once

#include <algorithm>
#include <cmath>

namespace zelmora {

/// An amount of light as the screen takes it. A pure power, which is close to sRGB, lets colours and lighting be
/// converted beforehand and still be multiplied, so that no shader has to convert anything.
inline float forDisplay(float linear)
{
    constexpr float kGamma = 2.2f;
    return std::pow(std::max(linear, 0.0f), 1 / kGamma);
}

} // namespace zelmora
