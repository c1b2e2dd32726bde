#pragma once

#include <QObject>

class QWindow;

namespace zelmora {

/// Gives a desktop window a phone's life: the app is in the background while its window is minimised or hidden, not
/// when another window merely has the keyboard, and the frame loop stands still meanwhile.
class Lifecycle : public QObject {
    Q_OBJECT
public:
    explicit Lifecycle(QWindow& window);

    void setInBackground(bool inBackground);

    /// Delivers focus lost, pause and quit, in that order, once the current input has been handled. Closing the window,
    /// SIGTERM and SIGINT do the same.
    void requestQuit();
    bool hasQuit() const { return m_hasQuit; }

signals:
    void focusChanged(bool hasFocus);
    void pauseChanged(bool isPaused);
    void quitting();
    /// Everything has been delivered; the process may end.
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void quit();

    bool m_inBackground = false;
    bool m_hasQuit = false;
};

/// Turns SIGTERM and SIGINT into a quit request, for the rest of the process's life.
void quitOnTerminationSignals(Lifecycle& lifecycle);

} // namespace zelmora
