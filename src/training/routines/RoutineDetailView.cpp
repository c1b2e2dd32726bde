/*
 * Shows one routine as texts for its choices, a recycling list of its days and a dropdown with the
 * day to start. UpdateRoutineData comes first: it sets the shared model that the other methods
 * read. Rows are filled through UpdateViewsHolder, and a tap on one leads to the editing of that
 * day. Starting passes the routine and the picked day to the main panel, and deleting asks the
 * user before it touches anything.
 */
#include "training/routines/RoutineDetailView.h"

#include "app/ButtonManager.h"
#include "app/dialogs/ModalWindows.h"
#include "app/home/MainPanel.h"
#include "explore/lists/rows/ExerciseIcon.h"
#include "platform/Language.h"
#include "training/routines/CreateWorkoutRoutineView.h"

namespace zelmora {

namespace {

QString dayLabel(int number)
{
    return localized(concatenated("第", number, "次训练"), App::getEnglishNumber(number) + " Training");
}

// Puts a single 0 in front whatever the length of the number: 2 gives "02" and 10 gives "010".
QString daySuffix(int number)
{
    return concatenated('0', number);
}

/// 0 for a day without exercises.
int firstExerciseID(const WorkoutRoutineModel& routine, const RoutineBodyPart& day)
{
    // Only the first body part is looked at. For a day without body parts, value(0) gives an empty
    // key where plain indexing would be out of range.
    const RoutineEntries entries = routine.GetRoutineBodypartExercises(day.bodyParts.value(0), day.index);
    return entries.empty() ? 0 : entries.front()->exerciseID;
}

} // namespace

RoutineDetailView::RoutineDetailView(QObject* parent) : PageView(parent)
{
    closeButton->onClick([this] { CloseView(); });
    deleteButton->onClick([this] { OnDeleteRoutine(); });
    startButton->onClick([this] { OnStartRoutine(); });
    routineIndexDropdown->onPicked([this](int value) { OnRoutineIndexDropdownValueChanged(value); });
}

void RoutineDetailView::UpdateRoutineData(std::shared_ptr<WorkoutRoutineModel> model)
{
    workoutRoutineModel = std::move(model);
    logInfo("workoutRoutineModel.ID: ", workoutRoutineModel->ID,
            " Exercise Count: ", workoutRoutineModel->routineBodyPartExercises.size());
    UpdateRoutineBodyPartsData();
    UpdateUILanguage();
    // A routine shown earlier may have left the list scrolled down, so each new one starts at the
    // top.
    routineDetailPanel->scrollTo(0);
}

void RoutineDetailView::UpdateUILanguage()
{
    const WorkoutRoutineModel& routine = *workoutRoutineModel;
    headerTitleText->setText(localized("计划详情", "Routine Details"));
    deleteButton->setText(localized("删除计划", "Delete routine"));
    startButtonText->setText(localized("开始训练", "Start"));
    goalTitleText->setText(localized("训练目的", "Training Goal"));
    goalButtonText->setText(routine.GetGoalText());
    rateTitleText->setText(localized("训练频率", "Training Rate"));
    rateButtonText->setText(localized("%1次/周", "%1 Times Per Week").arg(routine.rate));
    sceneVersionTitleText->setText(localized("训练版本", "Training Scene Version"));
    sceneVersionButtonText->setText(routine.GetSceneVersionText() + localized("版本", " Version"));
    bodyPartsPanelTitleText->setText(localized("训练部位", "Body Parts"));
}

void RoutineDetailView::UpdateRoutineBodyPartsData()
{
    WorkoutRoutineModel& routine = *workoutRoutineModel;
    // These point into the model's own days, so that an edit made from a row reaches the routine
    // itself. They hold only while the model keeps its days in place, which is why the list is
    // refilled after edits.
    std::vector<RoutineBodyPart*> days;
    QStringList labels;
    for (RoutineBodyPart& day : routine.routineBodyParts) {
        days.push_back(&day);
        // Taken after the push, so the first day is number 1. The rows count the same way with
        // itemIndex() + 1, and so a row and its dropdown option carry the same label.
        const int number = int(days.size());
        logInfo("UpdateRoutineBodyPartsData RoutineBodyPart, index: ", daySuffix(number));
        labels += dayLabel(number);
    }
    m_days.ResetItems(std::move(days));

    // Runs before the current day is read below, since it is what proposes that day. The options
    // are likewise set before the value, which is a position among them.
    routine.proposeNextDay();
    routineIndexDropdown->setOptions(labels);
    // The model counts days from 1 and the dropdown from 0: day 3 is value 2, and OnStartRoutine
    // adds the 1 back.
    routineIndexDropdown->setValue(routine.currentDoingRoutineBodyPartIndex - 1);
}

void RoutineDetailView::UpdateViewsHolder(RoutineDayViewsHolder& row, RoutineBodyPart* day)
{
    const WorkoutRoutineModel& routine = *workoutRoutineModel;
    const int number = row.itemIndex() + 1;
    row.nameAfter(daySuffix(number));
    showExerciseIcon(row.exerciseImage, firstExerciseID(routine, *day));
    // The title marks its day label as bold, which would show as plain characters without rich
    // text.
    row.titleText->setRichText(true);
    row.titleText->setText("<b>" + dayLabel(number) + "</b>: " + day->GetBodyPartsName());
    row.countText->setText(localized("动作数: %1, 总组数: %2", "%1 exercises, %2 sets")
                               .arg(routine.GetRoutineExercisesCount(*day))
                               .arg(routine.GetRoutineTotalSetsCount(*day)));
    row.timeText->setRichText(true);
    row.timeText->setText(day->GetTime());
    // The handler keeps the pointer to the day shown now. Rows are reused for other days, so it
    // has to be set at each filling.
    row.onClick([this, day] { OnEditRoutineBodyPartAndExercises(*day); });
}

void RoutineDetailView::OnRoutineIndexDropdownValueChanged(int newValue) const
{
    logInfo("OnRoutineIndexDropdownValueChanged, new value: ", newValue, ", value: ", routineIndexDropdown->value());
}

void RoutineDetailView::OnStartRoutine()
{
    // Logged before the start is tried, so the event counts taps and not workouts begun.
    App::LogEvent("计划详情 点击 开始训练：" + workoutRoutineModel->GetRoutineName());
    // When the main panel refuses, this page and the creation form both stay where they are.
    if (!App::mainPanel->StartWorkoutRoutine(*workoutRoutineModel, routineIndexDropdown->value() + 1))
        return;
    App::hideViewToLeft(this);
    App::hideViewToLeft(App::createWorkoutRoutineView, 0, 0);
}

void RoutineDetailView::OnDeleteRoutine()
{
    confirm({.title = localized("确定删除此训练计划？", "Delete this workout routine？"),
             .onOk = [this] { OnDeleteRoutineOK(); }});
}

void RoutineDetailView::OnDeleteRoutineOK()
{
    // The stored routine goes first. If that fails, the list in memory and the page are left as
    // they were, and the user can try again.
    if (!workoutRoutineModel->DelRoutine()) {
        App::buttonmanager->showSaveFailedToast();
        return;
    }
    // Compares pointers, so just this very object leaves the list. It has to go before the main
    // panel reloads, and the view's own pointer keeps it alive meanwhile.
    std::erase(WorkoutRoutineModel::workoutRoutineModels, workoutRoutineModel);
    App::mainPanel->LoadMyProgramDataAndView();
    CloseView();
}

void RoutineDetailView::CloseView()
{
    App::hideViewToRight(this);
}

} // namespace zelmora

#include "moc_RoutineDetailView.cpp"
