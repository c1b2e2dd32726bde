/*
 * Renders small scenes of balls and judges them by their pixels: once by colour, for depth and
 * opacity, and once by the area covered, for the camera's framing. Colours are compared with each
 * other and not with fixed values, so lighting may change without breaking the test.
 */
#include "render/Renderer.h"

#include "geometry/Primitives.h"

#include <gtest/gtest.h>

namespace zelmora::bake {
namespace {

constexpr QSize kSize(80, 40);
constexpr Colour kRed(1, 0, 0);
constexpr Colour kBlue(0, 0, 1);

SceneObject ball(const QVector3D& centre, float radius, const Colour& colour, float opacity = 1)
{
    return {makeSphere(radius).transformed({centre}), {.colour = colour}, opacity};
}

TEST(Renderer, NearerThingsHideFartherOnesAndGhostsOnlyVeilThem)
{
    const auto middleOf = [](const Scene& scene) {
        // Pixel 40, 20 is the middle of the 80 by 40 picture, where both balls lie on the line of
        // sight.
        return render(scene, Camera::lookingAt({0, 1, 0}, {0, 1, 5}), {.size = kSize}).pixelColor(40, 20);
    };
    const SceneObject far = ball({0, 1, -1}, 0.5f, kBlue);

    const QColor hidden = middleOf({ball({0, 1, 0}, 0.3f, kRed), far});
    EXPECT_GT(hidden.red(), 2 * hidden.blue());

    const QColor veiled = middleOf({ball({0, 1, 0}, 0.3f, kRed, 0.3f), far});
    EXPECT_GT(veiled.blue(), veiled.red());
    EXPECT_GT(veiled.red(), middleOf({far}).red());
}

TEST(Renderer, AFramedSubjectIsCentredAndFillsItsShareOfATransparentPicture)
{
    const Scene scene{ball({3, 1, -2}, 0.5f, kRed)};
    const QImage image =
        render(scene, Camera::framing(pointsOf(scene), 70, 20, kSize, 0.5f), {.size = kSize, .floorShadow = false});

    QRect covered;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                covered |= QRect(x, y, 1, 1);
        }
    }
    // Half of the height of 40 is 20 pixels. Centred, that leaves (80 - 20) / 2 = 30 at the left
    // and (40 - 20) / 2 = 10 above.
    EXPECT_EQ(covered, QRect(30, 10, 20, 20));
}

} // namespace
} // namespace zelmora::bake
