/*
 * Moves views in and out of sight by playing steps on the frame loop. Showing returns the slide,
 * so that a caller can add work for its completion; hiding to the left or right returns nothing.
 * When hiding, a target of 0 stands for a parking place worked out from the view's size, and in
 * showViewFromButtom it adds a jump to a starting place below.
 */
#include "app/FitnessApplication.h"

#include "app/navigation/BackGestureCloseView.h"
#include "platform/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/ui/View.h"

namespace zelmora {

namespace {

// How far beyond its own size a view starts its way in, and ends its way out.
constexpr double kEntryGap = 100;
constexpr double kParkingGapBeside = 500;
constexpr double kParkingGapBelow = 1000;

// The values are signs that multiply a horizontal offset.
enum Side { kLeft = -1, kRight = 1 };

/// Switches the view's mask off and returns it; none if the view has no mask.
Control* switchMaskOff(const View* view)
{
    auto* mask = qobject_cast<Control*>(FitnessApplication::FindInChildrenIncludingInactive(view, "Mask"));
    if (mask)
        mask->setActive(false);
    return mask;
}

// A first step of no duration puts the view outside, wherever it was before, and the second brings
// it to targetX. A view 400 wide starts at 500 from the right and at -500 from the left.
FitnessApplication::Slide showFrom(Side side, View* view, double targetX, double duration, bool backGestureClose)
{
    if (backGestureClose)
        FitnessApplication::backGestureCloseView->currentOpenedView = view;
    const QPointF entry(int(side) * (view->size().width() + kEntryGap), 0);
    return frameLoop().play(view, {view->moveTo(entry, 0), view->moveTo({targetX, 0}, duration)});
}

// A view 400 wide with targetX 0 ends at 900 on the right or -900 on the left, so 0 itself cannot
// be reached as a target.
void hideTo(Side side, View* view, double targetX, double duration)
{
    if (targetX == 0)
        targetX = int(side) * (view->size().width() + kParkingGapBeside);
    frameLoop().play(view, {view->moveTo({targetX, 0}, duration)});
}

} // namespace

// A view 600 high with targetY 0 first jumps to -700, then rises to 0. With any other targetY
// there is no jump, and it slides from where it stands.
FitnessApplication::Slide FitnessApplication::showViewFromButtom(View* view, double targetY, double duration,
                                                                 bool showMask)
{
    std::deque steps{view->moveTo({0, targetY}, duration)};
    if (targetY == 0)
        steps.push_front(view->moveTo({0, -kEntryGap - view->size().height()}, 0));

    const Slide slide = frameLoop().play(view, std::move(steps));
    // The mask stays off while the view moves and comes back at the end. If showMask is false or
    // the view has no mask, nothing is added to the slide.
    if (Control* mask = showMask ? switchMaskOff(view) : nullptr)
        slide->onComplete([mask] { mask->setActive(true); });
    return slide;
}

FitnessApplication::Slide FitnessApplication::showViewFromRight(View* view, double targetX, double duration,
                                                                bool backGestureClose)
{
    return showFrom(kRight, view, targetX, duration, backGestureClose);
}

FitnessApplication::Slide FitnessApplication::showViewFromLeft(View* view, double targetX, double duration,
                                                               bool backGestureClose)
{
    return showFrom(kLeft, view, targetX, duration, backGestureClose);
}

// A view 600 high with targetY 0 ends at -1600. The mask stays off afterwards; showViewFromButtom
// with showMask switches it on again.
FitnessApplication::Slide FitnessApplication::hideViewToButtom(View* view, double targetY, double duration,
                                                               bool hideMask)
{
    if (hideMask)
        switchMaskOff(view);
    if (targetY == 0)
        targetY = -kParkingGapBelow - view->size().height();
    return frameLoop().play(view, {view->moveTo({0, targetY}, duration)});
}

void FitnessApplication::hideViewToRight(View* view, double targetX, double duration)
{
    logInfo("hideViewToRight ", view->objectName());
    hideTo(kRight, view, targetX, duration);
}

void FitnessApplication::hideViewToLeft(View* view, double targetX, double duration)
{
    logInfo("hideViewToLeft ", view->objectName());
    hideTo(kLeft, view, targetX, duration);
}

} // namespace zelmora
