#pragma once

#include <QImage>
#include <QQmlEngine>
#include <QQuick3DTextureData>

namespace zelmora {

/// Hands an image to Qt Quick 3D, with its first row at v = 0 as glTF has it. A null image is plain white.
class ImageTextureData : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE setImage)
public:
    explicit ImageTextureData(QQuick3DObject* parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage& image);

private:
    QImage m_image;
};

} // namespace zelmora
