/*
 * Shows one row per exercise of a workout: RetrieveDataAndUpdate summarises the sets and replaces
 * the list's items, UpdateViewsHolder fills a row from its item, and a click on a row opens that
 * exercise's trend view.
 */
#include "training/result/RoutineDoneExerciseDetailDataListView.h"

#include "catalogue/exercises/ExerciseManager.h"
#include "explore/lists/rows/ExerciseIcon.h"
#include "history/RoutineHistoryExerciseDataTrendView.h"

#include <array>

namespace zelmora {

void RoutineDoneExerciseDetailDataListView::RetrieveDataAndUpdate(std::span<const WorkoutPlanActionSetResult> sets)
{
    OnDataRetrieved(summarise(sets));
    scrollTo(0);
}

void RoutineDoneExerciseDetailDataListView::OnExerciseTrendButton(const ExerciseResultItem& model)
{
    App::routineHistoryExerciseDataTrendView->open(model.exerciseID);
}

void RoutineDoneExerciseDetailDataListView::UpdateViewsHolder(Row& row, const ExerciseResultItem& item)
{
    row.titleText->setText(ExerciseManager::getExerciseName(item.exerciseID));
    showExerciseIcon(row.exerciseImage, item.exerciseID);

    const QStringList lines = item.lines();
    const std::array labels{row.exerciseText1, row.exerciseText2, row.exerciseText3};
    // Each label is set even when the item has fewer lines: value() then gives an empty text and
    // the label is switched off, so nothing of an earlier item remains in the row.
    for (int line = 0; line < ExerciseResultItem::kLines; ++line) {
        labels[line]->setText(lines.value(line));
        labels[line]->setActive(line < lines.size());
    }
    // The handler outlives this call, so it holds a copy of the item.
    for (Button* button : {static_cast<Button*>(&row), row.exerciseTrendButton})
        button->onClick([item] { OnExerciseTrendButton(item); });
}

} // namespace zelmora

#include "moc_RoutineDoneExerciseDetailDataListView.cpp"
