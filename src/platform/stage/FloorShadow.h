#pragma once

#include "platform/stage/skins/ImageTextureData.h"
#include "platform/ui/controls/Control.h"

#include <QImage>
#include <QVector3D>

#include <vector>

namespace zelmora {

/// The soft shadow that a sky of even light leaves under a model: dark and tight where it touches the floor, faint and
/// wide under what is higher. It is a small picture, which costs far less than a shadow map.
class FloorShadow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shadow belongs to the stage.")
    Q_PROPERTY(zelmora::ImageTextureData* darkness MEMBER darkness CONSTANT)
public:
    explicit FloorShadow(QObject* parent = nullptr) : QObject(parent), darkness(new ImageTextureData(this)) {}

    /// How dark the floor is, with its columns along x and its rows along z.
    ImageTextureData* const darkness;
    /// The rectangle of floor that the image covers. It has no size when nothing casts a shadow.
    OBSERVABLE(QVector3D, centre, setCentre, QVector3D())
    OBSERVABLE(QVector3D, size, setSize, QVector3D())

    /// `casters` are points spread evenly over the model's surface.
    void cast(std::vector<QVector3D> casters, float floorLevel);
};

} // namespace zelmora
