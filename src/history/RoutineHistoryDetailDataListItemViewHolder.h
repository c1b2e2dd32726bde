/*
 * Declares the five labels of a row in the training history; RoutineHistoryDetailDataView fills
 * them in UpdateViewsHolder() and adds the click that opens the workout's details.
 */
#pragma once

#include "platform/ui/controls/BaseListItemViewsHolder.h"

namespace zelmora {

/// The row of one finished workout.
class RoutineHistoryDetailDataListItemViewHolder : public BaseListItemViewsHolder {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows belong to their list.")
public:
    using BaseListItemViewsHolder::BaseListItemViewsHolder;

    CONTROL(Label, RoutineTitle)
    CONTROL(Label, ProgramNameText)
    CONTROL(Label, RoutineCreateTimeText)
    CONTROL(Label, TimeSpentText)
    CONTROL(Label, ExerciseCountText)
};

} // namespace zelmora
