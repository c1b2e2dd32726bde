#pragma once

#include "app/User.h"
#include "app/server/ConfidentialRequest.h"

#include <optional>

// What the three ways to sign in send and get back alike.

namespace zelmora {

JsonFields withDeviceAndCountry(JsonFields body);

/// The user's id and marks. Nobody, unless the reply reports success and every member is there with its right type.
std::optional<User> userFromReply(const HttpResult& result);

} // namespace zelmora
