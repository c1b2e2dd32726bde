#include "anatomy/TissueMesh.h"

#include "anatomy/Easing.h"
#include "anatomy/Loft.h"
#include "anatomy/RingSolid.h"

#include <numbers>
#include <random>

namespace zelmora::bake {
namespace {

constexpr QRgb kDarkFibre = 0x96231F;
constexpr QRgb kLightFibre = 0xCC4F42;
constexpr QRgb kDarkTendon = 0xD9CBC0;
constexpr QRgb kLightTendon = 0xF3EDE4;

/// How finely a part is divided. The triangles go where they are seen: on the outer side of the outer muscles.
struct Fineness {
    float fibreWidth;
    float tolerance;
};
constexpr Fineness kOuterMuscle{0.0078f, 0.0028f};
constexpr Fineness kInnerMuscle{0.013f, 0.004f};
constexpr Fineness kBone{0.02f, 0.0036f};
constexpr float kOuterLayer = 0.005f;
constexpr int kFibresPerUndersideFibre = 5;
constexpr int kFinestRows = 36;

/// A small part is seen larger when it is shown alone, so it may stray by no more than this share of its length.
constexpr float kToleranceByLength = 0.035f;

constexpr float kGrooveDepth = 0.009f;
constexpr float kSideRadius = 0.022f;
constexpr float kEndRadius = 0.014f;
constexpr float kTendonThickness = 0.002f;
constexpr float kSegmentGap = 0.16f;

/// Spreads shares from 0 to 1 so that they crowd at both ends.
float easedEnds(float share)
{
    return (1 - std::cos(std::numbers::pi_v<float> * share)) / 2;
}

/// Lays one part out as rings of vertices: across its outer side and back along its underside.
class TissueMesher {
public:
    TissueMesher(const TissuePart& part, const SkinField& skin) : m_part(part), m_skin(skin), m_loft(part, skin)
    {
        const bool isOuter = part.draped && part.depth < kOuterLayer && part.tissue == Tissue::Muscle;
        m_fineness = part.tissue == Tissue::Bone ? kBone : isOuter ? kOuterMuscle : kInnerMuscle;
        m_fineness.tolerance = std::min(m_fineness.tolerance, kToleranceByLength * m_loft.length());
        chooseColumns();
    }

    /// The stretch of the part between two shares of its length.
    Mesh solid(float from, float to) const
    {
        std::vector<Mesh> rings;
        for (const float share : evenShares(m_part.segments > 1 ? 1 : kFinestRows))
            rings.push_back(ringAt(blend(from, to, easedEnds(share))));
        return joinRings(rings, m_ring);
    }

private:
    void chooseColumns()
    {
        const int count =
            std::max(3, int(std::lround((m_loft.widest() + m_loft.meanWidth()) / 2 / m_fineness.fibreWidth)));

        // Closer together towards the edges, where the surface turns away, and the more so the rounder the part.
        const float roundness = std::clamp(2 * m_part.thickness / m_loft.widest(), 0.35f, m_part.draped ? 0.7f : 1.0f);
        std::minstd_rand random(count + int(1e4f * m_loft.length()));
        for (const float share : evenShares(count)) {
            const float chance = float(random() % 100) / 100;
            m_ring.push_back({int(m_across.size()), false, m_fineness.tolerance});
            m_lightness.push_back(m_across.size() % 2 ? 0.6f + 0.4f * chance : 0.5f * chance);
            m_across.push_back(blend(share, easedEnds(share), roundness));
        }

        const int under = std::max(m_part.draped ? 2 : 3, count / kFibresPerUndersideFibre + 1);
        for (int step = under - 1; step > 0; --step)
            m_ring.push_back(
                {int(std::lround(float(step * count) / under)), true, (m_part.draped ? 2 : 1) * m_fineness.tolerance});
    }

    /// 0 in a tendon, rising to 1 over `distance` into the belly.
    float fleshiness(const Loft::Point& point, float distance) const
    {
        if (m_part.tissue == Tissue::Muscle)
            return smoothStep(-0.008f, std::min(distance, m_loft.length() / 5), point.flesh);
        return m_part.tissue == Tissue::Bone ? 1 : 0;
    }

    /// 1 on the crown of the part, falling to 0 at its edges.
    static float crown(const Loft::Point& point)
    {
        return roundedEdge(point.fromSide, std::min(point.width / 2, kSideRadius))
               * roundedEdge(point.fromEnd, kEndRadius);
    }

