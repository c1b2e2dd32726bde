/*
 * Handles the like, dislike and favourite buttons of the exercise panel and draws their state. A
 * press goes through acceptPress(), then toggle() changes the mark of the current exercise, and
 * showChangedMark() redraws colours and counts and shakes the caption. Like and dislike exclude
 * each other, while a favourite stands apart from both. The marks belong to a signed-in user, so
 * each handler returns early when acceptPress() refuses.
 */
#include "explore/panel/ExercisePanel.h"

#include "account/login/LoginView.h"
#include "app/ButtonManager.h"
#include "app/FitnessApplication.h"
#include "app/GameObjectManager.h"
#include "explore/human/AnimationManager.h"
#include "explore/marks/DislikeReasonView.h"
#include "explore/marks/ExerciseMark.h"
#include "platform/Language.h"

namespace zelmora {

namespace {

/// Gives the press its feedback, and sends a signed-out user to the login page.
bool acceptPress(Picture* markImage)
{
    App::buttonmanager->shakeScaleButton(markImage);
    return App::gameObjectManager->loginView->requireUser();
}

/// Returns whether the mark is now on. Adding it first takes away the mark that it `excludes`.
bool toggle(const ExerciseMark& mark, int exerciseID, const ExerciseMark* excludes = nullptr)
{
    // Switching off returns before the exclusion, so the other mark is touched just when this one
    // goes on: a like on a disliked exercise removes the dislike, then adds the like.
    if (mark.isOn(exerciseID)) {
        mark.remove(exerciseID);
        return false;
    }
    if (excludes && excludes->isOn(exerciseID))
        excludes->remove(exerciseID);
    mark.add(exerciseID);
    return true;
}

void showCount(Label* caption, qint64 count, const QString& unit)
{
    // A negative count hides the caption, while 0 is shown as a number.
    caption->setActive(count >= 0);
    caption->setText(QString::number(count) + unit);
}

} // namespace

void ExercisePanel::LikeExercise()
{
    if (!acceptPress(LikeButtonImage))
        return;
    toggle(kLike, currentExercise().ExerciseID, &kDislike);
    showChangedMark(LikeButtonText);
    logInfo("user.likedExercises: ", App::signedInUser()->likedExercises);
}

void ExercisePanel::DisLikeExercise()
{
    if (!acceptPress(DisLikeButtonImage))
        return;
    // The reason is asked for when the dislike goes on; taking it back opens nothing.
    if (toggle(kDislike, currentExercise().ExerciseID, &kLike))
        App::gameObjectManager->dislikeReasonView->open();
    showChangedMark(DisLikeButtonText);
    logInfo("user.dislikedExercises: ", App::signedInUser()->dislikedExercises);
}

void ExercisePanel::FavoriteExercise()
{
    if (!acceptPress(StarButtonImage))
        return;
    toggle(kFavorite, currentExercise().ExerciseID);
    showChangedMark(StarButtonText);
    logInfo("user.favoriteExercises: ", App::signedInUser()->favoriteExercises);
}

void ExercisePanel::showChangedMark(Label* caption)
{
    showMarksAndCounts(currentExercise().ExerciseID);
    App::buttonmanager->shakeScaleButton(caption);
}

void ExercisePanel::showMarksAndCounts(int exerciseID)
{
    // The user's own mark counts, whatever the statistics say.
    for (const ExerciseMark& mark : {kLike, kDislike, kFavorite}) {
        // A count of 0 becomes 1 for a mark that is on; a negative count stays as it is, so its
        // caption stays hidden.
        if (mark.isOn(exerciseID) && mark.countOn(exerciseID) == 0)
            mark.countOn(exerciseID) = 1;
    }
    colorMarks(exerciseID);
    showCount(LikeButtonText, kLike.countOn(exerciseID), localized("人赞过", " peoples like"));
    showCount(StarButtonText, kFavorite.countOn(exerciseID), localized("人收藏", " peoples favorite"));
}

void ExercisePanel::UpdateLikeDisableFavoriteStatus()
{
    // Recolours for the exercise the animation manager holds and leaves the counts untouched.
    colorMarks(App::animationManager->currentExerciseID);
}

void ExercisePanel::colorMarks(int exerciseID)
{
    LikeButtonImage->setColor(kLike.colorOn(exerciseID));
    DisLikeButtonImage->setColor(kDislike.colorOn(exerciseID));
    StarButtonImage->setColor(kFavorite.colorOn(exerciseID));
}

} // namespace zelmora
