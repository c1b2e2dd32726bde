/*
 * Lists finished workouts and opens the summary of the one that is clicked.
 * RetrieveDataAndUpdate() hands the workouts to Data, which has UpdateViewsHolder() fill the rows.
 * A click collects the sets of that workout, puts them in order and passes them with the body
 * parts to the summary page, which then slides in. For an empty list the page tells apart records
 * that cannot be read and a history without workouts.
 */
#include "history/RoutineHistoryDetailDataView.h"

#include "app/FitnessApplication.h"
#include "app/GameObjectManager.h"
#include "app/home/MainPanel.h"
#include "catalogue/bodyparts/BodyPartTable.h"
#include "history/RoutineHistoryExerciseDetailDataView.h"
#include "history/RoutineTimeSpentView.h"
#include "platform/Language.h"
#include "platform/ui/controls/ShownText.h"

#include <algorithm>
#include <cmath>

namespace zelmora {

RoutineHistoryDetailDataView::RoutineHistoryDetailDataView(QObject* parent) : PageView(parent)
{
    closeButton->onClick([this] { CloseView(); });
    timeSpentButton->onClick([] { App::routineTimeSpentView->open(); });
}

void RoutineHistoryDetailDataView::UpdateUILanguage()
{
    titleText->setText(localized("训练记录", "Training History"));
    timeSpentButton->setText(localized("训练时长", "Time Spent"));
    if (App::mainPanel->trainingRecordsAreUnreadable()) {
        noHistoryText->setText(localized("训练记录暂时无法读取", "Records cannot be read now"));
        noHistoryNoteText->setText(localized("记录可以读取后，完成的训练会显示在这里",
                                             "Your workouts will be listed here once they can be read."));
    } else {
        noHistoryText->setText(localized("还没有训练记录", "No workouts yet"));
        noHistoryNoteText->setText(localized("完成的训练会显示在这里", "The workouts you finish will be listed here."));
    }
}

void RoutineHistoryDetailDataView::RetrieveDataAndUpdate(std::vector<WorkoutRoutineResult> newItems)
{
    // The texts are set again with each new list, because whether the records can be read may have
    // changed since Start().
    UpdateUILanguage();
    // Emptiness is read before the move below, which may leave newItems empty.
    noHistoryText->setActive(newItems.empty());
    Data.ResetItems(std::move(newItems));
}

// Sets the five labels and the click together, so a row that is used again keeps nothing of its
// former workout.
void RoutineHistoryDetailDataView::UpdateViewsHolder(Row& row, const WorkoutRoutineResult& workout)
{
    QStringList bodyParts;
    for (const QString& key : workout.bodyPartKeyStrings)
        bodyParts.append(BodyPartTable::getBodyPartName(key));

    row.RoutineTitle->setText(localized("训练：", "Training: ") + bodyParts.join("--"));
    row.ProgramNameText->setText(shownText(workout.title));
    row.RoutineCreateTimeText->setText(App::UnixTimeStampToDateTimeString(workout.createTimestamp));
    row.TimeSpentText->setText(
        localized("时长：%1min", "Time Spent: %1min").arg(std::ceil(workout.totalTimeSeconds / 60), 0, 'f', 0));
    row.ExerciseCountText->setText(localized("动作：%1个", "Exercise Count: %1").arg(workout.exerciseCount));
    // The click holds its own copy of the workout and so does not depend on the list item.
    row.onClick([workout] { OnItemClick(workout); });
}

namespace {

/// The workout's own body parts; or, for one stopped before any exercise of it was finished, which names none, those of
/// its sets in the order they were done, so that its sets still show.
QStringList bodyPartsShown(const WorkoutRoutineResult& workout, const std::vector<WorkoutPlanActionSetResult>& sets)
{
    // One non-empty key is enough to take the list as it stands; a list of empty strings counts as
    // naming none.
    if (std::ranges::any_of(workout.bodyPartKeyStrings, [](const QString& key) { return !key.isEmpty(); }))
        return workout.bodyPartKeyStrings;
    QStringList keys;
    for (const WorkoutPlanActionSetResult& set : sets) {
        // Keeps the first place of a repeated key: sets of chest, back, chest give chest, back.
        if (!keys.contains(set.bodyPartKey))
            keys.append(set.bodyPartKey);
    }
    return keys;
}

} // namespace

void RoutineHistoryDetailDataView::OnItemClick(const WorkoutRoutineResult& model)
{
    // Logged but not refused, as bodyPartsShown() can still take the body parts from the sets.
    if (model.bodyPartKeyStrings.isEmpty())
        logError("RoutineHistoryDetailDataListView OnItemClick model.bodyPartKeyStrings.Count: ", 0);

    RoutineHistoryExerciseDetailDataView* summary = App::gameObjectManager->routineHistoryExerciseDetailDataView;
    // The shared list is newest first; the summary lists exercises and kinds in the order they were done, as the
    // result page does.
    summary->workoutPlanActionSetResults =
        WorkoutPlanActionSetResult::GetWorkoutPlanActionSetResultsByRoutineResultID(model.ID);
    // Turns the summary's own copy, before LoadBodyParts() picks the first tab and reads it.
    std::ranges::reverse(summary->workoutPlanActionSetResults);
    summary->LoadBodyParts(bodyPartsShown(model, summary->workoutPlanActionSetResults));
    App::showViewFromRight(summary, 0, kSlideSeconds, true);
}

void RoutineHistoryDetailDataView::CloseView()
{
    App::hideViewToRight(this);
}

} // namespace zelmora

#include "moc_RoutineHistoryDetailDataView.cpp"
