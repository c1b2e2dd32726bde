/*
 * Plays both the WeChat and the Apple side of a sign-in with a single sheet. Requests that need
 * consent go through ask(), which shows the sheet and passes the choice to a callback; the others
 * go through later(), which answers from the event loop. WeChat results leave through onMessage,
 * Apple ones through the callbacks given. A stored preference records that the Apple user has
 * consented, and quickLogin() and credentialState() depend on it.
 */
#include "platform/signin/LocalStandIn.h"

#include "platform/Language.h"
#include "platform/Settings.h"
#include "platform/net/LocalProof.h"
#include "platform/process/Services.h"

namespace zelmora {

namespace {

constexpr auto kWeChatUser = "local-wechat-user";
constexpr auto kAppleUser = "local-apple-user";
constexpr auto kAppleAuthorisedPreference = "LocalStandInAppleAuthorised";

bool hasAuthorisedApple()
{
    return services().preferences.getInt(kAppleAuthorisedPreference) != 0;
}

// Fills in name and e-mail only while the preference is unset, then sets it, so later calls return
// just the user and a token.
AppleCredential authoriseApple()
{
    AppleCredential credential{
        .user = kAppleUser,
        .identityToken = LocalProof{LocalProof::kAppleToken, Settings::current().apiKey}.issueFor(kAppleUser),
    };
    if (!hasAuthorisedApple()) {
        credential.email = "lifter@example.com";
        credential.givenName = localized("小岚", "Local");
        credential.familyName = localized("林", "Lifter");
        services().preferences.setInt(kAppleAuthorisedPreference, 1);
    }
    return credential;
}

} // namespace

void LocalStandIn::Start()
{
    standInTitle->setText(localized("本地替身", "Local stand-in"));
    standInNote->setText(localized("此窗口代替手机上的真实服务，不会向微信或 Apple 发送任何内容。",
                                   "This sheet stands in for a service that only a phone has. Nothing is sent to "
                                   "WeChat or to Apple."));
    allowButton->setText(localized("允许", "Allow"));
    denyButton->setText(localized("拒绝", "Deny"));
}

void LocalStandIn::call(const QString& method)
{
    // Any other method is taken for a request to share, and its outcome is only reported as a log
    // message.
    if (method != "WechatLogin") {
        ask(localized("泽岚健身想要分享到微信。", "Zelmora wants to share to WeChat."), [this, method](bool isAllowed) {
            onMessage.run("LogCallBack", method + (isAllowed ? " was allowed" : " was denied"));
        });
        return;
    }
    ask(localized("泽岚健身想要使用你的微信昵称和头像。", "Zelmora wants to use your WeChat name and picture."),
        [this](bool isAllowed) {
            const LocalProof code{LocalProof::kWeChatCode, Settings::current().weChatSecret};
            // A refusal travels under the same message name as a code, so the receiver must tell
            // them apart by the argument.
            onMessage.run("WXLoginCallBack", isAllowed ? code.issueFor(kWeChatUser) : "ERR_AUTH_DENIED");
        });
}

void LocalStandIn::loginWithAppleId(OnCredential onCredential, OnError onError)
{
    ask(localized("泽岚健身想要通过 Apple 获取你的姓名和邮箱。",
                  "Zelmora wants your name and e-mail address from Apple."),
        [=](bool isAllowed) {
            isAllowed ? onCredential(authoriseApple()) : onError({"Canceled", "The user denied the request."});
        });
}

void LocalStandIn::quickLogin(OnCredential onCredential, OnError onError)
{
    later([=] {
        // The preference is already set on the successful path, so this credential carries no name
        // or e-mail.
        hasAuthorisedApple() ? onCredential(authoriseApple()) : onError({"Unknown", "There is no credential yet."});
    });
}

void LocalStandIn::credentialState(const QString& user, std::function<void(bool)> onState, OnError)
{
    later([=] { onState(user == kAppleUser && hasAuthorisedApple()); });
}

void LocalStandIn::ask(const QString& request, std::function<void(bool)> answer)
{
    standInRequest->setText(request);
    for (Button* button : {allowButton, denyButton}) {
        button->onClick([this, answer, isAllowed = button == allowButton] {
            // Hidden before the answer runs, so that an answer which opens the sheet again does
            // not have it closed behind it.
            setActive(false);
            answer(isAllowed);
        });
    }
    // At once, as another app's screen would appear.
    setAnchoredPosition({0, 0});
    mask->setActive(true);
    setActive(true);
}

void LocalStandIn::later(std::function<void()> answer)
{
    // Queued even though the thread is the same: the caller returns before its callback runs. Qt
    // drops the call if this object is destroyed first.
    QMetaObject::invokeMethod(
        this, [answer = std::move(answer)] { guarded(answer); }, Qt::QueuedConnection);
}

} // namespace zelmora

#include "moc_LocalStandIn.cpp"
