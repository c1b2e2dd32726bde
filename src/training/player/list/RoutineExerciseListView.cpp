/*
 * Shows the exercises of the running workout and turns a long press into a new order. The hold
 * hides the pressed row as a gap and shows draggedRow in its place; each drag or automatic scroll
 * then moves the gap through the list's own copy of the items. The player learns of the move when
 * the row is dropped, as a starting and a final index. Until then _DragManager holds both, so they
 * are read before endDrag clears them.
 */
#include "training/player/list/RoutineExerciseListView.h"

#include "app/FitnessApplication.h"
#include "app/GameObjectManager.h"
#include "app/navigation/ListViewManager.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "explore/camera/CameraMovement.h"
#include "explore/lists/rows/ExerciseIcon.h"
#include "platform/Language.h"
#include "platform/loop/FrameLoop.h"
#include "platform/process/Services.h"
#include "training/player/WorkoutPlansView.h"
#include "training/player/rules/MoveElement.h"
#include "training/player/rules/WorkoutTexts.h"

#include <QRectF>

#include <algorithm>

namespace zelmora {
namespace {

using DragState = DragStateManager::DragState;

WorkoutPlansView& player()
{
    return *App::gameObjectManager->workoutPlansView;
}

} // namespace

RoutineExerciseListView::RoutineExerciseListView(QObject* parent) : SheetView(parent)
{
    for (Button* button : {closeButton, mask})
        button->onClick([] { App::listViewManager->CloseRoutineExerciseListView(); });
    exerciseList->onBeginDrag([] { App::cameraMovement->stopCameraMove = true; });
    exerciseList->onEndDrag([] { App::cameraMovement->stopCameraMove = false; });

    rowDrag->onHold([this] { liftRow(); });
    rowDrag->onDrag([this](QPointF delta) { dragRow(delta); });
    rowDrag->onDrop([this] { dropRow(); });
    // A cancelled drag names the starting place as both ends, wherever the gap has got to, so the
    // player is asked for no change of order.
    rowDrag->onCancel([this] { dropRowAt(_DragManager.Dragged); });
    draggedRow->setActive(false);
}

void RoutineExerciseListView::Start()
{
    logInfo("RoutineExerciseListView Start ............");
    hintText->setText(localized("长按并拖动可调整顺序", "Press and hold a row to move it"));
}

void RoutineExerciseListView::Update()
{
    // Escape is handled before the scrolling: cancelling goes through endDrag, which resets the
    // state, so the list no longer scrolls for this drag.
    if (rowDrag->held() && services().keyboard.wentDown(Qt::Key_Escape))
        rowDrag->cancel();
    // The state becomes DRAGGING with the first movement after the hold, so a row lifted near an
    // edge does not scroll the list before the finger moves.
    if (_DragManager.State == DragState::DRAGGING)
        autoScroll();
}

void RoutineExerciseListView::RetrieveRoutineExerciseListDataAndUpdate(const std::vector<Item>& actionModels)
{
    logInfo("RoutineExerciseListView RetrieveRoutineExerciseListDataAndUpdate.......");
    OnDataRetrieved(actionModels);
}

void RoutineExerciseListView::OnDataRetrieved(std::vector<Item> newItems)
{
    logInfo("RoutineExerciseListView OnDataRetrieved.......");
    Data.ResetItems(std::move(newItems));
}

void RoutineExerciseListView::UpdateViewsHolder(Row& row, const Item& item) const
{
    const int position = row.itemIndex();
    // Outside a drag the gap's index is -1, which matches no row, so every row is shown.
    row.scalableViews->setActive(position != _DragManager.PlaceholderModel.placeholderForIndex);
    row.addSetsButton->onClick([position] { player().onAddSet(position); });
    row.reduceSetsButton->onClick([position] { player().onReduceSet(position); });
    UpdateWorkoutPlanExerciseListViewsHolder(item, row);
}

// Fills the list's rows and draggedRow alike, so the gap and the clicks, which depend on a place
// in the list, are left to UpdateViewsHolder.
void RoutineExerciseListView::UpdateWorkoutPlanExerciseListViewsHolder(const Item& itemModel, Row& itemView)
{
    // A workout resumed after an update may hold one. Its row is still filled from the item, which has its name.
    if (!ExerciseManager::exerciseDataList.contains(itemModel.actionID)) {
        logError("UpdateWorkoutPlanExerciseListViewsHolder Error, exerciseDataList Not Contains actionID: ",
                 itemModel.actionID, ", title:", itemModel.title, ", bodyPartKey:", itemModel.bodyPartKey);
    }
    showExerciseIcon(itemView.exerciseImage, itemModel.actionID);
    itemView.titleText->setText(itemModel.title);
    itemView.setsText->setText(workoutText::setsTotal(itemModel));
    itemView.stretchTag->setText(localized("拉伸", "Stretch"));
    itemView.stretchTag->setActive(itemModel.stretch);
    itemView.addSetsButton->setActive(!itemModel.done);
    itemView.reduceSetsButton->setActive(!itemModel.done && !itemModel.oneSetLeft);
    itemView.backgroundImage->setColor(itemModel.actionID == player().GetCurrentExerciseID() ? App::baseColor
                                                                                             : QColor(Qt::white));
}

int RoutineExerciseListView::rowUnderPointer() const
{
    const double y = std::clamp(rowDrag->point().y(), 0.0, viewport().height());
    // With rows of 200, an offset of 350 and y at 120, 470 / 200 gives row 2. A pointer above or
    // below the viewport counts as being on its edge, and one past the last row gets that row. The
    // list must hold at least one item, as the upper limit is its size less one.
    return std::clamp(int((scrollOffset() + y) / kRowHeight), 0, Data.size() - 1);
}

void RoutineExerciseListView::liftRow()
{
    const int index = rowUnderPointer();
    logInfo("Dragging with actionID: ", Data[index].actionID, ", ItemIndex ", index);
    UpdateWorkoutPlanExerciseListViewsHolder(Data[index], *draggedRow);
    // The row's place in the list becomes one in the viewport: row 2 at an offset of 350 starts at
    // 400 - 350 = 50.
    setDraggedRowY(index * kRowHeight - scrollOffset());
    draggedRow->setActive(true);

    _DragManager.EnterState_PreparingForDrag(index);
    // The items are unchanged, but the rows have to be bound again for the lifted one to turn into
    // the gap.
    exerciseList->refresh();
}

void RoutineExerciseListView::dragRow(QPointF delta)
{
    _DragManager.EnterState_Dragging();
    setDraggedRowY(draggedRowY() + delta.y());
    moveGapUnderPointer(delta);
}

void RoutineExerciseListView::moveGapUnderPointer(QPointF delta)
{
    const int to = rowUnderPointer();
    if (!_DragManager.TryPrepareSwap(to, delta))
        return;
    std::vector<Item> items = Data.items();
    // Moves the item rather than exchanging two, since a fast finger can pass several rows: with
    // the gap at 1 and `to` at 3, A B C D becomes A C D B. This needs the gap's old index, so it
    // comes before RegisterSwap; the list is refilled last, so that its rows are bound with the
    // gap in its new place.
    moveElement(items, _DragManager.PlaceholderModel.placeholderForIndex, to);
    _DragManager.RegisterSwap(to, delta);
    Data.ResetItems(std::move(items));
}

void RoutineExerciseListView::autoScroll()
{
    // Six rows of 200 in a viewport of 900 can scroll by 300. Zero or less means that all rows
    // fit, and the return below then also keeps the limits of the clamp in order.
    const double furthest = Data.size() * kRowHeight - viewport().height();
    const double step = autoScrollSpeed(rowDrag->point().y() / viewport().height()) * frameLoop().deltaTime();
    if (furthest <= 0 || step == 0)
        return;
    setScrollOffset(std::clamp(scrollOffset() + step, 0.0, furthest));
    // The rows move under a resting finger, so the gap has to follow without a drag event.
    // Scrolling towards the end counts as a finger moving down; draggedRowY stays, being relative
    // to the viewport.
    moveGapUnderPointer({0, step});
}

void RoutineExerciseListView::dropRow()
{
    const int gap = _DragManager.PlaceholderModel.placeholderForIndex;
    if (QRectF({}, viewport()).contains(rowDrag->point())) {
        dropRowAt(gap);
        return;
    }
    logInfo("Orphaned item (dropped outside) with exerciseID ", Data[gap].actionID, ", ItemIndex ",
            _DragManager.Dragged);
    // The gap is cleared before the refill, so that no row is bound as hidden. The player's items
    // still have the order from before the drag, which undoes the moves made in the list's copy.
    endDrag();
    OnDataRetrieved(player().workout()->items());
}

void RoutineExerciseListView::dropRowAt(int index)
{
    const int from = _DragManager.Dragged;
    // The dragged item has travelled with the gap, so it is found there and not at `from`.
    const int exerciseID = Data[_DragManager.PlaceholderModel.placeholderForIndex].actionID;
    logInfo("Dropped with exerciseID ", exerciseID, "Exercise name: ", ExerciseManager::getExerciseName(exerciseID),
            ", ItemIndex ", from, ", droppedAtItemIndex ", index);
    endDrag();
    player().ExChangeItem(from, index);
}

// Does not bind the rows again: a caller has to see that the list is refilled afterwards, or the
// gap's row stays hidden.
void RoutineExerciseListView::endDrag()
{
    _DragManager.EnterState_None();
    draggedRow->setActive(false);
}

} // namespace zelmora

#include "moc_RoutineExerciseListView.cpp"
