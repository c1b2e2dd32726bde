#pragma once

#include <QVariant>

#include <functional>

namespace zelmora {

/// Calls a method of a freedesktop service such as "org.freedesktop.Notifications" without waiting for it. `onAnswer`
/// gets the first value of the answer while `context` lives. Without a bus or the service nothing happens.
void callDesktopService(const QString& service, const QString& method, const QVariantList& arguments,
                        QObject* context = nullptr, std::function<void(const QVariant&)> onAnswer = {});

} // namespace zelmora
