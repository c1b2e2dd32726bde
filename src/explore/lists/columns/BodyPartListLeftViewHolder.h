/*
 * Gives the code that fills a row of the body-part column access to its controls; it has no
 * behaviour of its own, so texts, visibility and click actions are set from outside.
 */
#pragma once

#include "platform/ui/controls/BaseListItemViewsHolder.h"
#include "platform/ui/controls/Group.h"

namespace zelmora {

/// A row of the body-part column.
class BodyPartListLeftViewHolder : public BaseListItemViewsHolder {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows belong to their list.")
public:
    using BaseListItemViewsHolder::BaseListItemViewsHolder;

    CONTROL(Label, TitleText)
    CONTROL(Group, BackgroundImage)
    CONTROL(Button, AddButton)
    CONTROL(Button, DelButton)
    CONTROL(Group, ExerciseCountImage)
    CONTROL(Label, ExerciseCountText)
};

} // namespace zelmora
