#include "ServiceTest.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/NotificationSound.h"
#include "platform/device/ScreenLock.h"
#include "platform/device/SystemBrowser.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>

namespace zelmora {
namespace {

/// Plays the desktop's services on the session bus: it notes each call and answers with the id 7.
class DesktopStandIn : public QDBusVirtualObject {
public:
    ~DesktopStandIn() override { QDBusConnection::disconnectFromBus(m_bus.name()); }

    bool serve(const QString& service, const QString& path)
    {
        // Registering the name fails when there is no bus or when another program already owns it,
        // as on a running desktop.
        return m_bus.registerVirtualObject(path, this) && m_bus.registerService(service);
    }

    /// The next call, or an invalid message when none comes.
    QDBusMessage nextCall()
    {
        // Waiting this way keeps the event loop turning, without which no call could arrive.
        return QTest::qWaitFor([this] { return !m_calls.isEmpty(); }) ? m_calls.takeFirst() : QDBusMessage();
    }

private:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override
    {
        // invokeMethod runs the lambda in the thread this object lives in, so the list is changed
        // there, whichever thread delivers the message.
        QMetaObject::invokeMethod(this, [this, call] { m_calls += call; });
        return bus.send(call.createReply(7u));
    }

    // A connection under its own name is separate from QDBusConnection::sessionBus(), and is
    // closed by that name in the destructor.
    QDBusConnection m_bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "desktop");
    QList<QDBusMessage> m_calls;
};

using Desktop = ServiceTest;

TEST_F(Desktop, ANotificationFiresOnItsOwnTimerAndCanBeTakenDown)
{
    DesktopStandIn desktop;
    if (!desktop.serve("org.freedesktop.Notifications", "/org/freedesktop/Notifications"))
        GTEST_SKIP() << "needs a session bus of its own";

    LocalNotifications notifications;
    notifications.schedule({.title = "休息结束了！", .body = "Next", .delaySeconds = 0.01});
    const QDBusMessage shown = desktop.nextCall();
    // The signature has eight arguments; the fourth and fifth are the title and the body, hence
    // mid(3, 2) below.
    ASSERT_EQ(shown.member() + shown.signature(), "Notifysusssasa{sv}i");
    EXPECT_EQ(shown.arguments().mid(3, 2), (QVariantList{"休息结束了！", "Next"}));

    notifications.removeDelivered();
    const QDBusMessage closed = desktop.nextCall();
    EXPECT_EQ(closed.member(), "CloseNotification");
    EXPECT_EQ(closed.arguments(), QVariantList{7u});
}

TEST_F(Desktop, NotificationsFollowAManualClockUntilTheyAreCancelled)
{
    Clock::takeOver();
    LocalNotifications notifications;
    QList<bool> failures;
    // The negative delay is turned down with an error, which leaves two notifications waiting, due
    // at 60 and 40 seconds.
    for (const double delay : {60.0, 40.0, -1.0})
        notifications.schedule({.delaySeconds = delay}, [&](auto error) { failures += error.has_value(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return failures.size() == 3; }));
    EXPECT_EQ(failures, (QList{false, false, true}));

    const auto deliveredAfter = [&](double seconds) {
        Clock::advance(seconds);
        notifications.poll();
        return notifications.delivered().size();
    };
    // Nothing is due at 39.9 seconds, and the first is at 40.1. After the cancelling, the one due
    // at 60 stays away even at 140.1, while the delivered one is still listed.
    EXPECT_EQ(deliveredAfter(39.9), 0);
    EXPECT_EQ(deliveredAfter(0.2), 1);
    notifications.cancelScheduled();
    EXPECT_EQ(deliveredAfter(100), 1);
}

TEST_F(Desktop, TheChimeIsAudibleWithoutWrappingRoundAndFadesOut)
{
    const QList<qint16> samples = notificationSound("notification_sound").value().samples;
    EXPECT_GT(std::ranges::max(samples), 10000);
    // A sum past the 16-bit range would wrap from one end to the other and show as a jump of about
    // 65000 between neighbours.
    EXPECT_EQ(std::ranges::adjacent_find(samples, [](int a, int b) { return std::abs(a - b) > 20000; }), samples.end());
    EXPECT_LT(std::ranges::max(samples.last(100)), 100);
}

TEST_F(Desktop, TheScreenIsLetGoEvenWhenTheWishEndsBeforeTheDesktopAnswers)
{
    DesktopStandIn desktop;
    if (!desktop.serve("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver"))
        GTEST_SKIP() << "needs a session bus of its own";

    ScreenLock screen;
    // The wish is taken back at once. Inhibit must still be followed by an UnInhibit with the id
    // that answered it, or the desktop would go on holding the screen awake.
    screen.keepAwake(true);
    screen.keepAwake(false);
    EXPECT_EQ(desktop.nextCall().member(), "Inhibit");
    const QDBusMessage released = desktop.nextCall();
    EXPECT_EQ(released.member(), "UnInhibit");
    EXPECT_EQ(released.arguments(), QVariantList{7u});
}

TEST_F(Desktop, TheBrowserIsGivenNothingButWebAddresses)
{
    SystemBrowser browser;
    for (const char* address : {"file:///etc/passwd", "appmsg://close", ""})
        browser.open(QUrl(address));
    EXPECT_THAT(complaints, testing::AllOf(testing::SizeIs(3), testing::Each(testing::HasSubstr("Not a web address"))));
}

} // namespace
} // namespace zelmora
