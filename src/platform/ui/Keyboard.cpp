#include "platform/ui/Keyboard.h"

#include "platform/loop/FrameLoop.h"

#include <QKeyEvent>

namespace zelmora {

Keyboard::Keyboard(QObject& window)
{
    window.installEventFilter(this);
    connect(&frameLoop(), &FrameLoop::frameEnded, this, [this] {
        m_down.clear();
        m_up.clear();
    });
}

bool Keyboard::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    if (const auto* key = static_cast<QKeyEvent*>(event); !key->isAutoRepeat())
        (event->type() == QEvent::KeyPress ? m_down : m_up)
            .insert(key->key() == Qt::Key_Back ? Qt::Key_Escape : key->key());
    return false;
}

} // namespace zelmora

#include "moc_Keyboard.cpp"
