#pragma once

#include <QMatrix4x4>
#include <QQuaternion>
#include <QVector3D>

namespace zelmora::bake {

/// Scales, then turns, then moves, as a glTF node does.
struct Transform {
    QVector3D translation;
    QQuaternion rotation;
    QVector3D scale{1, 1, 1};

    QVector3D map(const QVector3D& point) const { return translation + rotation * (scale * point); }

    /// The point that `map` takes to `point`.
    QVector3D unmap(const QVector3D& point) const { return rotation.conjugated() * (point - translation) / scale; }

    /// `child` placed in this frame. Exact unless this scales unevenly and the child is turned.
    Transform operator*(const Transform& child) const
    {
        return {map(child.translation), rotation * child.rotation, scale * child.scale};
    }

    /// Exact unless this scales unevenly.
    Transform inverted() const { return {unmap({}), rotation.conjugated(), QVector3D(1, 1, 1) / scale}; }

    QMatrix4x4 matrix() const
    {
        QMatrix4x4 result;
        result.translate(translation);
        result.rotate(rotation);
        result.scale(scale);
        return result;
    }
};

} // namespace zelmora::bake
