/*
 * Switches between the pages of the dock. Each handler sets stopCameraMove, gives feedback if the
 * user pressed, and has switchTo() bring its page in, park others to the right and mark the choice
 * in the dock. Home and account stop the camera's movement, while the exercise and muscle pages
 * allow it and also swap which of the two models is active.
 */
#include "app/home/MainPanel.h"

#include "account/AccountView.h"
#include "account/AccountViewEN.h"
#include "app/ButtonManager.h"
#include "app/GameObjectManager.h"
#include "app/navigation/Dock.h"
#include "explore/camera/CameraMovement.h"
#include "explore/human/AnimationManager.h"
#include "explore/muscles/Musculo.h"
#include "explore/panel/ExercisePanel.h"
#include "platform/Log.h"
#include "platform/stage/Figure.h"

namespace zelmora {

namespace {

Dock& dock()
{
    return *App::buttonmanager->docker;
}

void acknowledgePress(Button* button, const QString& usageEvent)
{
    App::buttonmanager->shakeScaleButton(button);
    App::LogEvent(usageEvent);
}

void switchTo(DockPage page, View* shown, std::initializer_list<View*> parked)
{
    App::PageIndex = page;
    // Zero stands where the home page's shortcuts pass kSlideSeconds, so the pages change places
    // without a timed slide.
    App::showViewFromRight(shown, 0, 0, false);
    for (View* view : parked)
        App::hideViewToRight(view, 0, 0);
    dock().markChosen(page);
}

} // namespace

// Start() calls this with false to put up the first page, which then sends no usage event.
void MainPanel::onDockerHomeClick(bool shakeButton)
{
    const GameObjectManager& scene = *App::gameObjectManager;
    App::cameraMovement->stopCameraMove = true;
    logInfo("onHomeClick stopCameraMove: ", true);
    if (shakeButton)
        acknowledgePress(dock().homeButton, "进入首页");
    // Both account views are parked, since either may be the one that was up, depending on the
    // audience.
    switchTo(kHomePage, this, {scene.exercisePanel, scene.accountView, scene.accountViewEN, App::musculo});
}

void MainPanel::onDockerExerciseButtonClick(bool shakeButton)
{
    const GameObjectManager& scene = *App::gameObjectManager;
    App::cameraMovement->stopCameraMove = false;
    logInfo("onExerciseButtonClick stopCameraMove: ", false, ", isAnimating: ", App::animationManager->isAnimating);
    if (shakeButton)
        acknowledgePress(dock().exerciseButton, "进入运动页面");
    App::cameraMovement->resetCamera();
    switchTo(kExercisePage, scene.exercisePanel, {this, scene.accountView, scene.accountViewEN, App::musculo});

    // Just one of the two models is left active: this page turns modelNewGEO on and musculoRoot
    // off, and onDockerMuscleButton() does the reverse. Home and account touch neither, so the
    // last choice stays.
    scene.modelNewGEO->setActive(true);
    scene.musculoRoot->setActive(false);
    scene.exercisePanel->OnPageShown();
}

void MainPanel::onDockerMuscleButton(bool shakeButton)
{
    const GameObjectManager& scene = *App::gameObjectManager;
    App::cameraMovement->stopCameraMove = false;
    logInfo("onMuscleButton stopCameraMove: ", false);
    if (shakeButton)
        acknowledgePress(dock().muscleButton, "进入肌肉页面");
    switchTo(kMusclePage, App::musculo, {scene.accountView, scene.accountViewEN, this, scene.exercisePanel});

    scene.musculoRoot->setActive(true);
    scene.modelNewGEO->setActive(false);
    // A muscle that is still selected from an earlier visit hides the dock again as soon as the
    // page is back.
    if (!App::musculo->currentSelectMuscleObjName.isEmpty())
        dock().hide();
}

void MainPanel::onDockerAccountClick(bool shakeButton)
{
    const GameObjectManager& scene = *App::gameObjectManager;
    if (shakeButton)
        acknowledgePress(dock().accountButton, "进入我的页面");
    App::cameraMovement->stopCameraMove = true;
    logInfo("onAccountClick stopCameraMove: ", true);
    App::buttonmanager->shakeScaleButton(dock().accountButton);

    // The cast names View* as the common type, which a conditional expression does not work out
    // for pointers to two sibling classes.
    View* page = App::isChineseAudience() ? static_cast<View*>(scene.accountView) : scene.accountViewEN;
    switchTo(kAccountPage, page, {scene.exercisePanel, this, App::musculo});
}

} // namespace zelmora
