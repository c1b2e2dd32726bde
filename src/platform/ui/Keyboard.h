#pragma once

#include <QObject>
#include <QSet>

namespace zelmora {

/// The keys that went down or up in the current frame. A phone's back key counts as Escape.
class Keyboard : public QObject {
    Q_OBJECT
public:
    /// Watches the keys that reach `window`, without taking them from its controls.
    explicit Keyboard(QObject& window);

    bool wentDown(Qt::Key key) const { return m_down.contains(key); }
    bool wentUp(Qt::Key key) const { return m_up.contains(key); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<int> m_down;
    QSet<int> m_up;
};

} // namespace zelmora
