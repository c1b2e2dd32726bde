#include "app/home/MainPanel.h"

#include "app/ButtonManager.h"
#include "app/GameObjectManager.h"
#include "platform/Language.h"
#include "platform/Log.h"
#include "training/player/WorkoutPlansView.h"
#include "training/records/WorkoutRoutineModel.h"

namespace zelmora {

bool MainPanel::StartWorkoutRoutine(const WorkoutRoutineModel& routineModel, int routineIndex)
{
    const RoutineBodyPart* day = routineModel.GetRoutineBodypart(routineIndex);
    if (!day) {
        logError("StartWorkoutRoutine GetRoutineBodypart null, routineIndex: ", routineIndex, ", routineBodyPart: ");
        return false;
    }

    std::vector<WorkoutPlanActionItemModel> items;
    for (const QString& bodyPart : day->bodyParts) {
        for (const RoutineEntry& entry : routineModel.GetRoutineBodypartExercises(bodyPart, routineIndex)) {
            if (auto item = WorkoutPlanActionItemModel::fromEntry(entry))
                items.push_back(std::move(*item));
        }
    }
    return showWorkoutPlan({.routineID = routineModel.ID,
                            .routineBodyPartIndex = routineIndex,
                            .bodyParts = day->bodyParts,
                            .restingTime = routineModel.restingTime},
                           std::move(items));
}

bool MainPanel::showWorkoutPlan(WorkoutPlan workoutPlan, std::vector<WorkoutPlanActionItemModel> items)
{
    if (items.empty()) {
        App::buttonmanager->showToast(
            localized("开始训练失败，请稍后重试！", "Start failed, please try again later！"));
        return false;
    }
    WorkoutPlansView* player = App::gameObjectManager->workoutPlansView;
    player->slideIn();
    player->StartDoing(std::move(workoutPlan), std::move(items));
    return true;
}

} // namespace zelmora
