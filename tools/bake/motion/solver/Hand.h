#pragma once

#include "motion/solver/Posture.h"
#include "motion/solver/Timeline.h"

namespace zelmora::bake {

/// The hand against the forearm, for a wrist's turn, tilt and flex.
QQuaternion wristRotation(const QVector3D& wrist);

/// The wrist's turn, tilt and flex that a key asks for. `axes` takes the key's directions into the forearm's axes.
QVector3D wristFor(const ArmKey& arm, const QQuaternion& axes);

/// The point of the hand that a place puts somewhere: the middle of the grip, or of an open palm.
QVector3D contactPoint(const ArmRig& rig, HandShape shape);

/// Bends the fingers of a hand that is already posed.
void shapeFingers(Posture& posture, const Moment& moment, Side side);

} // namespace zelmora::bake
