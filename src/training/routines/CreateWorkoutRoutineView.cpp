/*
 * Lets the user compose a routine from goal, weekly rate, scene, gender and birth year. The
 * choices live in workoutRoutineModel, and the controls are set from it: choose stores a changed
 * value, and applyChoices then rebuilds the default body parts and exercises and updates the
 * buttons and slider. OnCreateRoutineButton saves the model, hands it to the shared list of
 * routines, starts a fresh one for the form and opens the detail page of the saved one.
 */
#include "training/routines/CreateWorkoutRoutineView.h"

#include "app/ButtonManager.h"
#include "app/home/MainPanel.h"
#include "app/lists/YearListView.h"
#include "app/navigation/BackGestureCloseView.h"
#include "platform/Language.h"
#include "training/routines/RoutineDetailView.h"

#include <utility>

namespace zelmora {

namespace {

constexpr int kFewestDays = 1;
// Has to lie between the two limits, which bound the slider.
constexpr int kDefaultDays = 3;
constexpr int kMostDays = 6;

} // namespace

CreateWorkoutRoutineView::CreateWorkoutRoutineView(QObject* parent) : PageView(parent)
{
    closeButton->onClick([this] { CloseView(); });
    gainMuscleButton->onClick([this] { onGainMuscleButton(); });
    lossFatButton->onClick([this] { onLossFatButton(); });
    gymVersionButton->onClick([this] { onGymVersionButton(); });
    homeVersionButton->onClick([this] { onHomeVersionButton(); });
    maleButton->onClick([this] { OnMaleButton(); });
    femaleButton->onClick([this] { OnFemaleButton(); });
    ageButton->onClick([this] { OnAgeButton(); });
    createRoutineButton->onClick([this] { OnCreateRoutineButton(); });

    rateSlider->setMinValue(kFewestDays);
    rateSlider->setMaxValue(kMostDays);
    rateSlider->setWholeNumbers(true);
    // Attached after the range is set, so that the limits cannot trigger a change while the model
    // is not yet filled in.
    rateSlider->onValueChanged([this](double) { onRateSliderValueChanged(); });
    rateSlider->beiginDrag(OnRateSliderBeginDrag);
    rateSlider->endDrag(OnRateSliderEndDrag);
}

void CreateWorkoutRoutineView::Start()
{
    CreateWorkoutRoutineModel();
}

void CreateWorkoutRoutineView::UpdateUILanguage()
{
    headerTitleText->setText(localized("创建计划", "Create Routine"));
    goalPanelTitleText->setText(localized("训练目的", "Training Goal"));
    gainMuscleButtonText->setText(localized("增肌", "Gain Muscles"));
    lossFatButtonText->setText(localized("减脂", "Lose Fat"));
    ratePanelTitleText->setText(localized("训练频率", "Training Rate"));
    rateText->setText(localized("%1次/周", "%1 Times per Week").arg(workoutRoutineModel.rate));
    sceneVersionPanelTitleText->setText(localized("训练版本", "Training Scene Version"));
    gymVersionButtonText->setText(localized("健身房版本", "Gym Version"));
    homeVersionButtonText->setText(localized("居家版本", "Home Version"));
    genderPanelTitleText->setText(localized("性别", "Gender"));
    maleButtonText->setText(localized("男", "Male"));
    femaleButtonText->setText(localized("女", "Female"));
    agePanelTitleText->setText(localized("出生年份", "Year Of Birth"));
    ageButtonText->setText(localized("请选择", "Please Select"));
    createRoutineButtonText->setText(localized("创建计划", "Create Routine"));
}

// Resets the whole form, at the start and after a routine has been created. The model must be
// filled first, because applyChoices sets the controls from it and UpdateUILanguage reads its
// rate. The latter also puts the year button back to its prompt, matching the unset age.
void CreateWorkoutRoutineView::CreateWorkoutRoutineModel()
{
    logInfo("Create workoutRoutineModel ID: ", WorkoutRoutineModel().ID);
    workoutRoutineModel = {
        .ID = kUnset, .goal = kGainMuscle, .rate = kDefaultDays, .sceneVersion = kGym, .gender = kMale, .age = kUnset};
    applyChoices();
    UpdateUILanguage();
}

void CreateWorkoutRoutineView::applyChoices()
{
    WorkoutRoutineModel& routine = workoutRoutineModel;
    routine.SetDefaultRoutineBodyParts();
    routine.SetAllDefaultRoutineExercises();

    gainMuscleButton->setChosen(routine.goal == kGainMuscle);
    lossFatButton->setChosen(routine.goal == kLoseFat);
    gymVersionButton->setChosen(routine.sceneVersion == kGym);
    homeVersionButton->setChosen(routine.sceneVersion == kHome);
    maleButton->setChosen(routine.gender == kMale);
    femaleButton->setChosen(routine.gender == kFemale);
    // If this reports a change, choose finds the rate already stored and stops, so the two do not
    // call each other endlessly.
    rateSlider->setValue(routine.rate);
}

// `choice` must be a field of workoutRoutineModel, since applyChoices works on that. Going from 3
// to 4 rebuilds the defaults; choosing 4 again leaves them alone.
void CreateWorkoutRoutineView::choose(int& choice, int code)
{
    if (std::exchange(choice, code) != code)
        applyChoices();
}

void CreateWorkoutRoutineView::onRateSliderValueChanged()
{
    choose(workoutRoutineModel.rate, qRound(rateSlider->value()));
    rateText->setText(localized("%1次/周", "%1 Times Per Week").arg(workoutRoutineModel.rate));
}

// Holds off the back gesture for the length of the drag; OnRateSliderEndDrag must follow to allow
// it again.
void CreateWorkoutRoutineView::OnRateSliderBeginDrag()
{
    App::backGestureCloseView->canBackGestureCloseView = false;
}

void CreateWorkoutRoutineView::OnRateSliderEndDrag()
{
    App::backGestureCloseView->canBackGestureCloseView = true;
}

void CreateWorkoutRoutineView::OnAgeButton()
{
    App::buttonmanager->shakeScaleButton(ageButton);
    yearListView->RetrieveDataAndUpdate(YearListView::kForRoutineCreator);
    App::showViewFromButtom(yearListView);
}

// age holds the year of birth, such as 1990, not a number of years. It is stored without choose,
// so the default exercises are not rebuilt.
void CreateWorkoutRoutineView::OnRoutineChangeAge(int newYear)
{
    workoutRoutineModel.age = newYear;
    ageButtonText->setText(QString::number(newYear));
    App::buttonmanager->shakeScaleButton(ageButton);
}

void CreateWorkoutRoutineView::OnCreateRoutineButton()
{
    if (workoutRoutineModel.age == kUnset) {
        App::buttonmanager->showToast(localized("请选择出生年份！", "Please Select Year Of Birth"));
        return;
    }
    // The form stays open with its choices, for another try.
    if (!workoutRoutineModel.SaveDataToLocalDB()) {
        App::buttonmanager->showSaveFailedToast();
        return;
    }
    // The model is given away here, only once it has been saved, and CreateWorkoutRoutineModel
    // below must refill it before the form is used again.
    const auto routine = std::make_shared<WorkoutRoutineModel>(std::move(workoutRoutineModel));
    WorkoutRoutineModel::workoutRoutineModels.push_back(routine);
    CreateWorkoutRoutineModel();

    CloseView();
    App::routineDetailView->UpdateRoutineData(routine);
    App::showViewFromRight(App::routineDetailView, 0, kSlideSeconds, true);
    App::mainPanel->LoadMyProgramDataAndView();
    App::LogEvent("点击 创建计划，创建计划完成");
}

void CreateWorkoutRoutineView::CloseView()
{
    App::hideViewToRight(this);
}

} // namespace zelmora

#include "moc_CreateWorkoutRoutineView.cpp"
