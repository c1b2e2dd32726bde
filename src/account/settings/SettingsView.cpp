/*
 * Runs the settings page: it asks for the privacy consent at the start, opens the policy and about
 * pages, and handles logout and deactivation. Both of these ask through confirm first and end in
 * LogoutOK, deactivation only once the server has reported success. The handlers that do not need
 * the page itself are static and reach the rest of the app through App and services().
 */
#include "account/settings/SettingsView.h"

#include "account/AccountView.h"
#include "account/settings/AboutUsView.h"
#include "account/settings/PrivacyPolicyAlert.h"
#include "app/ButtonManager.h"
#include "app/FitnessApplication.h"
#include "app/GameObjectManager.h"
#include "app/dialogs/ModalWindows.h"
#include "app/server/ConfidentialRequest.h"
#include "app/server/Server.h"
#include "platform/Clock.h"
#include "platform/Language.h"
#include "platform/process/Services.h"

namespace zelmora {

namespace {

// Holds 1 once the user has agreed; 0 counts as not agreed. Under another key, users who have
// agreed would be asked again.
constexpr auto kConsentPreference = "PrivacyPolicyAlertOK_Test03";

// The time is read once because the body and the hash must carry the same text. For user "42" at
// 1700000000 the hash is taken over "421700000000" followed by the key, in that order.
server::ConfidentialRequest deactivationOf(const QString& userId)
{
    const QString time = QString::number(Clock::now().toSecsSinceEpoch());
    return {
        .action = "deactivate_user",
        .body = {{"user_id", userId},
                 {"deactivate_time", time},
                 {"user_key", App::MD5Hash(userId + time + App::MyApiKey)}},
        .credentials = {"user_key"},
    };
}

} // namespace

SettingsView::SettingsView(QObject* parent) : PageView(parent)
{
    // The page begins as signed out, with logout and deactivation hidden until
    // showSignedInRows(true).
    showSignedInRows(false);
    closeButton->onClick([this] { CloseView(); });
    privacyPolicyButton->onClick(AccountView::OpenPrivacyPolicyAgreement);
    AboutUsButton->onClick(OnAboutus);
    logoutButton->onClick(ShowLogoutConfirmView);
    deactivateUserButton->onClick(OnDeactivateUserButton);
}

void SettingsView::Start()
{
    // A refusal stores nothing, so the next start asks again.
    if (App::platform == Platform::Android && isChinese() && services().preferences.getInt(kConsentPreference) == 0)
        App::gameObjectManager->PrivacyPolicyAlertCN->ask(OnPrivacyPolicyAlertOK, OnPrivacyPolicyAlertNotOK);
    UpdateUILanguage();
}

void SettingsView::UpdateUILanguage()
{
    titleText->setText(localized("设置", "Settings"));
    logoutButtonText->setText(localized("退出登录", "Logout"));
    deactivateUserButtonText->setText(localized("注销帐号", "Deactivate user"));
    privacyPolicyButtonText->setText(localized("隐私政策", "Privacy Policy"));
    ContactUsText->setText(localized("联系我们", "Contact us"));
    AboutUsButtonText->setText(localized("关于我们", "About us"));
}

void SettingsView::showSignedInRows(bool isSignedIn)
{
    logoutButton->setActive(isSignedIn);
    deactivateUserButton->setActive(isSignedIn);
}

void SettingsView::CloseView()
{
    App::hideViewToRight(this);
}

void SettingsView::OnAboutus()
{
    // The 0 stands for the place at rest, and the last argument lets the back gesture close the
    // page.
    App::showViewFromRight(App::gameObjectManager->aboutUsView, 0, kSlideSeconds, true);
}

void SettingsView::OnPrivacyPolicyAlertOK()
{
    services().preferences.setInt(kConsentPreference, 1);
    services().analytics.startDataCollection();
}

void SettingsView::OnPrivacyPolicyAlertNotOK()
{
    services().lifecycle.requestQuit();
}

void SettingsView::ShowLogoutConfirmView()
{
    logInfo("ShowLogoutConfirmView........");
    confirm({.title = localized("退出登录", "Logout"),
             .content = localized("确定退出登录吗?", "Are you sure you want to log out?"),
             .onOk = LogoutOK,
             .onCancel = [] { logInfo("LogoutCancel.........."); }});
}

void SettingsView::LogoutOK()
{
    logInfo("LogoutOK..........");
    App::gameObjectManager->accountView->signOut();
}

void SettingsView::OnDeactivateUserButton()
{
    confirm({.title = localized("注销帐号", "Deactivate user"),
             .content = localized("确定注销您的帐号吗? 注销后您帐号的所有数据将被清除！",
                                  "Are you sure you want to deactivate your account?"),
             .onOk = OnDeactivateUserButtonOK});
}

void SettingsView::OnDeactivateUserButtonOK()
{
    // The user may have been signed out while the dialog was open.
    if (!App::signedInUser())
        return;
    const QString userId = App::signedInUserID();
    const server::ConfidentialRequest request = deactivationOf(userId);
    request.post([request, userId](const HttpResult& result) {
        if (result.state != HttpResult::State::Finished) {
            // Called for what it does with an unfinished result; its return value is not needed,
            // as this branch returns either way.
            server::succeeded(result);
            return;
        }
        // Only a JSON true counts as success. A body that is not JSON, a missing member, a 1 or
        // the text "true" all give false here.
        if (!result.json().value_or(QJsonObject()).value("success").toBool()) {
            logError(request.describe(result));
            App::buttonmanager->showToast(
                localized("注销用户失败！", "Deactivate user failed, please try again later!"));
            return;
        }
        logInfo(request.describe(result));
        App::buttonmanager->showToast(localized("注销用户成功！", "Deactivate user success!"));
        if (App::signedInUserID() == userId) // Someone else may have signed in meanwhile.
            LogoutOK();
    });
}

} // namespace zelmora

#include "moc_SettingsView.cpp"
