#pragma once

#include <QImage>
#include <QVector3D>

namespace zelmora {

/// A photographer's lights that turn with the camera, so that a model shows its form from every side. They are worked
/// out once, as the picture of a white ball: a surface is lit as the point of the ball that faces the same way.
/// The colour (RGBA8888) multiplies the surface's, and the alpha is the highlight to add. Row 0 faces down.
const QImage& studioLight();

/// How a surface of that colour looks when its normal, in the camera's space, points that way.
QVector3D litInStudio(const QVector3D& colour, const QVector3D& normal);

} // namespace zelmora
