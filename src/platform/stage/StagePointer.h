#pragma once

#include <QPointF>

#include <optional>

class QMouseEvent;
class QTouchEvent;
class QWheelEvent;

namespace zelmora {

/// What the mouse and the fingers do on the stage in the current frame. It hears only of gestures that began there and
/// not on a control. Positions are in canvas units from the top left.
class StagePointer {
public:
    /// The mouse's left button and the first finger are the primary button; it goes up with the last finger.
    bool wentDown() const { return m_frame.wentDown; }
    bool wentUp() const { return m_frame.wentUp; }
    bool isHeld() const { return m_isHeld; }
    QPointF position() const { return m_position; }

    bool hasTwoFingers() const { return m_fingers == 2; }
    /// By how many pixels the two fingers have moved apart, or the wheel says they would have.
    double spread() const { return m_frame.spread; }

    /// Where the user has tapped: where a lone finger lifted or, on a desktop, where the mouse's button went down.
    /// On a phone the mouse stands for a finger.
    std::optional<QPointF> tap() const { return m_frame.tap; }

    void take(const QMouseEvent& event);
    void take(const QTouchEvent& event, double pixelRatio);
    void take(const QWheelEvent& event);
    /// The gesture has been taken away.
    void cancel();
    void endFrame() { m_frame = {}; }

private:
    struct Frame {
        bool wentDown = false;
        bool wentUp = false;
        double spread = 0;
        std::optional<QPointF> tap;
    };

    void setHeld(bool held);

    Frame m_frame;
    bool m_isHeld = false;
    QPointF m_position;
    int m_fingers = 0;
    int m_mostFingers = 0; ///< At any moment of this gesture.
    double m_fingerDistance = 0;
};

} // namespace zelmora
