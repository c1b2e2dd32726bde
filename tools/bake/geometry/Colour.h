#pragma once

#include <QRgb>
#include <QVector3D>

#include <cmath>

namespace zelmora::bake {

/// Red, green and blue in linear light, as glTF keeps vertex colours and material factors.
using Colour = QVector3D;

inline float linearFromSrgb(float value)
{
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

inline float srgbFromLinear(float value)
{
    return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
}

/// The colour that a designer writes as 0xRRGGBB.
inline Colour srgb(QRgb rgb)
{
    return {linearFromSrgb(qRed(rgb) / 255.0f), linearFromSrgb(qGreen(rgb) / 255.0f),
            linearFromSrgb(qBlue(rgb) / 255.0f)};
}

} // namespace zelmora::bake
