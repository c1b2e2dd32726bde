#pragma once

#include "platform/ui/PageView.h"
#include "platform/ui/controls/RecyclingList.h"
#include "training/records/WorkoutPlan.h"
#include "training/routines/BodyPartExerciseViewsHolder.h"

namespace zelmora {

/// Today's routine for one body part: a few of its exercises, picked at random and kept until the user asks for others.
class BodyPartsWorkoutPlansView : public PageView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    enum Opener { kFromBodyPartsList = 1, kFromExercisePanel };

    explicit BodyPartsWorkoutPlansView(QObject* parent);

    CONTROL(Label, bodyPartsWorkoutPlansTitle)
    CONTROL(Button, bodyPartsWorkoutPlansCloseButton)
    CONTROL(Label, workoutPlansBodyPartContent)
    CONTROL(Label, bodyPartsWorkoutPlansExerciseTitle)
    CONTROL(Button, refreshWorkoutPlansExercisesButton)
    CONTROL(RecyclingList, bodyPartsWorkoutPlansExercises)
    CONTROL(Label, bodyPartsWorkoutPlansTips)
    CONTROL(Button, setsTipsText)
    CONTROL(Button, repsTipsText)
    CONTROL(Button, restingTips)
    CONTROL(Button, startButton)
    CONTROL(Label, startButtonText)

    /// An empty key stands for the body part that the figure is exercising.
    void showBodyPartsWorkoutPlansView(const QString& _bodyPartKey, Opener _source);

    /// Such as "4 sets x 10 reps"; `reps` as in `Exercise`.
    static QString setsAndRepsText(int sets, int reps);

private:
    void Start() override;
    static void InitBodyPartWorkoutRoutineModels();
    void UpdateUILanguage();
    void showPick();
    void UpdateViewsHolder(BodyPartExerciseViewsHolder& row, int exerciseID);

    void refreshBodyPartWorkoutPlans();
    void startBodyPartsWorkoutPlan();
    void onBodyPartWorkoutPlanExerciseItemClick(const QString& _bodyPartKey, int exerciseID);
    void closeBodyPartsWorkoutPlansView();
    void makeWayForTheFigure();

    void onSetsTips() { toggleTipPage(setsTipsText, "Sets"); }
    void onRepsTips() { toggleTipPage(repsTipsText, "Reps"); }
    void onRestingTips() { toggleTipPage(restingTips, "RestingBetweenSets"); }
    static void toggleTipPage(Button* tip, const QString& pageName);

    Opener Source = kFromBodyPartsList;
    QString bodyPartKey;
    WorkoutPlan workoutPlan;
    ListData<int, BodyPartExerciseViewsHolder> exerciseIDs{
        bodyPartsWorkoutPlansExercises, std::bind_front(&BodyPartsWorkoutPlansView::UpdateViewsHolder, this)};
};

} // namespace zelmora
