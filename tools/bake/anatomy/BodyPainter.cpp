/*
 * Turns the anatomy's muscles into stains on the figure's texture and lights chosen ones on
 * request. The constructor does the slow work once: it sweeps a brush over the Loft of each draped
 * muscle part, gathers cover and glow for the texels through a TexelGrid, sorts the stains by
 * depth and derives a shading factor for each texel. After that, paint() only blends the stains of
 * the highlighted muscles over the atlas colours and multiplies by the shading.
 */
#include "anatomy/BodyPainter.h"

#include "BakeError.h"
#include "anatomy/Easing.h"
#include "anatomy/Loft.h"

#include <unordered_map>

namespace zelmora::bake {
namespace {

constexpr int kTextureSize = 1024;

constexpr QRgb kOutlineColour = 0xC42A1C;
constexpr QRgb kBellyColour = 0xE8492F;

/// A darker red on the shorts, so that he still looks dressed with his hips and thighs lit.
constexpr float kShadeOnCloth = 0.45f;

/// A muscle is dabbed on with a soft brush, finely enough that the dabs blend.
constexpr float kBrushRadius = 0.005f;
constexpr float kBrushSpacing = 0.003f;

// Cover is full this far in from the outline, while the glow goes on rising up to kGlowDistance.
// The band between them stays close to the outline colour and reads as a rim.
constexpr float kSoftEdge = 0.0055f;
constexpr float kGlowDistance = 0.022f;
constexpr float kFibreWidth = 0.0075f;

// Left is positive x. A texel at exactly x = 0 does not count as left.
bool isOnSide(const QVector3D& position, Highlight::Side side)
{
    return side == Highlight::Side::Both || (position.x() > 0) == (side == Highlight::Side::Left);
}

// Tells cloth from skin by the green of the texel's own colour, so the answer depends on the
// figure's base texture and not on the highlights.
bool isCloth(const TextureAtlas::Texel& texel)
{
    constexpr float kLightestCloth = 0.1f;
    return texel.colour.y() < kLightestCloth;
}

/// How open to the light a place is, by how much room there is in front of it.
float openness(const TextureAtlas::Texel& texel, const SkinField& skin)
{
    constexpr float kReaches[] = {0.012f, 0.025f, 0.045f};
    // Each step out along the normal is scored by the depth it loses, divided by its length. Open
    // skin loses about the whole step and scores 1; in a fold the step nears other skin and scores
    // close to 0. Losing 0.006 over the reach of 0.012 gives 0.5.
    const float start = skin.depthAt(texel.position);
    float room = 0;
    for (const float reach : kReaches)
        room += std::clamp((start - skin.depthAt(texel.position + reach * texel.normal)) / reach, 0.0f, 1.0f);
    return room / std::size(kReaches);
}

} // namespace

/// Finds texels by their place on the skin's left side, so that one stroke paints both sides, and the shorts too.
class BodyPainter::TexelGrid {
public:
    TexelGrid(const TextureAtlas& atlas, const SkinField& skin)
    {
        for (int texel = 0; texel < std::ssize(atlas.texels()); ++texel) {
            const TextureAtlas::Texel& each = atlas.texels()[texel];
            // Texels left out here can never get into a stain, since stains find their texels only
            // through this grid.
            if (!Figure::takesPaint(each.uv))
                continue;
            // The loft's points are settled on the same skin field, so a small gap between mesh
            // and field does not weaken the dabs.
            const QVector3D place = onLeft(skin.onSkin(each.position));
            m_cells[keyOf(place)].push_back({texel, place});
        }
    }

