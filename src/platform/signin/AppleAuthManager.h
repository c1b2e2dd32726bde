#pragma once

#include <QString>

#include <functional>

namespace zelmora {

struct AppleCredential {
    QString user;
    QString email;
    /// Apple gives the name only the first time that the user authorises the app.
    QString givenName;
    QString middleName;
    QString familyName;
    QString identityToken;
};

struct AppleError {
    QString codeName;
    QString text;
};

/// Sign in with Apple. Every answer comes later, on the main thread.
class AppleAuthManager {
public:
    using OnCredential = std::function<void(const AppleCredential&)>;
    using OnError = std::function<void(const AppleError&)>;

    virtual ~AppleAuthManager() = default;

    /// Asks the user for their full name and e-mail address.
    virtual void loginWithAppleId(OnCredential onCredential, OnError onError) = 0;
    /// Signs in without asking, if the user has authorised the app before.
    virtual void quickLogin(OnCredential onCredential, OnError onError) = 0;
    virtual void credentialState(const QString& user, std::function<void(bool isAuthorised)> onState,
                                 OnError onError) = 0;
};

} // namespace zelmora
