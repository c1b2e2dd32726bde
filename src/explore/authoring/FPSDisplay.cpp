/*
 * Shows a running average of the frame time and the frame rate that follows from it.
 */
#include "explore/authoring/FPSDisplay.h"

#include "app/FitnessApplication.h"
#include "platform/loop/FrameLoop.h"

namespace zelmora {

namespace {

constexpr double kWeightOfNewestFrame = 0.1;

} // namespace

FPSDisplay::FPSDisplay(QObject* parent) : View(parent)
{
    setAnchoredPosition({0, 0});
    frameTimeText->setColor(QColor::fromRgbF(0, 0, 0.5f));
}

void FPSDisplay::Update()
{
    if (!frameLoop().isEveryNthFrame(App::UpdateInterval))
        return;
    // The average starts at 0: with steady 20 ms frames it reads 2 ms, then 3.8 ms, and needs some
    // 44 samples to come within 1%.
    deltaTime += (frameLoop().deltaTime() - deltaTime) * kWeightOfNewestFrame;
    frameTimeText->setText(QString::asprintf("%.1f ms (%.0f fps)", deltaTime * 1000, 1 / deltaTime));
}

} // namespace zelmora

#include "moc_FPSDisplay.cpp"
