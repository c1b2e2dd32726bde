/*
 * Declares the settings page, which is set up in two steps: the constructor connects the buttons
 * and Start asks for the consent and writes the texts. Other code reaches it through its controls
 * and showSignedInRows.
 */
#pragma once

#include "platform/ui/PageView.h"
#include "platform/ui/controls/Button.h"

namespace zelmora {

/// The settings page: the privacy policy and the consent to it, the about page, logout and deactivation.
class SettingsView : public PageView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit SettingsView(QObject* parent);

    CONTROL(Label, titleText)
    CONTROL(Button, closeButton)
    CONTROL(Button, privacyPolicyButton)
    CONTROL(Label, privacyPolicyButtonText)
    CONTROL(Button, AboutUsButton)
    CONTROL(Label, AboutUsButtonText)
    CONTROL(Label, ContactUsText)
    CONTROL(Button, logoutButton)
    CONTROL(Label, logoutButtonText)
    CONTROL(Button, deactivateUserButton)
    CONTROL(Label, deactivateUserButtonText)

    void showSignedInRows(bool isSignedIn);

private:
    void Start() override;
    void UpdateUILanguage();
    void CloseView();
    // Static, as it needs nothing of this page and can be handed to onClick as a plain function.
    static void OnAboutus();

    static void OnPrivacyPolicyAlertOK();
    static void OnPrivacyPolicyAlertNotOK();

    static void ShowLogoutConfirmView();
    // Also the last step of a deactivation, so it must not ask for confirmation itself.
    static void LogoutOK();
    static void OnDeactivateUserButton();
    static void OnDeactivateUserButtonOK();
};

} // namespace zelmora
