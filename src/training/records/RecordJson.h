#pragma once

#include "training/records/WorkoutPlan.h"
#include "training/records/WorkoutPlanActionItemModel.h"
#include "training/records/WorkoutPlanActionSetResult.h"

#include <QJsonValue>
#include <QStringList>

#include <optional>

namespace zelmora {

// The records of a running workout as the save file holds them, every field under its own name.

QJsonValue toJson(const WorkoutPlan& plan);
QJsonValue toJson(const std::vector<WorkoutPlanActionItemModel>& items);
QJsonValue toJson(const std::vector<WorkoutPlanActionSetResult>& sets);

// These throw a Failure when a field is missing or of the wrong type. The items get copies of their routine entries.

WorkoutPlan planFromJson(const QJsonValue& json);
std::vector<WorkoutPlanActionItemModel> itemsFromJson(const QJsonValue& json);
std::vector<WorkoutPlanActionSetResult> setsFromJson(const QJsonValue& json);

// Field by field, into a record that holds the fallbacks: a field that is missing or damaged keeps its value there. The
// names of those fields; all of them when the JSON is no object.

QStringList readFields(const QJsonValue& json, WorkoutPlan& plan);
QStringList readFields(const QJsonValue& json, WorkoutPlanActionItemModel& item);

// Each element of the list on its own, nothing where one is damaged. These throw a Failure only for what is no list.

std::vector<std::optional<WorkoutPlanActionItemModel>> eachItemFromJson(const QJsonValue& json);
std::vector<std::optional<WorkoutPlanActionSetResult>> eachSetFromJson(const QJsonValue& json);

} // namespace zelmora
