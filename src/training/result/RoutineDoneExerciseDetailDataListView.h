#pragma once

#include "platform/ui/controls/RecyclingList.h"
#include "training/result/ExerciseResultItem.h"
#include "training/result/RoutineHistoryExerciseDetailDataItemViewHolder.h"

namespace zelmora {

/// A summary of logged sets with a row for each exercise, which leads to its trend chart. SetSummaryList is its skin.
class RoutineDoneExerciseDetailDataListView : public RecyclingList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls belong to their screen.")
public:
    using RecyclingList::RecyclingList;

    /// Shows the summary of the sets, from its top.
    void RetrieveDataAndUpdate(std::span<const WorkoutPlanActionSetResult> sets);
    static void OnExerciseTrendButton(const ExerciseResultItem& model);

private:
    using Row = RoutineHistoryExerciseDetailDataItemViewHolder;

    void OnDataRetrieved(std::vector<ExerciseResultItem> newItems) { Data.ResetItems(std::move(newItems)); }
    static void UpdateViewsHolder(Row& row, const ExerciseResultItem& item);

    ListData<ExerciseResultItem, Row> Data{this, UpdateViewsHolder};
};

} // namespace zelmora
