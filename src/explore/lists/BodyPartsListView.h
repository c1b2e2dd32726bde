#pragma once

#include "explore/lists/rows/BodyPartsListItemViewsHolder.h"
#include "explore/lists/rows/ExerciseListItemModel.h"
#include "platform/ui/PageView.h"
#include "platform/ui/controls/RecyclingList.h"

namespace zelmora {

/// The page with a tile for each body part, which leads to that body part's routine.
class BodyPartsListView : public PageView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit BodyPartsListView(QObject* parent);

    CONTROL(Label, title)
    CONTROL(Button, closeButton)
    CONTROL(RecyclingList, tileList)

    void RetrieveBodyPartsDataAndUpdate();

private:
    void Start() override;
    static void UpdateViewsHolder(BodyPartsListItemViewsHolder& tile, const ExerciseListItemModel& model);
    static void onBodyPartsItem(const ExerciseListItemModel& model);

    ListData<ExerciseListItemModel, BodyPartsListItemViewsHolder> Data{tileList, UpdateViewsHolder};
};

} // namespace zelmora