    /// Calls `visit(texel, weight)` for each texel under the brush.
    void brush(const QVector3D& centre, auto visit) const
    {
        // A cell is as wide as the whole brush, so the eight corners of the brush's box fall in
        // eight different cells, and these hold everything within reach. If the cell size changes
        // alone, texels could be missed or visited twice.
        for (int corner = 0; corner < 8; ++corner) {
            const QVector3D way(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const auto cell = m_cells.find(keyOf(centre + kBrushRadius * way));
            if (cell == m_cells.end())
                continue;
            for (const auto& [texel, place] : cell->second) {
                // Falls from 1 at the centre to 0 at the rim. At half the radius it is 1 - 0.25 =
                // 0.75, and the visitor gets 0.5625.
                const float weight = 1 - (place - centre).lengthSquared() / (kBrushRadius * kBrushRadius);
                if (weight > 0)
                    visit(texel, weight * weight);
            }
        }
    }

private:
    // Packs three cell numbers into ten bits each. Cells are 0.01 wide and counted from -1, so
    // 1024 of them cover coordinates from -1 to about 9.24; places must stay within that range.
    static int keyOf(const QVector3D& place)
    {
        const auto cell = [&](int axis) { return int((place[axis] + 1) / (2 * kBrushRadius)); };
        return cell(0) << 20 | cell(1) << 10 | cell(2);
    }

    std::unordered_map<int, std::vector<std::pair<int, QVector3D>>> m_cells;
};

const BodyPainter& BodyPainter::standard()
{
    static const BodyPainter painter(Anatomy::standard());
    return painter;
}

// Keeps a reference to the anatomy, which must outlive the painter. The order of the steps
// matters: the grid and stainOf() read the atlas, and shading() reads the finished stains.
BodyPainter::BodyPainter(const Anatomy& anatomy) : m_anatomy(anatomy), m_atlas(anatomy.figure.mesh(), kTextureSize)
{
    const TexelGrid grid(m_atlas, anatomy.skin);
    for (const Structure& structure : anatomy.structures) {
        for (const TissuePart& part : structure.parts) {
            if (part.draped && part.tissue == Tissue::Muscle)
                m_stains.push_back(stainOf(structure.key, part, grid));
        }
    }
    // Deepest first, so that paint() lays outer muscles over deeper ones. Parts of equal depth
    // keep the anatomy's order.
    std::ranges::stable_sort(m_stains, std::greater(), &Stain::depth);
    m_shading = shading();
}

// Sweeps the brush over the part's sheet and keeps a weighted mean for each texel touched, so the
// result does not depend on how many dabs overlap there.
BodyPainter::Stain BodyPainter::stainOf(const QString& muscle, const TissuePart& part, const TexelGrid& grid) const
{
    struct Sum {
        float weight = 0, cover = 0, glow = 0;
    };
    std::unordered_map<int, Sum> sums;

    const Loft loft(part, m_anatomy.skin);
    const std::vector<float> across = evenShares(1 + int(loft.widest() / kBrushSpacing));
    // The length is a mean over the guides, so half as many rows again keep the dabs close where
    // one guide is longer than the rest.
    for (const float along : evenShares(1 + int(1.5f * loft.length() / kBrushSpacing))) {
        for (const Loft::Point& point : loft.row(along, across)) {
            // The colour fades where the muscle turns to tendon or dives under another.
            const float inset = std::min(point.fromSide, point.fromEnd);
            // The last smoothStep runs downwards: `under` of 0.005 or less gives 1, 0.009 gives
            // 0.5, and 0.013 or more gives 0. A single factor at 0 leaves the place bare.
            const float cover = smoothStep(0, kSoftEdge, inset) * smoothStep(-0.025f, 0.012f, point.flesh)
                                * smoothStep(0.013f, 0.005f, point.under);
            // Stripes that run along the muscle, bent a little by the inner sine so that they are
            // not evenly spaced. They scale the glow between 0.76 and 1.
            const float fibre =
                std::sin(2 * point.across * loft.widest() / kFibreWidth + 2 * std::sin(9 * point.across));
            const float glow = smoothStep(0, kGlowDistance, inset) * (0.88f + 0.12f * fibre);
            grid.brush(point.position, [&](int texel, float weight) {
                Sum& sum = sums[texel];
                sum = {sum.weight + weight, sum.cover + weight * cover, sum.glow + weight * glow};
            });
        }
    }

    Stain stain{muscle, part.depth};
    // The division is sound because brush() reports only weights above 0. Each texel occurs once
    // in a stain, so the map's order does not matter.
    for (const auto& [texel, sum] : sums) {
        if (part.showsOnCloth || !isCloth(m_atlas.texels()[texel]))
            stain.dabs.push_back({texel, sum.cover / sum.weight, sum.glow / sum.weight});
    }
    return stain;
}

/// A little ambient occlusion, and a hint of the outer muscles' relief.
std::vector<float> BodyPainter::shading() const
{
    constexpr float kDarkestHollow = 0.62f;
    constexpr float kLowestRelief = 0.88f;
    constexpr float kOuterLayer = 0.003f;

    std::vector<float> relief(m_atlas.texels().size());
    // Where outer muscles overlap, the strongest relief holds; deeper stains count as 0.
    for (const Stain& stain : m_stains) {
        for (const auto& [texel, cover, glow] : stain.dabs)
            relief[texel] = std::max(relief[texel], stain.depth < kOuterLayer ? cover * glow : 0);
    }

    std::vector<float> shading;
    for (const TextureAtlas::Texel& texel : m_atlas.texels()) {
        // Before the push, the size of `shading` is the index of this texel. The darkest factor
        // possible is 0.62 * 0.88, about 0.55.
        shading.push_back(blend(kDarkestHollow, 1.0f, openness(texel, m_anatomy.skin))
                          * blend(kLowestRelief, 1.0f, relief[shading.size()]));
    }
    return shading;
}

QImage BodyPainter::paint(const std::vector<Highlight>& highlights) const
{
    const Colour outline = srgb(kOutlineColour), belly = srgb(kBellyColour);
    std::vector<Colour> colours = m_atlas.colours();
    // Stains are the outer loop, so layers follow depth whatever the order of the highlights. A
    // muscle named by two highlights is blended twice, and a name without a stain is passed over.
    for (const Stain& stain : m_stains) {
        for (const Highlight& highlight : highlights) {
            if (!highlight.muscles.contains(stain.muscle))
                continue;
            for (const auto& [texel, cover, glow] : stain.dabs) {
                const TextureAtlas::Texel& place = m_atlas.texels()[texel];
                const Colour red = blend(outline, belly, glow) * (isCloth(place) ? kShadeOnCloth : 1);
                if (isOnSide(place.position, highlight.side))
                    colours[texel] = blend(colours[texel], red, cover * highlight.strength);
            }
        }
    }
    // Shading comes last, so hollows darken lit muscles just as they darken bare skin.
    std::ranges::transform(colours, m_shading, colours.begin(), std::multiplies());
    return m_atlas.image(colours);
}

// An unknown key throws instead of giving a plain body.
QImage BodyPainter::paintBodyPart(const QString& bodyPartKey) const
{
    const auto region = std::ranges::find(m_anatomy.tapRegions, bodyPartKey, &TapRegion::bodyPart);
    if (region == m_anatomy.tapRegions.end())
        throw BakeError("the anatomy has no region named " + bodyPartKey);
    return paint({{.muscles = region->structures}});
}

} // namespace zelmora::bake
