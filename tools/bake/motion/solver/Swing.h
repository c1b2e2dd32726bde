#pragma once

#include "motion/solver/Rotations.h"
#include "motion/solver/Timeline.h"

namespace zelmora::bake {

template <typename Function>
Attitude mixAttitude(const Moment& moment, Function attitudeOf)
{
    const auto mix = [&](auto member) { return moment.mix([&](const Key& key) { return attitudeOf(key).*member; }); };
    return {mix(&Attitude::turn), mix(&Attitude::pitch), mix(&Attitude::roll), mix(&Attitude::spin)};
}

/// The rotation of a hanging left limb that its angles give at a moment. `anglesOf` picks them from a key, and `room`
/// is the rotation of an upright trunk against the real one.
template <typename Function>
QQuaternion swingOf(const Moment& moment, Function anglesOf, const QQuaternion& room)
{
    const auto mix = [&](auto member) {
        return moment.mix([&](const Key& key) { return float(anglesOf(key).*member); });
    };
    const QVector3D swing(-mix(&LimbAngles::forward), 0, mix(&LimbAngles::out));
    const auto base = [&](const Key* key) { return anglesOf(*key).fromRoom ? room : QQuaternion(); };
    return QQuaternion::slerp(base(moment.from), base(moment.to), moment.eased()) * aboutY(-mix(&LimbAngles::sweep))
           * QQuaternion::fromAxisAndAngle(swing, swing.length()) * aboutY(mix(&LimbAngles::rotate));
}

} // namespace zelmora::bake
