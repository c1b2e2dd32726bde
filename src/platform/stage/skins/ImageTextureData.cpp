/*
 * Converts any image to RGBA bytes for the texture, with a single white pixel in place of a null
 * one.
 */
#include "platform/stage/skins/ImageTextureData.h"

namespace zelmora {

ImageTextureData::ImageTextureData(QObject* owner)
{
    QObject::setParent(owner);
    setFormat(RGBA8);
    setImage({});
}

void ImageTextureData::setImage(const QImage& image)
{
    QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    if (pixels.isNull()) {
        pixels = QImage(1, 1, QImage::Format_RGBA8888);
        pixels.fill(Qt::white);
    }
    setSize(pixels.size());
    // The byte array copies the pixels, which vanish with the local image. Four bytes a pixel
    // leave no padding between rows.
    setTextureData({reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()});
}

} // namespace zelmora

#include "moc_ImageTextureData.cpp"
