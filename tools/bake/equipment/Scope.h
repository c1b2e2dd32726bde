#pragma once

#include "platform/stage/model/Transform.h"

#include <QString>

#include <map>

namespace zelmora::bake {

/// What a block of an equipment source hands down to the lines inside it.
struct Scope {
    Transform frame; ///< Takes the block's coordinates to the piece's. Its x scale is -1 in a mirror image.
    std::map<QString, float> values;
    std::map<QString, QVector3D> points; ///< In the piece's space, so that they hold in any frame.
    QString suffix;                      ///< ".L" or ".R" inside a `mirror`.
    std::size_t part = 0;
    bool collides = true;

    /// Where something placed in this block stands in the piece. Its axes stay right-handed even in a mirror image.
    Transform place(const Transform& local) const
    {
        const QQuaternion& q = local.rotation;
        const QQuaternion turn = frame.scale.x() < 0 ? QQuaternion(q.scalar(), q.x(), -q.y(), -q.z()) : q;
        return {frame.map(local.translation), frame.rotation * turn};
    }

    /// The scope of a block placed in this one.
    Scope inside(const Transform& local) const
    {
        Scope inner = *this;
        inner.frame = place(local);
        inner.frame.scale = frame.scale;
        return inner;
    }
};

} // namespace zelmora::bake
