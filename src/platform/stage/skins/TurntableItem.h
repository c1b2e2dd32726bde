#pragma once

#include "platform/stage/icons/ModelIcon.h"

#include <QQuickItem>

namespace zelmora {

/// Draws a ModelIcon anew in every frame in which it is visible. It is square.
class TurntableItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit TurntableItem(QQuickItem* parent = nullptr);

    OBSERVABLE(zelmora::ModelIcon*, icon, setIcon, nullptr)
    /// Window pixels to a canvas unit.
    OBSERVABLE(double, pixelRatio, setPixelRatio, 1)

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    QImage m_picture;
};

} // namespace zelmora
