#pragma once

#include "platform/loop/Timer.h"
#include "platform/ui/View.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Group.h"
#include "platform/ui/controls/Picture.h"
#include "training/player/rules/Workout.h"

#include <optional>

namespace zelmora {

struct ResumeState;

/// The workout player, which guides the user through one training day, set by set. The rules are in `Workout`; the
/// player shows them, times them and speaks them. Each group of operations has its own source file.
class WorkoutPlansView : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
    Q_PROPERTY(int panelHeight MEMBER kPanelHeight CONSTANT)
public:
    /// The panel at the foot of the screen. The figure performs between it and the header.
    static constexpr int kPanelHeight = 800;

    explicit WorkoutPlansView(QObject* parent);

    CONTROL(Group, header)
    CONTROL(Button, stopButton)
    CONTROL(Label, workoutPlanTitle)
    CONTROL(Label, totalTimeTextTimer)
    CONTROL(Button, exerciseVoiceExplainButton)
    CONTROL(Picture, exerciseVoiceExplainButtonImage)
    CONTROL(Button, workoutPlanExerciseListButton)

    CONTROL(Group, doingViewsGameObject)
    CONTROL(Button, actionTitle)
    CONTROL(Button, exerciseTipsButton)
    CONTROL(Label, actionSetIndexText)
    CONTROL(Group, WeightRepsTextGameObject)
    CONTROL(Button, WeightEditButton)
    CONTROL(Label, WeightText)
    CONTROL(Label, WeightUnitText)
    CONTROL(Label, actionRepWeightLabelXXX)
    CONTROL(Button, RepsEditButton)
    CONTROL(Label, RepsText)
    CONTROL(Label, RepsUnitText)
    CONTROL(Button, preActionButton)
    CONTROL(Button, doneButton)
    CONTROL(Button, nextActionButton)
    CONTROL(Label, nextActionText)
    CONTROL(Label, nextActionTitle)

    CONTROL(Group, restingViewsGameObject)
    CONTROL(Button, restingTimeTitleText)
    CONTROL(Label, restingTimer)
    CONTROL(Button, addTimeButton)
    CONTROL(Button, skipButton)
    CONTROL(Label, skipButtonText)
    CONTROL(Label, afterRestText)

    /// Null while no workout runs.
    const Workout* workout() const { return m_workout ? &*m_workout : nullptr; }
    /// The current exercise, or 0 while no workout runs.
    int GetCurrentExerciseID() const { return m_workout ? m_workout->current().actionID : 0; }

    // SetLoop.cpp

    /// Brings the player up over the exercise page.
    void slideIn();
    void StartDoing(WorkoutPlan workoutPlan, std::vector<WorkoutPlanActionItemModel> itemModelList);

    // Edits.cpp. The list of exercises calls these with positions in the workout.

    void onAddSet(int position);
    void onReduceSet(int position);
    void ExChangeItem(int draggedItemIndex, int newItemIndex);

    // VoiceGuide.cpp

    bool isVoiceGuideOpen = true;
    void SaveWorkoutPlansOptions() const;

    // Interruptions.cpp

    /// The seconds still to go, while a rest counts down.
    std::optional<double> restLeft() const;
    /// Lets the rest and the stopwatch catch up with time for which the frames stood still.
    void passTimeAway(double seconds);
    /// Keeps the running workout for the next start, so that a crash or a kill loses at most the set in progress.
    /// False when no workout runs or the file could not take it.
    bool SaveRoutineStatusData() const;
    /// Offers to go on with a workout that was interrupted. Call it once the training records are loaded, or with
    /// false when they could not be read: a workout of the user's routines then waits for them.
    void LoadRoutineStatusData(bool routinesAreRead = true);

    // Endings.cpp

    /// Stores the workouts that the records refused before, kept or held, and tells the user when they take any.
    void storeKeptWorkouts();

private:
    // WorkoutPlansView.cpp
    void Start() override;
    void UpdateUILanguage();
    /// The action, for as long as there is a workout: the controls can still be hit while the player slides away.
    std::function<void()> whileRunning(std::function<void()> action);
    void showGroup(Group* group);
    void showCurrentExercise();
    void UpdateActionTitleText();
    void updateSetIndexText();
    void UpdateWeightAndReps();
    void onExerciseTipsButton();

    // SetLoop.cpp
    void run(Workout workout, double secondsSpent);
    /// Keeps the running workout after a set, and tells the user once when the disk cannot take it.
    void keepLoggedSets();
    /// Keeps the time trained as it grows, so that a kill long after the last set loses little of it.
    void keepTimeTrained();
    /// Writes the resume state; false when the disk did not take it.
    bool keepProgress();
    void playCurrentExercise();
    void doneAction();
    void startRest(Workout::Step step);
    void onAddTimeButton();
    void restingTimeDone(bool shakeButton);
    void nextAction() { moveBy(+1, nextActionButton); }
    void preAction() { moveBy(-1, preActionButton); }
    void moveBy(int positions, Button* pressed);

    // Edits.cpp
    void OnChangeWeight();
    void ChangeWeightOK(int weight);
    void OnChangeReps();
    void ChangeRepsOK(int number);
    void OnChangeRestTime();
    void ChangeRestTimeOK(int seconds);
    void showPlanExerciseListView();
    /// Shows the edits, and keeps them for the next start.
    void showEditedExercises();
    void UpdateRoutineExercisesInDB() const;

    // VoiceGuide.cpp
    void LateUpdate() override;
    void LoadWorkoutPlansOptions();
    void showVoiceGuideSwitch();
    void onSwitchVoiceGuideValueChanged();
    void SetCurrentExerciseSpeakStringsUnDone();
    void speak(const QString& cue) const;

    // Interruptions.cpp
    void ContinueDoing(ResumeState state);
    static void RemoveLocalRoutineStatusData();

    // Endings.cpp
    void endAfterLastSet();
    void stopWorkoutPlanModalWindow();
    void StopOrDoneWorkoutPlan();
    void stopWorkoutPlan();
    void DoneWorkoutPlan();
    /// Ends the interrupted workout that the user chose not to go on with.
    void CancelContinueDoing(const ResumeState& state);
    /// Keeps an interrupted workout that can no longer go on with the workouts to be stored, so that its sets are not
    /// lost to the next workout.
    void keepUnresumableWorkout();
    /// Before the running workout's state takes the place of a saved one, keeps the saved one apart when it is another
    /// workout's and worth saving. False when it could not be kept, so that it must not be overwritten.
    bool keepAnotherWorkoutsState() const;
    void tearDown();
    void StopDoing();

    std::optional<Workout> m_workout;
    Timer m_rest{Timer::Kind::Countdown};
    Timer m_stopwatch{Timer::Kind::Stopwatch};
    /// The stopwatch's reading when the resume state was last written from here.
    double m_timeKept = 0;
    /// Whether this workout has said that the disk cannot take its sets.
    bool m_hasToldSetsAreNotKept = false;
};

} // namespace zelmora
