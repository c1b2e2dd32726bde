/*
 * Folds mouse, touch and wheel events into one primary button, a position, a spread and a tap.
 * What happened in a frame gathers in m_frame until endFrame() clears it, while the held state,
 * the position and the fingers carry over from frame to frame.
 */
#include "platform/stage/StagePointer.h"

#include "platform/Settings.h"

#include <QLineF>
#include <QTouchEvent>

#include <utility>

namespace zelmora {

namespace {

constexpr double kSpreadPerWheelStep = 25;

} // namespace

void StagePointer::setHeld(bool held)
{
    if (std::exchange(m_isHeld, held) != held)
        (held ? m_frame.wentDown : m_frame.wentUp) = true;
}

void StagePointer::take(const QMouseEvent& event)
{
    m_position = event.position();
    if (event.type() == QEvent::MouseMove)
        return;
    setHeld(event.type() != QEvent::MouseButtonRelease);
    const bool tapsOnPress = Settings::current().platform == Platform::OSXEditor;
    // Where a press taps, held and tapsOnPress are both true; elsewhere both are false on release.
    if (m_isHeld == tapsOnPress)
        m_frame.tap = m_position;
}

void StagePointer::take(const QTouchEvent& event, double pixelRatio)
{
    if (event.points().isEmpty())
        return;
    QList<QEventPoint> fingers = event.points();
    m_position = fingers.first().position();
    m_mostFingers = std::max(m_isHeld ? m_mostFingers : 0, int(fingers.size()));
    fingers.removeIf([](const QEventPoint& finger) { return finger.state() == QEventPoint::Released; });

    if (fingers.size() == 2) {
        const double distance = QLineF(fingers[0].scenePosition(), fingers[1].scenePosition()).length() * pixelRatio;
        // The first event with two fingers adds nothing, having no earlier distance to compare.
        // hasTwoFingers() still tells of the previous event here, so m_fingers must be updated
        // afterwards.
        m_frame.spread += hasTwoFingers() ? distance - m_fingerDistance : 0;
        m_fingerDistance = distance;
    }
    m_fingers = int(fingers.size());
    setHeld(m_fingers > 0);
    if (!m_isHeld && m_mostFingers == 1)
        m_frame.tap = m_position;
}

void StagePointer::take(const QWheelEvent& event)
{
    m_position = event.position();
    m_frame.spread += kSpreadPerWheelStep * event.angleDelta().y() / int(QWheelEvent::DefaultDeltasPerStep);
}

void StagePointer::cancel()
{
    m_fingers = 0;
    setHeld(false);
}

} // namespace zelmora
