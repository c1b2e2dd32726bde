#pragma once

#include "app/FitnessApplication.h"
#include "app/home/ProgramCard.h"
#include "platform/ui/PageView.h"
#include "platform/ui/controls/Group.h"
#include "platform/ui/controls/InputField.h"
#include "training/database/RecordKeeper.h"
#include "training/records/WorkoutPlanActionSetResult.h"

#include <array>
#include <memory>
#include <optional>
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

    // TrainingRecords.cpp

    /// The records were tried and could not be read, and are not yet: the pages that show them say so.
    bool trainingRecordsAreUnreadable() const { return m_recordsAreUnreadable; }
    /// Tries the records again at once when they could not be read, as on a return to the foreground.
    void readUnreadableTrainingRecords();
    /// After a store that failed: looks at the records again every few seconds until they are sound and have taken
    /// the workouts that wait for them.
    void readTrainingRecordsUntilSound();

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
    /// Fills the pages once `looked` holds what the start's look at the records found.
    Task InitData(std::shared_ptr<std::optional<TrainingDatabase::Inspection>> looked);
    void loadPictures();

    // TrainingRecords.cpp

    /// Fills every list of the records from the file, the sets from what was read already. It runs as the look ends,
    /// before anything else can use the records.
    static void loadTrainingRecords(WorkoutPlanActionSetResult::Stored sets);
    void showWhetherTrainingRecordsAreRead(bool areRead);
    /// Tells the user what was found when the records were opened, if anything is amiss, and then offers to resume an
    /// interrupted workout.
    void tellOfTrainingRecords(const TrainingDatabase::Inspection& inspection);
    /// Looks at them again and loads them once read. `tellWhenUnreadable` asks again when they still cannot be, also
    /// when a look that runs already ends.
    void readTrainingRecordsAgain(bool tellWhenUnreadable);
    bool trainingRecordsNeedAnotherLook() const;
    Task readTrainingRecordsWhenTheyCanBe();
    /// Tells of the files other than the records that were found damaged and set aside, when the dialog is free.
    void tellOfDamagedFiles();

    bool m_haveTriedRecords = false;
    bool m_haveLookedForDamagedFiles = false;
    bool m_recordsAreUnreadable = false;
    bool m_tellWhenUnreadable = false;
    bool m_isRetryingRecords = false;
    /// Whether what keeps the records from being whole or written to has been told since the start.
    bool m_hasToldFlaw = false;

    std::array<ProgramCard*, 3> myProgramObjs() const { return {MyProgram1, MyProgram2, MyProgram3}; }
};

} // namespace zelmora
