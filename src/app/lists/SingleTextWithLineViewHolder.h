#pragma once

#include "app/lists/SingleTextViewHolder.h"
#include "platform/ui/controls/Group.h"

namespace zelmora {

/// A row of one text with a line under it while it is the selected one: a tab.
class SingleTextWithLineViewHolder : public SingleTextViewHolder {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows belong to their list.")
public:
    using SingleTextViewHolder::SingleTextViewHolder;

    CONTROL(Group, titleTextLine)
};

} // namespace zelmora
