#pragma once

#include "app/User.h"
#include "platform/ui/PageView.h"

#include <optional>

namespace zelmora {

// JOIN(accounts): a seed holding only what the shell uses.
class AccountView : public PageView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    using PageView::PageView;

    std::optional<User> user;

    void checkLoginStatusWhenAppStart() {}
    void UpdateViewByCountry() {}
};

} // namespace zelmora
