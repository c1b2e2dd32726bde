/*
 * Fills the consent sheet in one of two languages and puts the question. Nothing here picks the
 * language: the caller has to run one of the write functions before ask, or the sheet slides in
 * without its texts.
 */
#include "account/settings/PrivacyPolicyAlert.h"

#include "account/AccountView.h"
#include "app/FitnessApplication.h"

namespace zelmora {

PrivacyPolicyAlert::PrivacyPolicyAlert(QObject* parent) : SheetView(parent)
{
    policyLink->onClick(AccountView::OpenPrivacyPolicyAgreement);
}

// Sets the same five controls as writeInEnglish, so either one fully replaces the other's texts. A
// new text needs a line in both.
void PrivacyPolicyAlert::writeInChinese()
{
    alertTitle->setText("隐私保护提示");
    alertText->setText(
        "泽岚健身会把你的设备型号、所在国家和使用的功能发送到我们的服务器；登录后还会保存你的昵称以及点赞、点踩和收藏。"
        "你的训练记录只保存在本机。请阅读完整的协议后再继续。");
    policyLink->setText("《泽岚健身用户隐私协议》");
    agreeButton->setText("同意");
    disagreeButton->setText("不同意");
}

void PrivacyPolicyAlert::writeInEnglish()
{
    alertTitle->setText("Your privacy");
    alertText->setText("Zelmora sends your device model, your country and the features you use to our server and, once "
                       "you sign in, keeps your name and your likes, dislikes and favorites. The sets you log stay on "
                       "this device. Please read the whole policy before you go on.");
    policyLink->setText("<Zelmora Privacy Policy Agreement>");
    agreeButton->setText("Agree");
    disagreeButton->setText("Disagree");
}

void PrivacyPolicyAlert::ask(std::function<void()> onAgree, std::function<void()> onDisagree)
{
    for (const auto& [button, action] : {std::pair(agreeButton, onAgree), std::pair(disagreeButton, onDisagree)}) {
        // The action is copied into the handler, since the pairs are gone once the loop ends.
        button->onClick([this, action] {
            App::hideViewToButtom(this);
            // Calling an empty std::function would throw.
            if (action)
                action();
        });
    }
    App::showViewFromButtom(this);
}

} // namespace zelmora

#include "moc_PrivacyPolicyAlert.cpp"
