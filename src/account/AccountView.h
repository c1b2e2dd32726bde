#pragma once

#include "account/AccountPage.h"
#include "app/User.h"

#include <optional>

namespace zelmora {

/// The account page in China. It also holds the signed-in user for the whole app, whichever page is shown.
class AccountView : public AccountPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit AccountView(QObject* parent);

    CONTROL(Label, appName)
    CONTROL(Button, userNickname)
    CONTROL(Button, settingsButton)
    CONTROL(Label, settingsButtonText)

    /// None when signed out.
    std::optional<User> user;

    /// Restores the saved user or, outside China, signs the device in. The country must be settled.
    void checkLoginStatusWhenAppStart();
    void UpdateViewByCountry();

    /// Makes them the signed-in user, saves them and shows them. When they cannot be saved, as on a full disk, they
    /// would be gone at the next start: nothing changes then, and it answers false.
    bool signIn(User newUser);
    void signOut();

    static void OpenPrivacyPolicyAgreement();

private:
    void UpdateUILanguage() override;
    void OnUserNickname();
    static void OnSettings();

    void signInByDevice();
    void showUser();
    void fetchAvatar(const QString& address);
};

} // namespace zelmora
