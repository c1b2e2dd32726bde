/*
 * Keeps the state of one row drag: where the gap stands, and whether the row that it last passed
 * may be swapped back. TryPrepareSwap is asked first; after a true answer the caller reorders its
 * data and calls RegisterSwap.
 */
#include "training/player/list/DragStateManager.h"

#include <algorithm>
#include <utility>

namespace zelmora {

void DragStateManager::EnterState_PreparingForDrag(int dragged)
{
    State = DragState::PREPARING_FOR_DRAG;
    Dragged = dragged;
    PlaceholderModel = {dragged};
}

bool DragStateManager::TryPrepareSwap(int closestVHIndex, QPointF dragEventDelta)
{
    if (closestVHIndex == PlaceholderModel.placeholderForIndex)
        return false;
    if (QPointF::dotProduct(dragEventDelta, LastSwapDragEventDelta) < 0)
        PreventSwapWithLastSwappedItem = false;
    return !PreventSwapWithLastSwappedItem || closestVHIndex != LastSwappedItemAtIndex;
}

void DragStateManager::RegisterSwap(int index, QPointF dragEventDelta)
{
    // With the gap going from 2 to 3, index 2 is blocked until a delta points the other way.
    LastSwappedItemAtIndex = std::exchange(PlaceholderModel.placeholderForIndex, index);
    LastSwapDragEventDelta = dragEventDelta;
    PreventSwapWithLastSwappedItem = true;
}

double autoScrollSpeed(double position)
{
    constexpr double minDistFromEdgeToBeginScroll01 = 0.2;
    constexpr double maxScrollSpeedOnBoundary = 3000;
    const auto speedAt = [](double distanceFromEdge) {
        return maxScrollSpeedOnBoundary * std::clamp(1 - distanceFromEdge / minDistFromEdgeToBeginScroll01, 0.0, 1.0);
    };
    // 0.9 gives 1500 and 0.1 gives -1500; well between 0.2 and 0.8 both terms are 0.
    return speedAt(1 - position) - speedAt(position);
}

} // namespace zelmora
