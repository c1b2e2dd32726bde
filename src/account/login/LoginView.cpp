/*
 * Runs the login page and ends each attempt to sign in. A tap starts the WeChat or the Apple
 * manager, and the attempt ends in finishLogin() or failLogin(). Other views call requireUser()
 * before doing something that needs an account.
 */
#include "account/login/LoginView.h"

#include "account/AccountView.h"
#include "account/Logo.h"
#include "account/login/SignInWithAppleManager.h"
#include "account/login/WeChatManager.h"
#include "account/settings/PrivacyPolicyAlert.h"
#include "app/ButtonManager.h"
#include "app/FitnessApplication.h"
#include "app/GameObjectManager.h"
#include "explore/panel/ExercisePanel.h"
#include "platform/Language.h"

namespace zelmora {

LoginView::LoginView(QObject* parent) : PageView(parent)
{
    closeButton->onClick([this] { CloseLoginView(); });
    wxLoginButton->onClick([this] { OnWeChatLogin(); });
    // The manager is looked up at the tap, not now: the scene creates it only after this page.
    signInWithAppleButton->onClick([] { App::gameObjectManager->signInWithAppleManager->SignInWithApple(); });
    privacyPolicyAgreementTitle->onClick(AccountView::OpenPrivacyPolicyAgreement);
}

void LoginView::Start()
{
    showLogo(logo);
    loginViewTitle->setText(localized("登录", "Login"));
    appName->setText(localized("泽岚健身", "Zelmora"));
    wxLoginButtonText->setText(localized("通过微信登录", "Sign In With WeChat"));
    signInWithAppleText->setText(localized("通过 Apple 登录", "Sign In With Apple"));
    readAgreementsText->setText(localized("我已阅读以下协议：", "I have read the following agreements："));
    privacyPolicyAgreementTitle->setText(localized("《泽岚健身用户隐私协议》", "<Zelmora Privacy Policy Agreement>"));
    signInWithAppleButton->setActive(App::platform != Platform::Android);
}

void LoginView::open()
{
    App::showViewFromRight(this, 0, kSlideSeconds, true);
}

void LoginView::CloseLoginView()
{
    App::hideViewToRight(this);
}

// Returns at once and does not wait for the login, so a caller has to stop when the answer is
// false.
bool LoginView::requireUser()
{
    if (App::signedInUser())
        return true;
    App::buttonmanager->showToast(localized("您还未登录，请先登录！", "You are not logged in, please log in first!"));
    open();
    return false;
}

void LoginView::OnWeChatLogin()
{
    // Kept as a function because it either runs right away or is handed to the privacy alert. With
    // the toggle off on Android, a Chinese interface asks through the alert, while any other shows
    // a toast and starts nothing.
    const auto logIn = [] { App::gameObjectManager->weChatManager->WXLogin(); };
    if (App::platform == Platform::IPhonePlayer || AgreementsToggle->isOn())
        logIn();
    else if (isChinese())
        App::gameObjectManager->PrivacyPolicyAlertCN->ask(logIn, {});
    else
        App::buttonmanager->showToast("Please read the agreements confirm！");
}

void LoginView::finishLogin(std::optional<User> user)
{
    // Without a user signIn() is not called at all. A user who cannot be saved also ends in
    // failLogin(), so success is announced only for a login that will outlast this run.
    if (user && App::gameObjectManager->accountView->signIn(std::move(*user))) {
        CloseLoginView();
        App::buttonmanager->hideloadingSpinner();
        App::buttonmanager->showToast(localized("登录成功!", "Login success!"));
    } else {
        failLogin();
    }
    // Done on both outcomes, as the marks on the exercise panel depend on who is signed in.
    App::gameObjectManager->exercisePanel->UpdateLikeDisableFavoriteStatus();
}

void LoginView::failLogin(const QString& message)
{
    App::buttonmanager->hideloadingSpinner();
    App::buttonmanager->showToast(
        message.isEmpty() ? localized("登录失败，请稍后重试!", "Login failed, please try again later!") : message);
}

} // namespace zelmora

#include "moc_LoginView.cpp"
