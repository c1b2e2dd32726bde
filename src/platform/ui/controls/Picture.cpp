/*
 * Shows a texture from the cache at once or from a load later, and numbers each content so that a
 * late load can tell whether it is still wanted.
 */
#include "platform/ui/controls/Picture.h"

#include "platform/ui/Canvas.h"

#include <QPointer>

namespace zelmora {

void Picture::setTexture(const QImage& texture)
{
    // Counted even if the texture stays the same, so that a load still under way is outdated.
    ++m_contentNumber;
    if (m_texture.cacheKey() == texture.cacheKey())
        return;
    m_texture = texture;
    emit textureChanged();
}

void Picture::load(const QString& address, TextureCache& cache, const QString& key, QSizeF largestDrawn)
{
    const QString& cacheKey = key.isEmpty() ? address : key;
    setTexture(cache.value(cacheKey));
    if (!m_texture.isNull())
        return;
    const QSize within = largestDrawn.isEmpty() ? QSize() : (largestDrawn * canvas().pixelsPerUnit()).toSize();
    // The cache is captured by reference and must outlive the load.
    loadTexture(
        address,
        [self = QPointer(this), content = m_contentNumber, &cache, cacheKey](const QImage& texture) {
            if (texture.isNull())
                return;
            cache.insert(cacheKey, texture);
            if (self && self->m_contentNumber == content)
                self->setTexture(texture);
        },
        within);
}

} // namespace zelmora

#include "moc_Picture.cpp"
