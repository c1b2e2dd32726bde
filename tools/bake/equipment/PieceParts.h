#pragma once

#include "equipment/Solid.h"
#include "geometry/Mesh.h"

#include <QString>

namespace zelmora::bake {

/// A place that motions refer to. On a surface its y axis is the normal; on a grip its x axis runs along the bar.
struct Anchor {
    QString name;        ///< In full: "Bench.pad", "CableCrossover.pulleyHigh.L".
    Transform transform; ///< In its part's space.
};

/// What moves as one: a node of the model. Its origin is its pivot, and at rest its axes are the piece's.
struct Part {
    enum class Mount { Fixed, Hinge, Slide };

    QString name; ///< The piece's name for the fixed part, else in full: "LegMachine.sled".
    Mount mount = Mount::Fixed;
    QVector3D pivot; ///< In the piece's space.
    QVector3D axis;  ///< Of the hinge or the rails; a unit vector.
    Mesh mesh;
    std::vector<Solid> solids;
    std::vector<Anchor> anchors;

    /// Where it stands in the piece after `travel`: degrees about its hinge (right-handed), or metres along its rails.
    Transform placement(float travel = 0) const
    {
        if (mount == Mount::Hinge)
            return {pivot, QQuaternion::fromAxisAndAngle(axis, travel)};
        return {pivot + axis * travel};
    }
};

/// A piece of equipment or a small prop.
struct Piece {
    QString name;
    std::vector<Part> parts; ///< The first is fixed; the others move against it.
};

} // namespace zelmora::bake
