#pragma once

#include "geometry/Mesh.h"

namespace zelmora::bake {

// Every primitive has positions and normals and no other attribute.

/// A box about the origin, its edges rounded with radius `bevel` in `bevelSteps` steps.
Mesh makeBox(const QVector3D& size, float bevel = 0, int bevelSteps = 1);

/// Turns a profile of (radius, y) points about the y axis. It runs from bottom to top along the outside, and its sharp
/// corners stay sharp.
Mesh makeLathe(const std::vector<QVector2D>& profile, int sides);

/// A closed cylinder.
Mesh makeCylinder(const QVector3D& from, const QVector3D& to, float radius, int sides = 12);

/// A sphere about the origin.
Mesh makeSphere(float radius, int sides = 16);

/// A round tube through `path`, closed at both ends.
Mesh makeTube(const std::vector<QVector3D>& path, float radius, int sides = 8);

/// A rectangular tube through `path`, its edges rounded by `bevel`. It starts out turned as `turnAlong` says.
Mesh makeBeam(const std::vector<QVector3D>& path, float width, float depth, float bevel);

/// Takes the y axis to `direction` and keeps the x axis as near as can be, or lays it along z when x is the direction.
QQuaternion turnAlong(const QVector3D& direction);

/// `path` with each corner replaced by a bend that starts up to `reach` before it.
std::vector<QVector3D> roundCorners(const std::vector<QVector3D>& path, float reach, int steps = 4);

} // namespace zelmora::bake
