#pragma once

#include <QPointF>

namespace zelmora {

/// The gap that stands in a list for the row being dragged.
struct EmptyModel {
    int placeholderForIndex = -1;
};

/// Where a row's drag stands, and when its gap may change places with another row.
class DragStateManager {
public:
    enum class DragState { NONE, PREPARING_FOR_DRAG, DRAGGING };

    DragState State = DragState::NONE;
    /// The place that the dragged row had when it was lifted.
    int Dragged = -1;
    EmptyModel PlaceholderModel;

    void EnterState_None() { *this = {}; }
    void EnterState_PreparingForDrag(int dragged);
    void EnterState_Dragging() { State = DragState::DRAGGING; }

    /// The row that the last swap moved is not swapped back until the pointer turns back, so that a pointer resting on
    /// the border of two rows does not make them flip to and fro.
    bool TryPrepareSwap(int closestVHIndex, QPointF dragEventDelta);
    /// Moves the gap to `index`.
    void RegisterSwap(int index, QPointF dragEventDelta);

private:
    int LastSwappedItemAtIndex = -1;
    QPointF LastSwapDragEventDelta;
    bool PreventSwapWithLastSwappedItem = false;
};

/// How fast a list scrolls by itself, in units a second towards its end, under a row dragged to `position`: 0 at the
/// top of the list's viewport and 1 at its bottom.
double autoScrollSpeed(double position);

} // namespace zelmora
