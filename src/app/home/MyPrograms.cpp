/*
 * Fills the home page's program cards from workoutRoutineModels and handles taps on them and on
 * the create button. Routines take the cards in list order, and cards left over are hidden. At
 * kMostUserRoutines the create button gives way to a note, and OnCreateRoutineButtonClick() checks
 * the same limit again. A tap on a card fills the detail view before it slides in.
 */
#include "app/home/MainPanel.h"

#include "app/ButtonManager.h"
#include "app/GlobalDataManager.h"
#include "platform/Language.h"
#include "platform/Log.h"
#include "training/programs/data/RecommendProgramData.h"
#include "training/routines/CreateWorkoutRoutineView.h"
#include "training/routines/RoutineDetailView.h"

namespace zelmora {

namespace {

constexpr int kCardPitch = 350;
constexpr int kHeightWithoutCards = 2000;

/// The picture of a routine that the user made with the form.
QString pictureAddress(const WorkoutRoutineModel& routine)
{
    constexpr int kPicturesPerGender = 3;
    // The remainder picks one of three pictures and the 1 makes their numbers start at 1. A male
    // routine with ID 7 gives 7 % 3 + 1 = 2, hence "ProgramImages/MyProgramMale2". The same ID
    // gives the same picture each time.
    return concatenated("ProgramImages/MyProgram", routine.gender == kMale ? "Male" : "Female",
                        routine.ID % kPicturesPerGender + 1);
}

QString choicesOf(const WorkoutRoutineModel& routine)
{
    return routine.GetSceneVersionText() + ' ' + routine.GetGoalText() + ' ' + routine.GetRateText();
}

void fillCard(ProgramCard& card, const std::shared_ptr<WorkoutRoutineModel>& routine)
{
    // Null when no recommended program matches the ID; the detail line and the picture then come
    // from the routine's own choices.
    const RecommendProgram* program = RecommendProgramData::find(routine->RecommendProgramID);
    card.ProgramTitle->setText(routine->GetRoutineShortName());
    card.ProgramMoreDataText->setText(program ? program->GetName(false) : choicesOf(*routine));
    card.ProgramImage->load(program ? program->pictureAddress() : pictureAddress(*routine),
                            GlobalDataManager::exerciseImageDict, {}, RecommendProgram::kPictureSize);
    // The handler holds its own shared pointer, so the routine stays alive for the tap even if the
    // list lets it go.
    card.onClick([routine] { MainPanel::OnWorkoutRoutineClick(routine); });
}

} // namespace

void MainPanel::LoadMyProgramDataAndView()
{
    const auto& routines = WorkoutRoutineModel::workoutRoutineModels;
    // Capped, so that a list longer than the limit still counts as full in the equality test
    // below.
    const int count = std::min(int(routines.size()), kMostUserRoutines);
    for (int place = 0; ProgramCard * card : myProgramObjs()) {
        card->setActive(place < count);
        // The place advances only when a card is filled. With one routine the first card moves it
        // to 1, and the other two then fail 1 < 1 and stay hidden.
        if (place < count)
            fillCard(*card, routines[place++]);
    }

    const bool isFull = count == kMostUserRoutines;
    createProgramButtonText->setColor(isFull ? App::baseColor3 : App::baseColor);
    createProgramButton->setColor(isFull ? App::baseColor4 : QColor(Qt::white));
    createProgramButton->setActive(!isFull);
    noCreateProgramNoteText->setActive(isFull);
    noProgramView->setActive(count == 0);
    // Two routines give 2 * 350 + 2000 = 2700, and none leaves 2000.
    setScrollViewContentHeight(count * kCardPitch + kHeightWithoutCards);
}

void MainPanel::OnCreateRoutineButtonClick()
{
    logInfo("OnCreateRoutineButtonClick.....");
    App::LogEvent("点击 创建我的计划");
    // Tested first, because records that could not be read at the start leave the list empty,
    // which would pass the limit test below.
    if (trainingRecordsAreUnreadable())
        App::buttonmanager->showSaveFailedToast();
    else if (std::ssize(WorkoutRoutineModel::workoutRoutineModels) < kMostUserRoutines)
        App::showViewFromRight(App::createWorkoutRoutineView, 0, kSlideSeconds, true);
    else
        App::buttonmanager->showToast(localized("最多创建3个训练计划！", "You can only create up to 3 programs!"));
}

void MainPanel::OnWorkoutRoutineClick(const std::shared_ptr<WorkoutRoutineModel>& routineModel)
{
    App::routineDetailView->UpdateRoutineData(routineModel);
    App::showViewFromRight(App::routineDetailView, 0, kSlideSeconds, true);
    App::LogEvent("点击 我的训练计划：" + routineModel->GetRoutineName() + ", 进入计划详情");
}

} // namespace zelmora
