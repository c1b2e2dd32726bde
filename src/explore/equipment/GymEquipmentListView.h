#pragma once

#include "app/lists/ModelRowViewsHolder.h"
#include "catalogue/equipment/Equipment.h"
#include "platform/ui/PageView.h"
#include "platform/ui/controls/RecyclingList.h"

namespace zelmora {

using GymEquipmentsListItemViewsHolder = ModelRowViewsHolder;

/// The page that lists the gym equipment. A piece leads to the exercises that use it.
class GymEquipmentListView : public PageView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit GymEquipmentListView(QObject* parent);

    CONTROL(Label, title)
    CONTROL(Button, closeButton)
    CONTROL(RecyclingList, equipmentList)

    /// The caller sets the title.
    void RetrieveGymEquipmentsDataAndUpdate();

private:
    static void UpdateViewsHolder(GymEquipmentsListItemViewsHolder& row, const Equipment& equipment);
    static void onGymEquipmentsListItem(const QString& key);

    ListData<Equipment, GymEquipmentsListItemViewsHolder> Data{equipmentList, UpdateViewsHolder};
};

} // namespace zelmora
