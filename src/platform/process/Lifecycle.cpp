/*
 * Turns window visibility, close events and termination signals into one ordered run of signals.
 * Closing and termination both go through requestQuit, which queues quit; that moves the app to
 * the background before it announces the end.
 */
#include "platform/process/Lifecycle.h"

#include "platform/loop/FrameLoop.h"

#include <QSocketNotifier>
#include <QWindow>

#include <csignal>
#include <utility>

#include <sys/eventfd.h>

namespace zelmora {

Lifecycle::Lifecycle(QWindow& window)
{
    window.installEventFilter(this);
    connect(&window, &QWindow::visibilityChanged, this, [this](QWindow::Visibility visibility) {
        setInBackground(visibility == QWindow::Hidden || visibility == QWindow::Minimized);
    });
}

void Lifecycle::setInBackground(bool inBackground)
{
    // The exchange stores the new state while comparing it with the old, so going from Minimized
    // to Hidden emits nothing more.
    if (m_hasQuit || std::exchange(m_inBackground, inBackground) == inBackground)
        return;
    frameLoop().setRunning(!inBackground);
    if (inBackground) {
        emit focusChanged(false);
        emit pauseChanged(true);
    } else {
        emit pauseChanged(false);
        emit focusChanged(true);
    }
}

void Lifecycle::requestQuit()
{
    QMetaObject::invokeMethod(this, &Lifecycle::quit, Qt::QueuedConnection);
}

void Lifecycle::quit()
{
    // Has to come before m_hasQuit is set, or setInBackground would return early and focus lost
    // and pause would not be sent.
    setInBackground(true);
    if (std::exchange(m_hasQuit, true))
        return;
    emit quitting();
    emit finished();
}

bool Lifecycle::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::Close || m_hasQuit)
        return false;
    // The window stays open until the queued quit has run.
    event->ignore();
    requestQuit();
    return true;
}

void quitOnTerminationSignals(Lifecycle& lifecycle)
{
    // A signal handler may do next to nothing, so it only wakes the event loop.
    static const int wakeUp = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    for (const int number : {SIGTERM, SIGINT})
        std::signal(number, [](int) { eventfd_write(wakeUp, 1); });

    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, &lifecycle);
    QObject::connect(notifier, &QSocketNotifier::activated, &lifecycle, [&lifecycle, notifier] {
        // Nothing reads the eventfd, so it stays readable and would keep activating the notifier.
        notifier->setEnabled(false);
        lifecycle.requestQuit();
    });
}

} // namespace zelmora

#include "moc_Lifecycle.cpp"
