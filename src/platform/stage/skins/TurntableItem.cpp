/*
 * Turns the icon into a texture once a frame: the end of a frame asks for a polish, which renders
 * the picture, and update() then has the scene graph upload it.
 */
#include "platform/stage/skins/TurntableItem.h"

#include "platform/loop/FrameLoop.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace zelmora {

namespace {

/// Drawn at twice the size, so that the texture's filtering smooths the edges.
constexpr int kOversampling = 2;
constexpr int kLargestSide = 400;

} // namespace

TurntableItem::TurntableItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(&frameLoop(), &FrameLoop::frameEnded, this, [this] {
        if (isVisible())
            polish();
    });
    connect(this, &TurntableItem::iconChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

void TurntableItem::updatePolish()
{
    // A width of 80 at ratio 1.5 gives 120, doubled to 240; a width of 150 gives 450, cut to 400.
    const int side = std::clamp(qRound(width() * pixelRatio()) * kOversampling, 1, kLargestSide);
    m_picture = icon() && isVisible() ? icon()->picture(side) : QImage();
    update();
}

QSGNode* TurntableItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (m_picture.isNull()) {
        delete oldNode;
        return nullptr;
    }
    auto* node = oldNode ? static_cast<QSGImageNode*>(oldNode) : window()->createImageNode();
    // The node deletes the texture it held when it is given the next, so frames do not pile up
    // textures.
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(m_picture));
    node->setFiltering(QSGTexture::Linear);
    node->setRect(boundingRect());
    return node;
}

} // namespace zelmora

#include "moc_TurntableItem.cpp"
