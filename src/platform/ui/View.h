#pragma once

#include "platform/loop/Component.h"
#include "platform/loop/Tween.h"
#include "platform/ui/controls/Control.h"

#include <QPointF>
#include <QSizeF>

namespace zelmora {

/// A screen, or a part of one that slides by itself. It lives for the whole run and is shown and hidden by moving it.
/// A view on the canvas is drawn by the QML file named after its class: MainPanel by MainPanelLayout.qml.
class View : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
    Q_PROPERTY(QPointF offset READ offset NOTIFY anchoredPositionChanged)
public:
    explicit View(QObject* parent = nullptr);

    OBSERVABLE(bool, active, setActive, true)
    /// In canvas units, y upwards. A new view is parked below the canvas.
    OBSERVABLE(QPointF, anchoredPosition, setAnchoredPosition, QPointF(0, -5000))
    /// The view's own rectangle: the canvas, unless the layout gives it another.
    OBSERVABLE(QSizeF, size, setSize, QSizeF(1080, 1920))
    /// Whether a page above it hides it completely. The canvas keeps this.
    OBSERVABLE(bool, covered, setCovered, false)
    /// Active, on the canvas and not covered: only then is it drawn and hit.
    OBSERVABLE(bool, inSight, setInSight, false)

    /// The anchored position at which the view stands just where its layout puts it; (0, 0) unless set.
    void setRestingPosition(QPointF position);
    /// How far the view is from there, in QML's directions (y downwards).
    QPointF offset() const;

    /// Whether it now hides everything beneath it.
    virtual bool coversCanvas() const { return false; }
    virtual QString layoutName() const;

    /// A tween step from wherever the view is when the step begins.
    Tween::Step moveTo(QPointF target, double duration);

private:
    void updateInSight();

    QPointF m_restingPosition;
};

} // namespace zelmora
