/*
 * Declares a page whose model, held by value, is the state of the form, while the controls only
 * show and change it. Goal, scene version and gender take one shared route: a button handler
 * passes a field of the model and a code to choose(). The rate comes from a slider, and the year
 * from a separate sheet that answers through OnRoutineChangeAge.
 */
#pragma once

#include "platform/ui/PageView.h"
#include "platform/ui/controls/ChoiceButton.h"
#include "platform/ui/controls/MySlider.h"
#include "training/records/WorkoutRoutineModel.h"

namespace zelmora {

// A forward declaration is enough for the pointer below; code that uses the sheet's members has to
// include its header.
class YearListView;

/// The form that makes a routine of the user's own from five choices. They survive a close, until a routine is created.
class CreateWorkoutRoutineView : public PageView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit CreateWorkoutRoutineView(QObject* parent);

    CONTROL(Label, headerTitleText)
    CONTROL(Button, closeButton)

    CONTROL(Label, goalPanelTitleText)
    CONTROL(ChoiceButton, gainMuscleButton)
    CONTROL(Label, gainMuscleButtonText)
    CONTROL(ChoiceButton, lossFatButton)
    CONTROL(Label, lossFatButtonText)

    CONTROL(Label, ratePanelTitleText)
    CONTROL(MySlider, rateSlider)
    CONTROL(Label, rateText)

    CONTROL(Label, sceneVersionPanelTitleText)
    CONTROL(ChoiceButton, gymVersionButton)
    CONTROL(Label, gymVersionButtonText)
    CONTROL(ChoiceButton, homeVersionButton)
    CONTROL(Label, homeVersionButtonText)

    CONTROL(Label, genderPanelTitleText)
    CONTROL(ChoiceButton, maleButton)
    CONTROL(Label, maleButtonText)
    CONTROL(ChoiceButton, femaleButton)
    CONTROL(Label, femaleButtonText)

    CONTROL(Label, agePanelTitleText)
    CONTROL(Button, ageButton)
    CONTROL(Label, ageButtonText)

    CONTROL(Button, createRoutineButton)
    CONTROL(Label, createRoutineButtonText)

    YearListView* yearListView = nullptr;

    /// The year sheet's answer.
    void OnRoutineChangeAge(int newYear);

private:
    void Start() override;
    void UpdateUILanguage();
    void CreateWorkoutRoutineModel();
    /// Shows the model's choices and gives it the days and exercises that follow from them.
    void applyChoices();

    // The two buttons of a pair pass the same field with different codes, so a pair holds one
    // answer at a time: the gym and home buttons both pass sceneVersion, one with kGym and the
    // other with kHome.
    void onGainMuscleButton() { choose(workoutRoutineModel.goal, kGainMuscle); }
    void onLossFatButton() { choose(workoutRoutineModel.goal, kLoseFat); }
    void onGymVersionButton() { choose(workoutRoutineModel.sceneVersion, kGym); }
    void onHomeVersionButton() { choose(workoutRoutineModel.sceneVersion, kHome); }
    void OnMaleButton() { choose(workoutRoutineModel.gender, kMale); }
    void OnFemaleButton() { choose(workoutRoutineModel.gender, kFemale); }
    // Takes the field by reference, so that one function can set any of the three paired choices.
    void choose(int& choice, int code);

    void onRateSliderValueChanged();
    // Being static, the two drag handlers have no form to work on and cannot touch its choices.
    static void OnRateSliderBeginDrag();
    static void OnRateSliderEndDrag();
    void OnAgeButton();
    void OnCreateRoutineButton();
    void CloseView();

    // A member by value lives as long as the view, so the handlers need no null check.
    WorkoutRoutineModel workoutRoutineModel;
};

} // namespace zelmora
