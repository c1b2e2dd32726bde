/*
 * Builds boxes, lathed shapes, spheres, tubes and beams from rings of vertices. `joinLastRings`
 * stitches the newest ring to the one before, so the two must have equally many points and be
 * added back to back. `makeLathe` stacks rings about the y axis and also serves spheres, while
 * `sweep` carries a cross-section along a path and closes both ends, for tubes, cylinders and
 * beams. A hard edge comes from adding the same place twice with different normals.
 */
#include "geometry/Primitives.h"

#include <cmath>
#include <numbers>

namespace zelmora::bake {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr QVector3D kUp(0, 1, 0);

/// The cosine of the sharpest turn of a profile that is still shaded as a curve.
constexpr float kSmoothTurn = 0.75f;

/// Joins the last two rings of `sides` vertices, leaving out the triangles that have no area.
void joinLastRings(Mesh& mesh, int sides)
{
    const auto upper = static_cast<std::uint32_t>(mesh.positions.size() - sides);
    const std::uint32_t lower = upper - sides;
    for (int side = 0; side < sides; ++side) {
        const int next = (side + 1) % sides;
        // Two neighbours at one place, as at a pole, leave no edge to build a triangle on.
        if (mesh.positions[lower + side] != mesh.positions[lower + next])
            mesh.addTriangle(lower + side, lower + next, upper + next);
        if (mesh.positions[upper + side] != mesh.positions[upper + next])
            mesh.addTriangle(lower + side, upper + next, upper + side);
    }
}

/// A point of a cross-section, which lies in the plane y = 0.
struct SectionPoint {
    QVector3D position;
    QVector3D normal;
};
using Section = std::vector<SectionPoint>;

/// A ring about the y axis; `point` and `normal` are (radial, axial).
Section ring(QVector2D point, QVector2D normal, int sides)
{
    Section section;
    for (int side = 0; side < sides; ++side) {
        // Starts at +z and turns towards +x, the order in which `joinLastRings` makes triangles
        // face outwards when the rings climb in y.
        const float angle = 2 * kPi * side / sides;
        const QVector3D outwards(std::sin(angle), 0, std::cos(angle));
        section.push_back({outwards * point.x() + kUp * point.y(), outwards * normal.x() + kUp * normal.y()});
    }
    return section;
}

void addSection(Mesh& mesh, const Section& section, const Transform& frame = {})
{
    for (const SectionPoint& point : section) {
        mesh.positions.push_back(frame.map(point.position));
        mesh.normals.push_back(frame.rotation * point.normal);
    }
}

/// Closes a sweep with a face that looks along the y axis of `frame` (`facing` 1) or against it (-1).
void addCap(Mesh& mesh, Section section, const Transform& frame, float facing)
{
    for (SectionPoint& point : section)
        point.normal = kUp * facing;
    // The section runs anticlockwise seen from above, so the cap that is seen from below needs the
    // opposite order.
    if (facing < 0)
        std::ranges::reverse(section);
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    addSection(mesh, section, frame);
    // A fan from the first point, which suits convex sections only.
    for (std::uint32_t i = 2; i < section.size(); ++i)
        mesh.addTriangle(first, first + i - 1, first + i);
}

Mesh sweep(const Section& section, const std::vector<QVector3D>& path)
{
    Mesh mesh;
    // Reads two points, so `path` must have at least that many.
    Transform frame{.rotation = turnAlong(path[1] - path[0])};
    for (std::size_t i = 0; i < path.size(); ++i) {
        // At either end of the path one of the two directions is zero, so the section faces along
        // the only stretch there. In between, it faces along the bisector of the bend.
        const QVector3D before = (path[i] - path[i == 0 ? 0 : i - 1]).normalized();
        const QVector3D after = (path[std::min(i + 1, path.size() - 1)] - path[i]).normalized();
        // Each section is turned as little as possible from the last, so the sweep does not twist.
        frame = {path[i], QQuaternion::rotationTo(frame.rotation * kUp, before + after) * frame.rotation};
        // The first cap goes in before the first section; after it, the cap would be among the
        // last two rings when the next section is joined.
        if (i == 0)
            addCap(mesh, section, frame, -1);
        addSection(mesh, section, frame);
        if (i > 0)
            joinLastRings(mesh, static_cast<int>(section.size()));
    }
    addCap(mesh, section, frame, 1);
    return mesh;
}

Mesh makeSharpBox(const QVector3D& size)
{
    Mesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.0f, 1.0f}) {
            QVector3D normal, u, v;
            normal[axis] = sign;
            // `u` flips with the sign so that u × v equals `normal` on both faces, which keeps the
            // corners anticlockwise from outside.
            u[(axis + 1) % 3] = sign;
            v[(axis + 2) % 3] = 1;
            const auto first = static_cast<std::uint32_t>(mesh.positions.size());
            for (const QVector3D& corner : {-u - v, u - v, u + v, v - u}) {
                mesh.positions.push_back((normal + corner) * size / 2);
                mesh.normals.push_back(normal);
            }
            mesh.addQuad(first, first + 1, first + 2, first + 3);
        }
    }
    return mesh;
}

} // namespace

