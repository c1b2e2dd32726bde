#pragma once

#include "platform/device/Analytics.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/ScreenLock.h"
#include "platform/device/StoreReview.h"
#include "platform/device/SystemBrowser.h"
#include "platform/net/Http.h"
#include "platform/process/Lifecycle.h"
#include "platform/speech/SpeechEngine.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "platform/ui/Keyboard.h"

namespace zelmora {

/// The platform's services, one of each for a run of the app.
struct Services {
    explicit Services(QWindow& window);
    ~Services();

    Lifecycle lifecycle;
    Keyboard keyboard;
    Preferences preferences;
    SaveFile defaultSaveFile;
    Http http;
    SpeechEngine speech;
    LocalNotifications notifications;
    ScreenLock screenLock;
    SystemBrowser browser;
    StoreReview storeReview;
    Analytics analytics;
};

/// The services of the scene that is alive.
Services& services();

} // namespace zelmora
