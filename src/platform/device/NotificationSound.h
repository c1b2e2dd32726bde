#pragma once

#include "platform/speech/Sound.h"

#include <QString>

#include <optional>

namespace zelmora {

/// The sound a notification asks for by name. The app has one, "notification_sound": a rising three-note chime.
std::optional<Sound> notificationSound(const QString& name);

} // namespace zelmora
