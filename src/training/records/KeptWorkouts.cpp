#include "training/records/KeptWorkouts.h"

#include "platform/Failure.h"
#include "platform/Language.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/storage/DamagedFile.h"
#include "training/records/DayOfExercises.h"
#include "training/records/RecordJson.h"
#include "training/records/WorkoutRoutineModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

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

/// A whole number that a field of the kind could hold, or nothing.
std::optional<int> wholeNumber(const QJsonValue& json)
{
    const double number = json.toDouble(std::numeric_limits<double>::quiet_NaN());
    if (!json.isDouble() || number != std::trunc(number) || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(number);
}

/// The title the history gives a workout of the routine, for one whose title is damaged.
QString titleOf(int routineID)
{
    const QString name = routineID >= 0 ? WorkoutRoutineModel{.ID = routineID}.GetRoutineShortName() : QString();
    return name.isEmpty() ? localized("训练", "Workout") : name;
}

/// Read field by field: a damaged field takes its fallback and a damaged set is left out alone, each named in
/// `damage`. Throws a Failure when none of its sets can be read.
KeptWorkouts::Kept fromJson(const QJsonValue& json, QStringList& damage)
{
    if (!json.isObject())
        throw Failure("A kept workout is no record");
    std::vector<WorkoutPlanActionSetResult> sets;
    if (const QJsonValue saved = json["sets"]; saved.isArray()) {
        for (const auto& set : eachSetFromJson(saved)) {
            if (set && set->hasUsableNumbers())
                sets.push_back(*set);
            else
                damage += "a set";
        }
    } else {
        damage += "sets";
    }
    if (sets.empty())
        throw Failure("A kept workout has no set that can be read");

    const auto number = [&](const char* name, int fallback) {
        const std::optional<int> read = wholeNumber(json[name]);
        if (!read)
            damage += name;
        return read.value_or(fallback);
    };
    KeptWorkouts::Kept kept;
    WorkoutRoutineResult& workout = kept.workout;
    workout.routineID = number("routineID", kUnset);
    if (json["title"].isString()) {
        workout.title = json["title"].toString();
    } else {
        damage += "title";
        workout.title = titleOf(workout.routineID);
    }
    QSet<int> exercises;
    QStringList bodyParts;
    for (const WorkoutPlanActionSetResult& set : sets) {
        exercises += set.exerciseID;
        if (!bodyParts.contains(set.bodyPartKey))
            bodyParts += set.bodyPartKey;
    }
    const QJsonValue savedKeys = json["bodyPartKeyStrings"];
    const QJsonArray keys = savedKeys.toArray();
    if (savedKeys.isArray()
        && std::all_of(keys.begin(), keys.end(), [](const QJsonValue& key) { return key.isString(); })) {
        for (const QJsonValue& key : keys)
            workout.bodyPartKeyStrings += key.toString();
    } else {
        damage += "bodyPartKeyStrings";
        workout.bodyPartKeyStrings = bodyParts;
    }
    // The day whose exercises the sets are of, so that the routine's week counts the right one.
    const std::optional<int> day = wholeNumber(json["routineBodyPartIndex"]);
    if (!day)
        damage += "routineBodyPartIndex";
    workout.routineBodyPartIndex = day ? *day : dayOfExercises(workout.routineID, exercises.values()).value_or(kUnset);
    workout.exerciseCount = number("exerciseCount", int(exercises.size()));
    if (workout.exerciseCount < 0) {
        damage += "exerciseCount";
        workout.exerciseCount = int(exercises.size());
    }
    // The sets are the user's whatever the totals say: a damaged time counts as none, and a damaged date as the last
    // set's.
    workout.totalTimeSeconds = json["totalTimeSeconds"].toDouble(-1);
    if (!std::isfinite(workout.totalTimeSeconds) || workout.totalTimeSeconds < 0
        || workout.totalTimeSeconds >= std::numeric_limits<int>::max()) {
        damage += "totalTimeSeconds";
        workout.totalTimeSeconds = 0;
    }
    workout.createTimestamp = json["createTimestamp"].toDouble(-1);
    if (!WorkoutPlanActionSetResult::isUsableMoment(workout.createTimestamp)) {
        damage += "createTimestamp";
        workout.createTimestamp =
            std::ranges::max(sets, {}, &WorkoutPlanActionSetResult::createTimestamp).createTimestamp;
    }
    // Kept by a version that gave workouts no identity, or damaged.
    if (!json["identity"].isUndefined() && !json["identity"].isString())
        damage += "identity";
    workout.identity = json["identity"].toString();
    if (workout.identity.isEmpty())
        workout.identity = WorkoutRoutineResult::earlierIdentity(workout.routineID, sets.front());
    kept.sets = std::move(sets);
    return kept;
}

/// Whether the copy holds each of the records.
bool holdsAll(const QByteArray& copy, const QJsonArray& records)
{
    const QJsonArray held = QJsonDocument::fromJson(copy).object().value(kWorkouts).toArray();
    return std::all_of(records.begin(), records.end(), [&](const QJsonValue& record) { return held.contains(record); });
}

} // namespace

KeptWorkouts::KeptWorkouts() : KeptWorkouts(Settings::current().dataFile("PendingWorkouts.json")) {}

KeptWorkouts::Contents KeptWorkouts::read() const
{
    Contents contents;
    QJsonArray damaged;
    for (const QJsonValue& json : m_file.load(kWorkouts).toArray()) {
        QStringList damage;
        try {
            contents.readable.push_back(fromJson(json, damage));
            if (!damage.isEmpty())
                logWarning("A kept workout is read without what is damaged: ", damage.join(", "));
        } catch (const Failure& failure) {
            logError("Left out of the kept workouts, and left in their file: ", failure.message());
            contents.unreadable += json;
        }
        if (!damage.isEmpty() || contents.unreadable.contains(json))
            damaged += json;
    }
    // Before the file is written again without what was left out, or with the fallbacks in its place.
    if (!damaged.isEmpty()) {
        const auto copy =
            keepCopyOfDamagedFile(m_file.path(), [&](const QByteArray& held) { return holdsAll(held, damaged); });
        if (copy)
            tellOfDamagedCopy(*copy);
    }
    return contents;
}

qsizetype KeptWorkouts::unreadable() const
{
    return read().unreadable.size();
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
        storedNow += saving == Saving::Stored || saving == Saving::ToppedUp ? 1 : 0;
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
