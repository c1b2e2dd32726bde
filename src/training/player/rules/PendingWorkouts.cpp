/*
 * Keeps finished workouts in one JSON array until a store accepts them. Nothing is cached: every
 * operation reads the file anew, and a change writes the whole array back. Reading splits the
 * records into those that parse and those that do not, and writing joins the two again, so a
 * damaged record outlives every change to the others.
 */
#include "training/player/rules/PendingWorkouts.h"

#include "platform/Failure.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "training/records/RecordJson.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace zelmora {
namespace {

constexpr auto kWorkouts = "workouts";

// fromJson requires each of these names, so one changed on this side alone makes the workouts
// written with it unreadable.
QJsonObject toJson(const PendingWorkouts::Pending& pending)
{
    const WorkoutRoutineResult& workout = pending.workout;
    return {{"routineID", workout.routineID},
            {"routineBodyPartIndex", workout.routineBodyPartIndex},
            {"title", workout.title},
            {"bodyPartKeyStrings", QJsonArray::fromStringList(workout.bodyPartKeyStrings)},
            {"exerciseCount", workout.exerciseCount},
            {"totalTimeSeconds", workout.totalTimeSeconds},
            {"createTimestamp", workout.createTimestamp},
            {"sets", zelmora::toJson(pending.sets)}};
}

// Throws Failure for a missing field or an empty list of sets. A record that is no JSON object
// fails at its first field, since Qt gives an undefined value for it.
PendingWorkouts::Pending fromJson(const QJsonValue& json)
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
    const double totalTimeSeconds = field("totalTimeSeconds").toDouble();
    const double createTimestamp = field("createTimestamp").toDouble();
    std::vector<WorkoutPlanActionSetResult> sets = setsFromJson(field("sets"));
    const QJsonArray bodyPartKeys = field("bodyPartKeyStrings").toArray();

    PendingWorkouts::Pending pending{.workout = {.routineID = routineID,
                                                 .routineBodyPartIndex = routineBodyPartIndex,
                                                 .title = std::move(title),
                                                 .exerciseCount = exerciseCount,
                                                 .totalTimeSeconds = totalTimeSeconds,
                                                 .createTimestamp = createTimestamp},
                                     .sets = std::move(sets)};
    for (const QJsonValue& key : bodyPartKeys)
        pending.workout.bodyPartKeyStrings += key.toString();
    // holds() takes the first set of each workout it loads and relies on there being one.
    if (pending.sets.empty())
        throw Failure("A kept workout has no sets");
    return pending;
}

} // namespace

PendingWorkouts::PendingWorkouts() : PendingWorkouts(Settings::current().dataFile("PendingWorkouts.json")) {}

PendingWorkouts::Contents PendingWorkouts::read() const
{
    Contents contents;
    for (const QJsonValue& json : m_file.load(kWorkouts).toArray()) {
        // Caught for each record, so that a damaged one does not end the reading of those after
        // it.
        try {
            contents.readable.push_back(fromJson(json));
        } catch (const Failure& failure) {
            logError("Left out of the kept workouts, and left in their file: ", failure.message());
            contents.unreadable += json;
        }
    }
    return contents;
}

std::vector<PendingWorkouts::Pending> PendingWorkouts::load() const
{
    return read().readable;
}

bool PendingWorkouts::keep(Pending pending)
{
    Contents contents = read();
    contents.readable.push_back(std::move(pending));
    return write(contents);
}

bool PendingWorkouts::holds(int routineID, const std::vector<WorkoutPlanActionSetResult>& sets) const
{
    // The routine and the first set identify a workout; later sets are not compared. The test for
    // emptiness comes first because front() needs an element.
    return !sets.empty() && std::ranges::any_of(load(), [&](const Pending& pending) {
        return pending.workout.routineID == routineID && pending.sets.front() == sets.front();
    });
}

int PendingWorkouts::storeAll(const std::function<bool(const Pending&)>& store)
{
    Contents contents = read();
    // Returns without writing, even when the file holds unreadable records; they stay as they are.
    if (contents.readable.empty())
        return 0;
    int storedNow = 0;
    std::erase_if(contents.readable, [&](const Pending& pending) {
        // Asked before `store` runs, as a workout that it has just taken could count as stored
        // already. If three are kept, one of them stored earlier, and `store` takes that one and
        // one other, the result is 1 and the third stays in the file.
        const bool isNew = !WorkoutRoutineResult::isStored(pending.workout.routineID, pending.sets);
        if (!store(pending))
            return false;
        storedNow += isNew ? 1 : 0;
        return true;
    });
    // Those that stay in the file although stored are known as stored the next time.
    write(contents);
    return storedNow;
}

bool PendingWorkouts::write(const Contents& contents)
{
    // Unreadable records go first, so A, damaged, B is written as damaged, A, B; the readable ones
    // keep their order among themselves.
    QJsonArray array = contents.unreadable;
    for (const Pending& pending : contents.readable)
        array += toJson(pending);
    // When nothing is left the key is removed rather than saved as an empty array.
    if (array.isEmpty())
        return m_file.remove({kWorkouts});
    return m_file.save(kWorkouts, array);
}

} // namespace zelmora
