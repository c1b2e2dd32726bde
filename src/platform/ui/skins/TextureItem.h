#pragma once

#include "platform/ui/controls/Picture.h"

#include <QPointer>
#include <QQuickPaintedItem>

namespace zelmora {

/// Draws a Picture's texture at the window's true resolution, with rounded corners if asked.
class TextureItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit TextureItem(QQuickItem* parent = nullptr);

    OBSERVABLE(zelmora::Picture*, picture, setPicture, nullptr)
    OBSERVABLE(double, radius, setRadius, 0)
    /// Fills the item and crops the texture, instead of fitting all of the texture in.
    OBSERVABLE(bool, crop, setCrop, false)
    /// Window pixels to a canvas unit.
    OBSERVABLE(double, pixelRatio, setPixelRatio, 1)

    void paint(QPainter* painter) override;

private:
    void followPicture();

    QImage m_texture;
    QMetaObject::Connection m_following;
};

} // namespace zelmora
