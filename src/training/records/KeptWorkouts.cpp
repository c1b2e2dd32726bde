#include "training/records/KeptWorkouts.h"

#include "platform/Failure.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "training/records/RecordJson.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zelmora {
namespace {

constexpr auto kWorkouts = "workouts";

QJsonObject toJson(const KeptWorkouts::Kept& kept)
{
    const WorkoutRoutineResult& workout = kept.workout;
    return {{"routineID", workout.routineID},
            {"routineBodyPartIndex", workout.routineBodyPartIndex},
            {"title", workout.title},
            {"bodyPartKeyStrings", QJsonArray::fromStringList(workout.bodyPartKeyStrings)},
            {"exerciseCount", workout.exerciseCount},
            {"totalTimeSeconds", workout.totalTimeSeconds},
            {"createTimestamp", workout.createTimestamp},
            {"identity", workout.identity},
            {"sets", zelmora::toJson(kept.sets)}};
}

KeptWorkouts::Kept fromJson(const QJsonValue& json)
{
    const auto field = [&](const char* name) {
        const QJsonValue value = json[name];
        if (value.isUndefined())
            throw Failure(concatenated("A kept workout has no ", name));
        return value;
    };
    // Every field is read before the record is built: GCC destroys a member twice when a later one throws while an
    // aggregate is being initialised.
    const int routineID = field("routineID").toInt();
    const int routineBodyPartIndex = field("routineBodyPartIndex").toInt();
    QString title = field("title").toString();
    const int exerciseCount = field("exerciseCount").toInt();
    double totalTimeSeconds = field("totalTimeSeconds").toDouble();
    double createTimestamp = field("createTimestamp").toDouble();
    std::vector<WorkoutPlanActionSetResult> sets = setsFromJson(field("sets"));
    const QJsonArray bodyPartKeys = field("bodyPartKeyStrings").toArray();
    if (std::erase_if(sets, [](const WorkoutPlanActionSetResult& set) { return !set.hasUsableNumbers(); }) > 0)
        logWarning("Left out of a kept workout the sets whose numbers could not have been logged");
    if (sets.empty())
        throw Failure("A kept workout has no sets");
    // The sets are the user's whatever the totals say: a damaged time counts as none, and a damaged date as the last
    // set's.
    if (!std::isfinite(totalTimeSeconds) || totalTimeSeconds < 0 || totalTimeSeconds >= std::numeric_limits<int>::max())
        totalTimeSeconds = 0;
    if (!WorkoutPlanActionSetResult::isUsableMoment(createTimestamp))
        createTimestamp = std::ranges::max(sets, {}, &WorkoutPlanActionSetResult::createTimestamp).createTimestamp;
    // Kept by a version that gave workouts no identity.
    QString identity = json["identity"].toString();
    if (identity.isEmpty())
        identity = WorkoutRoutineResult::earlierIdentity(routineID, sets.front());

    KeptWorkouts::Kept kept{.workout = {.routineID = routineID,
                                        .routineBodyPartIndex = routineBodyPartIndex,
                                        .title = std::move(title),
                                        .exerciseCount = exerciseCount,
                                        .totalTimeSeconds = totalTimeSeconds,
                                        .createTimestamp = createTimestamp,
                                        .identity = std::move(identity)},
                            .sets = std::move(sets)};
    for (const QJsonValue& key : bodyPartKeys)
        kept.workout.bodyPartKeyStrings += key.toString();
    return kept;
}

} // namespace

KeptWorkouts::KeptWorkouts() : KeptWorkouts(Settings::current().dataFile("PendingWorkouts.json")) {}

KeptWorkouts::Contents KeptWorkouts::read() const
{
    Contents contents;
    for (const QJsonValue& json : m_file.load(kWorkouts).toArray()) {
        try {
            contents.readable.push_back(fromJson(json));
        } catch (const Failure& failure) {
            logError("Left out of the kept workouts, and left in their file: ", failure.message());
            contents.unreadable += json;
        }
    }
    return contents;
}

std::vector<KeptWorkouts::Kept> KeptWorkouts::load() const
{
    return read().readable;
}

bool KeptWorkouts::keep(Kept kept)
{
    Contents contents = read();
    // A workout only grows, so the later copy of one holds all that the earlier did.
    if (!kept.workout.identity.isEmpty()) {
        std::erase_if(contents.readable,
                      [&](const Kept& earlier) { return earlier.workout.identity == kept.workout.identity; });
    }
    contents.readable.push_back(std::move(kept));
    return write(contents);
}

int KeptWorkouts::storeAll(const std::function<WorkoutRoutineResult::Saving(const Kept&)>& store)
{
    using Saving = WorkoutRoutineResult::Saving;
    Contents contents = read();
    if (contents.readable.empty())
        return 0;
    int storedNow = 0;
    std::erase_if(contents.readable, [&](const Kept& kept) {
        const Saving saving = store(kept);
        storedNow += saving == Saving::Stored ? 1 : 0;
        return saving != Saving::Failed;
    });
    // Those that stay in the file although stored are refused by the database the next time.
    write(contents);
    return storedNow;
}

bool KeptWorkouts::write(const Contents& contents)
{
    QJsonArray array = contents.unreadable;
    for (const Kept& kept : contents.readable)
        array += toJson(kept);
    if (array.isEmpty())
        return m_file.remove({kWorkouts});
    return m_file.save(kWorkouts, array);
}

} // namespace zelmora
