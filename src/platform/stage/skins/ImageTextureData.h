#pragma once

#include <QImage>
#include <QQmlEngine>
#include <QQuick3DTextureData>

namespace zelmora {

/// Hands an image to Qt Quick 3D, with its first row at v = 0 as glTF has it. A null image is plain white.
class ImageTextureData : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its owner fills it.")
public:
    /// Owned by a plain object, it joins the scene through the first texture that shows it.
    explicit ImageTextureData(QObject* owner);

    void setImage(const QImage& image);
};

} // namespace zelmora
