#pragma once

#include "figure/Figure.h"
#include "motion/format/Key.h"
#include "platform/stage/model/Transform.h"

namespace zelmora::bake {

/// A joint, with the rotation that takes a hanging left limb's axes to its own at rest. A hanging limb points along
/// -y with its front to +z; its hand has the thumb to +z and the palm to -x.
struct Bone {
    int joint = 0;
    QQuaternion rest;
    float length = 0;
};

struct ArmRig {
    int clavicle = 0;
    int blade = 0;
    Bone upper;
    int upperTwist = 0;
    Bone fore;
    int foreTwist = 0;
    Bone hand;
    float restTurn = 0; ///< How far the resting forearm is turned from neutral.

    struct Digit {
        QVector3D knuckle; ///< In the hand's axes, from the wrist.
        std::array<Bone, 3> bones;
    };
    Digit thumb;
    std::array<Digit, 4> fingers;

    QVector3D gripCentre; ///< The middle of a handle that the hand closes on, in the hand's axes.
    QVector3D palmCentre;
};

struct LegRig {
    Bone thigh;
    int thighTwist = 0;
    Bone shin;
    int shinTwist = 0;
    Bone foot;
    int toes = 0;

    float ankleHeight = 0;
    QVector3D ball; ///< What a lifted heel pivots on, in the foot's axes from the ankle,
    QVector3D heel; ///< and what lifted toes pivot on.
};

/// What the solver knows of a figure: its bones, measured once from the rest pose.
struct Rig {
    explicit Rig(const Figure& figure);

    int chest() const { return spine.back(); }

    const Figure& figure;
    const Skeleton& skeleton;
    int root;
    std::array<int, 5> spine; ///< From the pelvis up.
    std::array<int, 4> neck;  ///< From the chest up to the head.
    std::array<ArmRig, 2> arms;
    std::array<LegRig, 2> legs;
};

} // namespace zelmora::bake
