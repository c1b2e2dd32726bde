/*
 * Signs the user in with an Apple credential: Apple's answer goes to signInAtServer, which posts
 * it to the app's server, and the reply merged with the credential ends in LoginView::finishLogin.
 * Errors from Apple are logged, and those of SignInWithApple also reach LoginView::failLogin. The
 * quick login and the credential check drop a successful result.
 */
#include "account/login/SignInWithAppleManager.h"

#include "account/login/LoginView.h"
#include "account/login/SignInRequest.h"
#include "app/ButtonManager.h"
#include "app/FitnessApplication.h"
#include "app/GameObjectManager.h"
#include "app/server/Server.h"
#include "platform/Language.h"
#include "platform/signin/AppleAuthManager.h"

namespace zelmora {

namespace {

void logAppleError(const char* what, const AppleError& error)
{
    logError(what, error.codeName, " ", error.text);
}

// In Chinese the family name leads, so 王 and 小明 give 王小明; otherwise the given name leads.
QString fullNameOf(const AppleCredential& credential)
{
    return isChinese() ? credential.familyName + credential.middleName + credential.givenName
                       : credential.givenName + credential.middleName + credential.familyName;
}

/// Apple gives the name only once, so for a user whom it knows the server answers with the name it kept.
std::optional<User> appleUserFromReply(const HttpResult& result, const AppleCredential& credential)
{
    std::optional<User> user = userFromReply(result);
    // A body that is not JSON becomes an empty object, so the lookups below give undefined values.
    const QJsonObject reply = result.json().value_or(QJsonObject());
    // For a known user the name comes from the reply, and if it is missing or not a text there is
    // no user. For a new one the credential's name is a text even when empty, so it passes the
    // check.
    const QJsonValue name = reply["is_user_exist"].toBool() ? reply["fullname"] : QJsonValue(fullNameOf(credential));
    if (!user || !name.isString())
        return {};
    user->open_id = credential.user;
    user->open_id_type = User::kAppleLogin;
    user->nickname = name.toString();
    user->sex = "0";
    return user;
}

} // namespace

SignInWithAppleManager::SignInWithAppleManager(AppleAuthManager* apple, QObject* parent)
    : Component(parent), m_apple(apple)
{
}

void SignInWithAppleManager::SignInWithApple()
{
    if (!m_apple)
        return;
    m_apple->loginWithAppleId(signInAtServer, [](const AppleError& error) {
        logAppleError("SignInWithApple failed ", error);
        LoginView::failLogin();
    });
}

void SignInWithAppleManager::AttemptQuickLogin()
{
    if (m_apple)
        m_apple->quickLogin([](const AppleCredential&) {}, std::bind_front(logAppleError, "Quick Login Failed "));
}

void SignInWithAppleManager::CheckCredentialStatusForUserId(const QString& appleUserId)
{
    if (m_apple) {
        m_apple->credentialState(
            appleUserId, [](bool) {}, std::bind_front(logAppleError, "Error while trying to get credential state "));
    }
}

void SignInWithAppleManager::signInAtServer(const AppleCredential& credential)
{
    const QString fullNameString = fullNameOf(credential);
    logInfo("SignInWithApple success credential.User: ", credential.user, ", email: ", credential.email,
            ", fullName: ", credential.givenName, " ", credential.familyName, ", fullNameString: ", fullNameString);
    // Nothing in this class hides the spinner, so it is told to hide by itself.
    App::buttonmanager->showloadingSpinner(true);

    server::ConfidentialRequest request{
        .action = "apple_login",
        .body = withDeviceAndCountry({{"openid", credential.user}, {"fullname", fullNameString}}),
        .credentials = {"identity_token"},
    };
    request.body.emplace_back("identity_token", credential.identityToken);
    // The reply can come after this function has returned, so the callback holds copies and not
    // references.
    request.post([request, credential](const HttpResult& result) {
        if (!server::succeeded(result))
            return;
        logInfo(request.describe(result));
        App::gameObjectManager->loginView->finishLogin(appleUserFromReply(result, credential));
    });
}

} // namespace zelmora
