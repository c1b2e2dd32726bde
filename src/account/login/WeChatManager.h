#pragma once

#include "platform/loop/Component.h"

#include <QJsonObject>

namespace zelmora {

class AndroidBridge;
struct HttpResult;

/// Signs in with WeChat and shares to it. A sign-in goes from the WeChat app's code to an access token, to the user's
/// profile, to the app's own server.
class WeChatManager : public Component {
public:
    /// Without a bridge, the calls do nothing.
    WeChatManager(AndroidBridge* bridge, QObject* parent);

    void WXLogin();
    void WXShareToSession();
    void WXShareToTimeline();

private:
    struct Grant {
        QString accessToken;
        QString openId;
    };

    void Start() override;
    void callBridge(const QString& method);

    static void LogCallBack(const QString& logSring);
    static void WXLoginCallBack(const QString& code);
    static void onTokenAnswer(const HttpResult& result);
    static void onProfileAnswer(const Grant& grant, const HttpResult& result);
    static void signInAtServer(const Grant& grant, const QJsonObject& profile);

    AndroidBridge* javaObj;
};

} // namespace zelmora
