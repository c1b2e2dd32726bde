/*
 * Opens the lists behind the shortcuts of the home page. Each handler logs a usage event, has its
 * list fill itself on every tap and slides in the parent view that holds the list. The lists are
 * reached through the shared listViewManager, so a handler sets up what it needs instead of
 * counting on what an earlier visit left.
 */
#include "app/home/MainPanel.h"

#include "app/navigation/ListViewManager.h"
#include "explore/equipment/GymEquipmentListView.h"
#include "explore/lists/BodyPartsListView.h"
#include "explore/lists/columns/ExerciseRightListView.h"
#include "explore/muscles/MuscleListView.h"
#include "platform/Language.h"
#include "platform/Log.h"
#include "training/programs/RecommendProgramListView.h"

namespace zelmora {

void MainPanel::onTopBodyPartButton()
{
    App::LogEvent("首页顶部进入身体部位列表");
    App::listViewManager->bodyPartsListView->RetrieveBodyPartsDataAndUpdate();
    App::showViewFromRight(App::listViewManager->bodyPartsListViewParent, 0, kSlideSeconds, false);
}

void MainPanel::onTopExerciseButton()
{
    logInfo("onExerciseButtonNew..........");
    App::LogEvent("首页顶部进入健身动作列表");
    App::listViewManager->exerciseRightListView->showCatalogue();
    App::showViewFromRight(App::listViewManager->bodyPartAndExerciseListViewParent, 0, kSlideSeconds, false);
}

void MainPanel::onTopMuscleButton()
{
    App::LogEvent("首页顶部进入肌肉列表");
    App::listViewManager->muscleListView->RetrieveMuscleListDataAndUpdate({});
    App::showViewFromRight(App::listViewManager->muscleListViewParent, 0, kSlideSeconds, false);
    // Set after the list is filled, so this caption stands whatever the fill put there.
    App::listViewManager->muscleListView->title->setText(localized("肌肉", "Muscles"));
}

void MainPanel::onTopEquipmentsButton()
{
    App::LogEvent("首页顶部进入健身器械列表");
    App::listViewManager->gymEquipmentListView->RetrieveGymEquipmentsDataAndUpdate();
    App::showViewFromRight(App::listViewManager->gymEquipmentListViewParent, 0, kSlideSeconds, false);
    App::listViewManager->gymEquipmentListView->title->setText(localized("健身器械", "Workout Equipments"));
}

void MainPanel::OpenRecommendProgramList()
{
    App::LogEvent("首页顶部进入推荐计划列表");
    // Here the slide starts before the list is filled, the reverse of the order in the other
    // shortcuts.
    App::showViewFromRight(App::listViewManager->recommendProgramListViewParent, 0, kSlideSeconds, true);
    App::listViewManager->recommendProgramListView->RetrieveRecommendProgramAndUpdate();
}

} // namespace zelmora
