#pragma once

#include "platform/loop/Component.h"

namespace zelmora {

class AppleAuthManager;
struct AppleCredential;

/// Gets the user's credential from Apple and signs in with it at the app's server.
class SignInWithAppleManager : public Component {
public:
    /// Where the platform has no Sign in with Apple there is no `apple`, and the operations do nothing.
    SignInWithAppleManager(AppleAuthManager* apple, QObject* parent);

    void SignInWithApple();
    void AttemptQuickLogin();
    void CheckCredentialStatusForUserId(const QString& appleUserId);

private:
    static void signInAtServer(const AppleCredential& credential);

    AppleAuthManager* m_apple;
};

} // namespace zelmora
