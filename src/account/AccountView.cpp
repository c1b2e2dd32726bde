/*
 * Keeps the signed-in user and shows them on the account page. A user arrives from the save file,
 * from a device sign-in or through signIn(), and leaves through signOut(). Server answers and
 * decoded avatars come later than the call that asked for them, so their callbacks look at user
 * again before they change anything.
 */
#include "account/AccountView.h"

#include "account/AccountViewEN.h"
#include "account/Logo.h"
#include "account/login/LoginView.h"
#include "account/login/SignInRequest.h"
#include "account/settings/SettingsView.h"
#include "app/ButtonManager.h"
#include "app/FitnessApplication.h"
#include "app/GameObjectManager.h"
#include "app/home/MainPanel.h"
#include "app/server/Server.h"
#include "platform/Language.h"
#include "platform/device/Device.h"
#include "platform/loop/BackgroundWork.h"
#include "platform/process/Services.h"

namespace zelmora {

namespace {

QString loginPrompt()
{
    return localized("点我立即登录", "Click to Login");
}

// Tries PNG first and JPEG only if that fails. For bytes that are neither, the result is a null
// image, which the caller has to check.
QImage decodeAvatar(const QByteArray& bytes)
{
    const QImage png = QImage::fromData(bytes, "PNG");
    return png.isNull() ? QImage::fromData(bytes, "JPEG") : png;
}

} // namespace

AccountView::AccountView(QObject* parent) : AccountPage(parent)
{
    // Here and not among the captions, so that it can never overwrite the name of a restored user.
    userNickname->setText(loginPrompt());
    userNickname->onClick([this] { OnUserNickname(); });
    settingsButton->onClick(OnSettings);
}

void AccountView::UpdateUILanguage()
{
    AccountPage::UpdateUILanguage();
    appName->setText(localized("泽岚健身", "Zelmora"));
    settingsButtonText->setText(localized("设置", "Settings"));
}

void AccountView::UpdateViewByCountry()
{
    logInfo("UpdateViewByCountry, country: ", App::country, ", Language: ", App::getLanguage());
    setActive(App::isChineseAudience());
    // Takes the opposite of this page's state, so that exactly one of the two layouts is active.
    App::gameObjectManager->accountViewEN->setActive(!active());
    if (App::PageIndex == kAccountPage) // Opened while the country was still being looked up.
        App::mainPanel->onDockerAccountClick(false);
}

void AccountView::checkLoginStatusWhenAppStart()
{
    const QJsonValue saved = App::saveFileSettings->load(User::kSaveKey);
    logInfo("checkLoginStatusWhenAppStart, Language: ", App::getLanguage(), ", country: ", App::country,
            ", localUserExist: ", saved.isObject());
    // A saved user wins over everything else and is not checked with the server here. With none
    // saved, a Chinese audience stays signed out until the user logs in, while elsewhere the
    // device signs in.
    if (saved.isObject()) {
        user = User::fromJson(saved.toObject());
        showUser();
        logInfo("checkLoginStatusWhenAppStart, user_id: ", user->user_id);
    } else if (!App::isChineseAudience()) {
        signInByDevice();
    }
}

void AccountView::signInByDevice()
{
    const server::ConfidentialRequest request{
        .action = "deviceuniqueidentifier_login",
        .body = withDeviceAndCountry({{"device_unique_identifier", Device::uniqueIdentifier()}}),
        .credentials = {"device_unique_identifier"},
    };
    // The request is captured by value because the local one is gone when the answer arrives, and
    // describe() still needs it.
    request.post([this, request](const HttpResult& result) {
        if (!server::succeeded(result))
            return;
        logInfo(request.describe(result));
        // The user may have signed in some other way while the server took its time.
        if (auto deviceUser = userFromReply(result); deviceUser && !user) {
            deviceUser->open_id = Device::uniqueIdentifier();
            deviceUser->open_id_type = User::kDeviceLogin;
            deviceUser->sex = "-1";
            user = deviceUser;
            App::saveSignedInUser();
        }
    });
}

// Saving takes no argument and works on the current user, so the new one is put in place first and
// the old one kept aside. If B signs in over A and the save fails, A is put back and the page has
// not changed; if nobody was signed in, user is empty again.
bool AccountView::signIn(User newUser)
{
    std::optional<User> before = std::exchange(user, std::move(newUser));
    if (!App::saveSignedInUser()) {
        user = std::move(before);
        return false;
    }
    showUser();
    return true;
}

void AccountView::signOut()
{
    // Without this the next start would find the saved user and restore them.
    App::saveFileSettings->remove({User::kSaveKey});
    user.reset();
    showUser();
}

void AccountView::showUser()
{
    userNickname->setText(user ? user->nickname : loginPrompt());
    App::gameObjectManager->settingsView->showSignedInRows(user.has_value());
    if (!user)
        showLogo(headPhoto);
    else if (!user->headimgurl.isEmpty())
        fetchAvatar(user->headimgurl);
}

void AccountView::fetchAvatar(const QString& address)
{
    // The client refuses any address but HTTP and HTTPS.
    services().http.get(address, [this, address](const HttpResult& result) {
        // The decoding gets only the bytes and no pointer to the page, so it shares nothing with
        // the code that runs meanwhile.
        inBackground([bytes = result.body] { return decodeAvatar(bytes); },
                     [this, address](const QImage& avatar) {
                         // The user may have signed out or changed during the download or the
                         // decoding. If A's picture arrives after B has signed in, the addresses
                         // differ and it is dropped.
                         if (!avatar.isNull() && user && user->headimgurl == address)
                             headPhoto->setTexture(avatar);
                     });
    });
}

void AccountView::OnUserNickname()
{
    // With a user signed in the button only displays the name.
    if (user)
        return;
    App::buttonmanager->shakeScaleButton(userNickname);
    App::gameObjectManager->loginView->open();
}

void AccountView::OnSettings()
{
    App::showViewFromRight(App::gameObjectManager->settingsView, 0, kSlideSeconds, true);
}

void AccountView::OpenPrivacyPolicyAgreement()
{
    // The language is part of the file name: "EN" would lead to /Agreements/PrivacyPolicyEN.html.
    const QUrl policy = server::address("/Agreements/PrivacyPolicy" + App::getLanguage() + ".html");
    App::showWebViewWithUrl(policy, false, true, false);
}

} // namespace zelmora

#include "moc_AccountView.cpp"