    /// How much the part swells here: a lens across it, tapering towards its tendons.
    float swelling(const Loft::Point& point) const
    {
        const float lens = roundedEdge(point.fromSide, point.width / 2);
        if (m_part.tissue == Tissue::Bone)
            return lens * m_part.thickness * point.width / m_loft.widest()
                   * roundedEdge(point.fromEnd + 0.002f, kEndRadius);
        const float taper = roundedEdge(point.fromEnd, m_loft.length() / 3) * fleshiness(point, 0.05f);
        return lens * taper * std::min(m_part.thickness, 1.2f * point.width);
    }

    QVector3D drapedPosition(const Loft::Point& point, bool underside) const
    {
        const float flesh = fleshiness(point, 0.02f);
        const float fullGroove = std::min({kGrooveDepth, 0.25f * point.width, 0.6f * m_part.thickness});
        const float groove = blend(kTendonThickness, fullGroove, flesh);
        const float edge = m_part.depth + point.under + groove;
        const float depth = underside ? edge + std::max(swelling(point) - groove, 0.0f) + kTendonThickness
                                      : edge - groove * crown(point);
        return m_skin.sunk(point.position, depth);
    }

    QVector3D freePosition(const Loft::Point& point, const QVector3D& normal, bool underside) const
    {
        const float half = swelling(point) / 2 + (point.fromSide > 0 ? kTendonThickness / 2 : 0);
        const QVector3D position = point.position + (underside ? -half : half) * normal;
        return m_skin.sunk(position, std::max(m_part.depth - m_skin.depthAt(position), 0.0f));
    }

    Colour colourAt(const Loft::Point& point, const RingVertex& vertex) const
    {
        if (m_part.tissue == Tissue::Bone)
            return srgb(kBoneColour);
        const float lightness = m_lightness[vertex.column];
        const Colour tendon = blend(srgb(kDarkTendon), srgb(kLightTendon), lightness);
        const Colour belly = blend(srgb(kDarkFibre), srgb(kLightFibre), lightness);

        // The light fibres turn to tendon sooner, which feathers the change; the dark rim parts a muscle from the next.
        Loft::Point feathered = point;
        feathered.flesh += 0.014f * (0.6f - lightness);
        const float flesh = std::sqrt(fleshiness(feathered, 0.012f));
        const float rim = vertex.underside ? 0.75f : blend(blend(0.75f, 0.42f, flesh), 1.0f, crown(point));
        return blend(tendon, belly, flesh) * rim;
    }

    Mesh ringAt(float along) const
    {
        constexpr float kLook = 0.02f;
        const std::vector<Loft::Point> row = m_loft.row(along, m_across);
        const std::vector<Loft::Point> before = m_loft.row(std::max(along - kLook, 0.0f), m_across);
        const std::vector<Loft::Point> after = m_loft.row(std::min(along + kLook, 1.0f), m_across);
        const int last = int(row.size()) - 1;

        Mesh mesh;
        for (const RingVertex& vertex : m_ring) {
            const int i = vertex.column;
            const QVector3D normal =
                QVector3D::crossProduct(
                    (row[std::min(i + 1, last)].position - row[std::max(i - 1, 0)].position).normalized(),
                    (after[i].position - before[i].position).normalized())
                    .normalized();
            mesh.positions.push_back(m_part.draped ? drapedPosition(row[i], vertex.underside)
                                                   : freePosition(row[i], normal, vertex.underside));
            mesh.colours.push_back(colourAt(row[i], vertex));
        }
        return mesh;
    }

    const TissuePart& m_part;
    const SkinField& m_skin;
    Loft m_loft;
    Fineness m_fineness;
    std::vector<float> m_across;
    std::vector<float> m_lightness;
    std::vector<RingVertex> m_ring;
};

} // namespace

Mesh makeTissueMesh(const TissuePart& part, const SkinField& skin)
{
    const TissueMesher mesher(part, skin);
    const float gap = part.segments > 1 ? kSegmentGap : 0;
    Mesh mesh;
    for (int segment = 0; segment < part.segments; ++segment)
        mesh.append(mesher.solid(float(segment) / part.segments, (segment + 1 - gap) / part.segments));
    return mesh;
}

} // namespace zelmora::bake
