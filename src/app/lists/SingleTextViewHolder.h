#pragma once

#include "platform/ui/controls/BaseListItemViewsHolder.h"

namespace zelmora {

/// A row of one text.
class SingleTextViewHolder : public BaseListItemViewsHolder {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows belong to their list.")
public:
    using BaseListItemViewsHolder::BaseListItemViewsHolder;

    CONTROL(Label, titleText)
};

} // namespace zelmora
