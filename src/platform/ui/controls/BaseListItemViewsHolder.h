#pragma once

#include "platform/ui/controls/Button.h"

namespace zelmora {

/// The controls of one row of a list. A row is made once and refilled as it scrolls, so a fill sets every control that
/// any item changes. The holder is itself the row's button; its text is the row's accessible name.
class BaseListItemViewsHolder : public Button {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows belong to their list.")
public:
    using Button::Button;

    /// The position of the item that the row shows; -1 while the row waits for reuse.
    OBSERVABLE(int, itemIndex, setItemIndex, -1)
};

} // namespace zelmora
