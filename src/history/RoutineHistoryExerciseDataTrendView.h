#pragma once

#include "app/lists/Choices.h"
#include "history/Trends.h"
#include "platform/chart/LineChart.h"
#include "platform/ui/PageView.h"

namespace zelmora {

/// The chart of one exercise over all finished workouts: its repetitions, its number of sets or its weight.
class RoutineHistoryExerciseDataTrendView : public PageView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit RoutineHistoryExerciseDataTrendView(QObject* parent);

    CONTROL(Label, titleText)
    CONTROL(Button, closeButton)
    CONTROL(Picture, exerciseImage)
    CONTROL(Label, exerciseNameText)
    CONTROL(Choices, kindTabs)
    CONTROL(LineChart, myChart)
    CONTROL(Label, noDataText)

    /// Slides in with every logged set of the exercise, in the kind chosen last.
    void open(int exerciseID);

private:
    void Start() override { UpdateUILanguage(); }
    void UpdateUILanguage();
    void CloseView();
    void UpdateGraphChard();

    TrendKind dataType = TrendKind::RepsPerSet;
    std::vector<WorkoutPlanActionSetResult> workoutPlanActionSetResults;
};

} // namespace zelmora
