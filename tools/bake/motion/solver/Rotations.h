#pragma once

#include "motion/format/Key.h"

#include <QQuaternion>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace zelmora::bake {

// Angles are degrees throughout.

inline constexpr QVector3D kAxisX{1, 0, 0};
inline constexpr QVector3D kAxisY{0, 1, 0};
inline constexpr QVector3D kAxisZ{0, 0, 1};

inline QQuaternion aboutX(float angle)
{
    return QQuaternion::fromAxisAndAngle(kAxisX, angle);
}

inline QQuaternion aboutY(float angle)
{
    return QQuaternion::fromAxisAndAngle(kAxisY, angle);
}

inline QQuaternion aboutZ(float angle)
{
    return QQuaternion::fromAxisAndAngle(kAxisZ, angle);
}

inline float angleOf(float y, float x)
{
    return qRadiansToDegrees(std::atan2(y, x));
}

inline float arcCosine(float cosine)
{
    return qRadiansToDegrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

inline float angleBetween(const QQuaternion& a, const QQuaternion& b)
{
    return 2 * arcCosine(std::abs(QQuaternion::dotProduct(a.normalized(), b.normalized())));
}

/// The part of `vector` that stands square on the unit vector `axis`.
inline QVector3D across(const QVector3D& vector, const QVector3D& axis)
{
    return vector - axis * QVector3D::dotProduct(vector, axis);
}

/// The rotation that takes -y along `down` and +z as near to `front` as it can: how a hanging limb is turned.
inline QQuaternion limbBasis(const QVector3D& down, const QVector3D& front)
{
    const QVector3D y = -down.normalized();
    const QVector3D z = across(front, y).normalized();
    return QQuaternion::fromAxes(QVector3D::crossProduct(y, z), y, z).normalized();
}

/// How far `rotation` twists about the unit vector `axis`, from -180 to 180.
inline float twistAbout(const QQuaternion& rotation, const QVector3D& axis)
{
    return std::remainder(2 * angleOf(QVector3D::dotProduct(rotation.vector(), axis), rotation.scalar()), 360.0f);
}

inline QQuaternion rotationOf(const Attitude& attitude)
{
    return aboutY(attitude.turn) * aboutX(attitude.pitch) * aboutZ(-attitude.roll) * aboutY(attitude.spin);
}

/// Takes what is written for the left side to `side`, and back.
inline QVector3D sided(const QVector3D& vector, Side side)
{
    return side == Left ? vector : QVector3D(-vector.x(), vector.y(), vector.z());
}

inline QQuaternion sided(const QQuaternion& rotation, Side side)
{
    return side == Left ? rotation : QQuaternion(rotation.scalar(), rotation.x(), -rotation.y(), -rotation.z());
}

} // namespace zelmora::bake
