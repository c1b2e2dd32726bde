/*
 * Draws how one exercise developed over the logged workouts. open() loads the sets of the
 * exercise, the tabs choose dataType, and both end in UpdateGraphChard(), which turns the same
 * sets into points for that kind. Changing the tab therefore loads nothing again.
 */
#include "history/RoutineHistoryExerciseDataTrendView.h"

#include "catalogue/exercises/ExerciseManager.h"
#include "explore/lists/rows/ExerciseIcon.h"
#include "platform/Language.h"

#include <QLocale>

namespace zelmora {

namespace {

// Indexed by tab number, so the order must match the titles set in UpdateUILanguage().
constexpr TrendKind kKindOfTab[] = {TrendKind::RepsPerSet, TrendKind::SetsPerWorkout, TrendKind::WeightPerSet};

QString unitOf(TrendKind kind)
{
    switch (kind) {
    case TrendKind::RepsPerSet:
        return localized(" 次/组", " reps");
    case TrendKind::SetsPerWorkout:
        return localized(" 组", " sets");
    case TrendKind::WeightPerSet:
        // Weight leaves the switch for the common return, as its unit is the same in both
        // languages.
        break;
    }
    return " kg";
}

} // namespace

RoutineHistoryExerciseDataTrendView::RoutineHistoryExerciseDataTrendView(QObject* parent) : PageView(parent)
{
    closeButton->onClick([this] { CloseView(); });
    myChart->style = {.line = App::baseColor, .shadeOpacity = 0.1, .timeDivisions = 2, .timeMargin = 60};
    myChart->chartToolTips->setColor(App::baseColor3);
    kindTabs->onChosen([this](int tab) {
        // Stored first, because the redraw reads the kind from it.
        dataType = kKindOfTab[tab];
        UpdateGraphChard();
    });
}

void RoutineHistoryExerciseDataTrendView::UpdateUILanguage()
{
    titleText->setText(localized("训练动作趋势", "Training Exercises Trend"));
    noDataText->setText(localized("暂无数据", "No Data"));
    kindTabs->setTitles({localized("每组的次数", "Reps Per Sets"), localized("每次训练的组数", "Sets Per Routine"),
                         localized("重量", "Weight")});
    kindTabs->choose(0);
}

void RoutineHistoryExerciseDataTrendView::open(int exerciseID)
{
    App::showViewFromRight(this, 0, kSlideSeconds, true);
    exerciseNameText->setText(ExerciseManager::getExerciseName(exerciseID));
    showExerciseIcon(exerciseImage, exerciseID);
    workoutPlanActionSetResults = WorkoutPlanActionSetResult::GetWorkoutPlanActionSetResultsByExerciseID(exerciseID);
    UpdateGraphChard();
}

void RoutineHistoryExerciseDataTrendView::UpdateGraphChard()
{
    logInfo("UpdateGraphChard......");
    // The unit is captured with the points, so a tooltip keeps the kind it was drawn for. Values
    // are rounded to whole numbers and grouped the English way: a weight of 1250.4 reads 1,250 kg.
    myChart->setPoints(trendPoints(workoutPlanActionSetResults, dataType), [unit = unitOf(dataType)](QPointF point) {
        return chartTooltip(point.x(), QLocale(QLocale::English).toString(qRound(point.y())) + unit);
    });
    noDataText->setActive(myChart->points().isEmpty());
}

void RoutineHistoryExerciseDataTrendView::CloseView()
{
    App::hideViewToRight(this);
}

} // namespace zelmora

#include "moc_RoutineHistoryExerciseDataTrendView.cpp"
