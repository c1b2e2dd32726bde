#include "app/navigation/ListViewManager.h"

#include "app/ButtonManager.h"
#include "app/FitnessApplication.h"
#include "app/home/MainPanel.h"
#include "app/navigation/Dock.h"
#include "platform/Log.h"

namespace zelmora {

namespace {

void closeToHome(View* list)
{
    App::hideViewToRight(list);
    App::mainPanel->onDockerHomeClick(false);
    App::buttonmanager->docker->show(0);
}

} // namespace

void ListViewManager::CloseExerciseListView() const
{
    logInfo("CloseExerciseListView");
    App::hideViewToRight(exerciseListViewParent);
}

void ListViewManager::CloseRoutineExerciseListView() const
{
    logInfo("CloseRoutineExerciseListView");
    App::hideViewToButtom(routineExerciseListViewParent);
}

void ListViewManager::CloseRecommendProgramListView() const
{
    logInfo("CloseRecommendProgramList....");
    App::hideViewToRight(recommendProgramListViewParent);
}

void ListViewManager::CloseBodyPartAndExerciseListView() const
{
    closeToHome(bodyPartAndExerciseListViewParent);
}

void ListViewManager::CloseMuscleListView() const
{
    logInfo("CloseMuscleListView");
    closeToHome(muscleListViewParent);
}

void ListViewManager::CloseBodyPartsListView() const
{
    logInfo("CloseBodyPartsListView");
    closeToHome(bodyPartsListViewParent);
}

void ListViewManager::CloseEquipmentsViews() const
{
    logInfo("onCloseEquipmentsViews....");
    closeToHome(gymEquipmentListViewParent);
}

} // namespace zelmora
