#include "training/player/rules/ResumeState.h"

#include "catalogue/bodyparts/BodyPartTable.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "platform/Clock.h"
#include "platform/Failure.h"
#include "platform/Log.h"
#include "platform/storage/SaveFile.h"
#include "training/records/RecordJson.h"
#include "training/records/WorkoutRoutineModel.h"

#include <algorithm>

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

QJsonValue required(const SaveFile& file, const char* key)
{
    const QJsonValue value = file.load(key);
    if (value.isUndefined())
        throw Failure(concatenated(key, " not exists"));
    return value;
}

void check(bool holds, const char* what)
{
    if (!holds)
        throw Failure(concatenated("The saved workout has an invalid ", what));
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

enum class Purpose { GoingOn, Storing };

/// The plan's own rest and state matter only to a workout that is to go on: its sets are stored whatever they say.
void checkPlan(const WorkoutPlan& plan, Purpose purpose)
{
    if (purpose == Purpose::Storing)
        return;
    check(hasRoutineAndDay(plan), "routine or training day");
    check(plan.restingTime >= 1 && plan.restingTime <= kLongestRestSeconds && !plan.done, "plan");
}

bool isUsable(const std::optional<Workout::Item>& item)
{
    return item && isInCatalogue(item->actionID, item->bodyPartKey) && item->currentSetsIndex >= 1
           && item->currentSetsIndex <= item->sets && item->sets <= kMostTyped && isTypeable(item->reps)
           && isTypeable(item->weight);
}

bool isUsable(const std::optional<Workout::Set>& set)
{
    return set && isInCatalogue(set->exerciseID, set->bodyPartKey) && set->hasUsableNumbers();
}

/// The usable records of the list. Each of the others is logged with its place in the list.
template <class Record>
std::vector<Record> usable(const std::vector<std::optional<Record>>& records, const char* list)
{
    std::vector<Record> kept;
    for (std::size_t place = 0; place < records.size(); ++place) {
        if (isUsable(records[place]))
            kept.push_back(*records[place]);
        else
            logWarning("LoadRoutineStatusData, left out entry ", place, " of ", list, ", which cannot be used");
    }
    return kept;
}

/// The exercise that was current, or the one that follows it where that was left out.
int positionAmong(const std::vector<std::optional<Workout::Item>>& items, const QJsonValue& saved)
{
    const int kept = int(std::ranges::count_if(items, [](const auto& item) { return isUsable(item); }));
    check(kept > 0, "list of exercises");
    const int position = saved.toInt(-1);
    if (position < 0 || position >= int(items.size()))
        logWarning("LoadRoutineStatusData, the current exercise is out of range: ", saved.toVariant().toString());
    const auto before = items.begin() + std::clamp(position, 0, int(items.size()));
    const int keptBefore = int(std::count_if(items.begin(), before, [](const auto& item) { return isUsable(item); }));
    return std::min(keptBefore, kept - 1);
}

/// The set in progress is the current exercise's own, so the saved copy of it is not read.
ResumeState read(const SaveFile& file, qint64 savedAt, Purpose purpose)
{
    WorkoutPlan plan = planFromJson(required(file, kPlan));
    checkPlan(plan, purpose);
    const auto items = eachItemFromJson(required(file, kItems));
    const int position = positionAmong(items, required(file, kPosition));
    // Read before the state is built, since a member destroyed by a later one's throw would be destroyed twice.
    const double totalTimeSpent = required(file, kTotalTime).toDouble(-1);
    auto sets = usable(eachSetFromJson(required(file, kLoggedSets)), kLoggedSets);
    QString identity = file.load(kIdentity).toString();
    // Saved by a version that gave workouts no identity.
    if (identity.isEmpty() && !sets.empty())
        identity = WorkoutRoutineResult::earlierIdentity(plan.routineID, sets.front());
    ResumeState state{Workout(std::move(plan), usable(items, kItems), std::move(sets), position, std::move(identity)),
                      totalTimeSpent, savedAt};
    check(state.totalTimeSpent >= 0 && state.totalTimeSpent < std::numeric_limits<int>::max(), kTotalTime);
    return state;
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

namespace {

/// The time of the last save, and none when there is no saved state.
std::optional<qint64> savedAtIn(const SaveFile& file)
{
    if (!file.has(kSavedAt))
        return std::nullopt;
    const qint64 savedAt = file.load(kSavedAt).toInteger(-1);
    check(savedAt >= 0, kSavedAt);
    return savedAt;
}

bool isPastTheOffer(qint64 savedAt)
{
    return Clock::now().toSecsSinceEpoch() - savedAt > kOfferSeconds;
}

} // namespace

bool ResumeState::canGoOn() const
{
    return !isPastTheOffer(savedAt) && hasRoutineAndDay(workout.plan());
}

std::optional<ResumeState> ResumeState::loadFrom(const SaveFile& file)
try {
    const std::optional<qint64> savedAt = savedAtIn(file);
    if (!savedAt || isPastTheOffer(*savedAt))
        return std::nullopt;

    ResumeState state = read(file, *savedAt, Purpose::GoingOn);
    // So it is when the app was ended between storing the workout and removing its state.
    if (WorkoutRoutineResult::isStored(state.workout.identity())) {
        logInfo("LoadRoutineStatusData, the workout is stored already");
        return std::nullopt;
    }
    return state;
} catch (const Failure& failure) {
    logError("LoadRoutineStatusData, ", failure.message());
    return std::nullopt;
}

std::optional<ResumeState> ResumeState::loadToStore(const SaveFile& file)
try {
    const std::optional<qint64> savedAt = savedAtIn(file);
    if (!savedAt)
        return std::nullopt;
    ResumeState state = read(file, *savedAt, Purpose::Storing);
    if (state.workout.loggedSets().empty())
        return std::nullopt;
    return state;
} catch (const Failure& failure) {
    logError("LoadRoutineStatusData, the workout cannot be stored either, ", failure.message());
    return std::nullopt;
}

std::optional<QString> ResumeState::identityIn(const SaveFile& file)
{
    if (!file.has(kSavedAt))
        return std::nullopt;
    if (const QString identity = file.load(kIdentity).toString(); !identity.isEmpty())
        return identity;
    const std::optional<ResumeState> state = loadToStore(file);
    return state ? std::optional(state->workout.identity()) : std::nullopt;
}

} // namespace zelmora
