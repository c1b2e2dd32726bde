/*
 * Applies the edits a user makes to the workout in m_workout: weight, reps or hold time, rest,
 * number of sets and order of exercises. A number is asked for through ask(), which hands an
 * accepted one to the matching OK method. An edit that is taken changes m_workout first, is then
 * saved with SaveRoutineStatusData(), and then refreshes what depends on it. Edits of sets and
 * order share showEditedExercises() for the last two steps. The rest is also stored for later
 * workouts at once, while changed exercises reach the routine through
 * UpdateRoutineExercisesInDB().
 */
#include "training/player/WorkoutPlansView.h"

#include "app/ButtonManager.h"
#include "app/FitnessApplication.h"
#include "app/GameObjectManager.h"
#include "app/dialogs/InputFieldChangeModalView.h"
#include "app/navigation/ListViewManager.h"
#include "catalogue/exercises/Exercise.h"
#include "platform/Language.h"
#include "platform/process/Services.h"
#include "training/player/list/RoutineExerciseListView.h"
#include "training/records/WorkoutRoutineModel.h"

namespace zelmora {
namespace {

/// The texts of a dialog that asks for a number above zero.
struct NumberQuestion {
    QString title;
    QString placeholder;
    QString whenEmpty;
    QString whenZero;
};

// Built afresh at each call, so localized() is asked again whenever a dialog opens.
NumberQuestion weightQuestion()
{
    return {localized("修改重量", "Change the weight"), localized("请输入重量(kg)", "Please enter the weight(kg)"),
            localized("重量不能修改成空！", "Weight can't be changed to empty!"),
            localized("重量不能修改成0！", "Weight cannot be changed to 0!")};
}

NumberQuestion repsQuestion()
{
    return {localized("修改每组的次数", "Modify the reps for each set"),
            localized("请输入每组次数", "Please enter the reps"),
            localized("每组的次数不能修改成空！", "Reps for each set can't be change to empty!"),
            localized("每组的次数不能修改成0！", "Reps for each set can't be change to 0!")};
}

NumberQuestion holdQuestion()
{
    return {localized("修改每组的时间", "Modify the time for each set"),
            localized("请输入每组的时间(秒)", "Please enter the time(s)"),
            localized("每组的时间不能修改成空！", "Time for each set can't be change to empty!"),
            localized("每组的时间不能修改成0！", "Time for each set can't be change to 0!")};
}

// As ask() turns 0 down, the rest cannot be switched off through this dialog.
NumberQuestion restQuestion()
{
    return {localized("修改组间休息时间", "Modify the rest time between sets"),
            localized("请输入时间(秒)", "Please enter the rest time(s)"),
            localized("组间休息时间不能修改成空！", "The rest time can't be changed to empty!"),
            localized("组间休息时间不能修改成0！", "The rest time can't be changed to 0!")};
}

/// The dialog stays open until it has a number for `onAnswer`, or is cancelled.
void ask(const NumberQuestion& question, std::function<void(int)> onAnswer)
{
    InputFieldChangeModalView* dialog = App::gameObjectManager->inputFieldChangeModalView;
    // The capture copies the question and `onAnswer`, since the callback runs after the caller's
    // temporaries are gone.
    dialog->ask(question.title, question.placeholder, [=](const QString& typed) {
        // toInt() also gives 0 for text it cannot read as an int, so "2.5" or "99999999999" gets
        // the whenZero text, and only an empty field gets whenEmpty.
        if (typed.toInt() == 0) {
            App::buttonmanager->showToast(typed.isEmpty() ? question.whenEmpty : question.whenZero);
            dialog->inputField->setFocused(true);
            return;
        }
        dialog->close();
        onAnswer(typed.toInt());
    });
}

/// Keeps the rest for the routine's later workouts. A program has its own again next time.
void storeRestingTime(int routineID, int seconds)
{
    const auto routine = WorkoutRoutineModel::GetWorkoutRoutineModel(routineID);
    routine->restingTime = seconds;
    // A body part routine keeps its rest in the preferences, under its ID as text, and a user's
    // routine in the database. For other kinds the test before || is already true, so nothing is
    // written and no failure is shown.
    const bool isStored =
        routineKind(routineID) == RoutineKind::BodyPart
            ? services().preferences.setInt(toText(routineID), seconds)
            : routineKind(routineID) != RoutineKind::User || routine->UpdateRoutineRestingTimeInLocalDB(seconds);
    if (!isStored)
        App::buttonmanager->showSaveFailedToast();
}

} // namespace

void WorkoutPlansView::OnChangeWeight()
{
    // The callback holds `this`, so the view has to outlive the open dialog.
    ask(weightQuestion(), [this](int weight) { ChangeWeightOK(weight); });
}

void WorkoutPlansView::ChangeWeightOK(int weight)
{
    m_workout.value().setWeight(weight);
    SaveRoutineStatusData();
    UpdateWeightAndReps();
}

void WorkoutPlansView::OnChangeReps()
{
    // Both questions end in ChangeRepsOK(): the seconds of a hold go to setReps() just as a count
    // of reps does.
    ask(isTimedHold(m_workout->current().reps) ? holdQuestion() : repsQuestion(),
        [this](int number) { ChangeRepsOK(number); });
}

void WorkoutPlansView::ChangeRepsOK(int number)
{
    m_workout.value().setReps(number);
    SaveRoutineStatusData();
    UpdateWeightAndReps();
    logInfo("ChangeRepsOK, newReps: ", number, ", currentActionItemModel.reps: ", m_workout->current().reps);
}

void WorkoutPlansView::OnChangeRestTime()
{
    ask(restQuestion(), [this](int seconds) { ChangeRestTimeOK(seconds); });
}

void WorkoutPlansView::ChangeRestTimeOK(int seconds)
{
    m_workout.value().setRestingTime(seconds);
    SaveRoutineStatusData();
    // The rest timer holds a time of its own, so it is given the new one besides the workout.
    m_rest.setCurrentTime(seconds);
    storeRestingTime(m_workout->plan().routineID, seconds);
}

void WorkoutPlansView::showPlanExerciseListView()
{
    App::buttonmanager->shakeScaleButton(workoutPlanExerciseListButton);
    RoutineExerciseListView* list = App::listViewManager->routineExerciseListView;
    list->RetrieveRoutineExerciseListDataAndUpdate(m_workout->items());
    App::showViewFromButtom(App::listViewManager->routineExerciseListViewParent);
    // Scrolled last, once the list has its rows; with position() at 4 it goes to 3.
    list->exerciseList->scrollTo(m_workout->position() - 1);
}

void WorkoutPlansView::onAddSet(int position)
{
    m_workout.value().addSet(position);
    showEditedExercises();
}

void WorkoutPlansView::onReduceSet(int position)
{
    // When the reduction is refused, nothing is saved or redrawn, and the toast gives the reason.
    if (m_workout.value().reduceSet(position)) {
        showEditedExercises();
        return;
    }
    App::buttonmanager->showToast(
        localized("正在进行此动作最后一组，无法减少组数!",
                  "The last set of this exercise is in progress, the number of sets cannot be reduced!"));
}

void WorkoutPlansView::ExChangeItem(int draggedItemIndex, int newItemIndex)
{
    m_workout.value().moveItem(draggedItemIndex, newItemIndex);
    logInfo("WorkoutPlansView ExChangeItem, currentActionIndex: ", m_workout->position());
    showEditedExercises();
}

void WorkoutPlansView::showEditedExercises()
{
    // Runs after m_workout has changed, so that the saved state, the list and the current exercise
    // all come from the edited workout.
    SaveRoutineStatusData();
    App::listViewManager->routineExerciseListView->RetrieveRoutineExerciseListDataAndUpdate(m_workout->items());
    showCurrentExercise();
}

void WorkoutPlansView::UpdateRoutineExercisesInDB() const
{
    logInfo("UpdateRoutineExercisesInDB.......");
    const auto routine = WorkoutRoutineModel::GetWorkoutRoutineModel(m_workout->plan().routineID);
    // A failed write is only reported; m_workout keeps its edits.
    if (!routine->writeBack(m_workout->routineEntries()))
        App::buttonmanager->showSaveFailedToast();
}

} // namespace zelmora
