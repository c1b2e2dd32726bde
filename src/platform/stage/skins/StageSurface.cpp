/*
 * Connects the item to its stage and hands touches to the stage's pointer.
 */
#include "platform/stage/skins/StageSurface.h"

#include <QQuickWindow>

namespace zelmora {

StageSurface::StageSurface(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

void StageSurface::componentComplete()
{
    QQuickItem::componentComplete();
    // QML has assigned the initial properties by now, so the stage must be set here, which the
    // constructor could not expect.
    connect(stage(), &Stage::frameWanted, this, &QQuickItem::polish);
    polish();
}

void StageSurface::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel)
        stage()->pointer.cancel();
    else
        stage()->pointer.take(*event, window()->effectiveDevicePixelRatio());
}

} // namespace zelmora

#include "moc_StageSurface.cpp"
