#pragma once

#include "platform/ui/Textures.h"
#include "platform/ui/controls/Control.h"

#include <QImage>

namespace zelmora {

/// A texture, or a glyph of the icon font.
class Picture : public Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls belong to their screen.")
public:
    using Control::Control;

    /// The glyph's name in the icon font, such as "volume_up"; empty leaves it to the skin.
    OBSERVABLE(QString, sprite, setSprite, QString())

    const QImage& texture() const { return m_texture; }
    void setTexture(const QImage& texture);

    /// Shows the packaged image at an asset address: at once if `cache` holds it under `key` (by default the address),
    /// else blank until it is decoded. Given the largest size in canvas units that the image is drawn at, it is held
    /// no larger than that on this screen. If the picture gets other content meanwhile, the load only fills the cache.
    void load(const QString& address, TextureCache& cache, const QString& key = {}, QSizeF largestDrawn = {});

signals:
    void textureChanged();

private:
    QImage m_texture;
    int m_contentNumber = 0;
};

} // namespace zelmora
