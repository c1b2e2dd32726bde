/*
 * Sends one asynchronous D-Bus call and, if a context is given, passes the first value of the
 * reply to a callback.
 */
#include "platform/device/DesktopService.h"

#include "platform/Log.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFile>

namespace zelmora {
namespace {

// Asked for a bus that is not there, the D-Bus library would try to launch one, and wait for it.
bool hasSessionBus()
{
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
           || QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus");
}

} // namespace

void callDesktopService(const QString& service, const QString& method, const QVariantList& arguments, QObject* context,
                        std::function<void(const QVariant&)> onAnswer)
{
    if (!hasSessionBus())
        return;
    // The object path is derived from the service name: "org.freedesktop.Notifications" gives
    // "/org/freedesktop/Notifications". The service name also serves as the interface.
    const QString path = u'/' + QString(service).replace(u'.', u'/');
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, service, method);
    message.setArguments(arguments);
    const QDBusPendingCall call = QDBusConnection::sessionBus().asyncCall(message);
    // The message is already on its way; without a context nobody waits for the reply, and errors
    // go unlogged.
    if (!context)
        return;

    // As a child of the context the watcher is destroyed with it, so a late reply never reaches a
    // dead receiver.
    auto* watcher = new QDBusPendingCallWatcher(call, context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [=, onAnswer = std::move(onAnswer)] {
        watcher->deleteLater();
        if (watcher->isError())
            logInfo(service, ".", method, " failed: ", watcher->error().message());
        else
            guarded([&] { onAnswer(watcher->reply().arguments().value(0)); });
    });
}

} // namespace zelmora
