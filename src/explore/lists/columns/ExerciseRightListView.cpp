/*
 * Runs the right column of exercises and keeps the left column of body parts in step with it.
 * Searching, closing a search and opening the catalogue all go through refillBothColumns, where
 * listType decides between the whole catalogue and a training day. New rows arrive through
 * OnDataRetrieved, which records the list type and search key that later taps and refills depend
 * on. Scrolling takes another path: a drag sets isMoving, and LateUpdate then watches the speed
 * until the left column can be moved to match.
 */
#include "explore/lists/columns/ExerciseRightListView.h"

#include "app/GameObjectManager.h"
#include "app/home/MainPanel.h"
#include "app/navigation/ListViewManager.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "explore/camera/CameraMovement.h"
#include "explore/human/AnimationManager.h"
#include "explore/lists/columns/BodyPartLeftListView.h"
#include "explore/panel/ExercisePanel.h"
#include "platform/Language.h"
#include "platform/loop/FrameLoop.h"

namespace zelmora {

namespace {

/// In canvas units a second: a fling that has slowed to this is about to stop.
constexpr double kCoastingSpeed = 200;
/// How far below the top row the row in the middle of the screen lies.
constexpr int kRowsToMiddle = 3;

BodyPartLeftListView& leftColumn()
{
    return *App::listViewManager->bodyPartLeftListView;
}

} // namespace

ExerciseRightListView::ExerciseRightListView(QObject* page) : Component(page)
{
    searchInputField->onSubmit([this] { OnSearch(); });
    closeSearchButton->onClick([this] { OnSearchClose(); });
    connect(searchInputField, &InputField::textChanged, this, &ExerciseRightListView::updateCloseSearchButton);

    exerciseColumn->onBeginDrag([this] {
        // The camera is released when the drag ends, but isMoving stays set, since the fling that
        // follows is what LateUpdate waits for.
        isMoving = App::cameraMovement->stopCameraMove = true;
        logInfo("ExerciseRightListView OnBeginDrag.....");
    });
    exerciseColumn->onEndDrag([] {
        App::cameraMovement->stopCameraMove = false;
        logInfo("ExerciseRightListView OnEndDrag.....");
    });
}

void ExerciseRightListView::Start()
{
    searchInputField->setPlaceholder(localized("平板支撑", "Dumbbell Flat Fly"));
    noResultText->setText(localized("没有搜索到结果", "No Search Result"));
}

void ExerciseRightListView::showCatalogue()
{
    title->setText(localized("健身动作", "Workout Exercises"));
    // Set before OnSearchClose, which reads it to choose both the list to refill and the place to
    // scroll to.
    listType = ListType::AllExercisesList;
    OnSearchClose();
}

ExerciseList ExerciseRightListView::RetrieveAllExercisesListAndUpdate(const QString& searchKey)
{
    ExerciseList exercises = ExerciseManager::getAllExercises();
    exercises.removeIf([&](const Exercise* exercise) { return !exercise->hasKey(searchKey); });
    OnDataRetrieved(ListType::AllExercisesList, searchKey, ExerciseListItemModel::of(exercises));
    return exercises;
}

// Both kinds of list pass through here. The type and the key are stored before the rows are
// replaced, because binding a row reads listType and the close button depends on m_searchKey.
void ExerciseRightListView::OnDataRetrieved(ListType type, const QString& searchKey,
                                            std::vector<ExerciseListItemModel> newItems)
{
    listType = type;
    // `searchKey` can be m_searchKey itself, as when a tap refills the day, so the member must not
    // be cleared before this line.
    m_searchKey = searchKey;
    updateCloseSearchButton();
    Data.ResetItems(std::move(newItems));
}

// The click handlers hold a copy of the model, so a tap acts on the `selected` flag as it was when
// the row was last bound.
void ExerciseRightListView::UpdateExercisesListViewsHolder(ExerciseListItemViewsHolder& row,
                                                           const ExerciseListItemModel& model)
{
    row.show(model);
    if (listType == ListType::AllExercisesList)
        row.onClick([model] { onExercisesListItem(model); });
    else
        row.onClick([this, model] { OnRoutineExerciseListItem(model); });
}

void ExerciseRightListView::onExercisesListItem(const ExerciseListItemModel& model)
{
    ExercisePanel* panel = App::gameObjectManager->exercisePanel;
    App::hideViewToLeft(App::listViewManager->bodyPartAndExerciseListViewParent);
    App::mainPanel->onDockerExerciseButtonClick(false);
    panel->ShowExercisePanelViews(model.mainBodyPartKey, model.actionID);
    App::animationManager->playActionByID(model.actionID, true, "");
    panel->UpdateBackButton(ExercisePanel::kBackToTwoColumns);
    App::LogEvent("动作列表点动作进入运动页面");
}

void ExerciseRightListView::LateUpdate()
{
    if (!isMoving || !frameLoop().isEveryNthFrame(App::UpdateIntervalSlow))
        return;

    const double speed = qAbs(exerciseColumn->velocity());
    // Fires once, when the speed falls through the threshold between two samples: after 900 and
    // 260, a sample of 150 moves the left column and ends the watch. Samples of 120 and 80 do
    // nothing, as the earlier one was already below 200.
    if (speed < kCoastingSpeed && lastVelocity >= kCoastingSpeed) {
        OnEndMove();
        isMoving = false;
    }
    lastVelocity = speed;
    logInfo("lastVelocity: ", lastVelocity);
}

void ExerciseRightListView::OnEndMove()
{
    logInfo("OnEndMove......");
    const int top = exerciseColumn->firstVisibleIndex();
    // Near the end of the list the row in the middle may not exist, and the top row stands in.
    // With 10 rows, top 5 gives row 8, while top 8 would give 11 and so stays 8.
    const int reference = top + kRowsToMiddle < Data.size() ? top + kRowsToMiddle : top;
    if (reference < Data.size())
        leftColumn().ScrollToBodyPart(Data[reference].mainBodyPartKey, BodyPartLeftListView::kFirstExercise, false);
}

void ExerciseRightListView::OnSearch()
{
    const QString text = searchInputField->text();
    logInfo("OnSearch: ", text);
    // Submitting an empty field leaves the current filter alone; going back to the full list is
    // the job of OnSearchClose.
    if (text.isEmpty())
        return;
    searchInputField->setFocused(false);
    refillBothColumns(text);
    leftColumn().ScrollToTop();
}

void ExerciseRightListView::OnSearchClose()
{
    searchInputField->setText({});
    refillBothColumns({});
    if (listType == ListType::AllExercisesList)
        leftColumn().scrollToRememberedPlace();
    else
        leftColumn().ScrollToTop();
}

void ExerciseRightListView::refillBothColumns(const QString& searchKey)
{
    // The inner call runs first: it fills the right column and returns the matches, from which the
    // left column is then built, so both show the same selection.
    if (listType == ListType::AllExercisesList)
        leftColumn().RetrieveAllBodyPartListLeftDataAndUpdate(RetrieveAllExercisesListAndUpdate(searchKey));
    else
        refillDay(searchKey);
}

void ExerciseRightListView::updateCloseSearchButton()
{
    // Either condition is enough: text typed but not submitted can be cleared, and a filter can
    // still be lifted after the field has been emptied by hand.
    closeSearchButton->setActive(!searchInputField->text().isEmpty() || !m_searchKey.isEmpty());
}

} // namespace zelmora

#include "moc_ExerciseRightListView.cpp"
