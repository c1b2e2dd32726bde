/*
 * Titles a row in the current language and builds its icon from the muscle's objects in the
 * stage's muscle model.
 */
#include "explore/muscles/MuscleRow.h"

#include "app/GameObjectManager.h"
#include "platform/Language.h"
#include "platform/stage/StageModel.h"

namespace zelmora {

void fillMuscleRow(MuscleListItemViewsHolder& row, const Muscle& muscle)
{
    row.titleText->setText(localized(muscle.NameCN, muscle.NameEN));
    row.icon->show(*App::gameObjectManager->musculoRoot->asset, muscle.objectNames());
}

} // namespace zelmora
