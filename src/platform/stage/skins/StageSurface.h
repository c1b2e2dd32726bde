#pragma once

#include "platform/stage/Stage.h"

#include <QQuickItem>

namespace zelmora {

/// The stage's place on the canvas. It passes on the gestures that no control above it has taken, and has the stage
/// brought up to date once for each frame that is really drawn.
class StageSurface : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit StageSurface(QQuickItem* parent = nullptr);

    OBSERVABLE(zelmora::Stage*, stage, setStage, nullptr)

protected:
    void componentComplete() override;
    void updatePolish() override { stage()->prepareFrame(); }

    void mousePressEvent(QMouseEvent* event) override { stage()->pointer.take(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { stage()->pointer.take(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { stage()->pointer.take(*event); }
    void wheelEvent(QWheelEvent* event) override { stage()->pointer.take(*event); }
    void touchEvent(QTouchEvent* event) override;
    void mouseUngrabEvent() override { stage()->pointer.cancel(); }
    void touchUngrabEvent() override { stage()->pointer.cancel(); }
};

} // namespace zelmora
