#pragma once

#include "figure/MeshPackage.h"
#include "figure/Skeleton.h"
#include "figure/Surface.h"

#include <array>

namespace zelmora::bake {

/// The unclothed figure: a closed skin, the skeleton that moves it, and where its eyes sit.
struct Body {
    Skeleton skeleton;
    Surface skin;
    std::array<Surface::Point, 2> eyes; ///< The centres of the eyeballs.

    /// The package's present shape, with the bones of face and breasts folded into their parents and those of each
    /// foot's toes into one joint, `toes.L` or `toes.R`.
    static Body from(const MeshPackage& package);

    /// Irons the skin flat within `radius` of a place and of its mirror image.
    void smoothAround(const QVector3D& place, float radius);

    /// Makes `pose` the rest pose.
    void settleInto(const Pose& pose);

    /// Moves the body so that its soles are on y = 0.
    void standOnFloor();
};

} // namespace zelmora::bake
