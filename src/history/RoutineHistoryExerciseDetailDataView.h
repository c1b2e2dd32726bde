#pragma once

#include "app/lists/Choices.h"
#include "platform/ui/PageView.h"
#include "training/result/RoutineDoneExerciseDetailDataListView.h"

namespace zelmora {

/// What was done in one finished workout: a tab for each body part, and under it the sets of each exercise.
class RoutineHistoryExerciseDetailDataView : public PageView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit RoutineHistoryExerciseDetailDataView(QObject* parent);

    CONTROL(Label, titleText)
    CONTROL(Button, closeButton)
    CONTROL(Choices, bodyPartContents)
    CONTROL(RoutineDoneExerciseDetailDataListView, listView)

    /// All sets of the workout; set them before LoadBodyParts().
    std::vector<WorkoutPlanActionSetResult> workoutPlanActionSetResults;

    /// Makes the tabs and chooses the first.
    void LoadBodyParts(const QStringList& keys);

private:
    void Start() override { UpdateUILanguage(); }
    void UpdateUILanguage();
    void CloseView();
    void OnBodyPartButtonClick(const QString& bodyPartKey);
    void ChangeBodyPart(const QString& bodyPartKey);

    QStringList bodyParts;
};

} // namespace zelmora
