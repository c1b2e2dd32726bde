/*
 * Fills and shows the page that closes a workout, and plays its particle effects for a few
 * seconds. showResult keeps the routine, fills the list and the labels, slides the page in and
 * starts PlayParticleImage. The routine stays in routineModel so that OnReviewButton can hand it
 * to the review form later. forgetTimesDone can afterwards replace the congratulation with the
 * wording that has no count.
 */
#include "training/result/RoutineDoneExerciseDetailDataView.h"

#include "app/FitnessApplication.h"
#include "app/GameObjectManager.h"
#include "platform/Language.h"
#include "training/records/WorkoutRoutineModel.h"
#include "training/result/RoutineReview.h"

namespace zelmora {
namespace {

constexpr double kSecondsPerMinute = 60;
/// By then the last of the confetti has fallen.
constexpr double kParticleSeconds = 5;

/// With the times the routine has been done, where the records count them.
QString congratulations(std::optional<int> timesDone)
{
    return timesDone ? localized("恭喜你第%1次完成了此训练计划", "Well done, you have done this program %1 times")
                           .arg(*timesDone)
                     : localized("恭喜你完成了此训练计划", "Well done, you have done this program");
}

} // namespace

RoutineDoneExerciseDetailDataView::RoutineDoneExerciseDetailDataView(QObject* parent) : PageView(parent)
{
    closeButton->onClick([this] { CloseView(); });
    reviewButton->onClick([this] { OnReviewButton(); });
    // The effects start switched off, so that showResult is what first sets them going.
    showParticles(false);
}

void RoutineDoneExerciseDetailDataView::UpdateUILanguage()
{
    titleText->setText(localized("训练结果详情", "Training result data"));
    reviewTitle->setText(localized("评价吐槽 >", "Review >"));
}

void RoutineDoneExerciseDetailDataView::showResult(std::shared_ptr<const WorkoutRoutineModel> routine,
                                                   std::optional<int> timesDone, double seconds,
                                                   std::span<const WorkoutPlanActionSetResult> sets)
{
    // The routine must not be null, as its name is read below.
    routineModel = std::move(routine);
    // The list is filled before the labels because its count is read below as the number of
    // exercises.
    listView->RetrieveDataAndUpdate(sets);

    congratulationsTitle->setText(congratulations(timesDone));
    programNameText->setText(localized("计划名称：", "Program：") + routineModel->GetRoutineShortName());
    // One decimal is kept: 2712 seconds read as 45.2.
    timeSpentTitle->setText(
        localized("用时：%1分钟", "Time Spent: %1 min").arg(seconds / kSecondsPerMinute, 0, 'f', 1));
    setsRepsTitle->setText(localized("动作：%1个动作，共%2组", "Exercises：%1 exercises, %2sets total")
                               .arg(listView->count())
                               .arg(sets.size()));

    App::showViewFromRight(this, 0, kSlideSeconds, true);
    startTask(PlayParticleImage());
}

void RoutineDoneExerciseDetailDataView::forgetTimesDone()
{
    congratulationsTitle->setText(congratulations(std::nullopt));
}

// Suspends between the two switches instead of blocking, so the page can be used while the effects
// play.
Task RoutineDoneExerciseDetailDataView::PlayParticleImage()
{
    showParticles(true);
    co_await Seconds{kParticleSeconds};
    showParticles(false);
}

void RoutineDoneExerciseDetailDataView::showParticles(bool shown)
{
    for (Group* effect : {PuffRays, PuffText, FullscreenConfetti})
        effect->setActive(shown);
}

void RoutineDoneExerciseDetailDataView::OnReviewButton()
{
    logInfo("OnReviewButton.......");
    App::gameObjectManager->routineReview->open(routineModel);
}

void RoutineDoneExerciseDetailDataView::CloseView()
{
    // Turns the effects off at once when the page is closed before the task has done so.
    showParticles(false);
    App::hideViewToRight(this);
}

} // namespace zelmora

#include "moc_RoutineDoneExerciseDetailDataView.cpp"
