#pragma once

#include "platform/ui/controls/BaseListItemViewsHolder.h"
#include "platform/ui/controls/Group.h"
#include "platform/ui/controls/Picture.h"

namespace zelmora {

/// The row of one exercise of the running workout.
class RoutineExerciseItemViewHolder : public BaseListItemViewsHolder {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows belong to their list.")
public:
    using BaseListItemViewsHolder::BaseListItemViewsHolder;

    /// All that can be seen of the row; without it the row is a gap.
    CONTROL(Group, scalableViews)
    CONTROL(Group, backgroundImage)
    CONTROL(Picture, exerciseImage)
    CONTROL(Label, titleText)
    CONTROL(Label, setsText)
    CONTROL(Label, stretchTag)
    CONTROL(Button, reduceSetsButton)
    CONTROL(Button, addSetsButton)
    CONTROL(Picture, dragButton)
};

} // namespace zelmora
