#pragma once

#include "platform/ui/SheetView.h"
#include "platform/ui/controls/RecyclingList.h"
#include "training/player/list/DragStateManager.h"
#include "training/player/list/LongPressDrag.h"
#include "training/player/list/RoutineExerciseItemViewHolder.h"
#include "training/records/WorkoutPlanActionItemModel.h"

namespace zelmora {

/// The sheet with the exercises of the running workout, where the user changes their sets and drags them into another
/// order. It shows a copy of the items: every change goes to the player, which fills the list anew.
class RoutineExerciseListView : public SheetView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
    Q_PROPERTY(int rowHeight MEMBER kRowHeight CONSTANT)
public:
    static constexpr int kRowHeight = 200;

    explicit RoutineExerciseListView(QObject* parent);

    CONTROL(Label, hintText)
    CONTROL(Button, closeButton)
    CONTROL(RecyclingList, exerciseList)
    CONTROL(LongPressDrag, rowDrag)
    /// The row that follows the finger, and where its top is in the viewport.
    CONTROL(RoutineExerciseItemViewHolder, draggedRow)
    OBSERVABLE(double, draggedRowY, setDraggedRowY, 0)

    /// The layout keeps both up to date, and scrolls when the offset is set during a drag.
    OBSERVABLE(QSizeF, viewport, setViewport, QSizeF())
    OBSERVABLE(double, scrollOffset, setScrollOffset, 0)

    void RetrieveRoutineExerciseListDataAndUpdate(const std::vector<WorkoutPlanActionItemModel>& actionModels);

private:
    using Item = WorkoutPlanActionItemModel;
    using Row = RoutineExerciseItemViewHolder;

    void Start() override;
    void Update() override;

    void OnDataRetrieved(std::vector<Item> newItems);
    void UpdateViewsHolder(Row& row, const Item& item) const;
    static void UpdateWorkoutPlanExerciseListViewsHolder(const Item& itemModel, Row& itemView);

    int rowUnderPointer() const;
    void liftRow();
    void dragRow(QPointF delta);
    void moveGapUnderPointer(QPointF delta);
    void autoScroll();
    void dropRow();
    void dropRowAt(int index);
    void endDrag();

    ListData<Item, Row> Data{exerciseList, std::bind_front(&RoutineExerciseListView::UpdateViewsHolder, this)};
    DragStateManager _DragManager;
};

} // namespace zelmora
