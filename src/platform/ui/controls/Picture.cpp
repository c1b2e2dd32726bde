#include "platform/ui/controls/Picture.h"

#include <QPointer>

namespace zelmora {

void Picture::setTexture(const QImage& texture)
{
    ++m_contentNumber;
    if (m_texture.cacheKey() == texture.cacheKey())
        return;
    m_texture = texture;
    emit textureChanged();
}

void Picture::load(const QString& address, TextureCache& cache, const QString& key)
{
    const QString& cacheKey = key.isEmpty() ? address : key;
    setTexture(cache.value(cacheKey));
    if (!m_texture.isNull())
        return;
    loadTexture(address, [self = QPointer(this), content = m_contentNumber, &cache, cacheKey](const QImage& texture) {
        if (texture.isNull())
            return;
        cache.insert(cacheKey, texture);
        if (self && self->m_contentNumber == content)
            self->setTexture(texture);
    });
}

} // namespace zelmora

#include "moc_Picture.cpp"
