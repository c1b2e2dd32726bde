#pragma once

#include "figure/MeshPackage.h"
#include "figure/Skeleton.h"
#include "figure/Surface.h"

#include <array>

namespace zelmora::bake {

/// The body is symmetrical, so whatever is said of its left side holds for the mirror image.
inline QVector3D onLeft(const QVector3D& place)
{
    return {std::abs(place.x()), place.y(), place.z()};
}

/// The unclothed figure: a closed skin, the skeleton that moves it, and where its eyes sit.
struct Body {
    Skeleton skeleton;
    Surface skin;
    std::array<Surface::Point, 2> eyes; ///< The centres of the eyeballs.

    /// The package's present shape, with the bones of face and breasts folded into their parents and those of each
    /// foot's toes into one joint, `toes.L` or `toes.R`.
    static Body from(const MeshPackage& package);

    /// Replaces the skin within `radius` of a place, and of its mirror image, by a smooth dome `height` high.
    void smoothAround(const QVector3D& place, float radius, float height);

    /// Lets neighbouring points within `radius` of a place, and of its mirror image, share their joints, so that the
    /// skin there bends in a curve rather than a crease. Each pass spreads them a little further.
    void softenAround(const QVector3D& place, float radius, int passes);

    /// Makes `pose` the rest pose.
    void settleInto(const Pose& pose);

    /// Moves the body so that its soles are on y = 0.
    void standOnFloor();
};

} // namespace zelmora::bake
