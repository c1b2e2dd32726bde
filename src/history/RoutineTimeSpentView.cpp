/*
 * Charts how long the workouts of a routine took. A tab selects the gym routines, the home
 * routines or those of the body parts; their names fill the list, and the chosen row loads the
 * results of its routine into the chart. RetrieveDataAndUpdate() is the common path of the three
 * tabs and chooses the first row, so a new tab brings up a chart at once.
 */
#include "history/RoutineTimeSpentView.h"

#include "catalogue/bodyparts/BodyPartTable.h"
#include "history/Trends.h"
#include "platform/Language.h"
#include "training/records/WorkoutRoutineModel.h"

#include <cmath>

namespace zelmora {

namespace {

// The values are tab numbers and follow the order of the titles in UpdateUILanguage().
enum Tab { kGymTab, kHomeTab, kBodyPartTab };

std::vector<RoutinesListItem> userRoutines(int sceneVersion, const char* logLabel)
{
    logInfo(logLabel, "....");
    std::vector<RoutinesListItem> items;
    for (const auto& routine : WorkoutRoutineModel::workoutRoutineModels) {
        if (routine->sceneVersion == sceneVersion) {
            items.push_back({routine->GetRoutineShortName(), routine->ID});
            logInfo(logLabel, ", WorkoutRoutineModel: ", items.back().name);
        }
    }
    return items;
}

} // namespace

RoutineTimeSpentView::RoutineTimeSpentView(QObject* parent) : PageView(parent)
{
    closeButton->onClick([this] { CloseVIew(); });
    myChart->style = {.line = App::baseColor, .shadeOpacity = 0.3, .timeDivisions = 5};
    myChart->chartToolTips->setColor(App::baseColor3);
    routinesListView->chosenColor = App::textGreen;
    // Row numbers index m_routines, which therefore has to hold the routines in the same order as
    // the titles.
    routinesListView->onChosen([this](int row) { OnItemClick(m_routines.at(row)); });
    versionTabs->onChosen([this](int tab) {
        if (tab == kGymTab)
            OnGymVersion();
        else if (tab == kHomeTab)
            OnHomeVersion();
        else
            OnRecommendVersion();
    });
}

void RoutineTimeSpentView::UpdateUILanguage()
{
    logInfo("UpdateUILanguage getLanguage: ", App::getLanguage());
    title->setText(localized("训练时长", "Time Spent"));
    noDataText->setText(localized("暂无数据", "No Data"));
    versionTabs->setTitles({localized("健身房版本", "Gym Version"), localized("居家版本", "Home Version"),
                            localized("部位专攻", "Body Part")});
}

void RoutineTimeSpentView::open()
{
    // Each opening starts at the gym tab, whichever was left open before.
    versionTabs->choose(kGymTab);
    App::showViewFromRight(this, 0, kSlideSeconds, true);
}

void RoutineTimeSpentView::OnGymVersion()
{
    RetrieveDataAndUpdate(userRoutines(kGym, "OnGymVersion"));
}

void RoutineTimeSpentView::OnHomeVersion()
{
    RetrieveDataAndUpdate(userRoutines(kHome, "OnHomeVersion"));
}

void RoutineTimeSpentView::OnRecommendVersion()
{
    logInfo("OnRecommendVersion....");
    std::vector<RoutinesListItem> items;
    // These entries come from the table of body parts, not from workoutRoutineModels, and carry
    // the routine ID found for each part.
    for (const BodyPart& part : BodyPartTable::body_Parts_Data) {
        items.push_back({BodyPartTable::getBodyPartName(part.key) + localized("训练", "Training"),
                         BodyPartTable::getBodyPartRoutineID(part.key)});
    }
    RetrieveDataAndUpdate(std::move(items));
}

void RoutineTimeSpentView::RetrieveDataAndUpdate(std::vector<RoutinesListItem> newItems)
{
    // Replaced before the first row is chosen, because the choice looks its routine up here.
    m_routines = std::move(newItems);
    QStringList names;
    for (const RoutinesListItem& routine : m_routines)
        names.append(routine.name);
    routinesListView->setTitles(names);

    // With no routine there is no row to choose, so the chart is emptied directly instead of
    // keeping the former points.
    if (m_routines.empty())
        UpdateGraphChard({});
    else
        routinesListView->choose(0);
}

void RoutineTimeSpentView::OnItemClick(const RoutinesListItem& model)
{
    logInfo("RoutinesListView OnItemClick: ", model.routineID);
    UpdateGraphChard(WorkoutRoutineResult::GetWorkoutRoutineResults(model.routineID));
}

void RoutineTimeSpentView::UpdateGraphChard(const std::vector<WorkoutRoutineResult>& workoutRoutineResults)
{
    logInfo("UpdateGraphChard......");
    QList<QPointF> points;
    for (const WorkoutRoutineResult& workout : workoutRoutineResults) {
        logInfo("dateTimeString: ", App::UnixTimeStampToDateTimeString(workout.createTimestamp));
        // The timestamp runs along x and y holds minutes, so 1800 seconds become 30.
        points.emplace_back(workout.createTimestamp, workout.totalTimeSeconds / 60);
    }
    // Read before the points are moved into the chart.
    noDataText->setActive(points.isEmpty());
    myChart->setPoints(std::move(points), [](QPointF point) {
        // Rounds to two decimals: 12.3456 becomes 1235 / 100, shown as 12.35 min.
        return chartTooltip(point.x(), concatenated(std::round(point.y() * 100) / 100, " min"));
    });
}

void RoutineTimeSpentView::CloseVIew()
{
    App::hideViewToRight(this);
}

} // namespace zelmora

#include "moc_RoutineTimeSpentView.cpp"
