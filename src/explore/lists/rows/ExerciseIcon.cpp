#include "explore/lists/rows/ExerciseIcon.h"

#include "app/GlobalDataManager.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "platform/ui/controls/Picture.h"

namespace zelmora {

namespace {

/// Canvas units: the thumbnail of a routine's row, the largest that an icon is drawn.
constexpr QSizeF kLargestDrawn(240, 240);

} // namespace

void showExerciseIcon(Picture* picture, int exerciseID)
{
    // A stored routine or workout may name an exercise that the catalogue no longer has.
    const Exercise* exercise = ExerciseManager::exerciseDataList.find(exerciseID);
    if (!exercise) {
        picture->setTexture({});
        return;
    }
    const int iconID = exercise->isAlias() ? exercise->originalExerciseID : exerciseID;
    // Two hundred icons at their files' size would hold some 50 MB on a small screen for nothing.
    picture->load("AnimationIcons/" + QString::number(iconID), GlobalDataManager::exerciseImageDict, {}, kLargestDrawn);
}

} // namespace zelmora
