/*
 * Names the title and the picture of a body part's tile for the code that fills it, and adds no
 * behaviour to its base class.
 */
#pragma once

#include "platform/ui/controls/BaseListItemViewsHolder.h"
#include "platform/ui/controls/Picture.h"

namespace zelmora {

/// The tile of a body part.
class BodyPartsListItemViewsHolder : public BaseListItemViewsHolder {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows belong to their list.")
public:
    using BaseListItemViewsHolder::BaseListItemViewsHolder;

    CONTROL(Label, titleText)
    CONTROL(Picture, backgroundImage)
};

} // namespace zelmora