Mesh makeBox(const QVector3D& size, float bevel, int bevelSteps)
{
    if (bevel <= 0)
        return makeSharpBox(size);

    // A sphere whose eight octants are drawn apart to the corners.
    bevel = std::min({bevel, size.x() / 2, size.y() / 2, size.z() / 2});
    // The bevel is at most half the shortest side, so no part of the core is negative. Size (2, 4,
    // 6) with bevel 0.5 leaves (0.5, 1.5, 2.5).
    const QVector3D core = size / 2 - QVector3D(bevel, bevel, bevel);
    const int perQuarter = bevelSteps + 1;
    const int sides = 4 * perQuarter;
    const auto angleOf = [&](int index) {
        // The end of one quarter and the start of the next share an angle, and the flat faces
        // stretch between those two. With 2 bevel steps, indices 0 to 5 give 0, 45, 90, 90, 135
        // and 180 degrees.
        return kPi / 2 * (index / perQuarter + float(index % perQuarter) / bevelSteps);
    };

    Mesh mesh;
    for (int ring = 0; ring < 2 * perQuarter; ++ring) {
        const bool isPole = ring == 0 || ring == 2 * perQuarter - 1;
        // The sine of a float pi is not quite zero, so the poles are set by hand. Their vertices
        // then coincide within each quarter and `joinLastRings` leaves out the empty triangles.
        const float spread = isPole ? 0 : std::sin(angleOf(ring));
        for (int side = 0; side < sides; ++side) {
            const int quarter = side / perQuarter;
            // From quarter 0 on, the signs of (x, z) are (+, +), (+, -), (-, -) and (-, +),
            // matching the sines and cosines below.
            const QVector3D octant(quarter < 2 ? 1 : -1, ring < perQuarter ? -1 : 1, quarter % 3 == 0 ? 1 : -1);
            const QVector3D normal(spread * std::sin(angleOf(side)), -std::cos(angleOf(ring)),
                                   spread * std::cos(angleOf(side)));
            mesh.positions.push_back(core * octant + normal * bevel);
            mesh.normals.push_back(normal);
        }
        if (ring > 0)
            joinLastRings(mesh, sides);
    }
    const auto top = static_cast<std::uint32_t>(mesh.positions.size() - sides);
    // Each pole ring has shrunk to four corners, one a quarter, which leaves the bottom and top
    // faces open. The bottom takes them in reverse to face down.
    mesh.addQuad(3 * perQuarter, 2 * perQuarter, perQuarter, 0);
    mesh.addQuad(top, top + perQuarter, top + 2 * perQuarter, top + 3 * perQuarter);
    return mesh;
}

