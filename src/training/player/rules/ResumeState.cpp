#include "training/player/rules/ResumeState.h"

#include "catalogue/bodyparts/BodyPartTable.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "platform/Clock.h"
#include "platform/Failure.h"
#include "platform/Log.h"
#include "platform/storage/DamagedFile.h"
#include "platform/storage/SaveFile.h"
#include "training/records/DayOfExercises.h"
#include "training/records/RecordJson.h"
#include "training/records/WorkoutRoutineModel.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <limits>

namespace zelmora {
namespace {

constexpr auto kPlan = "workoutPlan";
constexpr auto kItems = "workoutPlanActionItemModelList";
constexpr auto kLoggedSets = "workoutPlanActionSetResultList";
constexpr auto kPosition = "currentActionIndex";
constexpr auto kSetInProgress = "currentSetsIndex";
constexpr auto kSavedAt = "SaveRoutineStatusDataTimestamp";
constexpr auto kTotalTime = "totalTimeSpent";
constexpr auto kIdentity = "workoutIdentity";

constexpr int kOfferSeconds = 1800;

void check(bool holds, const char* what)
{
    if (!holds)
        throw Failure(concatenated("The saved workout has an invalid ", what));
}

constexpr const char* kStateKeys[] = {kPlan,          kItems,   kLoggedSets, kPosition,
                                      kSetInProgress, kSavedAt, kTotalTime,  kIdentity};

/// What the file holds of the state, from one read of it. Empty when it holds none.
QJsonObject savedState(const SaveFile& file)
{
    const QJsonObject values = file.values();
    QJsonObject saved;
    for (const char* key : kStateKeys) {
        if (const QJsonValue value = values.value(key); !value.isUndefined())
            saved[key] = value;
    }
    return saved;
}

bool isInCatalogue(int exerciseID, const QString& bodyPartKey)
{
    return ExerciseManager::exerciseDataList.find(exerciseID) && BodyPartTable::body_Parts_Data.contains(bodyPartKey);
}

/// Whether its routine and training day are there to go on in.
bool hasRoutineAndDay(const WorkoutPlan& plan)
{
    const auto routine = WorkoutRoutineModel::GetWorkoutRoutineModel(plan.routineID);
    return routine
           && (routineKind(plan.routineID) == RoutineKind::User
                   ? routine->GetRoutineBodypart(plan.routineBodyPartIndex) != nullptr
                   : plan.routineBodyPartIndex >= 1);
}

/// What the reader left out or gave its fallback, each named for the log.
using Damage = QStringList;

bool isUsable(const std::optional<Workout::Set>& set)
{
    return set && isInCatalogue(set->exerciseID, set->bodyPartKey) && set->hasUsableNumbers();
}

/// Each set on its own: one with a damaged field is left out alone.
std::vector<Workout::Set> readSets(const QJsonValue& json, Damage& damage)
{
    std::vector<Workout::Set> sets;
    if (!json.isArray()) {
        damage += kLoggedSets;
        return sets;
    }
    const auto read = eachSetFromJson(json);
    for (std::size_t place = 0; place < read.size(); ++place) {
        if (isUsable(read[place]))
            sets.push_back(*read[place]);
        else
            damage += concatenated("set ", place);
    }
    return sets;
}

int loggedSetsOf(const Workout::Item& item, const std::vector<Workout::Set>& sets)
{
    return int(std::ranges::count_if(sets, [&](const Workout::Set& set) {
        return set.exerciseID == item.actionID && set.bodyPartKey == item.bodyPartKey;
    }));
}

/// The exercise, each damaged field taking the catalogue's value or the one that its logged sets tell. Nothing when it
/// names no exercise of the catalogue, which is then named in `damage` as well.
std::optional<Workout::Item> readItem(const QJsonValue& json, std::size_t place, const std::vector<Workout::Set>& sets,
                                      Damage& damage)
{
    Workout::Item item;
    const QStringList damaged = readFields(json, item);
    const QString where = concatenated("exercise ", place, " ");
    if (damaged.contains("actionID") || damaged.contains("bodyPartKey")
        || !isInCatalogue(item.actionID, item.bodyPartKey)) {
        damage += where + "left out";
        return std::nullopt;
    }
    const Workout::Item catalogue = Workout::Item::fromCatalogue(item.actionID, item.bodyPartKey).value();
    const auto fallBack = [&](const char* field, bool isSound, auto fallback, auto& value) {
        if (damaged.contains(field) || !isSound) {
            value = fallback;
            damage += where + field;
        }
    };
    const int logged = loggedSetsOf(item, sets);
    fallBack("title", true, catalogue.title, item.title);
    fallBack("stretch", true, catalogue.stretch, item.stretch);
    fallBack("speakStrings", true, catalogue.speakStrings, item.speakStrings);
    fallBack("startTimestamp", true, qint64(0), item.startTimestamp);
    fallBack("routineBodyPartExercise", true, RoutineEntry(), item.routineBodyPartExercise);
    // No fewer sets than were logged, so that none of them is done again unlogged.
    fallBack("sets", item.sets >= 1 && item.sets <= kMostTyped,
             std::clamp(std::max(catalogue.sets, logged), 1, kMostTyped), item.sets);
    fallBack("reps", isTypeable(item.reps), catalogue.reps, item.reps);
    fallBack("weight", isTypeable(item.weight), catalogue.weight, item.weight);
    // The set after the last one logged.
    fallBack("currentSetsIndex", item.currentSetsIndex >= 1 && item.currentSetsIndex <= item.sets,
             std::clamp(logged + 1, 1, item.sets), item.currentSetsIndex);
    fallBack("done", true, logged >= item.sets, item.done);
    fallBack("oneSetLeft", true, false, item.oneSetLeft);
    return item;
}

/// An exercise for each one of the logged sets, all done, for a state none of whose exercises can be read: its sets are
/// stored with them, but it cannot go on.
std::vector<Workout::Item> itemsOfSets(const std::vector<Workout::Set>& sets)
{
    std::vector<Workout::Item> items;
    for (const Workout::Set& set : sets) {
        const auto same = [&](const Workout::Item& item) {
            return item.actionID == set.exerciseID && item.bodyPartKey == set.bodyPartKey;
        };
        if (std::ranges::none_of(items, same)) {
            Workout::Item& item =
                items.emplace_back(Workout::Item::fromCatalogue(set.exerciseID, set.bodyPartKey).value());
            item.sets = std::clamp(loggedSetsOf(item, sets), 1, kMostTyped);
            item.currentSetsIndex = item.sets;
            item.done = true;
        }
    }
    return items;
}

QList<int> exercisesOf(const std::vector<Workout::Item>& items)
{
    QList<int> ids;
    for (const Workout::Item& item : items)
        ids += item.actionID;
    return ids;
}

/// The plan, each damaged field taking its fallback. A plan that names no routine cannot go on, but its sets are
/// stored.
WorkoutPlan readPlan(const QJsonValue& json, const std::vector<Workout::Item>& items, Damage& damage)
{
    WorkoutPlan plan{.routineID = kUnset, .routineBodyPartIndex = kUnset, .restingTime = kDefaultRestSeconds};
    const QStringList damaged = readFields(json, plan);
    for (const QString& field : damaged)
        damage += "plan " + field;
    if (damaged.contains("routineBodyPartIndex") && !damaged.contains("routineID"))
        plan.routineBodyPartIndex = dayOfExercises(plan.routineID, exercisesOf(items)).value_or(kUnset);
    if (damaged.contains("bodyParts")) {
        plan.bodyParts.clear();
        for (const Workout::Item& item : items) {
            if (!plan.bodyParts.contains(item.bodyPartKey))
                plan.bodyParts += item.bodyPartKey;
        }
    }
    if (plan.restingTime != usableRestSeconds(plan.restingTime)) {
        plan.restingTime = kDefaultRestSeconds;
        damage += "plan restingTime";
    }
    return plan;
}

/// The exercise that was current, or the one that follows it where that was left out. Where the saved one is damaged,
/// the first one not done, as the player moves on after an exercise.
int positionAmong(const std::vector<std::optional<Workout::Item>>& items, const QJsonValue& saved, Damage& damage)
{
    std::vector<Workout::Item> kept;
    for (const auto& item : items) {
        if (item)
            kept.push_back(*item);
    }
    const int position = saved.isDouble() && saved.toDouble() == saved.toInt(-1) ? saved.toInt(-1) : -1;
    if (position < 0 || position >= int(items.size())) {
        damage += kPosition;
        const auto undone = std::ranges::find(kept, false, &Workout::Item::done);
        return undone == kept.end() ? int(kept.size()) - 1 : int(undone - kept.begin());
    }
    const auto before = items.begin() + position;
    const int keptBefore = int(std::count_if(items.begin(), before, [](const auto& item) { return item.has_value(); }));
    return std::min(keptBefore, int(kept.size()) - 1);
}

/// The latest moment the state tells of: its last set, or the beginning of the last set in progress.
std::optional<double> lastMomentOf(const std::vector<Workout::Set>& sets, const std::vector<Workout::Item>& items)
{
    std::optional<double> last;
    for (const Workout::Set& set : sets)
        last = std::max(last.value_or(set.createTimestamp), set.createTimestamp);
    for (const Workout::Item& item : items) {
        if (item.startTimestamp > 0 && WorkoutPlanActionSetResult::isUsableMoment(double(item.startTimestamp)))
            last = std::max(last.value_or(double(item.startTimestamp)), double(item.startTimestamp));
    }
    return last;
}

/// The time between the first moment the state tells of and the last, which the workout took at least.
double spanOf(const std::vector<Workout::Set>& sets, const std::vector<Workout::Item>& items)
{
    std::optional<double> first;
    for (const Workout::Set& set : sets)
        first = std::min(first.value_or(set.createTimestamp), set.createTimestamp);
    for (const Workout::Item& item : items) {
        if (item.startTimestamp > 0 && WorkoutPlanActionSetResult::isUsableMoment(double(item.startTimestamp)))
            first = std::min(first.value_or(double(item.startTimestamp)), double(item.startTimestamp));
    }
    const std::optional<double> last = lastMomentOf(sets, items);
    return first && last ? *last - *first : 0;
}

/// A state read field by field, and what of it had to be left out or given a fallback.
struct Reading {
    std::optional<ResumeState> state;
    Damage damage;
};

/// The set in progress is the current exercise's own, so the saved copy of it is not read. Nothing when none of the
/// state can be read.
Reading read(const QJsonObject& saved)
{
    Reading reading;
    Damage& damage = reading.damage;
    std::vector<Workout::Set> sets = readSets(saved[kLoggedSets], damage);

    std::vector<std::optional<Workout::Item>> read;
    if (saved[kItems].isArray()) {
        const QJsonArray items = saved[kItems].toArray();
        for (qsizetype place = 0; place < items.size(); ++place)
            read.push_back(readItem(items[place], std::size_t(place), sets, damage));
    } else {
        damage += kItems;
    }
    std::vector<Workout::Item> items;
    for (const auto& item : read) {
        if (item)
            items.push_back(*item);
    }
    const bool hasItsExercises = !items.empty();
    int position = 0;
    if (hasItsExercises) {
        position = positionAmong(read, saved[kPosition], damage);
    } else {
        items = itemsOfSets(sets);
        if (items.empty())
            return reading;
    }
    WorkoutPlan plan = readPlan(saved[kPlan], items, damage);

    const QJsonValue savedTime = saved[kTotalTime];
    double totalTimeSpent = savedTime.toDouble(-1);
    if (!savedTime.isDouble() || totalTimeSpent < 0 || totalTimeSpent >= std::numeric_limits<int>::max()) {
        damage += kTotalTime;
        totalTimeSpent = spanOf(sets, items);
    }
    const QJsonValue savedMoment = saved[kSavedAt];
    qint64 savedAt = savedMoment.toInteger(-1);
    if (!savedMoment.isDouble() || savedAt < 0 || !WorkoutPlanActionSetResult::isUsableMoment(double(savedAt))) {
        damage += kSavedAt;
        savedAt = qint64(lastMomentOf(sets, items).value_or(0));
    }
    QString identity = saved[kIdentity].toString();
    if (!saved[kIdentity].isUndefined() && !saved[kIdentity].isString())
        damage += kIdentity;
    // Saved by a version that gave workouts no identity, or damaged.
    if (identity.isEmpty() && !sets.empty())
        identity = WorkoutRoutineResult::earlierIdentity(plan.routineID, sets.front());
    const bool isResumable = hasItsExercises && !plan.done;
    reading.state.emplace(
        ResumeState{Workout(std::move(plan), std::move(items), std::move(sets), position, std::move(identity)),
                    totalTimeSpent, savedAt, isResumable});
    return reading;
}

/// Logs what was left out once, and keeps a copy of the file as it was, to be told, before the state is written again
/// without it.
void keepWhatWasLeftOut(const SaveFile& file, const Reading& reading)
{
    if (reading.damage.isEmpty())
        return;
    logWarning("LoadRoutineStatusData, ",
               reading.state ? "read without what is damaged: " : "nothing can be read: ", reading.damage.join(", "));
    if (const std::optional<QString> copy = keepCopyOfDamagedFile(file.path()))
        tellOfDamagedCopy(*copy);
}

bool isPastTheOffer(qint64 savedAt)
{
    return Clock::now().toSecsSinceEpoch() - savedAt > kOfferSeconds;
}

/// The state, read once for each purpose; what it lacked is logged and kept apart.
Reading readAndKeep(const SaveFile& file)
{
    const QJsonObject saved = savedState(file);
    if (saved.isEmpty())
        return {};
    Reading reading = read(saved);
    keepWhatWasLeftOut(file, reading);
    return reading;
}

} // namespace

bool ResumeState::saveTo(SaveFile& file) const
{
    return file.save({{kPlan, toJson(workout.plan())},
                      {kItems, toJson(workout.items())},
                      {kLoggedSets, toJson(workout.loggedSets())},
                      {kPosition, workout.position()},
                      {kSetInProgress, workout.currentSetsIndex()},
                      {kSavedAt, Clock::now().toSecsSinceEpoch()},
                      {kTotalTime, totalTimeSpent},
                      {kIdentity, workout.identity()}});
}

bool ResumeState::removeFrom(SaveFile& file)
{
    return file.remove({kPlan, kItems, kLoggedSets, kPosition, kSetInProgress, kSavedAt, kTotalTime, kIdentity});
}

bool ResumeState::canGoOn() const
{
    return isResumable && !isPastTheOffer(savedAt) && hasRoutineAndDay(workout.plan());
}

std::optional<ResumeState> ResumeState::loadFrom(const SaveFile& file)
try {
    const Reading reading = readAndKeep(file);
    if (!reading.state || isPastTheOffer(reading.state->savedAt))
        return std::nullopt;
    check(reading.state->isResumable && hasRoutineAndDay(reading.state->workout.plan()),
          "plan, routine or training day");
    // So it is when the app was ended between storing the workout and removing its state.
    if (WorkoutRoutineResult::isStored(reading.state->workout.identity())) {
        logInfo("LoadRoutineStatusData, the workout is stored already");
        return std::nullopt;
    }
    return reading.state;
} catch (const Failure& failure) {
    logError("LoadRoutineStatusData, ", failure.message());
    return std::nullopt;
}

std::optional<ResumeState> ResumeState::loadToStore(const SaveFile& file)
{
    Reading reading = readAndKeep(file);
    if (!reading.state || reading.state->workout.loggedSets().empty())
        return std::nullopt;
    return std::move(reading.state);
}

std::optional<QString> ResumeState::identityIn(const SaveFile& file)
{
    const QJsonObject saved = savedState(file);
    if (saved.isEmpty())
        return std::nullopt;
    if (const QString identity = saved[kIdentity].toString(); !identity.isEmpty())
        return identity;
    const std::optional<ResumeState> state = loadToStore(file);
    return state ? std::optional(state->workout.identity()) : std::nullopt;
}

} // namespace zelmora
