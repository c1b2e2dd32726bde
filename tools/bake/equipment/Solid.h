#pragma once

#include "platform/stage/model/Transform.h"

namespace zelmora::bake {

/// A collision shape of a piece of equipment.
struct Solid {
    enum class Shape { Box, Cylinder, Sphere };

    /// What the body may do with it: press into a pad, close a hand round a grip, keep out of the frame.
    enum class Role { Pad, Grip, Frame };

    Shape shape = Shape::Box;
    Role role = Role::Frame;
    Transform transform; ///< Of its centre, in its part's space. Never scaled.
    QVector3D halfSize;  ///< A cylinder lies along its y axis; x is the radius of a cylinder or a sphere.

    /// How far a point of the part's space is from the surface; negative inside.
    float distanceTo(const QVector3D& point) const;

    /// Nothing farther than this from the centre touches the solid.
    float reach() const { return halfSize.length(); }
};

} // namespace zelmora::bake
