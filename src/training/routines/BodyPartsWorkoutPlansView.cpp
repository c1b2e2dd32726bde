/*
 * Runs the page with today's routine for a body part. showBodyPartsWorkoutPlansView settles the
 * body part, builds workoutPlan and calls showPick, which fills exerciseIDs and so the list. From
 * there the user can pick other exercises, open one in the exercise panel, or start the workout,
 * for which the listed exercises become plan items. bodyPartKey and Source are shared by these
 * paths, so they must be set before the list is shown. The tip buttons open and close packaged web
 * pages.
 */
#include "training/routines/BodyPartsWorkoutPlansView.h"

#include "app/ButtonManager.h"
#include "app/GameObjectManager.h"
#include "app/home/MainPanel.h"
#include "app/navigation/ListViewManager.h"
#include "catalogue/bodyparts/BodyPartTable.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "explore/human/AnimationManager.h"
#include "explore/lists/rows/ExerciseIcon.h"
#include "explore/panel/ExercisePanel.h"
#include "platform/Language.h"
#include "platform/process/Services.h"
#include "platform/web/WebView.h"
#include "training/records/WorkoutPlanActionItemModel.h"
#include "training/records/WorkoutRoutineModel.h"

namespace zelmora {

BodyPartsWorkoutPlansView::BodyPartsWorkoutPlansView(QObject* parent) : PageView(parent)
{
    bodyPartsWorkoutPlansCloseButton->onClick([this] { closeBodyPartsWorkoutPlansView(); });
    refreshWorkoutPlansExercisesButton->onClick([this] { refreshBodyPartWorkoutPlans(); });
    setsTipsText->onClick([this] { onSetsTips(); });
    repsTipsText->onClick([this] { onRepsTips(); });
    restingTips->onClick([this] { onRestingTips(); });
    startButton->onClick([this] { startBodyPartsWorkoutPlan(); });
}

void BodyPartsWorkoutPlansView::Start()
{
    InitBodyPartWorkoutRoutineModels();
    UpdateUILanguage();
}

// Registers a routine for each body part of the table under its routineID. Such a routine is not
// made from a user's choices, so goal, rate, gender and the like stay kUnset. A second run would
// replace the entries with new objects.
void BodyPartsWorkoutPlansView::InitBodyPartWorkoutRoutineModels()
{
    for (const BodyPart& bodyPart : BodyPartTable::body_Parts_Data) {
        WorkoutRoutineModel::bodyPartWorkoutRoutineModels[bodyPart.routineID] = std::make_shared<WorkoutRoutineModel>(
            WorkoutRoutineModel{.ID = bodyPart.routineID,
                                .goal = kUnset,
                                .rate = kUnset,
                                .sceneVersion = kUnset,
                                .gender = kUnset,
                                .age = kUnset,
                                .title = BodyPartTable::getBodyPartName(bodyPart.key),
                                .description = BodyPartTable::getBodyPartShortContent(bodyPart.key)});
    }
}

void BodyPartsWorkoutPlansView::UpdateUILanguage()
{
    bodyPartsWorkoutPlansExerciseTitle->setText(localized("推荐今日锻炼计划", "Recommended routine for today"));
    refreshWorkoutPlansExercisesButton->setText(localized("换一组动作", "Pick other exercises"));
    startButtonText->setText(localized("开始训练", "Start Training"));
    bodyPartsWorkoutPlansTips->setText(localized("小提示", "Tips"));
    setsTipsText->setText(localized("每个动作做几组？", "How many sets of each exercise?"));
    repsTipsText->setText(localized("每组做多少个？", "How many Reps per set?"));
    restingTips->setText(localized("组间休息多久?", "How long do you need Resting Between Sets?"));
}

void BodyPartsWorkoutPlansView::showBodyPartsWorkoutPlansView(const QString& _bodyPartKey, Opener _source)
{
    Source = _source;
    bodyPartKey = _bodyPartKey.isEmpty() ? App::animationManager->currentBodyPart : _bodyPartKey;
    // Each is read before the plan is built: GCC destroys a member twice when a later one throws while an aggregate is
    // being initialised.
    const int routineID = BodyPartTable::getBodyPartRoutineID(bodyPartKey);
    QString description = BodyPartTable::getBodyPartShortContent(bodyPartKey);
    // The rest is remembered per routine, with the routine ID as text for its key;
    // kDefaultRestSeconds stands in when nothing is stored.
    const int restingTime =
        usableRestSeconds(services().preferences.getInt(QString::number(routineID), kDefaultRestSeconds));
    workoutPlan = {.routineID = routineID,
                   .routineBodyPartIndex = 1,
                   .planShortDescription = std::move(description),
                   .bodyParts = {bodyPartKey},
                   .restingTime = restingTime};

    bodyPartsWorkoutPlansTitle->setText(BodyPartTable::getBodyPartName(bodyPartKey));
    // The local description was moved into the plan, so the text is read from there.
    workoutPlansBodyPartContent->setText(workoutPlan.planShortDescription);
    showPick();
    bodyPartsWorkoutPlansExercises->scrollTo(0);
    App::showViewFromRight(this, 0, kSlideSeconds, true);
}

// Replaces the whole list with the IDs for bodyPartKey, in the order they are returned.
// bodyPartKey must therefore be settled before the call.
void BodyPartsWorkoutPlansView::showPick()
{
    const QList<int> ids = ExerciseManager::getBodyPartsWorkoutPlanExerciseIDs(
        bodyPartKey, BodyPartTable::getBodyPartExerciseCount(bodyPartKey));
    exerciseIDs.ResetItems({ids.begin(), ids.end()});
}

void BodyPartsWorkoutPlansView::UpdateViewsHolder(BodyPartExerciseViewsHolder& row, int exerciseID)
{
    const Exercise& exercise = ExerciseManager::exerciseDataList.at(exerciseID);
    showExerciseIcon(row.BackgroundImage, exerciseID);
    row.TitleText->setText(exercise.GetName());
    row.SetsRepsText->setText(setsAndRepsText(exercise.sets, exercise.reps));
    // The ID is copied for this row, while bodyPartKey is read through `this` when the click
    // comes.
    row.onClick([this, exerciseID] { onBodyPartWorkoutPlanExerciseItemClick(bodyPartKey, exerciseID); });
}

// Chooses the wording by what reps stands for: exhaustion, a count, or a hold stored as negative
// seconds. With 3 sets, 12 gives 3 sets x 12 reps, -45 gives 45 seconds, -60 still gives 60
// seconds, and -90 gives 1min because the division drops the rest.
QString BodyPartsWorkoutPlansView::setsAndRepsText(int sets, int reps)
{
    constexpr int kSecondsPerMinute = 60;
    if (reps == Exercise::kToExhaustion)
        return localized("%1组，每组做到力竭", "%1 sets，do it as long time as you can in each Set").arg(sets);
    if (!isTimedHold(reps))
        return localized("%1组，每组%2次", "%1 sets x %2 reps").arg(sets).arg(reps);
    const int seconds = -reps;
    if (seconds > kSecondsPerMinute)
        return localized("%1组，每组%2分钟", "%1 sets, %2min per sets").arg(sets).arg(seconds / kSecondsPerMinute);
    return localized("%1组，每组%2秒", "%1 sets, %2 seconds per sets").arg(sets).arg(seconds);
}

void BodyPartsWorkoutPlansView::refreshBodyPartWorkoutPlans()
{
    App::buttonmanager->shakeScaleButton(refreshWorkoutPlansExercisesButton);
    // The new pick replaces the stored one for this body part, and showPick then brings it to the
    // list.
    BodyPartTable::exercisePlansData[bodyPartKey] =
        ExerciseManager::pickExercises(bodyPartKey, BodyPartTable::getBodyPartExerciseCount(bodyPartKey), false);
    showPick();
}

void BodyPartsWorkoutPlansView::startBodyPartsWorkoutPlan()
{
    if (Source == kFromExercisePanel)
        App::gameObjectManager->exercisePanel->onRevertButton(true);

    std::vector<WorkoutPlanActionItemModel> items;
    // Items are built anew at each start, since they are moved into the main panel. value() throws
    // if fromCatalogue yields nothing, before the plan is shown.
    for (const int exerciseID : exerciseIDs.items())
        items.push_back(WorkoutPlanActionItemModel::fromCatalogue(exerciseID, bodyPartKey).value());
    // The page gives way only if showWorkoutPlan returns true; otherwise it stays open.
    if (App::mainPanel->showWorkoutPlan(workoutPlan, std::move(items)))
        makeWayForTheFigure();
}

void BodyPartsWorkoutPlansView::onBodyPartWorkoutPlanExerciseItemClick(const QString& _bodyPartKey, int exerciseID)
{
    makeWayForTheFigure();
    App::mainPanel->onDockerExerciseButtonClick(false);
    App::animationManager->playActionByID(exerciseID, true, _bodyPartKey);

    ExercisePanel& panel = *App::gameObjectManager->exercisePanel;
    panel.ShowExercisePanelViews(_bodyPartKey, exerciseID);
    // The panel takes over the record of where this page was opened from, and its back button is
    // set to lead back to the routine.
    panel.Source = Source;
    panel.UpdateBackButton(ExercisePanel::kBackToBodyPartRoutine);
}

// Hides the body parts list too, which would otherwise be left behind when the page has gone.
void BodyPartsWorkoutPlansView::makeWayForTheFigure()
{
    App::hideViewToLeft(this);
    App::hideViewToLeft(App::listViewManager->bodyPartsListViewParent, 0, 0);
}

void BodyPartsWorkoutPlansView::closeBodyPartsWorkoutPlansView()
{
    App::buttonmanager->shakeScaleButton(bodyPartsWorkoutPlansCloseButton);
    App::hideViewToRight(this);
}

void BodyPartsWorkoutPlansView::toggleTipPage(Button* tip, const QString& pageName)
{
    App::buttonmanager->shakeScaleButton(tip);
    // An open web view is only closed, so a tap on a second tip shuts the first page and it takes
    // another tap to open its own. With en as the language, the Sets tip opens Sets_en.html.
    if (App::webView)
        App::closeWebView(false);
    else
        App::showWebViewWithUrl(WebView::packagedPage(pageName + '_' + App::getLanguage() + ".html"), false, true,
                                false);
}

} // namespace zelmora

#include "moc_BodyPartsWorkoutPlansView.cpp"
