/*
 * Serves four kinds of exercise list with one page. Each retrieve method gathers its exercises and
 * hands them to OnDataRetrieved, which records the kind, replaces the rows and decides whether to
 * scroll back to the top. The recorded kind then steers which buttons a row has and what a tap on
 * it does. The tap handlers differ in how they set up the way back, but they share showExercise,
 * which opens the panel, starts the clip and slides this page out.
 */
#include "explore/lists/ExerciseListView.h"

#include "app/GameObjectManager.h"
#include "app/User.h"
#include "app/home/MainPanel.h"
#include "app/navigation/ListViewManager.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "catalogue/muscles/MuscleTable.h"
#include "explore/camera/CameraMovement.h"
#include "explore/human/AnimationManager.h"
#include "explore/marks/MyFavoriteMoreOptionsView.h"
#include "explore/panel/ExercisePanel.h"
#include "platform/Language.h"

#include <algorithm>

namespace zelmora {

namespace {

ExercisePanel& panel()
{
    return *App::gameObjectManager->exercisePanel;
}

/// Null, and logged, for an entry that names no exercise.
const Exercise* favoriteOf(const QString& entry)
{
    bool isNumber = false;
    // toInt gives 0 when it fails, so the flag is what tells a bad entry from the id 0. A number
    // too large for an int fails in the same way as text does.
    const int exerciseID = entry.toInt(&isNumber);
    if (!isNumber) {
        logError("int.Parse(exerciseIDString): ", entry, " Error: not a 32-bit integer");
        return nullptr;
    }
    logInfo("RetrieveFavoriteExerciseListAndUpdate, exerciseIDString: ", entry, ", exerciseID: ", exerciseID);
    const Exercise* exercise = ExerciseManager::exerciseDataList.find(exerciseID);
    if (!exercise)
        logError("exerciseIDString: ", entry, " exerciseID: ", exerciseID, " Not Exists.");
    return exercise;
}

} // namespace

ExerciseListView::ExerciseListView(QObject* parent) : PageView(parent)
{
    closeButton->onClick([] { App::listViewManager->CloseExerciseListView(); });
    // The body part column drives the same flag, so a drag that sets it must also clear it at its
    // end.
    exerciseList->onBeginDrag([] { App::cameraMovement->stopCameraMove = true; });
    exerciseList->onEndDrag([] { App::cameraMovement->stopCameraMove = false; });
}

void ExerciseListView::RetrieveBodyPartsExercisesAndUpdate(const QString& bodyPart)
{
    OnDataRetrieved(ListType::BodyPartsExercises, ExerciseManager::getBodyPartsExercises(bodyPart, true));
}

void ExerciseListView::RetrieveMuscleExerciseListAndUpdate(const QString& muscle)
{
    title->setText(MuscleTable::getMuscleName(muscle) + localized(" - 健身动作", " - Exercises"));
    OnDataRetrieved(ListType::MuscleExerciseList, ExerciseManager::getMuscleExerciseList(muscle));
}

void ExerciseListView::RetrieveGymEquipmentExercisesListAndUpdate(const QString& equipmentName)
{
    title->setText(localized("健身动作", "Exercises"));
    OnDataRetrieved(ListType::GymEquipmentExercisesList, ExerciseManager::getGymEquipmentExercises(equipmentName));
}

void ExerciseListView::RetrieveFavoriteExerciseListAndUpdate()
{
    const User* user = App::signedInUser();
    // The check comes before any change, so the page keeps its kind and rows when this throws.
    if (!user)
        throw Failure("The favourites need a signed-in user");
    logInfo("RetrieveFavoriteExerciseListAndUpdate: ", user->favoriteExercises);

    ExerciseList favorites;
    // Skipping empty parts makes an empty text yield no entries, and "12,,7" yield just 12 and 7.
    // Entries that name no exercise are dropped, and the others keep their stored order.
    for (const QString& entry : user->favoriteExercises.split(u',', Qt::SkipEmptyParts)) {
        if (const Exercise* exercise = favoriteOf(entry))
            favorites += exercise;
    }
    OnDataRetrieved(ListType::FavoriteExerciseList, favorites);
}

// The comparison must come first, since it reads the kind and the rows that the next steps
// replace. Outside the favourites, a list counts as the same only if its kind and its ids match in
// order: rows 4, 9 filled again with 4, 9 are not scrolled, while 9, 4 sends the list to the top.
void ExerciseListView::OnDataRetrieved(ListType type, const ExerciseList& exercises)
{
    // The favourites are the same list even after one of them has gone.
    const bool isSameList = type == listType
                            && (type == ListType::FavoriteExerciseList
                                || std::ranges::equal(exercises, Data.items(), {}, &Exercise::ExerciseID,
                                                      &ExerciseListItemModel::actionID));
    // Set before the rows go in, because UpdateViewsHolder reads the kind to choose their buttons.
    listType = type;
    Data.ResetItems(ExerciseListItemModel::of(exercises));
    // Only the favourites start out empty.
    const bool isFavorites = type == ListType::FavoriteExerciseList;
    // The other kinds clear both texts, which would otherwise keep the wording of an earlier
    // favourites fill.
    emptyTitle->setText(isFavorites ? localized("还没有收藏的动作", "No favorites yet") : QString());
    emptyNote->setText(isFavorites ? localized("在动作面板上点亮星标，动作就会收藏在这里。",
                                               "Tap the star on an exercise's panel to keep it here.")
                                   : QString());
    if (!isSameList)
        exerciseList->scrollTo(0);
}

void ExerciseListView::UpdateViewsHolder(ExerciseListItemViewsHolder& row, const ExerciseListItemModel& model)
{
    const bool isFavorite = listType == ListType::FavoriteExerciseList;
    row.show(model);
    // Each button is switched explicitly both ways, so a row object that is used again after the
    // kind has changed does not keep the wrong one.
    row.LikeAndStar->setActive(!isFavorite);
    row.moreOptionsButton->setActive(isFavorite);
    row.moreOptionsButton->onClick([exerciseID = model.actionID] { onFavoriteExercisesMoreOptions(exerciseID); });
    row.onClick([this, model] { onItem(model); });
}

// The kind is read when the tap comes and not stored in the row. A new kind needs its own case
// here, or its taps do nothing.
void ExerciseListView::onItem(const ExerciseListItemModel& model)
{
    switch (listType) {
    case ListType::BodyPartsExercises:
        return onBodyPartExercisesItem(model);
    case ListType::MuscleExerciseList:
        return onMuscleExerciseListItem(model);
    case ListType::FavoriteExerciseList:
        return onFavoriteExercisesListItem(model);
    case ListType::GymEquipmentExercisesList:
        return onGymExercisesListItem(model);
    }
}

// Unlike the other three handlers, this one sets no target for the panel's back button.
void ExerciseListView::onBodyPartExercisesItem(const ExerciseListItemModel& model)
{
    logInfo("onBodyPartExercisesItem: ", model.title);
    showExercise(model);
}

void ExerciseListView::onMuscleExerciseListItem(const ExerciseListItemModel& model)
{
    panel().onRevertButton(true);
    showExercise(model);
    panel().UpdateBackButton(ExercisePanel::kBackToMuscleExercises);
}

// Two views slide out here: this page, within showExercise, and then the parent view of the
// equipment list. The back target is set once the panel shows the exercise.
void ExerciseListView::onGymExercisesListItem(const ExerciseListItemModel& model)
{
    showExercise(model);
    App::hideViewToLeft(App::listViewManager->gymEquipmentListViewParent, 0, 0);
    panel().UpdateBackButton(ExercisePanel::kBackToEquipmentExercises);
}

void ExerciseListView::onFavoriteExercisesListItem(const ExerciseListItemModel& model)
{
    showExercise(model);
    panel().UpdateBackButton(ExercisePanel::kBackToFavorites);
}

// The shared end of the four tap handlers. Asking playActionByID to find the controller matters
// because the tapped exercise may belong to another body part than the one that played before. It
// throws for an id that the catalogue lacks, and since the page is hidden last, the list would
// then stay in place.
void ExerciseListView::showExercise(const ExerciseListItemModel& model)
{
    App::mainPanel->onDockerExerciseButtonClick(false);
    panel().ShowExercisePanelViews(model.mainBodyPartKey, model.actionID);
    App::animationManager->playActionByID(model.actionID, true, "");
    App::hideViewToLeft(this);
}

void ExerciseListView::onFavoriteExercisesMoreOptions(int exerciseID)
{
    App::gameObjectManager->myFavoriteMoreOptionsView->open(exerciseID);
}

} // namespace zelmora

#include "moc_ExerciseListView.cpp"
