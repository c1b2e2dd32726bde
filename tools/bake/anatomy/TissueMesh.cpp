#include "anatomy/TissueMesh.h"

#include "anatomy/Easing.h"
#include "anatomy/Loft.h"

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
    float tolerance; ///< How far the surface may stray where a ring is left out.
};
constexpr Fineness kOuterMuscle{0.0078f, 0.0028f};
constexpr Fineness kInnerMuscle{0.013f, 0.004f};
constexpr Fineness kBone{0.02f, 0.0036f};
constexpr float kOuterLayer = 0.005f;
constexpr int kFibresPerUndersideFibre = 5;
constexpr int kFinestRows = 36;

/// How far a colour may stray where a ring is left out; belly and tendon differ by about 0.7.
constexpr float kColourTolerance = 0.35f;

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

        Mesh mesh = rings.front();
        appendNeededRings(mesh, rings);
        stitch(mesh);
        faceOutwards(mesh);
        mesh.computeNormals();
        return mesh;
    }

private:
    struct Column {
        int index;
        bool underside;
    };

    void chooseColumns()
    {
        const int count =
            std::max(3, int(std::lround((m_loft.widest() + m_loft.meanWidth()) / 2 / m_fineness.fibreWidth)));

        // Closer together towards the edges, where the surface turns away, and the more so the rounder the part.
        const float roundness = std::clamp(2 * m_part.thickness / m_loft.widest(), 0.35f, m_part.draped ? 0.7f : 1.0f);
        std::minstd_rand random(count + int(1e4f * m_loft.length()));
        for (const float share : evenShares(count)) {
            const float chance = float(random() % 100) / 100;
            m_ring.push_back({int(m_across.size()), false});
            m_lightness.push_back(m_across.size() % 2 ? 0.6f + 0.4f * chance : 0.5f * chance);
            m_across.push_back(blend(share, easedEnds(share), roundness));
        }

        const int under = std::max(m_part.draped ? 2 : 3, count / kFibresPerUndersideFibre + 1);
        for (int step = under - 1; step > 0; --step)
            m_ring.push_back({int(std::lround(float(step * count) / under)), true});
    }

    /// How far a ring lies from the straight way between two others, in shape or in colour; 1 is the most allowed.
    float strayOf(const Mesh& ring, const Mesh& before, const Mesh& after) const
    {
        float most = 0;
        for (size_t i = 0; i < m_ring.size(); ++i) {
            const QVector3D way = after.positions[i] - before.positions[i];
            const float share = std::clamp(QVector3D::dotProduct(ring.positions[i] - before.positions[i], way)
                                               / (way.lengthSquared() + 1e-9f),
                                           0.0f, 1.0f);
            const float shape = ring.positions[i].distanceToPoint(before.positions[i] + share * way);
            const float colour = std::abs(ring.colours[i].y() - blend(before.colours[i], after.colours[i], share).y());
            const bool isHidden = m_part.draped && m_ring[i].underside;
            most = std::max(most,
                            std::max(shape / m_fineness.tolerance, colour / kColourTolerance) * (isHidden ? 0.5f : 1));
        }
        return most;
    }

    /// Appends the last of the rings, and of those between it and the first as few as keep the shape.
    void appendNeededRings(Mesh& mesh, std::span<const Mesh> rings) const
    {
        size_t worst = 0;
        float most = 1;
        for (size_t i = 1; i + 1 < rings.size(); ++i) {
            if (const float stray = strayOf(rings[i], rings.front(), rings.back()); stray > most) {
                most = stray;
                worst = i;
            }
        }
        if (worst == 0) {
            mesh.append(rings.back());
            return;
        }
        appendNeededRings(mesh, rings.first(worst + 1));
        appendNeededRings(mesh, rings.subspan(worst));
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

    Colour colourAt(const Loft::Point& point, const Column& column) const
    {
        if (m_part.tissue == Tissue::Bone)
            return srgb(kBoneColour);
        const float lightness = m_lightness[column.index];
        const Colour tendon = blend(srgb(kDarkTendon), srgb(kLightTendon), lightness);
        const Colour belly = blend(srgb(kDarkFibre), srgb(kLightFibre), lightness);

        // The light fibres turn to tendon sooner, which feathers the change; the dark rim parts a muscle from the next.
        Loft::Point feathered = point;
        feathered.flesh += 0.014f * (0.6f - lightness);
        const float flesh = std::sqrt(fleshiness(feathered, 0.012f));
        const float rim = column.underside ? 0.75f : blend(blend(0.75f, 0.42f, flesh), 1.0f, crown(point));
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
        for (const Column& column : m_ring) {
            const int i = column.index;
            const QVector3D normal =
                QVector3D::crossProduct(
                    (row[std::min(i + 1, last)].position - row[std::max(i - 1, 0)].position).normalized(),
                    (after[i].position - before[i].position).normalized())
                    .normalized();
            mesh.positions.push_back(m_part.draped ? drapedPosition(row[i], column.underside)
                                                   : freePosition(row[i], normal, column.underside));
            mesh.colours.push_back(colourAt(row[i], column));
        }
        return mesh;
    }

    void stitch(Mesh& mesh) const
    {
        const auto size = std::uint32_t(m_ring.size()), lastRing = std::uint32_t(mesh.positions.size()) - size;
        for (std::uint32_t vertex = 0; vertex < lastRing; ++vertex) {
            const std::uint32_t next = vertex - vertex % size + (vertex + 1) % size;
            mesh.addQuad(vertex, next, next + size, vertex + size);
        }

        // Each end is zipped shut from one edge to the other, along the outer side and the underside at once.
        std::uint32_t outer = 1, under = size - 1;
        const auto close = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
            mesh.addTriangle(c, b, a);
            mesh.addTriangle(lastRing + a, lastRing + b, lastRing + c);
        };
        close(under, 0, outer);
        while (outer + 1 < under) {
            if (m_ring[outer + 1].index <= m_ring[under - 1].index) {
                close(under, outer, outer + 1);
                ++outer;
            } else {
                close(under - 1, under, outer);
                --under;
            }
        }
    }

    static void faceOutwards(Mesh& mesh)
    {
        if (volumeOf(mesh) < 0)
            std::ranges::reverse(mesh.indices);
    }

    const TissuePart& m_part;
    const SkinField& m_skin;
    Loft m_loft;
    Fineness m_fineness;
    std::vector<float> m_across;
    std::vector<float> m_lightness;
    std::vector<Column> m_ring;
};

} // namespace

float volumeOf(const Mesh& solid)
{
    const QVector3D apex = solid.positions.front();
    float volume = 0;
    for (size_t i = 0; i < solid.indices.size(); i += 3) {
        const auto corner = [&](int which) { return solid.positions[solid.indices[i + which]] - apex; };
        volume += QVector3D::dotProduct(corner(0), QVector3D::crossProduct(corner(1), corner(2))) / 6;
    }
    return volume;
}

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
