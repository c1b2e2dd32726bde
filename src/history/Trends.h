#pragma once

#include "training/records/WorkoutPlanActionSetResult.h"

#include <QList>
#include <QPointF>

#include <span>

namespace zelmora {

enum class TrendKind { RepsPerSet = 1, SetsPerWorkout, WeightPerSet };

/// What one exercise's sets, given newest first, show over time; x is in Unix seconds.
QList<QPointF> trendPoints(std::span<const WorkoutPlanActionSetResult> sets, TrendKind kind);

/// The tooltip of a point of either chart page: its time above its value.
QString chartTooltip(double unixSeconds, const QString& value);

} // namespace zelmora