Mesh makeLathe(const std::vector<QVector2D>& profile, int sides)
{
    std::vector<QVector2D> normals;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const QVector2D along = (profile[i + 1] - profile[i]).normalized();
        // The direction turned clockwise by a quarter, so a profile that climbs, (0, 1), gets the
        // outward normal (1, 0).
        normals.emplace_back(along.y(), -along.x());
    }
    const auto flowsInto = [&](std::size_t i) {
        return i + 1 < normals.size() && QVector2D::dotProduct(normals[i], normals[i + 1]) > kSmoothTurn;
    };

    Mesh mesh;
    for (std::size_t i = 0; i < normals.size(); ++i) {
        // After a sharp turn the stretch starts with a ring of its own, which makes a hard edge.
        // After a smooth one it reuses the last ring, whose normal was already averaged over both
        // stretches.
        if (i == 0 || !flowsInto(i - 1))
            addSection(mesh, ring(profile[i], normals[i], sides));
        const QVector2D normal = flowsInto(i) ? (normals[i] + normals[i + 1]).normalized() : normals[i];
        addSection(mesh, ring(profile[i + 1], normal, sides));
        joinLastRings(mesh, sides);
    }
    return mesh;
}

Mesh makeCylinder(const QVector3D& from, const QVector3D& to, float radius, int sides)
{
    return makeTube({from, to}, radius, sides);
}

Mesh makeSphere(float radius, int sides)
{
    const int steps = sides / 2;
    std::vector<QVector2D> profile;
    for (int step = 0; step <= steps; ++step) {
        const float angle = kPi * step / steps;
        // The last radius is exactly 0, which the sine would miss by a rounding error, so the top
        // closes in a point.
        profile.emplace_back(step == steps ? 0 : radius * std::sin(angle), -radius * std::cos(angle));
    }
    Mesh mesh = makeLathe(profile, sides);
    // About the origin, the direction to a point is the sphere's exact normal, which replaces the
    // lathe's averages.
    std::ranges::transform(mesh.positions, mesh.normals.begin(), [](const QVector3D& p) { return p.normalized(); });
    return mesh;
}

Mesh makeTube(const std::vector<QVector3D>& path, float radius, int sides)
{
    return sweep(ring({radius, 0}, {1, 0}, sides), path);
}

Mesh makeBeam(const std::vector<QVector3D>& path, float width, float depth, float bevel)
{
    const QVector3D core(width / 2 - bevel, 0, depth / 2 - bevel);
    const std::array<QVector3D, 4> faces{{{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}}};
    Section section;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const QVector3D& next = faces[(i + 1) % faces.size()];
        // Each corner gets two points, one with each face's normal, and the strip between them is
        // the bevel. Width 4, depth 2 and bevel 0.5 put the first pair at (1.5, 0, 1) and (2, 0,
        // 0.5).
        for (const QVector3D& normal : {faces[i], next})
            section.push_back({core * (faces[i] + next) + normal * bevel, normal});
    }
    return sweep(section, path);
}

QQuaternion turnAlong(const QVector3D& direction)
{
    const QVector3D y = direction.normalized();
    // A helper axis nearly parallel to `y` would leave the cross product almost without length, so
    // directions close to the x axis use z.
    const QVector3D across = std::abs(y.x()) > 0.99f ? QVector3D(0, 0, 1) : QVector3D(1, 0, 0);
    const QVector3D z = QVector3D::crossProduct(across, y).normalized();
    return QQuaternion::fromAxes(QVector3D::crossProduct(y, z), y, z);
}

std::vector<QVector3D> roundCorners(const std::vector<QVector3D>& path, float reach, int steps)
{
    // Just under half, so that two bends on one short stretch never meet in a point.
    constexpr float kLongestShare = 0.48f;
    const auto towards = [&](const QVector3D& corner, const QVector3D& neighbour) {
        // With a reach of 1, a stretch of 4 is cut at a quarter of its length and a stretch of 2
        // at 0.48.
        return corner + (neighbour - corner) * std::min(kLongestShare, reach / corner.distanceToPoint(neighbour));
    };

    std::vector<QVector3D> rounded{path.front()};
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const QVector3D start = towards(path[i], path[i - 1]);
        const QVector3D end = towards(path[i], path[i + 1]);
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / steps;
            // A quadratic Bézier curve with the corner as its control point, so it leaves along
            // one stretch and arrives along the next.
            rounded.push_back(start * (1 - t) * (1 - t) + path[i] * 2 * t * (1 - t) + end * t * t);
        }
    }
    rounded.push_back(path.back());
    return rounded;
}

} // namespace zelmora::bake
