#include "history/Trends.h"

#include "app/FitnessApplication.h"
#include "platform/Log.h"

#include <QMap>

#include <algorithm>

namespace zelmora {

namespace {

/// A workout's count is its highest set number, at the time of the first set met with that number.
QList<QPointF> setsPerWorkout(std::span<const WorkoutPlanActionSetResult> sets)
{
    QMap<int, QPointF> byWorkout;
    for (const WorkoutPlanActionSetResult& set : sets) {
        const auto known = byWorkout.constFind(set.routineResultID);
        if (set.setNumber != -1 && (known == byWorkout.cend() || set.setNumber > known->y()))
            byWorkout.insert(set.routineResultID, QPointF(set.createTimestamp, set.setNumber));
    }
    logInfo("fixedWorkoutPlanActionSetResults.Count: ", 0, ", setNumberDict.Count: ", byWorkout.size());
    const QString exerciseID = sets.empty() ? QString() : QString::number(sets.front().exerciseID);
    for (auto workout = byWorkout.cbegin(); workout != byWorkout.cend(); ++workout)
        logInfo("setNumber: ", workout.key(), exerciseID, " : ", int(workout->y()));
    return byWorkout.values();
}

} // namespace

QList<QPointF> trendPoints(std::span<const WorkoutPlanActionSetResult> sets, TrendKind kind)
{
    if (kind == TrendKind::SetsPerWorkout)
        return setsPerWorkout(sets);

    QList<QPointF> points;
    for (const WorkoutPlanActionSetResult& set : sets) {
        if (kind == TrendKind::RepsPerSet && set.reps >= 1)
            points.emplace_back(set.createTimestamp, set.reps);
        else if (kind == TrendKind::WeightPerSet && set.weight != -1)
            points.emplace_back(set.createTimestamp, set.weight);
    }
    std::ranges::reverse(points); // Sets logged within one second then stay in the order in which they were done.
    logInfo("fixedWorkoutPlanActionSetResults.Count: ", points.size(), ", setNumberDict.Count: ", 0);
    return points;
}

QString chartTooltip(double unixSeconds, const QString& value)
{
    return "\n" + App::UnixTimeStampToDateTimeString(unixSeconds) + "\n\n" + value + "\n";
}

} // namespace zelmora
