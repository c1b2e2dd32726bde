/*
 * Shows the options for one favourite and can remove it from the user's favourites. The exercise
 * ID set by open() doubles as the sheet's state: removing or closing resets it to kNoExercise.
 */
#include "explore/marks/MyFavoriteMoreOptionsView.h"

#include "app/FitnessApplication.h"
#include "app/navigation/ListViewManager.h"
#include "explore/lists/ExerciseListView.h"
#include "explore/marks/ExerciseMark.h"
#include "platform/Language.h"

namespace zelmora {

MyFavoriteMoreOptionsView::MyFavoriteMoreOptionsView(QObject* parent) : SheetView(parent)
{
    cancelFavoriteButton->onClick([this] { OnCancelFavorite(); });
    for (Button* button : {closeButton, mask})
        button->onClick([this] { CloseView(); });
}

void MyFavoriteMoreOptionsView::Start()
{
    cancelFavoriteButton->setText(localized("取消收藏", "Remove from Favorites"));
}

void MyFavoriteMoreOptionsView::open(int favoriteID)
{
    exerciseID = favoriteID;
    exerciseName->setText(ExerciseManager::getExerciseName(exerciseID));
    App::showViewFromButtom(this);
}

void MyFavoriteMoreOptionsView::OnCancelFavorite()
{
    // The button can still be tapped while the sheet slides away.
    if (exerciseID == kNoExercise)
        return;
    // The ID is cleared as it is read, so a second tap finds kNoExercise and cannot lower the
    // favourite count twice.
    kFavorite.remove(std::exchange(exerciseID, kNoExercise));
    // Comes after the removal, so that the list is retrieved from the shortened favourites.
    App::listViewManager->exerciseListView->RetrieveFavoriteExerciseListAndUpdate();
    mask->setActive(false);
    App::hideViewToRight(this);
}

void MyFavoriteMoreOptionsView::CloseView()
{
    exerciseID = kNoExercise;
    App::hideViewToButtom(this);
}

} // namespace zelmora

#include "moc_MyFavoriteMoreOptionsView.cpp"
