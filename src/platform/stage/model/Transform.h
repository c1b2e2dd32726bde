#pragma once

#include <QMatrix4x4>
#include <QQuaternion>
#include <QVector3D>

namespace zelmora {

/// Scales, then turns, then moves, as a glTF node does.
struct Transform {
    QVector3D translation;
    QQuaternion rotation;
    QVector3D scale{1, 1, 1};

    QMatrix4x4 matrix() const
    {
        QMatrix4x4 result;
        result.translate(translation);
        result.rotate(rotation);
        result.scale(scale);
        return result;
    }

    QVector3D map(const QVector3D& point) const { return translation + rotation.rotatedVector(scale * point); }

    /// The point that `map` takes to `point`.
    QVector3D unmap(const QVector3D& point) const
    {
        return rotation.conjugated().rotatedVector(point - translation) / scale;
    }

    /// `child` placed in this frame. Exact unless this scales unevenly and the child is turned, which would take a
    /// shear.
    Transform operator*(const Transform& child) const
    {
        return {map(child.translation), rotation * child.rotation, scale * child.scale};
    }

    /// Exact unless this scales unevenly.
    Transform inverted() const { return {unmap({}), rotation.conjugated(), QVector3D(1, 1, 1) / scale}; }
};

inline QVector3D mixed(const QVector3D& from, const QVector3D& to, float share)
{
    return from + (to - from) * share;
}

inline QQuaternion mixed(const QQuaternion& from, const QQuaternion& to, float share)
{
    return QQuaternion::slerp(from, to, share);
}

inline Transform mixed(const Transform& from, const Transform& to, float share)
{
    return {mixed(from.translation, to.translation, share), mixed(from.rotation, to.rotation, share),
            mixed(from.scale, to.scale, share)};
}

} // namespace zelmora
