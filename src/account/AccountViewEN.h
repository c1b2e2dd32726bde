#pragma once

#include "account/AccountPage.h"
#include "platform/Language.h"

namespace zelmora {

/// The account page outside China, where the device signs itself in.
class AccountViewEN : public AccountPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    using AccountPage::AccountPage;

    CONTROL(Label, appNameTItle)

private:
    void UpdateUILanguage() override
    {
        AccountPage::UpdateUILanguage();
        appNameTItle->setText(localized("泽岚健身", "Zelmora"));
    }
};

} // namespace zelmora
