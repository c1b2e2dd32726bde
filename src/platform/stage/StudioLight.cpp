/*
 * Lights a white ball once and keeps its picture as a table from which surfaces are shaded by
 * their normal alone. lightOn() works out one direction, litBall() does so for each pixel, and
 * litInStudio() reads the pixel back and combines it with a surface's colour. The order of the
 * channels and the direction of the rows must agree between writing and reading.
 */
#include "platform/stage/StudioLight.h"

#include "platform/stage/model/Gamma.h"
#include "platform/stage/model/Transform.h"

namespace zelmora {

namespace {

constexpr int kResolution = 128;

/// In the camera's space and in linear light.
struct Lamp {
    QVector3D direction;
    QVector3D colour;
    float gloss;
};

constexpr Lamp kLamps[] = {
    {{-0.50f, 0.55f, 0.67f}, {0.74f, 0.72f, 0.68f}, 0.13f}, // The key light.
    {{0.80f, 0.05f, 0.60f}, {0.19f, 0.20f, 0.23f}, 0.03f},  // The fill.
    {{0.70f, 0.40f, -0.65f}, {0.36f, 0.38f, 0.42f}, 0.08f}, // The rim.
};
constexpr QVector3D kSky(0.28f, 0.29f, 0.32f);
constexpr QVector3D kGround(0.17f, 0.165f, 0.16f);
constexpr QVector3D kTowardsTheEye(0, 0, 1);
constexpr float kShininess = 20;
/// The share of the sky that reaches a surface seen edge-on; it keeps a light model apart from a light backdrop.
constexpr float kSkyAtTheEdge = 0.6f;

QRgb lightOn(const QVector3D& normal)
{
    // A normal towards the eye, (0, 0, 1), gets the even mixture of ground and sky in full; one
    // straight up, (0, 1, 0), gets pure sky times 0.6.
    QVector3D light = mixed(kGround, kSky, (normal.y() + 1) / 2) * std::lerp(kSkyAtTheEdge, 1.0f, normal.z());
    float highlight = 0;
    for (const Lamp& lamp : kLamps) {
        const QVector3D direction = lamp.direction.normalized();
        const auto facing = [&](const QVector3D& way) { return std::max(QVector3D::dotProduct(normal, way), 0.0f); };
        light += lamp.colour * facing(direction);
        // The highlight peaks where the normal lies halfway between the lamp and the eye.
        highlight += lamp.gloss * std::pow(facing((direction + kTowardsTheEye).normalized()), kShininess);
    }
    const auto level = [](float value) { return qRound(255 * std::min(value, 1.0f)); };
    return qRgba(level(forDisplay(light.x())), level(forDisplay(light.y())), level(forDisplay(light.z())),
                 level(highlight));
}

QImage litBall()
{
    QImage ball(kResolution, kResolution, QImage::Format_RGBA8888);
    for (int row = 0; row < kResolution; ++row) {
        for (int column = 0; column < kResolution; ++column) {
            const float x = (column + 0.5f) * 2 / kResolution - 1;
            const float y = (row + 0.5f) * 2 / kResolution - 1;
            // Beyond the ball's outline z stays 0, and normalising gives the nearest direction on
            // the rim. The corners are thus filled too, and a lookup that rounds to a cell just
            // outside still finds light.
            const float z = std::sqrt(std::max(1 - x * x - y * y, 0.0f));
            ball.setPixel(column, row, lightOn(QVector3D(x, y, z).normalized()));
        }
    }
    return ball;
}

} // namespace

const QImage& studioLight()
{
    static const QImage ball = litBall();
    return ball;
}

QVector3D litInStudio(const QVector3D& colour, const QVector3D& normal)
{
    static const uchar* const ball = studioLight().constBits();
    // From -1 to 1 onto cells 0 to 127: 0 gives 64, and 1 would give 128, hence the clamp.
    const auto cell = [](float value) { return std::clamp(int((value + 1) * kResolution / 2), 0, kResolution - 1); };
    const uchar* light = ball + 4 * (cell(normal.y()) * kResolution + cell(normal.x()));
    const auto lit = [&](int channel) { return std::min((colour[channel] * light[channel] + light[3]) / 255, 1.0f); };
    return {lit(0), lit(1), lit(2)};
}

} // namespace zelmora
