#include "explore/lists/rows/ExerciseIcon.h"

#include "app/GlobalDataManager.h"
#include "catalogue/ExerciseManager.h"
#include "platform/ui/controls/Picture.h"

namespace zelmora {

void showExerciseIcon(Picture* picture, int exerciseID)
{
    // A stored routine or workout may name an exercise that the catalogue no longer has.
    const Exercise* exercise = ExerciseManager::exerciseDataList.find(exerciseID);
    if (!exercise) {
        picture->setTexture({});
        return;
    }
    const int iconID = exercise->isAlias() ? exercise->originalExerciseID : exerciseID;
    picture->load("AnimationIcons/" + QString::number(iconID), GlobalDataManager::exerciseImageDict);
}

} // namespace zelmora
