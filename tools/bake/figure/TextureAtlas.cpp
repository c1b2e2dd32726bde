/*
 * Rasterises triangles in texture space and records for each covered pixel the place, normal and
 * colour it shows. The constructor fills triangle by triangle and then spreads the result into
 * uncovered pixels, leaving `m_texelOfPixel` to point pixels at entries of `m_texels`. Colours
 * passed to `image` must keep the order of `texels()`, as they are looked up by the same indices.
 */
#include "figure/TextureAtlas.h"

#include <QPolygonF>

#include <algorithm>

namespace zelmora::bake {
namespace {

float cross(const QVector2D& a, const QVector2D& b)
{
    return a.x() * b.y() - a.y() * b.x();
}

int toByte(float linear)
{
    return qRound(255 * srgbFromLinear(std::clamp(linear, 0.0f, 1.0f)));
}

} // namespace

TextureAtlas::TextureAtlas(const Mesh& mesh, int size) : m_size(size), m_texelOfPixel(size * size, kUnused)
{
    for (size_t first = 0; first < mesh.indices.size(); first += 3)
        fill(mesh, &mesh.indices[first]);
    bleed();
}

void TextureAtlas::fill(const Mesh& mesh, const std::uint32_t* corners)
{
    const QVector2D a = m_size * mesh.uvs[corners[0]], b = m_size * mesh.uvs[corners[1]],
                    c = m_size * mesh.uvs[corners[2]];
    const float area = cross(b - a, c - a);
    // Without area there is nothing to cover, and the divisions below would fail. Otherwise the
    // sign of `area` cancels out, so either winding works.
    if (area == 0)
        return;

    const QRect box = QPolygonF({a.toPointF(), b.toPointF(), c.toPointF()}).boundingRect().toAlignedRect()
                      & QRect(0, 0, m_size, m_size);
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QVector2D offset = QVector2D(x + 0.5f, y + 0.5f) - a;
            // Barycentric weights at the pixel's centre; the first corner gets the rest. With a
            // (0, 0), b (4, 0) and c (0, 4), pixel (1, 0) has `offset` (1.5, 0.5) and weights 0.5,
            // 0.375 and 0.125.
            const float second = cross(offset, c - a) / area, third = cross(b - a, offset) / area;
            if (second < 0 || third < 0 || second + third > 1)
                continue;
            const auto blend = [&](const std::vector<QVector3D>& values) {
                return (1 - second - third) * values[corners[0]] + second * values[corners[1]]
                       + third * values[corners[2]];
            };
            m_texelOfPixel[y * m_size + x] = int(m_texels.size());
            m_texels.push_back({QVector2D(x, y) / m_size, blend(mesh.positions), blend(mesh.normals).normalized(),
                                blend(mesh.colours)});
        }
    }
}

void TextureAtlas::bleed()
{
    const int pixels = int(m_texelOfPixel.size());
    std::vector<int> queue;
    for (int pixel = 0; pixel < pixels; ++pixel) {
        if (m_texelOfPixel[pixel] != kUnused)
            queue.push_back(pixel);
    }
    // Spreads one step at a time from all covered pixels at once. `queue` grows while it is read,
    // and a filled pixel is no longer `kUnused`, so none is queued twice.
    for (size_t next = 0; next < queue.size(); ++next) {
        const int pixel = queue[next];
        for (const int neighbour : {pixel - 1, pixel + 1, pixel - m_size, pixel + m_size}) {
            if (neighbour >= 0 && neighbour < pixels && m_texelOfPixel[neighbour] == kUnused) {
                m_texelOfPixel[neighbour] = m_texelOfPixel[pixel];
                queue.push_back(neighbour);
            }
        }
    }
}

std::vector<Colour> TextureAtlas::colours() const
{
    std::vector<Colour> colours(m_texels.size());
    std::ranges::transform(m_texels, colours.begin(), &Texel::colour);
    return colours;
}

QImage TextureAtlas::image(const std::vector<Colour>& colours) const
{
    std::vector<QRgb> encoded(colours.size());
    std::ranges::transform(colours, encoded.begin(), [](const Colour& colour) {
        return qRgb(toByte(colour.x()), toByte(colour.y()), toByte(colour.z()));
    });

    // At 32 bits a pixel the rows have no padding, so the image can be written as one run.
    QImage image(m_size, m_size, QImage::Format_RGB32);
    std::ranges::transform(m_texelOfPixel, reinterpret_cast<QRgb*>(image.bits()),
                           [&](int texel) { return encoded[texel]; });
    return image;
}

} // namespace zelmora::bake
