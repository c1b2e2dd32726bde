/*
 * Reads the statements about shoulders, arms, elbows, hands, legs, knees and feet into one side of
 * a key. A limb is posed either by joint angles or by a place for its end, and isPlaced says
 * which: `arm` and `leg` clear it, while a place given to `hand` or `foot` sets it. Several words
 * also reset what an earlier statement left behind, so that old and new instructions do not mix.
 */
#include "motion/format/LimbStatements.h"

#include "motion/format/Attributes.h"

namespace zelmora::bake {
namespace {

// `middleJoint` is the word that sets the bend, `elbow` or `knee`; the other words are the same
// for arms and legs.
void readAngles(WordReader& words, LimbAngles& angles, const QString& middleJoint)
{
    Attributes attributes(words);
    attributes.number("forward", angles.forward)
        .number("out", angles.out)
        .number("sweep", angles.sweep)
        .number("rotate", angles.rotate)
        .number(middleJoint, angles.bend)
        .action("from",
                [&] {
                    angles.fromRoom = attributes.choice<bool>({{"room", true}, {"trunk", false}});
                })
        .read();
}

void forgetBearing(ArmKey& arm)
{
    arm.grip = Grip::None;
    arm.turn = 0;
    arm.thumb = arm.palm = arm.fingers = std::nullopt;
}

} // namespace

void readShoulder(WordReader& words, Key& key, Side side)
{
    Attributes(words).number("up", key.arms[side].shoulderUp).number("forward", key.arms[side].shoulderForward).read();
}

void readArm(WordReader& words, Key& key, Side side)
{
    // The old place stays in the key, but ArmSolver goes by the angles from here on.
    key.arms[side].isPlaced = false;
    readAngles(words, key.arms[side].angles, "elbow");
}

void readElbow(WordReader& words, Key& key, Side side)
{
    key.arms[side].elbowToward = Attributes(words).direction();
    words.expectEnd();
}

void readHand(WordReader& words, Key& key, Side side)
{
    ArmKey& arm = key.arms[side];
    Attributes attributes(words);

    // A way of turning the hand replaces the one before it; `fingers` completes `thumb` or `palm`.
    const auto bearing = [&](const QString& word, std::function<void()> read) {
        // The action runs in the final read(), when the parameter of `bearing` is gone, so `read`
        // is captured by value. Forgetting comes first: `palm` after `thumb` leaves only the palm,
        // and `fingers` has to follow the word it completes or it is wiped too.
        attributes.action(word, [&arm, read] {
            forgetBearing(arm);
            read();
        });
    };
    bearing("turn", [&] { arm.turn = words.number(); });
    bearing("thumb", [&] { arm.thumb = attributes.direction(); });
    bearing("palm", [&] { arm.palm = attributes.direction(); });
    bearing("grip", [&] {
        arm.shape = HandShape::Grip;
        arm.grip = attributes.choice<Grip>({{"over", Grip::Over}, {"under", Grip::Under}, {"neutral", Grip::Neutral}});
    });

    const std::pair<const char*, HandShape> shapes[] = {{"relaxed", HandShape::Relaxed},
                                                        {"closed", HandShape::Grip},
                                                        {"flat", HandShape::Flat},
                                                        {"fist", HandShape::Fist},
                                                        {"cupped", HandShape::Cup}};
    // These words change the shape alone and leave the hand's bearing as it was.
    for (const auto& [word, shape] : shapes)
        attributes.action(word, [&arm, shape] { arm.shape = shape; });

    // A new place drops the `reach` that was stated for the old one.
    const auto onPlaced = [&] {
        arm.isPlaced = true;
        arm.reach.reset();
    };
    attributes.place(arm.place, onPlaced)
        .action("fingers", [&] { arm.fingers = attributes.direction(); })
        .number("reach", arm.reach)
        .number("apart", arm.apart)
        .number("flex", arm.flex)
        .number("tilt", arm.tilt)
        .read();
}

void readLeg(WordReader& words, Key& key, Side side)
{
    LegKey& leg = key.legs[side];
    // Placing a foot also makes it level, so that level goes when the place does. A foot that was
    // not placed keeps its level, which a `foot level` statement must have given it.
    if (std::exchange(leg.isPlaced, false))
        leg.isLevel = false;
    readAngles(words, leg.angles, "knee");
}

void readKnee(WordReader& words, Key& key, Side side)
{
    Attributes(words).number("out", key.legs[side].kneeOut).read();
}

void readFoot(WordReader& words, Key& key, Side side)
{
    LegKey& leg = key.legs[side];
    // `level` and `point` undo each other through isLevel, and a place counts as level until
    // `point` says otherwise.
    Attributes(words)
        .place(leg.place, [&] { leg.isPlaced = leg.isLevel = true; })
        .attitude(leg.attitude)
        .number("heel", leg.heel)
        .number("toes", leg.toes)
        .action("level", [&] { leg.isLevel = true; })
        .action("point",
                [&] {
                    leg.point = words.number();
                    leg.isLevel = false;
                })
        .read();
}

} // namespace zelmora::bake
