#include "explore/equipment/GymEquipmentListView.h"

#include "app/GameObjectManager.h"
#include "app/navigation/ListViewManager.h"
#include "catalogue/equipment/GymEquipments.h"
#include "explore/camera/CameraMovement.h"
#include "explore/lists/ExerciseListView.h"
#include "platform/stage/Figure.h"

namespace zelmora {

namespace {

constexpr double kSecondsPerTurn = 5;

} // namespace

GymEquipmentListView::GymEquipmentListView(QObject* parent) : PageView(parent)
{
    closeButton->onClick([] { App::listViewManager->CloseEquipmentsViews(); });
    CameraMovement::stopWhileDragged(equipmentList);
}

void GymEquipmentListView::RetrieveGymEquipmentsDataAndUpdate()
{
    Data.ResetItems({GymEquipments::equipmentsInformations.begin(), GymEquipments::equipmentsInformations.end()});
}

void GymEquipmentListView::UpdateViewsHolder(GymEquipmentsListItemViewsHolder& row, const Equipment& equipment)
{
    row.titleText->setText(GymEquipments::GetName(equipment.key));
    row.icon->secondsPerTurn = kSecondsPerTurn;
    // A bar turned about the vertical is a thin line, and end on only the disc of a plate. A muscle stays upright, as
    // an anatomy figure is read.
    row.icon->bars = Turntable::Bars::Roll;
    row.icon->show(*App::gameObjectManager->modelNewGEO->propsAsset, {equipment.key});
    row.onClick([key = equipment.key] { onGymEquipmentsListItem(key); });
}

void GymEquipmentListView::onGymEquipmentsListItem(const QString& key)
{
    App::listViewManager->exerciseListView->RetrieveGymEquipmentExercisesListAndUpdate(key);
    App::showViewFromRight(App::listViewManager->exerciseListViewParent, 0, kSlideSeconds, true);
}

} // namespace zelmora

#include "moc_GymEquipmentListView.cpp"
