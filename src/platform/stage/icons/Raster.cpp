/*
 * Draws triangles one at a time into a square image, with a depth for each pixel to settle which
 * is seen. fill() maps the corners to pixels, walks the box around them and weighs each corner by
 * the area opposite it. Triangles may therefore come in any order.
 */
#include "platform/stage/icons/Raster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zelmora {

namespace {

/// In pixels, with the centre of a pixel at whole numbers.
struct Place {
    float x;
    float y;
};

/// Twice the area, and positive for corners that run counter-clockwise on the screen.
float area(Place a, Place b, Place c)
{
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

} // namespace

// Larger z is nearer, so starting from the lowest float lets the first triangle over a pixel win.
Raster::Raster(int side)
    : m_image(side, side, QImage::Format_ARGB32_Premultiplied),
      m_depths(std::size_t(side) * side, std::numeric_limits<float>::lowest())
{
    m_image.fill(Qt::transparent);
}

void Raster::fill(const Point& a, const Point& b, const Point& c)
{
    const int side = m_image.width();
    const auto placeOf = [half = side / 2.0f](const Point& point) {
        // With a side of 4, x = -1 becomes -0.5, the left edge of pixel 0, and x = 1 becomes 3.5,
        // the right edge of pixel 3.
        return Place{(1 + point.position.x()) * half - 0.5f, (1 - point.position.y()) * half - 0.5f};
    };
    const Place atA = placeOf(a);
    const Place atB = placeOf(b);
    const Place atC = placeOf(c);
    const float whole = area(atA, atB, atC);
    // Also turns away triangles without area, by which the weights below would be divided, and
    // NaN.
    if (!(whole > 0))
        return;

    const int left = std::max(int(std::ceil(std::min({atA.x, atB.x, atC.x}))), 0);
    const int right = std::min(int(std::max({atA.x, atB.x, atC.x})), side - 1);
    const int top = std::max(int(std::ceil(std::min({atA.y, atB.y, atC.y}))), 0);
    const int bottom = std::min(int(std::max({atA.y, atB.y, atC.y})), side - 1);
    auto* const pixels = reinterpret_cast<QRgb*>(m_image.bits());

    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const Place here{float(x), float(y)};
            const float ofA = area(here, atB, atC);
            const float ofB = area(atA, here, atC);
            const float ofC = area(atA, atB, here);
            // A pixel exactly on an edge counts as inside, so neighbours leave no gap; at equal
            // depth the first one drawn keeps it.
            if (ofA < 0 || ofB < 0 || ofC < 0)
                continue;
            const float depth = (ofA * a.position.z() + ofB * b.position.z() + ofC * c.position.z()) / whole;
            const int pixel = y * side + x;
            if (depth <= m_depths[pixel])
                continue;
            m_depths[pixel] = depth;
            const QVector3D colour = (ofA * a.colour + ofB * b.colour + ofC * c.colour) * (255 / whole);
            pixels[pixel] = qRgb(int(colour.x()), int(colour.y()), int(colour.z()));
        }
    }
}

} // namespace zelmora
