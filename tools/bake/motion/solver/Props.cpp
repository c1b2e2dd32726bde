/*
 * Places the parts of a motion's props for one frame, stretches cables between them and afterwards
 * lifts the weight stacks. placeProps runs for each frame; liftStacks needs all those frames
 * together, because it measures a cable against its shortest length among them. It finds the
 * cables by their position at the end of each list, so nothing may be appended or reordered
 * between the two calls.
 */
#include "motion/solver/Props.h"

#include "BakeError.h"
#include "motion/solver/Rotations.h"

namespace zelmora::bake {
namespace {

/// A stack hangs from a pulley of its own and so rises half as far as the handle moves. It never quite touches down.
constexpr float kStackRatio = 0.5f;
constexpr float kStackClearance = 0.03f;

/// Turns a handle about its own bar until its hook, along +y, faces the pulley.
Transform swivelled(const Transform& handle, const QVector3D& pulley)
{
    const QVector3D towards = handle.unmap(pulley);
    // A pulley towards +z gives 90 degrees, which turns +y onto +z. Its offset along the bar is
    // ignored.
    return {handle.translation, handle.rotation * aboutX(angleOf(towards.z(), towards.y()))};
}

PlacedPart stretchCable(const Equipment& equipment, const QVector3D& from, const QVector3D& to)
{
    const Part* part = equipment.findPart("Cable");
    // The part starts at `to` and its y scale is the cable's length, which liftStacks reads back.
    return {part, part->name, {to, QQuaternion::rotationTo(kAxisY, from - to), {1, from.distanceToPoint(to), 1}}};
}

PlacedPart& partCalled(std::vector<PlacedPart>& parts, const QString& name)
{
    const auto found = std::ranges::find(parts, name, &PlacedPart::name);
    if (found == parts.end())
        throw BakeError(name + " is no moving part of this motion's props");
    return *found;
}

void checkMoves(const Key& key, std::vector<PlacedPart>& parts)
{
    for (const auto& [name, travel] : key.travels) {
        // A travel may name a pair without its side, in which case the left part vouches for both.
        // Otherwise partCalled throws for an unknown name.
        if (std::ranges::count(parts, name + suffixOf(Left), &PlacedPart::name) == 0)
            partCalled(parts, name);
    }
}

} // namespace

std::vector<PlacedPart> placeProps(const Situation& situation, const std::vector<Cable>& cables)
{
    std::vector<PlacedPart> parts;
    std::map<QString, QVector3D> hooks;
    for (const auto& [name, prop] : situation.moment.from->props) {
        const Piece& piece = situation.pieceOf(name);
        Transform frame = situation.propFrame(name);

        const auto cable = std::ranges::find(cables, name, &Cable::to);
        if (const auto hook = situation.equipment.findAnchor(piece.name + ".hook"); hook && cable != cables.end()) {
            frame = swivelled(frame, situation.frameOf(cable->from).translation);
            // Taken after the swivel, so that the cable ends where the hook really is.
            hooks[name] = frame.map(hook->anchor.transform.translation);
        }
        for (const Part& part : piece.parts) {
            parts.push_back({&part, nameWithin(name, piece, part.name),
                             frame * part.placement(situation.travelOf(name, part)),
                             situation.landmarks.contains(prop.place.point)});
        }
    }
    checkMoves(*situation.moment.from, parts);

    for (const Cable& cable : cables) {
        const QVector3D end = hooks.contains(cable.to) ? hooks[cable.to] : situation.frameOf(cable.to).translation;
        parts.push_back(stretchCable(situation.equipment, situation.frameOf(cable.from).translation, end));
    }
    return parts;
}

void liftStacks(std::span<std::vector<PlacedPart>* const> frames, const std::vector<Cable>& cables)
{
    for (std::size_t index = 0; index < cables.size(); ++index) {
        if (cables[index].stack.isEmpty())
            continue;
        const auto lengthIn = [&](const std::vector<PlacedPart>* parts) {
            // With 12 parts and 2 cables, the cables sit at 10 and 11.
            return (*parts)[parts->size() - cables.size() + index].transform.scale.y();
        };
        const float shortest = lengthIn(std::ranges::min(frames, {}, lengthIn));
        for (std::vector<PlacedPart>* parts : frames) {
            PlacedPart& stack = partCalled(*parts, cables[index].stack);
            // If the shortest length is 1.2, a cable of 1.8 lifts its stack by 0.03 + 0.5 * 0.6 =
            // 0.33.
            const float lift = kStackClearance + kStackRatio * (lengthIn(parts) - shortest);
            // The lift is added to the current place, so a second call on the same frames would
            // raise the stack again.
            stack.transform.translation = stack.transform.map(stack.part->axis * lift);
        }
    }
}

} // namespace zelmora::bake
