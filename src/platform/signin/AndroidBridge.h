#pragma once

#include "platform/ui/controls/Action.h"

#include <QString>

namespace zelmora {

/// The way to the native Android layer, which holds the WeChat SDK.
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;

    /// Calls a method of the player activity. It has no arguments and no result.
    virtual void call(const QString& method) = 0;

    /// A message from the native side and its one argument, on the main thread.
    Action<const QString&, const QString&> onMessage;
};

} // namespace zelmora
