/*
 * Leads from the exercise panel to other pages and back to the page it was opened from.
 * bindNavigation() ties the buttons to their handlers, and UpdateBackButton() decides which way
 * back is offered. The ways back slide the earlier page in from the left through bringBack() and,
 * but for one case, call onRevertButton(). The ways onward show a web view, the exercise list or
 * the plans of the body parts.
 */
#include "explore/panel/ExercisePanel.h"

#include "app/ButtonManager.h"
#include "app/home/MainPanel.h"
#include "app/navigation/ListViewManager.h"
#include "catalogue/bodyparts/BodyPartTable.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "explore/human/AnimationManager.h"
#include "explore/lists/ExerciseListView.h"
#include "explore/lists/columns/BodyPartLeftListView.h"
#include "explore/lists/columns/ExerciseRightListView.h"
#include "platform/Language.h"
#include "training/routines/BodyPartsWorkoutPlansView.h"

namespace zelmora {

namespace {

// App::listViewManager must be set before the first call.
const ListViewManager& lists()
{
    return *App::listViewManager;
}

// Returns the slide so that a caller can wait for its end with onComplete().
App::Slide bringBack(View* page, bool backGestureClose)
{
    return App::showViewFromLeft(page, 0, kSlideSeconds, backGestureClose);
}

/// Its rows are filled again because their badges may have changed meanwhile.
void bringBackExerciseList()
{
    bringBack(lists().exerciseListViewParent, true)->onComplete([] {
        lists().exerciseListView->exerciseList->refresh();
    });
}

} // namespace

void ExercisePanel::bindNavigation()
{
    CloseButton->onClick([this] { onRevertButton(true); });
    BackToBodyPartAndExerciseListViewButton->onClick([this] { BackToBodyPartAndExerciseListView(); });
    BackToBodyPartsWorkoutPlansViewButton->onClick([this] { BackToBodyPartsWorkoutPlansView(); });
    BackToMuscleExerciseListInMusclePanelButton->onClick([this] { BackToMuscleExerciseListInMusclePanel(); });
    BackToGymEquipmentExercisesListViewButton->onClick([this] { BackToGymEquipmentExercisesListView(); });
    BackToMyFavoriteButton->onClick([this] { BackToMyFavoriteView(); });

    exerciseTitle->onClick([this] { OnExerciseTipsButton(); });
    exerciseIndexText->onClick([this] { OnExerciseIndexButton(); });
    bodyPartTitleText->onClick([this] { onBodyPartTitleButton(); });
}

// Each button is set by its own comparison, so the one offered before is switched off in the same
// pass. kNoHeader matches none of them and takes the header away as well; other types leave the
// header as it is.
void ExercisePanel::UpdateBackButton(int backType)
{
    CloseButton->setActive(backType == kCloseOnly);
    BackToBodyPartAndExerciseListViewButton->setActive(backType == kBackToTwoColumns);
    BackToBodyPartsWorkoutPlansViewButton->setActive(backType == kBackToBodyPartRoutine);
    BackToMuscleExerciseListInMusclePanelButton->setActive(backType == kBackToMuscleExercises);
    BackToGymEquipmentExercisesListViewButton->setActive(backType == kBackToEquipmentExercises);
    BackToMyFavoriteButton->setActive(backType == kBackToFavorites);
    if (backType == kNoHeader)
        headerGameObject->setActive(false);
}

void ExercisePanel::BackToBodyPartAndExerciseListView()
{
    // By way of the muscle explorer the user may have edited a routine on that page since.
    if (lists().bodyPartLeftListView->isInRoutine())
        lists().exerciseRightListView->showCatalogue();
    // The column is refreshed at the end of the slide, after the step above has settled what it
    // holds.
    bringBack(lists().bodyPartAndExerciseListViewParent, false)->onComplete([] {
        lists().exerciseRightListView->exerciseColumn->refresh();
    });
    onRevertButton(true);
}

void ExercisePanel::BackToBodyPartsWorkoutPlansView()
{
    bringBack(App::bodyPartsWorkoutPlansView, false);
    // With this source the list of body parts is brought back as well and onRevertButton() called;
    // with another source the plans page alone slides in.
    if (Source == BodyPartsWorkoutPlansView::kFromBodyPartsList) {
        bringBack(lists().bodyPartsListViewParent, true);
        onRevertButton(true);
    }
}

void ExercisePanel::BackToMuscleExerciseListInMusclePanel()
{
    bringBackExerciseList();
    onRevertButton(true);
    App::mainPanel->onDockerMuscleButton(false);
    onRevertButton(false);
}

void ExercisePanel::BackToGymEquipmentExercisesListView()
{
    bringBackExerciseList();
    bringBack(lists().gymEquipmentListViewParent, true);
    onRevertButton(true);
}

void ExercisePanel::BackToMyFavoriteView()
{
    App::mainPanel->onDockerAccountClick(false);
    // The favourites are retrieved again before the page slides in, since OnExerciseIndexButton()
    // fills the same list view with a body part's exercises.
    lists().exerciseListView->RetrieveFavoriteExerciseListAndUpdate();
    bringBack(lists().exerciseListViewParent, true);
    onRevertButton(true);
}

void ExercisePanel::OnExerciseTipsButton()
{
    App::LogEvent("运动界面点击动作文字讲解(动作标题) 按钮");
    App::buttonmanager->shakeScaleButton(exerciseTitle);
    App::closeWebView(false);
    // Title and text are both asked for kPlaying, so they speak of the same exercise.
    App::showWebViewWithString(ExerciseManager::getExerciseName(ExerciseManager::kPlaying),
                               ExerciseManager::GetExerciseTipsHtmlString(ExerciseManager::kPlaying, true), {}, false,
                               false);
}

void ExercisePanel::OnExerciseIndexButton()
{
    App::LogEvent("运动界面点击动作索引按钮");
    StopExerciseVoiceExplain();

    const QString bodyPart = App::animationManager->currentBodyPart;
    ExerciseListView* list = lists().exerciseListView;
    list->RetrieveBodyPartsExercisesAndUpdate(bodyPart);
    list->title->setText(BodyPartTable::getBodyPartName(bodyPart) + localized("健身动作", " Exercises"));
    // The index counts within this body part, so the rows must already be filled with the same
    // one; the local key serves the fill, the title and the index alike.
    list->exerciseList->scrollTo(
        ExerciseManager::getExerciseIDIndexInBodyParts(bodyPart, currentExercise().ExerciseID));
    App::showViewFromRight(list, 0, kSlideSeconds, true);
}

void ExercisePanel::onBodyPartTitleButton()
{
    App::LogEvent("运动界面点击身体部位按钮");
    App::bodyPartsWorkoutPlansView->showBodyPartsWorkoutPlansView({}, BodyPartsWorkoutPlansView::kFromExercisePanel);
    StopExerciseVoiceExplain();
}

} // namespace zelmora
