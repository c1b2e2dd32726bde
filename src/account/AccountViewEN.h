#pragma once

#include "platform/ui/PageView.h"

namespace zelmora {

// JOIN(accounts): a seed holding only what the shell uses.
class AccountViewEN : public PageView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    using PageView::PageView;
};

} // namespace zelmora
