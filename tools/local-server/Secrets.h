#pragma once

#include <QString>

// What the local server shares with the app, from the same variables.

namespace zelmora {

inline QString apiKey()
{
    return qEnvironmentVariable("ZELMORA_API_KEY");
}

inline QString weChatAppId()
{
    return qEnvironmentVariable("ZELMORA_WECHAT_APP_ID");
}

inline QString weChatSecret()
{
    return qEnvironmentVariable("ZELMORA_WECHAT_SECRET");
}

} // namespace zelmora
