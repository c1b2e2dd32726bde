/*
 * Declares the history page, whose rows come from the vector given to RetrieveDataAndUpdate();
 * Data ties the workouts to historyList, and a click on a row leads to the workout's details.
 */
#pragma once

#include "history/RoutineHistoryDetailDataListItemViewHolder.h"
#include "platform/ui/PageView.h"
#include "platform/ui/controls/RecyclingList.h"
#include "training/records/WorkoutRoutineResult.h"

namespace zelmora {

/// The page that lists every finished workout.
class RoutineHistoryDetailDataView : public PageView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit RoutineHistoryDetailDataView(QObject* parent);

    CONTROL(Label, titleText)
    CONTROL(Button, closeButton)
    CONTROL(Button, timeSpentButton)
    CONTROL(RecyclingList, historyList)
    CONTROL(Label, noHistoryText)
    CONTROL(Label, noHistoryNoteText)

    void RetrieveDataAndUpdate(std::vector<WorkoutRoutineResult> newItems);

private:
    using Row = RoutineHistoryDetailDataListItemViewHolder;

    void Start() override { UpdateUILanguage(); }
    void UpdateUILanguage();
    void CloseView();
    static void UpdateViewsHolder(Row& row, const WorkoutRoutineResult& workout);
    static void OnItemClick(const WorkoutRoutineResult& model);

    // Must stay below historyList, because members are initialized in the order of declaration and
    // this initializer reads it.
    ListData<WorkoutRoutineResult, Row> Data{historyList, UpdateViewsHolder};
};

} // namespace zelmora
