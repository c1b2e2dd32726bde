/*
 * Runs the WeChat sign-in as a chain of static callbacks: the bridge's message brings a code, the
 * code is traded for a token, the token for a profile, and the profile goes to the app's server,
 * whose reply ends in LoginView::finishLogin. A step starts the next one only when its own answer
 * is usable. What later steps need travels in Grant and in captured values, not in members. Start
 * has to register the message handler before the answer to a login can be received.
 */
#include "account/login/WeChatManager.h"

#include "account/login/LoginView.h"
#include "account/login/SignInRequest.h"
#include "app/ButtonManager.h"
#include "app/FitnessApplication.h"
#include "app/GameObjectManager.h"
#include "platform/Language.h"
#include "platform/process/Services.h"
#include "platform/signin/AndroidBridge.h"

namespace zelmora {

namespace {

// The bridge delivers an authorisation code or one of these names in the same argument. An error
// name that is missing here would be sent on to WeChat as if it were a code.
const QStringList kErrorCodes{"ERR_COMM",      "ERR_USER_CANCEL", "ERR_SENT_FAILED", "ERR_AUTH_DENIED",
                              "ERR_UNSUPPORT", "ERR_BAN",         "OTHER_ERROR"};

// Only the values are percent-encoded, so the names must be plain already. A value "a&b" becomes
// "a%26b" and cannot split its pair, and fromEncoded takes the finished text without encoding the
// percent signs again.
QUrl weChatAddress(const QByteArray& path, std::initializer_list<std::pair<QByteArray, QString>> query)
{
    QByteArrayList pairs;
    for (const auto& [name, value] : query)
        pairs.append(name + '=' + QUrl::toPercentEncoding(value));
    return QUrl::fromEncoded(Settings::current().weChatUrl.toEncoded() + path + '?' + pairs.join('&'));
}

/// The queries hold the secret, the code and the token.
QUrl withoutQuery(const QUrl& address)
{
    return address.adjusted(QUrl::RemoveQuery);
}

// Goes through QVariant because QJsonValue::toString gives an empty string for a number: 40029
// becomes "40029" here. A missing member becomes an empty string.
QString textOf(const QJsonValue& value)
{
    return value.toVariant().toString();
}

/// WeChat's answer, if it has these members as texts. An error that it reports ends the attempt with WeChat's own
/// words; anything else that is unexpected ends it silently.
std::optional<QJsonObject> usableAnswer(const HttpResult& result, const QString& step, const QStringList& members)
{
    const QJsonObject answer = result.json().value_or(QJsonObject());
    // The presence of the member decides, not its value.
    if (answer.contains("errcode")) {
        logWarning(step, " error, error code: ", textOf(answer["errcode"]), ", errmsg: ", textOf(answer["errmsg"]));
        LoginView::failLogin(textOf(answer["errmsg"]));
        return {};
    }
    // This checks the type alone: an empty text passes, a number or a missing member does not.
    if (!std::ranges::all_of(members, [&](const QString& name) { return answer[name].isString(); })) {
        logWarning(step, " got no usable answer");
        return {};
    }
    return answer;
}

} // namespace

WeChatManager::WeChatManager(AndroidBridge* bridge, QObject* parent) : Component(parent), javaObj(bridge) {}

void WeChatManager::Start()
{
    if (!javaObj)
        return;
    logInfo("Init javaObj: AndroidBridge");
    // The handler calls static functions and captures nothing, so it does not depend on this
    // component. Messages with other names are ignored.
    javaObj->onMessage([](const QString& message, const QString& argument) {
        if (message == "WXLoginCallBack")
            WXLoginCallBack(argument);
        else if (message == "LogCallBack")
            LogCallBack(argument);
    });
}

void WeChatManager::callBridge(const QString& method)
{
    if (javaObj)
        javaObj->call(method);
}

void WeChatManager::WXShareToSession()
{
    callBridge("WechatShareToSession");
}

void WeChatManager::WXShareToTimeline()
{
    callBridge("WechatShareToTimeline");
}

void WeChatManager::LogCallBack(const QString& logSring)
{
    logInfo(logSring);
}

void WeChatManager::WXLogin()
{
    // Without auto-hide the spinner is not gone after three seconds, while the user may still be
    // in WeChat; its ten-second limit still holds.
    App::buttonmanager->showloadingSpinner(false);
    callBridge("WechatLogin");
}

void WeChatManager::WXLoginCallBack(const QString& code)
{
    logInfo("WXLoginCallBack.......");
    if (kErrorCodes.contains(code)) {
        logInfo("WXLoginCallBack Failed, code：", code);
        LoginView::failLogin(
            localized("登录失败 %1，请稍后重试!", "Login failed %1, please try again later!").arg(code));
        return;
    }
    logInfo("WXLoginCallBack, the authorisation succeeded");
    const QUrl address = weChatAddress("/sns/oauth2/access_token", {{"appid", Settings::current().weChatAppId},
                                                                    {"secret", Settings::current().weChatSecret},
                                                                    {"code", code},
                                                                    {"grant_type", "authorization_code"}});
    services().http.get(address, onTokenAnswer);
}

void WeChatManager::onTokenAnswer(const HttpResult& result)
{
    logInfo("code get access_token, url: + ", withoutQuery(result.url));
    // When this is empty, usableAnswer has already logged the reason and, for an error from
    // WeChat, ended the login, so there is nothing left to do but return.
    const auto answer = usableAnswer(result, "code get access_token", {"access_token", "openid"});
    if (!answer)
        return;
    const Grant grant{answer->value("access_token").toString(), answer->value("openid").toString()};
    const QUrl address = weChatAddress(
        "/sns/userinfo", {{"access_token", grant.accessToken}, {"openid", grant.openId}, {"lang", "zh_CN"}});
    // bind_front stores its own copy of the grant, which outlives this function and carries the
    // token and the openid on to signInAtServer.
    services().http.get(address, std::bind_front(onProfileAnswer, grant));
}

void WeChatManager::onProfileAnswer(const Grant& grant, const HttpResult& result)
{
    logInfo("get userinfo, url: ", withoutQuery(result.url), ", response: ", result.body);
    if (const auto profile = usableAnswer(result, "get userinfo", {"unionid", "headimgurl", "nickname"}))
        signInAtServer(grant, *profile);
}

void WeChatManager::signInAtServer(const Grant& grant, const QJsonObject& profile)
{
    const QString unionId = textOf(profile["unionid"]);
    const QString avatar = textOf(profile["headimgurl"]);
    const QString nickname = textOf(profile["nickname"]);
    // Not among the members that onProfileAnswer requires, so it may be missing and is then empty;
    // a number 1 becomes "1".
    const QString sex = textOf(profile["sex"]);
    logInfo("unionid: ", unionId, ", headimgurl: ", avatar, ", nickname: ", nickname, ", sex: ", sex);

    server::ConfidentialRequest request{
        .action = "wechat_login",
        .body =
            withDeviceAndCountry({{"unionid", unionId}, {"headimgurl", avatar}, {"nickname", nickname}, {"sex", sex}}),
        .credentials = {"access_token"},
    };
    // Has to come before the log line and the post, since both use the body. The name access_token
    // must match the entry in credentials.
    request.body.insert(request.body.end(), {{"access_token", grant.accessToken}, {"openid", grant.openId}});
    logInfo("wechat_login, json data: ", request.bodyWithoutCredentials());

    request.post([=](const HttpResult& result) {
        logInfo(request.describe(result));
        // A reply that is not JSON ends here, while JSON that yields no user still reaches
        // finishLogin, as an empty optional.
        if (!result.json())
            return;
        std::optional<User> user = userFromReply(result);
        logInfo("responseDataDict success 01: ", user.has_value());
        if (user) {
            // The reply gives only the id and the marks, so the rest is filled in from WeChat's
            // profile. Note that open_id takes the unionid, which WeChat keeps the same across one
            // developer's apps, and not the openid from the grant.
            user->open_id = unionId;
            user->open_id_type = User::kWeChatLogin;
            user->nickname = nickname;
            user->headimgurl = avatar;
            user->sex = sex;
            logInfo("WXLoginCallBack, liked_exercises 01: ", user->likedExercises);
            logInfo("WXLoginCallBack, user_id: ", user->user_id);
        }
        // The move comes last because the lines above still read the user.
        App::gameObjectManager->loginView->finishLogin(std::move(user));
    });
}

} // namespace zelmora
