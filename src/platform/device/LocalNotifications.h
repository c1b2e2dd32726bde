#pragma once

#include "platform/speech/SoundPlayer.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace zelmora {

/// A message shown outside the app, once, `delaySeconds` after it was scheduled.
struct Notification {
    QString id;
    QString title;
    QString body;
    QString sound;
    double delaySeconds = 0;
};

/// Schedules desktop notifications. They fire on a timer of their own, since the frame loop stands still in the
/// background; under a manual Clock they fire from poll().
class LocalNotifications : public QObject {
    Q_OBJECT
public:
    using Notification = zelmora::Notification;
    using Completion = std::function<void(std::optional<QString> error)>;

    explicit LocalNotifications(QObject* parent = nullptr);

    /// The desktop has nobody to ask, so this only notes the request, and the answer is always yes.
    QString requestPermission()
    {
        m_isPermissionRequested = true;
        return QStringLiteral("Authorized");
    }
    bool isPermissionRequested() const { return m_isPermissionRequested; }

    /// The completion runs later, on the main thread.
    void schedule(const Notification& notification, Completion completion = {});
    void cancelScheduled();
    void removeDelivered();
    /// Delivers whatever is due on the Clock.
    void poll();

    /// Those still to fire, the soonest first.
    std::vector<Notification> scheduled() const;
    /// Those that have fired and have not been removed.
    const std::vector<Notification>& delivered() const { return m_delivered; }

private:
    void deliver(const Notification& notification);

    /// By the Clock::elapsed() at which each is due.
    std::multimap<double, Notification> m_scheduled;
    std::vector<Notification> m_delivered;
    /// The desktop's own ids of the notifications on show.
    std::vector<uint> m_shownIds;
    bool m_isPermissionRequested = false;
    QTimer m_timer;
    SoundPlayer m_player;
};

} // namespace zelmora
