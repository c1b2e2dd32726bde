/*
 * Checks when a dragged row may swap places and how fast the list scrolls under it.
 */
#include "training/player/list/DragStateManager.h"

#include <gtest/gtest.h>

namespace zelmora {
namespace {

TEST(RowDrag, ASwappedRowIsNotSwappedBackUntilThePointerTurns)
{
    const QPointF down(0, 5);
    DragStateManager drag;
    drag.EnterState_PreparingForDrag(2);
    EXPECT_FALSE(drag.TryPrepareSwap(2, down));
    EXPECT_TRUE(drag.TryPrepareSwap(3, down));
    drag.RegisterSwap(3, down);

    // Row 2 was just passed, so it is refused until the direction reverses.
    EXPECT_FALSE(drag.TryPrepareSwap(2, down));
    EXPECT_TRUE(drag.TryPrepareSwap(4, down));
    EXPECT_TRUE(drag.TryPrepareSwap(2, -down));
}

TEST(RowDrag, TheListScrollsFasterTowardsItsEdges)
{
    // Speed falls evenly from 3000 at an edge to 0 a fifth inside, so 0.1 gives 1500.
    const std::pair<double, double> kSpeeds[] = {{-0.5, -3000}, {0, -3000},  {0.1, -1500}, {0.2, 0},
                                                 {0.5, 0},      {0.9, 1500}, {1.5, 3000}};
    for (const auto& [position, speed] : kSpeeds)
        EXPECT_NEAR(autoScrollSpeed(position), speed, 1e-6) << position;
}

} // namespace
} // namespace zelmora
