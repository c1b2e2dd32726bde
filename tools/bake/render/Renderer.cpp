/*
 * Renders a scene into an image with premultiplied alpha. `render` builds one `Shader`, which
 * rasterises solids and ghosts into separate buffers at the supersampled size. For each pixel
 * `averageOver` gathers the samples, `sample` lays the nearest ghost over the nearest solid, and
 * `shade` lights a fragment and converts it to screen colour. The floor shadow comes last, beneath
 * whatever the pixel already holds.
 */
#include "render/Renderer.h"

#include "render/FloorShadow.h"
#include "render/Lighting.h"

#include <QVector4D>

namespace zelmora::bake {

namespace {

using Fragment = SurfaceBuffer::Fragment;

/// Screen colour (sRGB, 0 to 1) multiplied by its alpha, and the alpha.
using Sample = QVector4D;

Colour texel(const QImage& texture, int x, int y)
{
    // Filled on the first call and only read afterwards; C++ makes that first call safe when
    // several threads render at once.
    static const auto linear = [] {
        std::array<float, 256> table;
        for (std::size_t value = 0; value < table.size(); ++value)
            table[value] = linearFromSrgb(value / 255.0f);
        return table;
    }();
    // Beyond the border the outermost texel repeats; the texture does not wrap.
    const QRgb rgb = texture.pixel(std::clamp(x, 0, texture.width() - 1), std::clamp(y, 0, texture.height() - 1));
    return {linear[qRed(rgb)], linear[qGreen(rgb)], linear[qBlue(rgb)]};
}

Colour sampleTexture(const QImage& texture, QVector2D uv)
{
    // Texel centres lie at halves: a u of 0.5 in a texture 4 wide gives x = 1.5, an equal mix of
    // texels 1 and 2.
    const float x = uv.x() * texture.width() - 0.5f, y = uv.y() * texture.height() - 0.5f;
    const int left = std::floor(x), top = std::floor(y);
    const auto row = [&](int y) {
        return texel(texture, left, y) * (left + 1 - x) + texel(texture, left + 1, y) * (x - left);
    };
    return row(top) * (top + 1 - y) + row(top + 1) * (y - top);
}

/// Rolls highlights off instead of clipping them.
float toScreen(float light)
{
    constexpr float kKnee = 0.7f;
    // Light up to the knee passes unchanged, and the excess is squeezed into the remaining 0.3: a
    // light of 1 becomes 0.7 + 0.3 / 2 = 0.85, and no light gets beyond 1.
    const float excess = std::max(0.0f, light - kKnee);
    return srgbFromLinear(light - excess + excess / (1 + excess / (1 - kKnee)));
}

/// Turns what the rasteriser found at each sample into a colour.
class Shader {
public:
    Shader(const Scene& scene, const Camera& camera, const RenderOptions& options)
        : m_scene(scene),
          m_camera(camera),
          m_lighting(scene, camera, options.shadows, options.rimColour),
          m_solids(scene, SurfaceBuffer::Layer::Solid, camera, options.size * options.supersampling)
    {
        // Without a ghost in the scene the second buffer is never built, and `sample` returns the
        // solid alone.
        if (std::ranges::any_of(scene, [](const SceneObject& object) { return object.opacity < 1; }))
            m_ghosts.emplace(scene, SurfaceBuffer::Layer::Ghost, camera, m_solids.size());
    }

    Sample sample(int x, int y) const
    {
        const Fragment& solid = m_solids.at(x, y);
        const Sample behind = solid.isEmpty() ? Sample() : shade(solid);
        // Nearness grows towards the camera, so a ghost level with the solid or behind it is
        // hidden.
        if (!m_ghosts || m_ghosts->at(x, y).nearness <= solid.nearness)
            return behind;
        const Sample veil = shade(m_ghosts->at(x, y));
        // Colours are already multiplied by their alpha, so only what lies behind has to be
        // scaled.
        return veil + behind * (1 - veil.w());
    }

private:
    Sample shade(const Fragment& fragment) const
    {
        const auto& [mesh, material, opacity] = m_scene[fragment.object];
        const QVector3D position = fragment.interpolate(mesh, mesh.positions);
        QVector3D normal = fragment.interpolate(mesh, mesh.normals).normalized();
        const float facing = QVector3D::dotProduct(normal, (m_camera.position - position).normalized());
        // The back of a double-sided surface is lit as if it were a front. `facing` keeps its
        // sign, which does not matter below, where only its size counts.
        if (material.doubleSided && facing < 0)
            normal = -normal;

        Colour colour = material.colour;
        if (!mesh.colours.empty())
            colour *= fragment.interpolate(mesh, mesh.colours);
        if (!material.texture.isNull())
            colour *= sampleTexture(material.texture, fragment.interpolate(mesh, mesh.uvs));

        const Colour light = m_lighting.shade({position, normal, colour, material.roughness, material.metalness});
        // Like glass, a ghost shows most at its outline.
        const float edge = 1 - std::abs(facing);
        // An opacity of 0.3 stays 0.3 where the surface faces the camera and rises to 0.9 at the
        // outline; a solid's 1 is held at 1.
        const float alpha = std::min(1.0f, opacity * (1 + 2 * edge * edge));
        return Sample(toScreen(light.x()), toScreen(light.y()), toScreen(light.z()), 1) * alpha;
    }

    // Held by reference, so the scene and the camera have to outlive the shader.
    const Scene& m_scene;
    const Camera& m_camera;
    Lighting m_lighting;
    SurfaceBuffer m_solids;
    std::optional<SurfaceBuffer> m_ghosts;
};

Sample averageOver(const Shader& shader, int x, int y, int samples)
{
    Sample sum;
    // With 2 samples a side, i = 0 to 3 visits (0, 0), (1, 0), (0, 1) and (1, 1). Empty samples
    // count too, which gives outlines their soft alpha.
    for (int i = 0; i < samples * samples; ++i)
        sum += shader.sample(x * samples + i % samples, y * samples + i / samples);
    return sum / (samples * samples);
}

} // namespace

QImage render(const Scene& scene, const Camera& camera, const RenderOptions& options)
{
    QImage image(options.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Also true for a scene without objects, so nothing below has to frame or bound an empty set
    // of points.
    if (std::ranges::all_of(scene, &Mesh::isEmpty, &SceneObject::mesh))
        return image;

    const Shader shader(scene, camera, options);
    const auto floor = options.floorShadow ? std::optional<FloorShadow>(scene) : std::nullopt;
    // Taken for the final size and not the supersampled one, because the floor rays are counted in
    // whole pixels.
    const float focalLength = camera.focalLength(options.size);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            Sample pixel = averageOver(shader, x, y, options.supersampling);
            if (floor && pixel.w() < 1) {
                // Runs through the pixel's centre, with y turned upwards. It needs no normalising,
                // as `along` uses only the direction's proportions.
                const QVector3D ray(x + 0.5f - image.width() / 2.0f, image.height() / 2.0f - y - 0.5f, -focalLength);
                // The shadow is black, so in premultiplied form it adds alpha and leaves the
                // colour channels alone.
                pixel[3] += (1 - pixel.w()) * floor->along(camera.position, camera.rotation * ray);
            }
            pixel *= 255;
            row[x] = qRgba(qRound(pixel.x()), qRound(pixel.y()), qRound(pixel.z()), qRound(pixel.w()));
        }
    }
    return image;
}

} // namespace zelmora::bake
