#pragma once

#include "app/FitnessApplication.h"
#include "app/home/ProgramCard.h"
#include "platform/ui/PageView.h"
#include "platform/ui/controls/Group.h"
#include "platform/ui/controls/InputField.h"
#include "training/database/TrainingDatabase.h"
#include "training/records/WorkoutPlanActionSetResult.h"

#include <QFuture>

#include <array>
#include <vector>

namespace zelmora {

class WorkoutRoutineModel;
struct WorkoutPlan;
struct WorkoutPlanActionItemModel;

/// The home page. It also switches the dock's pages and asks before the back key leaves the app.
class MainPanel : public PageView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit MainPanel(QObject* parent);

    CONTROL(Label, appTitle)
    CONTROL(InputField, searchInputField)
    CONTROL(Button, closeSearchInputFieldButton)

    CONTROL(Button, bodyPartButtonNew)
    CONTROL(Label, bodyPartButtonNewText)
    CONTROL(Picture, bodyPartButtonImage)
    CONTROL(Button, exerciseButtonNew)
    CONTROL(Label, exerciseButtonNewText)
    CONTROL(Picture, exerciseButtonNewImage)
    CONTROL(Button, muscleButtonNew)
    CONTROL(Label, muscleButtonNewText)
    CONTROL(Picture, muscleButtonNewImage)
    CONTROL(Button, equipmentsButtonNew)
    CONTROL(Label, equipmentsButtonNewText)
    CONTROL(Picture, equipmentsButtonImage)

    CONTROL(ProgramCard, recommendProgramButton)

    CONTROL(Label, myProgramTitle)
    CONTROL(ProgramCard, MyProgram1)
    CONTROL(ProgramCard, MyProgram2)
    CONTROL(ProgramCard, MyProgram3)
    CONTROL(Group, noProgramView)
    CONTROL(Label, noProgramText)
    CONTROL(Label, noProgramNoteText)
    CONTROL(Button, createProgramButton)
    CONTROL(Label, createProgramButtonText)
    CONTROL(Label, noCreateProgramNoteText)
    OBSERVABLE(int, scrollViewContentHeight, setScrollViewContentHeight, 0)

    void UpdateUILanguage();

    // MyPrograms.cpp

    /// Refills the cards; call it whenever the user's routines have changed.
    void LoadMyProgramDataAndView();
    void OnCreateRoutineButtonClick();
    static void OnWorkoutRoutineClick(const std::shared_ptr<WorkoutRoutineModel>& routineModel);

    // Shortcuts.cpp

    void onTopBodyPartButton();
    void onTopExerciseButton();
    void onTopMuscleButton();
    void onTopEquipmentsButton();
    void OpenRecommendProgramList();

    // DockPages.cpp. `shakeButton` stands for a press by the user: it gives the feedback and sends the usage event.

    void onDockerHomeClick(bool shakeButton);
    void onDockerExerciseButtonClick(bool shakeButton);
    void onDockerMuscleButton(bool shakeButton);
    void onDockerAccountClick(bool shakeButton);

    // WorkoutStart.cpp. False means that there is nothing to train and that the player has not opened.

    /// Starts one training day of a routine of the user's; `routineIndex` counts from 1.
    bool StartWorkoutRoutine(const WorkoutRoutineModel& routineModel, int routineIndex);
    /// Opens the workout player. Build the items with WorkoutPlanActionItemModel::fromCatalogue(); without any, the
    /// user is told that the start has failed.
    bool showWorkoutPlan(WorkoutPlan workoutPlan, std::vector<WorkoutPlanActionItemModel> items);

private:
    void Start() override;
    void Update() override;
    Task InitData(QFuture<TrainingDatabase::Opening> opening, QFuture<WorkoutPlanActionSetResult::Stored> storedSets);
    void loadPictures();

    // TrainingRecords.cpp

    /// Tells the user what was found when the records were opened, if anything is amiss, and then offers to resume an
    /// interrupted workout.
    void tellOfTrainingRecords(const TrainingDatabase::Opening& opening);
    void openTrainingRecordsAgain();

    std::array<ProgramCard*, 3> myProgramObjs() const { return {MyProgram1, MyProgram2, MyProgram3}; }
};

} // namespace zelmora
