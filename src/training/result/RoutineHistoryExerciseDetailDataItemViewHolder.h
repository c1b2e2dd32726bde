#pragma once

#include "platform/ui/controls/BaseListItemViewsHolder.h"
#include "platform/ui/controls/Picture.h"

namespace zelmora {

/// The row of one exercise in a summary of sets.
class RoutineHistoryExerciseDetailDataItemViewHolder : public BaseListItemViewsHolder {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows belong to their list.")
public:
    using BaseListItemViewsHolder::BaseListItemViewsHolder;

    CONTROL(Label, titleText)
    CONTROL(Picture, exerciseImage)
    CONTROL(Label, exerciseText1)
    CONTROL(Label, exerciseText2)
    CONTROL(Label, exerciseText3)
    CONTROL(Button, exerciseTrendButton)
};

} // namespace zelmora
