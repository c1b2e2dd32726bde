/*
 * Keeps a copy of a picture's texture and paints it scaled to the exact pixels that the item
 * covers. Changes of size or pixel ratio resize the backing texture; a new picture or a new
 * texture replaces the copy and asks for a repaint.
 */
#include "platform/ui/skins/TextureItem.h"

#include <QPainter>

namespace zelmora {

TextureItem::TextureItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    // An item of 100 by 40 units at ratio 1.5 gets 150 by 60 pixels, and never less than one each
    // way.
    const auto fitTextureSize = [this] { setTextureSize((size() * pixelRatio()).toSize().expandedTo({1, 1})); };
    connect(this, &TextureItem::widthChanged, this, fitTextureSize);
    connect(this, &TextureItem::heightChanged, this, fitTextureSize);
    connect(this, &TextureItem::pixelRatioChanged, this, fitTextureSize);
    connect(this, &TextureItem::pictureChanged, this, &TextureItem::followPicture);
}

void TextureItem::followPicture()
{
    const auto takeTexture = [this] {
        m_texture = picture() ? picture()->texture() : QImage();
        update();
    };
    // Otherwise the former picture could still replace the texture.
    disconnect(m_following);
    if (picture())
        m_following = connect(picture(), &Picture::textureChanged, this, takeTexture);
    takeTexture();
}

void TextureItem::paint(QPainter* painter)
{
    if (m_texture.isNull())
        return;

    // Scaled beforehand and drawn in pixels: the painter's own scaling is bilinear, which makes a reduction jagged.
    const QRect pixels = painter->deviceTransform().mapRect(boundingRect()).toRect();
    const QImage scaled = m_texture.scaled(pixels.size(), crop() ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio,
                                           Qt::SmoothTransformation);
    QRect place = scaled.rect();
    place.moveCenter(pixels.center());
    // From units to pixels: radius 8 on an item 100 units wide and 150 pixels across becomes 12.
    const double corner = radius() * pixels.width() / width();

    // Cancels the painter's transform, so that the coordinates below are pixels.
    painter->setTransform(painter->deviceTransform().inverted(), true);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(scaled);
    painter->setBrushOrigin(place.topLeft());
    painter->drawRoundedRect(place & pixels, corner, corner);
}

} // namespace zelmora

#include "moc_TextureItem.cpp"
