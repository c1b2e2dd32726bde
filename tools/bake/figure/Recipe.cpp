/*
 * Turns a parsed recipe into a figure by carrying out its blocks from top to bottom on one body.
 * Places are written as a joint name plus an offset and are resolved against the skeleton as it
 * stands at that moment, so `shape` has to come before any block that names a joint, and `stance`
 * before blocks whose places should fit the new pose. Garments and hair are only read along the
 * way; the figure receives them together with the body at the end.
 */
#include "figure/Recipe.h"

#include "Folders.h"
#include "source/WordReader.h"

namespace zelmora::bake {
namespace {

Colour readColour(WordReader& words)
{
    bool isHex = false;
    const QRgb rgb = words.peek().toUInt(&isHex, 16);
    if (!isHex)
        words.failExpecting("a colour such as C8C8C8");
    words.word();
    return srgb(rgb);
}

QVector3D readJointPosition(WordReader& words, const Skeleton& skeleton)
{
    if (!skeleton.contains(words.peek()))
        words.failExpecting("a joint");
    return skeleton.positionOf(words.word());
}

QVector3D readPlace(WordReader& words, const Skeleton& skeleton)
{
    const QVector3D joint = readJointPosition(words, skeleton);
    return joint + words.vector();
}

Body shapeBody(const SourceLine& block)
{
    MeshPackage package{QDir(buildPath("human-mesh"))};
    for (const SourceLine& line : block.children) {
        const float weight = WordReader(line).number();
        if (line.keyword().contains('*')) {
            for (const char* side : {"l", "r"})
                package.shape(QString(line.keyword()).replace('*', side), weight);
        } else {
            package.shape(line.keyword(), weight);
        }
    }
    // The body is taken from the package's present shape, so all targets must be in by now.
    return Body::from(package);
}

/// Turns one joint on each side so that the bone to another points the given way.
void aimBone(Body& body, const SourceLine& line)
{
    // The line's keyword names the joint to turn, without its side suffix; the words after it give
    // the end joint and the left side's direction.
    WordReader words(line);
    const QString end = words.word();
    const QVector3D leftDirection = words.vector();
    const bool keepsEndLevel = words.accept("level");
    words.expectEnd();

    const Skeleton& skeleton = body.skeleton;
    Pose pose = skeleton.restPose();
    for (const auto& [side, mirror] : {std::pair{".L", 1.0f}, std::pair{".R", -1.0f}}) {
        const QVector3D bone = skeleton.positionOf(end + side) - skeleton.positionOf(line.keyword() + side);
        // Only the direction counts, not its length. For the right side x is negated: (0.3, -1, 0)
        // on the left becomes (-0.3, -1, 0).
        const QQuaternion turn = QQuaternion::rotationTo(bone, leftDirection * QVector3D(mirror, 1, 1));
        pose.rotations[skeleton.indexOf(line.keyword() + side)] = turn;
        // The opposite turn cancels the one inherited from the joint above, so the end joint keeps
        // its orientation in space.
        if (keepsEndLevel)
            pose.rotations[skeleton.indexOf(end + side)] = turn.conjugated();
    }
    // The new pose becomes the rest pose at once, so the next line measures its bone from
    // positions that this one has already moved.
    body.settleInto(pose);
}

Garment readGarment(const SourceLine& block, const Skeleton& skeleton)
{
    Garment garment{.isTrim = block.keyword() == "trim"};
    for (const SourceLine& line : block.children) {
        WordReader words(line);
        if (line.keyword() == "colour") {
            garment.colour = readColour(words);
        } else if (line.keyword() == "thickness") {
            garment.thickness = words.number();
        } else if (line.keyword() == "bottom" || line.keyword() == "top") {
            // Levels are absolute heights, fixed now: a joint at 0.95 with -0.02 gives 0.93. A
            // later change of stance does not move them.
            const float level = readJointPosition(words, skeleton).y();
            (line.keyword() == "top" ? garment.top : garment.bottom) = level + words.number();
        } else if (line.keyword() == "opening") {
            const QVector3D centre = readPlace(words, skeleton);
            words.expect("radii");
            garment.openings.push_back({centre, words.vector()});
        } else {
            line.fail("a garment has no " + line.keyword());
        }
        words.expectEnd();
    }
    return garment;
}

Hair readHair(const SourceLine& block, const Skeleton& skeleton)
{
    Hair hair;
    for (const SourceLine& line : block.children) {
        WordReader words(line);
        if (line.keyword() == "colour") {
            hair.colour = readColour(words);
        } else if (line.keyword() == "hairline") {
            hair.hairline = readPlace(words, skeleton);
            words.expect("towards");
            hair.direction = words.vector();
        } else if (line.keyword() == "ear" || line.keyword() == "bun") {
            (line.keyword() == "ear" ? hair.ear : hair.bun) = readPlace(words, skeleton);
            words.expect("radius");
            (line.keyword() == "ear" ? hair.earRadius : hair.bunRadius) = words.number();
        } else {
            line.fail("hair has no " + line.keyword());
        }
        words.expectEnd();
    }
    return hair;
}

} // namespace

Figure followRecipe(const std::vector<SourceLine>& recipe)
{
    Body body;
    Colour skinColour;
    std::vector<Garment> garments;
    std::optional<Hair> hair;
    for (const SourceLine& block : recipe) {
        if (block.keyword() == "shape") {
            // A second shape block would start from a fresh package and discard earlier stance,
            // smoothing and softening.
            body = shapeBody(block);
        } else if (block.keyword() == "stance") {
            for (const SourceLine& line : block.children)
                aimBone(body, line);
            // Turning the legs can raise or lower the soles, so the body is put back on the floor
            // once all the bones are aimed.
            body.standOnFloor();
        } else if (block.keyword() == "smooth") {
            WordReader words(block);
            const QVector3D place = readPlace(words, body.skeleton);
            words.expect("radius");
            const float radius = words.number();
            words.expect("dome");
            body.smoothAround(place, radius, words.number());
        } else if (block.keyword() == "soften") {
            WordReader words(block);
            const QVector3D place = readPlace(words, body.skeleton);
            words.expect("radius");
            const float radius = words.number();
            words.expect("passes");
            body.softenAround(place, radius, qRound(words.number()));
        } else if (block.keyword() == "skin") {
            WordReader words(block);
            skinColour = readColour(words);
        } else if (block.keyword() == "garment" || block.keyword() == "trim") {
            garments.push_back(readGarment(block, body.skeleton));
        } else if (block.keyword() == "hair") {
            // A later hair block replaces this one, whereas garments add up.
            hair = readHair(block, body.skeleton);
        } else {
            block.fail("expected shape, stance, smooth, soften, skin, garment, trim or hair");
        }
    }
    return Figure(std::move(body), skinColour, garments, hair);
}

} // namespace zelmora::bake
