#include "support/ExercisePage.h"

#include "app/FitnessApplication.h"
#include "app/GameObjectManager.h"
#include "explore/human/AnimationManager.h"
#include "explore/panel/ExercisePanel.h"

#include <algorithm>

namespace zelmora {

bool isExercisePageStranded(Driver& app)
{
    // The workout player lies over the page and plays on the figure; it has its own ways out.
    if (App::PageIndex != kExercisePage || !App::gameObjectManager->exercisePanel->inSight()
        || App::isWorkoutRoutineDoing || !App::animationManager->isAnimating)
        return false;
    static const QStringList kDock{"homeButton", "exerciseButton", "muscleButton", "accountButton"};
    return std::ranges::none_of(
        app.screen(), [](const SeenControl& control) { return control.isTappable && !kDock.contains(control.name); });
}

} // namespace zelmora
