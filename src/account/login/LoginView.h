#pragma once

#include "app/User.h"
#include "platform/ui/PageView.h"
#include "platform/ui/controls/Picture.h"
#include "platform/ui/controls/Toggle.h"

#include <optional>

namespace zelmora {

/// The page on which the user signs in with WeChat or with Apple.
class LoginView : public PageView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit LoginView(QObject* parent);

    CONTROL(Label, loginViewTitle)
    CONTROL(Button, closeButton)
    CONTROL(Picture, logo)
    CONTROL(Label, appName)
    CONTROL(Button, wxLoginButton)
    CONTROL(Label, wxLoginButtonText)
    CONTROL(Button, signInWithAppleButton)
    CONTROL(Label, signInWithAppleText)
    CONTROL(Toggle, AgreementsToggle)
    CONTROL(Label, readAgreementsText)
    CONTROL(Button, privacyPolicyAgreementTitle)

    void open();
    void CloseLoginView();

    /// Whether a user is signed in. If none is, it says so and opens.
    bool requireUser();

    /// Ends an attempt that the server has answered: with a user it signs them in and closes.
    void finishLogin(std::optional<User> user);
    /// Ends an attempt with a toast, by default the general one. The page stays open for another try.
    static void failLogin(const QString& message = {});

private:
    void Start() override;
    void OnWeChatLogin();
};

} // namespace zelmora
