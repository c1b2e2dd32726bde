#pragma once

#include "training/records/WorkoutPlan.h"
#include "training/records/WorkoutPlanActionItemModel.h"
#include "training/records/WorkoutRoutineResult.h"

#include <vector>

namespace zelmora {

/// A shorter workout is never saved.
inline constexpr double kShortestSavedWorkoutSeconds = 180;

/// A workout in progress and the rules by which it moves on. It knows nothing of screens, timers or files.
class Workout {
public:
    using Item = WorkoutPlanActionItemModel;
    using Set = WorkoutPlanActionSetResult;

    /// What follows a finished set.
    enum class Step { NextSet, NextExercise, End };

    /// Starts at `position`, with the sets logged so far. Throws a Failure unless there is an item at that position. A
    /// workout that goes on keeps its identity; a new one gets one of its own.
    Workout(WorkoutPlan plan, std::vector<Item> items, std::vector<Set> loggedSets = {}, int position = 0,
            QString identity = {});

    /// Which workout this is, wherever it is kept, and once it is stored.
    const QString& identity() const { return m_identity; }

    const WorkoutPlan& plan() const { return workoutPlan; }
    const std::vector<Item>& items() const { return workoutPlanActionItemModelList; }
    /// In logging order.
    const std::vector<Set>& loggedSets() const { return workoutPlanActionSetResultList; }

    int position() const { return currentActionIndex; }
    int lastPosition() const { return int(items().size()) - 1; }
    bool isAtLastPosition() const { return position() == lastPosition(); }
    const Item& current() const { return items()[position()]; }
    /// The set in progress, from 1.
    int currentSetsIndex() const { return current().currentSetsIndex; }

    // The set loop

    /// Notes that the current set begins now.
    void beginSet();
    /// Logs the set in progress, unless it is logged already, and moves on. The last set of the last position ends the
    /// workout, whatever else is still to do.
    Step finishSet();
    /// False, and nothing changes, beyond either end.
    bool moveBy(int positions);

    bool isAllActionDone() const;
    /// The first exercise after `position` that is not done, wrapping round; the last position when all are done.
    int getNextUndoneActionIndex(int position) const;

    // Edits, which reach the items' routine entries too

    void setWeight(int weight);
    /// Seconds for a timed exercise, repetitions for any other.
    void setReps(int number);
    void setRestingTime(int seconds) { workoutPlan.restingTime = seconds; }
    void addSet(int position);
    /// False, and nothing changes, when that exercise's last set is the one in progress.
    bool reduceSet(int position);
    /// The current exercise stays current.
    void moveItem(int from, int to);

    /// Whether the routine has to be written back.
    bool isRoutineBodyPartExerciseChanged() const { return m_isChanged; }
    /// The items' routine entries, in the workout's order.
    RoutineEntries routineEntries() const;
    /// Swaps the copies of entries that restored items hold for the routine's own, which take the items' numbers.
    void linkTo(RoutineEntries ownEntries);

    // The end

    bool isWorthSaving(double seconds) const;
    /// The row for the history, without its title. It counts only the exercises that were completed.
    WorkoutRoutineResult result(double seconds) const;

private:
    Item& currentItem() { return workoutPlanActionItemModelList[position()]; }
    void logSetOnce();
    void change(Item& item, int Item::*number, int value);

    WorkoutPlan workoutPlan;
    std::vector<Item> workoutPlanActionItemModelList;
    std::vector<Set> workoutPlanActionSetResultList;
    int currentActionIndex;
    QString m_identity;
    bool m_isChanged = false;
};

} // namespace zelmora
