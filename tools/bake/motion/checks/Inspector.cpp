/*
 * Checks a clip's joints, movement and skin for faults and returns them as lines. faultsOf() first
 * runs the checks that need no skin, then takes a thinned skin for every second frame and runs the
 * rest on these samples. Floor, support, collisions and framing look at one sample at a time,
 * while sliding compares neighbours and so needs the whole list. Vertex numbers in a sample index
 * m_owners too, which is why both are thinned by the same stride.
 */
#include "motion/checks/Inspector.h"

#include "motion/Staging.h"
#include "motion/checks/JointChecks.h"
#include "motion/solver/Rotations.h"

namespace zelmora::bake {
namespace {

constexpr std::size_t kFrameStride = 2;
constexpr std::size_t kVertexStride = 4;

constexpr float kMostSunk = 0.015f;
constexpr float kTouching = 0.015f;
constexpr float kMostSlide = 0.02f;

// Pads and flesh give way a little; steel does not.
constexpr float kMostInPad = 0.035f;
constexpr float kMostInSteel = 0.02f;
constexpr float kMostInFlesh = 0.035f;

QString ownerOf(const Rig& rig, int joint)
{
    // The roots go from the tip of a limb to its base, and the first match wins. A finger joint
    // also hangs from the forearm and the upper arm, so the opposite order would name it after
    // those.
    for (const Side side : kSides) {
        const std::pair<int, const char*> roots[] = {
            {rig.arms[side].hand.joint, "hand"},       {rig.arms[side].fore.joint, "forearm"},
            {rig.arms[side].upper.joint, "upper arm"}, {rig.legs[side].foot.joint, "foot"},
            {rig.legs[side].shin.joint, "shin"},       {rig.legs[side].thigh.joint, "thigh"}};
        for (const auto& [root, name] : roots) {
            if (rig.skeleton.isWithin(joint, root))
                return name + suffixOf(side);
        }
    }
    return rig.skeleton.isWithin(joint, rig.neck.back()) ? "the head" : "the trunk";
}

/// Calls `visit(solid, index, distance)` for each point that may be within `range` of a solid of the part.
template <typename Visitor>
void forPointsNear(const PlacedPart& placed, const std::vector<QVector3D>& points, float range, Visitor visit)
{
    // A sphere around each solid rules out far points cheaply before the exact distance is worked
    // out. A point near several solids is visited once for each.
    for (const Solid& solid : placed.part->solids) {
        const QVector3D centre = placed.transform.map(solid.transform.translation);
        const float reach = solid.reach() + range;
        for (std::size_t index = 0; index < points.size(); ++index) {
            if ((points[index] - centre).lengthSquared() < reach * reach)
                visit(solid, index, solid.distanceTo(placed.transform.unmap(points[index])));
        }
    }
}

} // namespace

Inspector::Inspector(const Performer& performer) : m_performer(performer), m_volume(performer.rig())
{
    const std::vector<Influence>& influences = performer.rig().figure.mesh().influences;
    // Each vertex is given to the first joint in its list of influences. The entries must follow
    // the order of skinOf() with the same stride.
    for (std::size_t vertex = 0; vertex < influences.size(); vertex += kVertexStride)
        m_owners << ownerOf(performer.rig(), influences[vertex].joints.front());
}

QStringList Inspector::faultsOf(const Clip& clip) const
{
    Findings findings;
    checkRanges(clip, findings);
    checkReach(clip, m_performer.landmarks(), findings);
    checkContinuity(clip, findings);

    std::vector<Sample> samples;
    // A sample refers to its frame rather than copying it, so the clip's frames must stay in place
    // while the samples are used.
    for (std::size_t frame = 0; frame < clip.frames.size(); frame += kFrameStride)
        samples.push_back({clip.frames[frame], skinOf(clip.frames[frame], kVertexStride)});
    for (const Sample& sample : samples) {
        checkFloor(sample, findings);
        checkSupport(sample, findings);
        checkCollisions(sample, findings);
        checkFraming(clip, sample, findings);
    }
    checkSliding(samples, findings);
    return findings.lines(clip.motion.exemptions);
}

void Inspector::checkFloor(const Sample& sample, Findings& findings) const
{
    const float time = sample.frame.time;
    for (std::size_t vertex = 0; vertex < sample.skin.size(); ++vertex) {
        if (sample.skin[vertex].y() < -kMostSunk)
            findings.length("floor", m_owners[vertex] + " is under the floor by", time, -sample.skin[vertex].y(),
                            kMostSunk);
    }
    for (const PlacedPart& placed : sample.frame.parts) {
        // Turning the up axis into the part's own space once gives each point's height by a single
        // dot product, without mapping whole points.
        const QVector3D up = placed.transform.scale * (placed.transform.rotation.conjugated() * kAxisY);
        float lowest = Bounds::kFar;
        for (const QVector3D& point : placed.part->mesh.positions)
            lowest = std::min(lowest, placed.transform.translation.y() + QVector3D::dotProduct(point, up));
        findings.length("floor", placed.name + " is under the floor by", time, -lowest, kMostSunk);
    }
}

void Inspector::checkSupport(const Sample& sample, Findings& findings) const
{
    constexpr float kLookedFor = 0.2f;
    // The lowest vertex gives the gap to the floor, and solids can only make it smaller. With the
    // lowest skin at 0.45 m and a bench 0.01 m from the body, the gap ends at 0.01 and passes.
    // Carried parts do not count as support.
    float gap = std::ranges::min(sample.skin, {}, &QVector3D::y).y();
    for (const PlacedPart& placed : sample.frame.parts) {
        if (gap > kTouching && !placed.isCarried)
            forPointsNear(placed, sample.skin, kLookedFor,
                          [&](const Solid&, std::size_t, float distance) { gap = std::min(gap, distance); });
    }
    findings.length("support", "nothing holds the body up: the gap is", sample.frame.time, gap, kTouching);
}

void Inspector::checkCollisions(const Sample& sample, Findings& findings) const
{
    const std::vector<BodyVolume::Ball> balls = m_volume.posed(sample.frame.posture);
    const auto note = [&](const QString& thing, const QString& owner, float depth, float limit) {
        if (depth > limit)
            findings.length("collision", thing + " is in " + owner + " by", sample.frame.time, depth, limit);
    };

    // The skin shows how far the body is in something large, and the balls how far something thin is in the body.
    for (const PlacedPart& placed : sample.frame.parts) {
        const auto noteSolid = [&](const Solid& solid, const QString& owner, float depth) {
            // Hands may sink into a grip to any depth. The test on the name works for skin and
            // balls alike, since both call them hand.L and hand.R.
            if (solid.role != Solid::Role::Grip || !owner.startsWith(u"hand"))
                note(placed.name, owner, depth, solid.role == Solid::Role::Pad ? kMostInPad : kMostInSteel);
        };
        forPointsNear(placed, sample.skin, 0, [&](const Solid& solid, std::size_t vertex, float distance) {
            noteSolid(solid, m_owners[vertex], -distance);
        });
        for (const BodyVolume::Ball& ball : balls) {
            const QVector3D centre = placed.transform.unmap(ball.centre);
            for (const Solid& solid : placed.part->solids)
                noteSolid(solid, ball.name, ball.radius - solid.distanceTo(centre));
        }
    }

    for (const BodyVolume::Ball& limb : balls) {
        for (const BodyVolume::Ball& other : balls) {
            // Flesh at the base of a limb may press on the trunk or on another limb's base, such
            // as thigh on thigh.
            const bool isRooted = limb.isNearTrunk && (other.region == BodyVolume::Region::Trunk || other.isNearTrunk);
            // Comparing regions by their order takes each pair once and skips pairs within one
            // region. Trunk comes first in the enum, so limb is never a trunk ball past this test.
            // Radii of 0.05 and 0.06 with centres 0.07 apart overlap by 0.04, which is over the
            // limit.
            if (limb.region > other.region && !isRooted)
                note(limb.name, other.name, limb.radius + other.radius - limb.centre.distanceToPoint(other.centre),
                     kMostInFlesh);
        }
    }
}

void Inspector::checkSliding(const std::vector<Sample>& samples, Findings& findings) const
{
    for (const char* owner : {"hand.L", "hand.R", "foot.L", "foot.R"}) {
        std::vector<std::size_t> vertices;
        for (qsizetype vertex = 0; vertex < m_owners.size(); ++vertex) {
            if (m_owners[vertex] == QLatin1String(owner))
                vertices.push_back(vertex);
        }

        // A foot that rolls has a still point on the floor; one that slides has none.
        QVector3D slid;
        for (std::size_t index = 1; index < samples.size(); ++index) {
            std::optional<QVector3D> least;
            for (const std::size_t vertex : vertices) {
                const QVector3D &before = samples[index - 1].skin[vertex], &after = samples[index].skin[vertex];
                const QVector3D step = across(after - before, kAxisY);
                if (std::max(before.y(), after.y()) < kTouching && (!least || step.length() < least->length()))
                    least = step;
            }
            // Steps add up as vectors, so swaying back cancels out, and the sum starts again once
            // no vertex stays near the floor. Three steps of 0.008 m in one direction make 0.024,
            // over the limit of 0.02.
            slid = least ? slid + *least : QVector3D();
            findings.length("slide", QLatin1String(owner) + " slides over the floor by", samples[index].frame.time,
                            slid.length(), kMostSlide);
        }
    }
}

void Inspector::checkFraming(const Clip& clip, const Sample& sample, Findings& findings)
{
    for (const Viewport& viewport : viewports()) {
        const Camera camera = viewport.cameraFor(clip);
        Bounds seen;
        for (const QVector3D& point : sample.skin)
            seen.include(camera.project(point, viewport.canvas));
        const QRectF area = viewport.freeArea();
        // Each term is positive when the figure passes that edge, and the largest is reported.
        // With the left edge at 20, a figure that reaches 14 is 6 outside.
        const double outside = std::max({area.left() - seen.min.x(), seen.max.x() - area.right(),
                                         area.top() - seen.min.y(), seen.max.y() - area.bottom()});
        findings.pixels("framing", QStringLiteral("the figure leaves the view of the %1 by").arg(viewport.name),
                        sample.frame.time, float(outside));
    }
}

} // namespace zelmora::bake
