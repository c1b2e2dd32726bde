#pragma once

#include "platform/ui/View.h"
#include "training/records/WorkoutPlan.h"
#include "training/records/WorkoutPlanActionItemModel.h"

namespace zelmora {

/// The workout player, which guides the user through one training day, set by set.
class WorkoutPlansView : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    /// The panel at the foot of the screen. The figure performs between it and the header.
    static constexpr int kPanelHeight = 800;

    using View::View;

    /// Brings the player up over the exercise page.
    void slideIn();
    void StartDoing(WorkoutPlan workoutPlan, std::vector<WorkoutPlanActionItemModel> itemModelList);
};

} // namespace zelmora
