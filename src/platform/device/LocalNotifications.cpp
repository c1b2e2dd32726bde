/*
 * Keeps notifications in a map ordered by due time and polls it with a timer that runs only while
 * something is waiting. What is due moves to the delivered list, is sent to the desktop and may
 * play a sound. The desktop's ids arrive later, and removeDelivered() needs them to close what is
 * on show.
 */
#include "platform/device/LocalNotifications.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/device/DesktopService.h"
#include "platform/device/NotificationSound.h"

#include <QGuiApplication>

#include <chrono>
#include <cmath>

namespace zelmora {
namespace {

using namespace std::chrono_literals;

constexpr auto kNotifications = "org.freedesktop.Notifications";
// Bounds the delay that polling adds: a notification due just after one poll waits about 100 ms
// for the next.
constexpr auto kPollInterval = 100ms;

QVariantList notifyArguments(const Notification& notification)
{
    constexpr uint kReplacesNothing = 0;
    constexpr int kDefaultExpiry = -1;
    const QString icon;
    const QStringList actions;
    // Few desktops play a sound on request, so the app plays its own.
    const QVariantMap hints{{"suppress-sound", true}};
    return {QGuiApplication::applicationDisplayName(),
            kReplacesNothing,
            icon,
            notification.title,
            notification.body,
            actions,
            hints,
            kDefaultExpiry};
}

} // namespace

LocalNotifications::LocalNotifications(QObject* parent) : QObject(parent)
{
    m_timer.setInterval(kPollInterval);
    connect(&m_timer, &QTimer::timeout, this, &LocalNotifications::poll);
}

void LocalNotifications::schedule(const Notification& notification, Completion completion)
{
    std::optional<QString> error;
    // NaN has to be kept out, since it would break the ordering of the map; an infinite delay
    // would never come due. Zero is accepted and fires at the next poll.
    if (std::isfinite(notification.delaySeconds) && notification.delaySeconds >= 0) {
        m_scheduled.emplace(Clock::elapsed() + notification.delaySeconds, notification);
        m_timer.start();
    } else {
        error = "The time of the notification is not in the future";
    }
    // Posted for success and failure alike, so the caller has always returned from schedule()
    // before its completion runs.
    if (completion)
        QTimer::singleShot(0, this, [=] { guarded([&] { completion(error); }); });
}

void LocalNotifications::cancelScheduled()
{
    m_scheduled.clear();
    m_timer.stop();
}

void LocalNotifications::removeDelivered()
{
    m_delivered.clear();
    // The ids are taken out of the member first, so each is closed once even if this runs again.
    for (const uint id : std::exchange(m_shownIds, {}))
        callDesktopService(kNotifications, "CloseNotification", {id});
}

void LocalNotifications::poll()
{
    // The entry leaves the map before it is delivered, so it cannot fire twice. After a long gap
    // the loop catches up on everything overdue, the soonest first.
    while (!m_scheduled.empty() && m_scheduled.begin()->first <= Clock::elapsed())
        deliver(m_scheduled.extract(m_scheduled.begin()).mapped());
    if (m_scheduled.empty())
        m_timer.stop();
}

std::vector<Notification> LocalNotifications::scheduled() const
{
    std::vector<Notification> notifications;
    for (const auto& [dueAt, notification] : m_scheduled)
        notifications.push_back(notification);
    return notifications;
}

void LocalNotifications::deliver(const Notification& notification)
{
    // Recorded before the desktop is called, because the answer handler below takes an empty list
    // to mean that the notification was removed in the meantime.
    m_delivered.push_back(notification);
    callDesktopService(kNotifications, "Notify", notifyArguments(notification), this, [this](const QVariant& id) {
        m_shownIds.push_back(id.toUInt());
        if (m_delivered.empty()) // It was removed before the desktop answered.
            removeDelivered();
    });
    if (const std::optional<Sound> sound = notificationSound(notification.sound))
        m_player.play(*sound);
}

} // namespace zelmora
