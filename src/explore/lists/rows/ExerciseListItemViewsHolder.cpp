/*
 * Fills an exercise's row from its list item. The title and the tags come from the item, while key
 * points, icon, likes and favourites are looked up by its actionID each time the row is shown.
 */
#include "explore/lists/rows/ExerciseListItemViewsHolder.h"

#include "catalogue/exercises/ExerciseManager.h"
#include "explore/lists/rows/ExerciseIcon.h"
#include "explore/marks/ExerciseMark.h"
#include "platform/Language.h"

namespace zelmora {

namespace {

// The number is the exercise's count and the colour tells whether the signed-in user set the mark.
// At a count of 0 both symbol and number are hidden, whatever the colour.
void showBadge(const ExerciseMark& mark, int exerciseID, Picture* symbol, Label* countText)
{
    const qint64 count = mark.countOn(exerciseID);
    symbol->setActive(count > 0);
    symbol->setColor(mark.colorOn(exerciseID));
    countText->setActive(count > 0);
    countText->setText(QString::number(count));
}

} // namespace

ExerciseListItemViewsHolder::ExerciseListItemViewsHolder(QObject* row) : BaseListItemViewsHolder(row)
{
    stretchTag->setText(localized("拉伸", "Stretch"));
    moreOptionsButton->setText(localized("更多选项", "More options"));
    moreOptionsButton->setActive(false);
}

void ExerciseListItemViewsHolder::show(const ExerciseListItemModel& model)
{
    titleText->setText(model.title);
    keyPointText->setText(ExerciseManager::getExerciseKeyPoints(model.actionID));
    showExerciseIcon(exerciseImage, model.actionID);
    // Set for false as well as true, so that a row used before for another item keeps none of its
    // state.
    selectedLogo->setActive(model.selected);
    stretchTag->setActive(model.stretch);
    UpdateLikeAndStar(model);
}

void ExerciseListItemViewsHolder::UpdateLikeAndStar(const ExerciseListItemModel& model)
{
    showBadge(kLike, model.actionID, LikeImage, LikeCount);
    showBadge(kFavorite, model.actionID, StarImage, StarCount);
}

} // namespace zelmora

#include "moc_ExerciseListItemViewsHolder.cpp"
