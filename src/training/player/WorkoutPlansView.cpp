#include "training/player/WorkoutPlansView.h"

#include "app/home/MainPanel.h"

namespace zelmora {

void WorkoutPlansView::slideIn()
{
    App::showViewFromButtom(this);
    App::mainPanel->onDockerExerciseButtonClick(true);
}

void WorkoutPlansView::StartDoing(WorkoutPlan, std::vector<WorkoutPlanActionItemModel>)
{
    App::isWorkoutRoutineDoing = true; // JOIN(player)
}

} // namespace zelmora

#include "moc_WorkoutPlansView.cpp"
