/*
 * Shows one recommended program and lets the user train a day of it or add it to their own
 * routines. `LoadData` has to come before a button is used, because the handlers read the program
 * through the pointer it sets. Starting passes a plan and its items to the main panel; adding goes
 * through a limit check and a confirmation before `AddToMyProgram` stores the routine.
 */
#include "training/programs/RecommendProgramDetailsView.h"

#include "app/ButtonManager.h"
#include "app/dialogs/ModalWindows.h"
#include "app/home/MainPanel.h"
#include "app/navigation/ListViewManager.h"
#include "platform/Language.h"
#include "training/programs/ProgramTraining.h"
#include "training/programs/data/RecommendProgramData.h"

#include <algorithm>

namespace zelmora {

RecommendProgramDetailsView::RecommendProgramDetailsView(QObject* parent) : PageView(parent)
{
    closeButton->onClick([this] { CloseView(); });
    ReadMoreButton->onClick([this] { ShowExplanationWebView(); });
    AddButton->onClick([this] { OnAddToMyProgramComform(); });
    startButton->onClick([this] { OnStartProgram(); });
    programIndexDropdown->onPicked([this](int value) { OnProgramIndexDropdownValueChanged(value); });
}

void RecommendProgramDetailsView::Start()
{
    ReadMoreButtonText->setText(localized("查看详情", "Read More"));
    AddButton->setText(localized("添加至我的计划", "Add To My Program"));
    startButtonText->setText(localized("开始训练", "Start Training"));
}

void RecommendProgramDetailsView::LoadData(const RecommendProgram& _recommendProgram)
{
    // Only the address is kept, so the program must outlive its use by this page, including a
    // confirmation that is still open.
    recommendProgram = &_recommendProgram;
    Title->setText(recommendProgram->GetName(false));
    recommendProgramExerciseListView->RetrieveDataAndUpdate(*recommendProgram);

    QStringList days;
    for (int day = 1; day <= recommendProgram->RatePerWeek; ++day)
        days += RecommendProgramExerciseListView::dayLabel(day);
    programIndexDropdown->setOptions(days);
    // Back to the first day, so a day picked for the previous program does not carry over.
    programIndexDropdown->setValue(0);

    // The button is offered only while no routine in the list stems from this program.
    AddButton->setActive(std::ranges::count(WorkoutRoutineModel::workoutRoutineModels, recommendProgram->RoutineID,
                                            &WorkoutRoutineModel::RecommendProgramID)
                         == 0);
}

void RecommendProgramDetailsView::logEvent(const QString& phrase) const
{
    App::LogEvent(phrase + recommendProgram->GetName(false));
}

void RecommendProgramDetailsView::OnProgramIndexDropdownValueChanged(int newValue) const
{
    // Picking a day has no effect beyond this log line. `OnStartProgram` reads the dropdown
    // itself.
    logInfo("OnRoutineIndexDropdownValueChanged, new value: ", newValue, ", value: ", programIndexDropdown->value());
}

void RecommendProgramDetailsView::ShowExplanationWebView() const
{
    logEvent("点击 查看详情 推荐计划：");
    App::showWebViewWithString({}, recommendProgram->GetDescriptionHTML(), {}, false, true);
}

void RecommendProgramDetailsView::CloseView()
{
    logEvent("点击 关闭 推荐计划：");
    App::hideViewToRight(this);
}

void RecommendProgramDetailsView::OnStartProgram()
{
    // The dropdown counts from 0 and days from 1, so the first option is day 1.
    const int day = programIndexDropdown->value() + 1;
    // When the panel does not take the workout, this page stays open and no start is logged or
    // reported.
    if (!App::mainPanel->showWorkoutPlan(planOfDay(*recommendProgram, day), itemsOfDay(*recommendProgram, day)))
        return;
    App::hideViewToLeft(this);
    App::hideViewToLeft(App::listViewManager->recommendProgramListViewParent);
    logEvent("点击 开始 推荐计划：");
    RecommendProgramData::report(RecommendProgramData::Event::Started, recommendProgram->RoutineID);
}

void RecommendProgramDetailsView::OnAddToMyProgramComform()
{
    logEvent("点击 添加到我的计划，推荐计划：");
    // Checked before the dialog, so the user is not asked to confirm what would be refused. The
    // message spells out the number itself and has to change together with the constant.
    if (std::ssize(WorkoutRoutineModel::workoutRoutineModels) >= kMostUserRoutines) {
        App::buttonmanager->showToast(
            localized("添加失败，最多创建3个训练计划！", "Added failed, You can only create up to 3 programs!"));
        return;
    }
    // The routine is built only once the user agrees. Until then nothing is stored, and cancelling
    // leaves just a log entry.
    confirm(
        {.title = localized("添加至我的计划？", "Add To My Program？"),
         .content = localized("添加至我的计划后，可在首页调整动作内容，快速开启训练。",
                              "After adding it to my program, you can adjust the program and quickly start training."),
         .ok = localized("添加", "Add"),
         .onOk = [this] { AddToMyProgram(); },
         .onCancel = [this] { CancelAddToMyProgram(); }});
}

void RecommendProgramDetailsView::CancelAddToMyProgram() const
{
    logEvent("点击 取消 添加到我的计划，推荐计划：");
}

void RecommendProgramDetailsView::AddToMyProgram()
{
    const auto routine = std::make_shared<WorkoutRoutineModel>(routineFrom(*recommendProgram));
    // Saving comes before the list is touched. On failure the routine is dropped, the button stays
    // for another try, and nothing is reported.
    if (!routine->SaveDataToLocalDB()) {
        App::buttonmanager->showSaveFailedToast();
        return;
    }
    WorkoutRoutineModel::workoutRoutineModels.push_back(routine);

    App::buttonmanager->showToast(localized("添加成功！", "Added success!"));
    // Matches what `LoadData` would now decide, since the list holds a routine from this program.
    // It also keeps the same program from being added twice from the open page.
    AddButton->setActive(false);
    // Has to follow the `push_back` above, so that the new routine is already in the shared list
    // when the home page loads.
    App::mainPanel->LoadMyProgramDataAndView();
    logEvent("点击 确认 添加到我的计划，推荐计划：");
    RecommendProgramData::report(RecommendProgramData::Event::AddedToMine, recommendProgram->RoutineID);
}

} // namespace zelmora

#include "moc_RecommendProgramDetailsView.cpp"
