/*
 * Turns one line of an equipment source into a coloured mesh and the simpler solids that stand for
 * it in collisions. The line's keyword picks a reader and its next word a finish; the reader then
 * takes the measures from the same MeasureReader, strictly in the order in which they are written.
 * Readers leave every solid with the default role and the mesh unpainted, because the finish
 * supplies both afterwards. Mesh and solids come out in the coordinates of the surrounding block,
 * and the caller moves them into the piece.
 */
#include "equipment/Element.h"

#include "geometry/Primitives.h"

namespace zelmora::bake {

namespace {

using Role = Solid::Role;
using Shape = Solid::Shape;

// The role defaults to Frame, so only finishes that a body may press into or hold have to name
// one.
struct Finish {
    QRgb colour;
    Role role = Role::Frame;
};

// A finish decides behaviour as well as colour: rubber and foam are both 0x1f2023, but only foam
// can be gripped.
const std::map<QString, Finish> kFinishes = {
    {"steel", {0x555b66}},
    {"iron", {0x33363c}},
    {"rubber", {0x1f2023}},
    {"chrome", {0xc9ced6}},
    {"amber", {0xf5aa1a}},
    {"plaster", {0x8792a3}},
    {"pad", {0x26272b, Role::Pad}},
    {"tread", {0x70767f, Role::Pad}},
    {"leather", {0xf09a12, Role::Pad}},
    {"knurl", {0xb4bac3, Role::Grip}},
    {"foam", {0x1f2023, Role::Grip}},
};

/// The sides of a round thing of that radius: enough for a smooth outline on a phone.
int sidesFor(float radius)
{
    // Each limit belongs to the next step up: a radius of 0.02 gives 8 sides, and 0.03 already
    // gives 14.
    return radius < 0.008f ? 5 : radius < 0.03f ? 8 : radius < 0.06f ? 14 : radius < 0.15f ? 24 : 28;
}

/// A solid of that section along each stretch of the path.
std::vector<Solid> solidsAlong(const std::vector<QVector3D>& path, Shape shape, float halfWidth, float halfDepth)
{
    std::vector<Solid> solids;
    // The path needs at least two points, which MeasureReader::path() ensures for the corners it
    // reads.
    QQuaternion rotation = turnAlong(path[1] - path[0]);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const QVector3D stretch = path[i] - path[i - 1];
        // Turning the previous rotation by the least angle that lines it up with the new stretch
        // keeps a box section from twisting about its own axis at a bend.
        rotation = QQuaternion::rotationTo(rotation * QVector3D(0, 1, 0), stretch) * rotation;
        solids.push_back({.shape = shape,
                          .transform{path[i] - stretch / 2, rotation},
                          .halfSize{halfWidth, stretch.length() / 2, halfDepth}});
    }
    return solids;
}

/// Turns a profile of (radius, x) points about the x axis of `placement`.
Element turned(const std::vector<QVector2D>& profile, const Transform& placement)
{
    // The lathe turns about y; -90 degrees about z lays that axis along +x, so the second number
    // of a profile point becomes its x.
    const Transform lying = placement * Transform{.rotation = QQuaternion::fromAxisAndAngle(0, 0, 1, -90)};
    Bounds extent;
    for (const QVector2D& point : profile)
        extent.include(QVector3D(point));
    // One cylinder of the largest radius covers the whole length, so a waisted profile collides as
    // if it were filled out.
    const float radius = extent.max.x();
    return {makeLathe(profile, sidesFor(radius)).transformed(lying),
            {{.shape = Shape::Cylinder,
              .transform = lying * Transform{{0, extent.centre().y(), 0}},
              .halfSize{radius, extent.size().y() / 2, radius}}}};
}

Element readBox(MeasureReader& words)
{
    constexpr float kSoftEdge = 0.015f;
    const QVector3D size = words.triple();
    const Transform placement = words.placement();
    // The bevel shapes the mesh alone; the solid keeps its sharp corners at the full size.
    const float bevel = words.option("round", 0);
    return {makeBox(size, bevel, bevel < kSoftEdge ? 1 : 3).transformed(placement),
            {{.transform = placement, .halfSize = size / 2}}};
}

Element readBeam(MeasureReader& words)
{
    constexpr float kBevelShare = 0.22f;
    const float width = words.measure();
    const float depth = words.measure();
    const std::vector<QVector3D> corners = words.path();
    // Without "bend" the corners follow the section: a beam of 0.04 by 0.06 gets a bend of 0.12
    // and a bevel of 0.22 * 0.04 = 0.0088.
    const float bend = words.option("bend", 2 * depth);
    return {makeBeam(roundCorners(corners, bend), width, depth, kBevelShare * std::min(width, depth)),
            solidsAlong(roundCorners(corners, bend, 1), Shape::Box, width / 2, depth / 2)};
}

Element readTube(MeasureReader& words)
{
    const float radius = words.measure();
    const std::vector<QVector3D> corners = words.path();
    const float bend = words.option("bend", 3 * radius);
    return {makeTube(roundCorners(corners, bend, 3), radius, sidesFor(radius)),
            solidsAlong(roundCorners(corners, bend, 1), Shape::Cylinder, radius, radius)};
}

Element readDisc(MeasureReader& words)
{
    const float radius = words.measure();
    const float half = words.measure() / 2;
    const Transform placement = words.placement();
    const float bevel = words.option("round", 0);
    // A zero bevel has its own profile, since the one below would then repeat both rim points.
    if (bevel == 0)
        return turned({{0, -half}, {radius, -half}, {radius, half}, {0, half}}, placement);
    // The outline starts and ends on the axis, which closes both faces. Radius 0.2, thickness 0.05
    // and round 0.01 give (0, -0.025), (0.19, -0.025), (0.2, -0.015) and the same mirrored.
    return turned({{0, -half},
                   {radius - bevel, -half},
                   {radius, bevel - half},
                   {radius, half - bevel},
                   {radius - bevel, half},
                   {0, half}},
                  placement);
}

Element readLathe(MeasureReader& words)
{
    const Transform placement = words.placement();
    words.expect("profile");
    std::vector<QVector2D> profile;
    do {
        // The source gives x before the radius, the profile wants the radius first. Reading x in
        // its own statement also fixes the order, which two calls among the arguments would not.
        const float x = words.measure();
        profile.emplace_back(words.measure(), x);
    } while (words.accept(","));
    return turned(profile, placement);
}

Element readBall(MeasureReader& words)
{
    const float radius = words.measure();
    const Transform placement = words.placement();
    return {makeSphere(radius, sidesFor(radius)).transformed(placement),
            {{.shape = Shape::Sphere, .transform = placement, .halfSize{radius, radius, radius}}}};
}

const std::map<QString, Element (*)(MeasureReader&)> kReaders = {
    {"box", readBox},   {"beam", readBeam},   {"tube", readTube},
    {"disc", readDisc}, {"lathe", readLathe}, {"ball", readBall},
};

} // namespace

Element readElement(MeasureReader& words)
{
    // PieceBuilder sends every keyword that is not one of its statements here, so a misspelt
    // statement fails here too.
    const auto reader = kReaders.find(words.line().keyword());
    if (reader == kReaders.end())
        words.line().fail(QString("nothing is known as \"%1\"").arg(words.line().keyword()));
    if (!kFinishes.contains(words.peek()))
        words.failExpecting("a finish");
    const Finish& finish = kFinishes.at(words.word());

    Element element = reader->second(words);
    element.mesh.paint(srgb(finish.colour));
    for (Solid& solid : element.solids)
        solid.role = finish.role;
    return element;
}

} // namespace zelmora::bake
