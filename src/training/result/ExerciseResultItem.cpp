/*
 * Turns the logged sets of a workout into one item per exercise, and an item into the text lines
 * of its row. summarise gives each set a label through setLabel, then finds or appends first the
 * exercise and then the kind with that label, and counts the set there. ExerciseResultItem::lines
 * later reads those counts. Sets are of one kind when their labels read the same, so the wording
 * of a label also decides the grouping.
 */
#include "training/result/ExerciseResultItem.h"

#include "catalogue/exercises/ExerciseManager.h"
#include "platform/Language.h"
#include "platform/Log.h"

#include <algorithm>

namespace zelmora {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMostKinds = 9;

// Exactly 60 seconds still reads as seconds; above that the division drops the rest, so 61 and 119
// both give 1 min.
QString holdLabel(int seconds)
{
    return seconds > kSecondsPerMinute ? localized("%1分钟", "%1 min").arg(seconds / kSecondsPerMinute)
                                       : localized("%1秒", "%1 seconds").arg(seconds);
}

/// The element whose `member` equals that of `wanted`, which is appended if there is none.
template <class Element, class Key>
Element& findOrAppend(std::vector<Element>& elements, Key Element::*member, Element wanted)
{
    const auto found = std::ranges::find(elements, wanted.*member, member);
    return found != elements.end() ? *found : elements.emplace_back(std::move(wanted));
}

} // namespace

QStringList ExerciseResultItem::lines() const
{
    QStringList lines;
    for (int index = 0; index < std::min<int>(weight_reps_sets.size(), kMostKinds); ++index) {
        const auto& [label, sets] = weight_reps_sets[index];
        logInfo("weight_reps_sets ", ExerciseManager::getExerciseName(exerciseID), " index: ", index, " ", label, ", ",
                sets);
        const QString text = concatenated(label, " x ", sets, localized("组", " sets"));
        if (index < kLines)
            lines += text;
        else
            lines[index % kLines] += "   " + text;
    }
    return lines;
}

QString setLabel(const WorkoutPlanActionSetResult& set)
{
    // Holds are logged as negative reps, so -45 gives 45 seconds.
    if (isTimedHold(set.reps))
        return holdLabel(-set.reps);
    if (set.weight != Exercise::kNoWeight)
        return concatenated(set.weight, set.weightUnit, " ", set.reps, localized("次", " reps"));
    if (set.reps == Exercise::kToExhaustion)
        return localized("练到力竭", "Training To Failure");
    return concatenated(set.reps, localized("次", "reps"));
}

std::vector<ExerciseResultItem> summarise(std::span<const WorkoutPlanActionSetResult> sets)
{
    std::vector<ExerciseResultItem> items;
    for (const WorkoutPlanActionSetResult& set : sets) {
        const QString label = setLabel(set);
        logInfo("Exercise Key: ", label);
        ExerciseResultItem& item =
            findOrAppend(items, &ExerciseResultItem::exerciseID, {set.exerciseID, set.bodyPartKey});
        // A new kind starts at 0 and becomes 1 here. The append goes to the item's own vector, so
        // `item` stays valid.
        ++findOrAppend(item.weight_reps_sets, &ExerciseResultItem::Kind::label, {label}).sets;
    }
    for (const ExerciseResultItem& item : items)
        logInfo("Exercise Key Item: ", item.exerciseID);
    return items;
}

} // namespace zelmora
