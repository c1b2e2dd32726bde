/*
 * Runs a workout in memory: the set in progress is logged, then the position moves within the
 * exercise, to another exercise or to the end. `finishSet` drives this through `logSetOnce` and
 * `getNextUndoneActionIndex`, which rely on the item's set index and its `done` flag. Edits to
 * sets, repetitions and weight pass through `change`, which also writes to the routine entry the
 * item points to and marks the routine as changed. After a restore, `linkTo` has to reconnect the
 * items to the routine's own entries, or edits would reach only the copies.
 */
#include "training/player/rules/Workout.h"

#include "catalogue/exercises/Exercise.h"
#include "platform/Clock.h"
#include "platform/Failure.h"
#include "platform/Log.h"
#include "training/player/rules/MoveElement.h"

#include <QSet>
#include <QUuid>

#include <algorithm>
#include <tuple>

namespace zelmora {
namespace {

// A hold of one second would be stored as -1, which means "to exhaustion".
constexpr int kShortestHoldSeconds = 2;

qint64 unixSeconds()
{
    return Clock::now().toSecsSinceEpoch();
}

// Writes through the shared pointer, so whoever holds the same entry sees the new numbers. An item
// without an entry is left alone.
void copyNumbersToEntry(const Workout::Item& item)
{
    if (const RoutineEntry& entry = item.routineBodyPartExercise) {
        entry->sets = item.sets;
        entry->reps = item.reps;
        entry->weight = item.weight;
    }
}

} // namespace

Workout::Workout(WorkoutPlan plan, std::vector<Item> items, std::vector<Set> loggedSets, int position, QString identity)
    : workoutPlan(std::move(plan)),
      workoutPlanActionItemModelList(std::move(items)),
      workoutPlanActionSetResultList(std::move(loggedSets)),
      currentActionIndex(position),
      m_identity(identity.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : std::move(identity))
{
    // With no items `lastPosition()` is -1, so even the default position 0 throws. An object that
    // was built therefore has a current item.
    if (position < 0 || position > lastPosition())
        throw Failure(concatenated("The workout has no exercise at position ", position));
    // A plan with a resting time of 0 takes the default. `setRestingTime` makes no such
    // replacement.
    if (workoutPlan.restingTime == 0)
        workoutPlan.restingTime = kDefaultRestSeconds;
}

void Workout::beginSet()
{
    // A second call for the same set overwrites the first start time.
    currentItem().startTimestamp = unixSeconds();
}

Workout::Step Workout::finishSet()
{
    // Has to come before the index moves on, because the logged set takes its number from
    // `currentSetsIndex()`.
    logSetOnce();
    Item& item = currentItem();
    if (item.currentSetsIndex < item.sets) {
        if (++item.currentSetsIndex == item.sets - 1)
            item.oneSetLeft = true;
        return Step::NextSet;
    }

    item.done = true;
    // `setsTotal` looks at this flag before `done`, so a finished item that kept it would still
    // read as having a set left.
    item.oneSetLeft = false;
    if (isAtLastPosition())
        return Step::End;
    currentActionIndex = getNextUndoneActionIndex(position());
    return Step::NextExercise;
}

void Workout::logSetOnce()
{
    const Set set{.bodyPartKey = current().bodyPartKey,
                  .exerciseID = current().actionID,
                  .setNumber = currentSetsIndex(),
                  .reps = current().reps,
                  .weight = current().weight,
                  .createTimestamp = double(unixSeconds())};
    // A done item keeps its last set index. Going back to an exercise of 3 done sets and finishing
    // again gives set 3 once more, which is found here and not logged twice.
    const auto identity = [](const Set& of) { return std::tie(of.exerciseID, of.bodyPartKey, of.setNumber); };
    if (std::ranges::count(loggedSets(), identity(set), identity) == 0)
        workoutPlanActionSetResultList.push_back(set);
}

// Unlike `finishSet`, this also stops at exercises that are done.
bool Workout::moveBy(int positions)
{
    const int target = position() + positions;
    if (target < 0 || target > lastPosition())
        return false;
    currentActionIndex = target;
    return true;
}

bool Workout::isAllActionDone() const
{
    return std::ranges::all_of(items(), &Item::done);
}

int Workout::getNextUndoneActionIndex(int position) const
{
    // Without this check the loop below would never end when all items are done.
    if (isAllActionDone())
        return lastPosition();
    // Steps first and tests afterwards, so the starting position is looked at last. With items 0
    // to 3 and only 1 still to do, a start from 2 visits 3, 0 and then 1.
    do
        position = position < lastPosition() ? position + 1 : 0;
    while (items()[position].done);
    return position;
}

void Workout::setWeight(int weight)
{
    change(currentItem(), &Item::weight, weight);
}

void Workout::setReps(int number)
{
    // A timed hold is kept as a negative number: 45 becomes -45, and 1 is raised to 2 and becomes
    // -2. The kind of exercise is read from the old value, so an edit cannot turn one kind into
    // the other.
    change(currentItem(), &Item::reps, isTimedHold(current().reps) ? -std::max(number, kShortestHoldSeconds) : number);
}

void Workout::addSet(int position)
{
    Item& item = workoutPlanActionItemModelList.at(position);
    change(item, &Item::sets, item.sets + 1);
    item.oneSetLeft = false;
}

bool Workout::reduceSet(int position)
{
    Item& item = workoutPlanActionItemModelList.at(position);
    // On set 2 of 3 one set can go, which leaves 2 of 2; the next call is refused. The set in
    // progress thus stays within the total.
    if (item.sets <= item.currentSetsIndex)
        return false;
    change(item, &Item::sets, item.sets - 1);
    item.oneSetLeft = item.sets == item.currentSetsIndex;
    return true;
}

void Workout::change(Item& item, int Item::*number, int value)
{
    // Setting the value an item already has does not mark the routine for writing back.
    if (item.*number == value)
        return;
    item.*number = value;
    copyNumbersToEntry(item);
    m_isChanged = true;
}

void Workout::moveItem(int from, int to)
{
    moveElement(workoutPlanActionItemModelList, from, to);
    // Moving 1 to 3 shifts items 2 and 3 down, so a current position of 2 becomes 1. Moving 3 to 1
    // shifts 1 and 2 up, so 2 becomes 3.
    if (position() == from)
        currentActionIndex = to;
    else if (from < position() && position() <= to)
        --currentActionIndex;
    else if (to <= position() && position() < from)
        ++currentActionIndex;
    m_isChanged = true;
}

RoutineEntries Workout::routineEntries() const
{
    RoutineEntries entries;
    for (const Item& item : items()) {
        if (item.routineBodyPartExercise)
            entries.push_back(item.routineBodyPartExercise);
    }
    return entries;
}

void Workout::linkTo(RoutineEntries ownEntries)
{
    // Not by key, which every write-back renews.
    const auto identity = [](const RoutineEntry& of) {
        return std::tie(of->routineIndex, of->bodyPart, of->exerciseID);
    };
    for (Item& item : workoutPlanActionItemModelList) {
        RoutineEntry& entry = item.routineBodyPartExercise;
        if (!entry)
            continue;
        const auto own = std::ranges::find(ownEntries, identity(entry), identity);
        // An entry the routine no longer has becomes null: the item can still be trained, but its
        // edits reach no routine.
        entry = own == ownEntries.end() ? nullptr : *own;
        // A matched entry is taken out of this local list, so a second item with the same day,
        // body part and exercise gets the next entry and not the same one.
        std::erase(ownEntries, entry);
        copyNumbersToEntry(item);
    }
    // Whether anything was edited is not saved, and writing back what has not changed does no harm.
    m_isChanged = true;
}

bool Workout::isWorthSaving(double seconds) const
{
    // Exactly 180 seconds is enough, but a long workout without a logged set is not.
    return seconds >= kShortestSavedWorkoutSeconds && !loggedSets().empty();
}

WorkoutRoutineResult Workout::result(double seconds) const
{
    QStringList bodyParts;
    // A set, so that an exercise done at two positions counts once, while body parts keep the
    // order of the items.
    QSet<int> exercises;
    for (const Item& item : items()) {
        if (item.done) {
            bodyParts += item.bodyPartKey;
            exercises += item.actionID;
        }
    }
    bodyParts.removeDuplicates();
    return {.routineID = plan().routineID,
            .routineBodyPartIndex = plan().routineBodyPartIndex,
            .bodyPartKeyStrings = bodyParts,
            .exerciseCount = int(exercises.size()),
            .totalTimeSeconds = seconds,
            .identity = identity()};
}

} // namespace zelmora
