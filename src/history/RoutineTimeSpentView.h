#pragma once

#include "app/lists/Choices.h"
#include "platform/chart/LineChart.h"
#include "platform/ui/PageView.h"
#include "training/records/WorkoutRoutineResult.h"

namespace zelmora {

struct RoutinesListItem {
    QString name;
    int routineID = 0;
};

/// The chart of how long each workout of one routine took, above the routines to choose from.
class RoutineTimeSpentView : public PageView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit RoutineTimeSpentView(QObject* parent);

    CONTROL(Label, title)
    CONTROL(Button, closeButton)
    CONTROL(Choices, versionTabs)
    CONTROL(LineChart, myChart)
    CONTROL(Label, noDataText)
    CONTROL(Choices, routinesListView)

    /// Slides in on the gym tab.
    void open();

private:
    void Start() override { UpdateUILanguage(); }
    void UpdateUILanguage();
    void CloseVIew();

    void OnGymVersion();
    void OnHomeVersion();
    void OnRecommendVersion();
    void RetrieveDataAndUpdate(std::vector<RoutinesListItem> newItems);
    void OnItemClick(const RoutinesListItem& model);
    void UpdateGraphChard(const std::vector<WorkoutRoutineResult>& workoutRoutineResults);

    std::vector<RoutinesListItem> m_routines;
};

} // namespace zelmora
