/*
 * Finds routines by ID and answers questions about their days, entries and week. The kind of an ID
 * decides where it is looked up: the user's list, the body part map or the recommended programs.
 * Questions about a day's exercises go through entriesOf, which joins the day's own entries with
 * the every-day ones for its body parts. The week rests on the list of done days, from which
 * firstOpenDay derives the day to propose.
 */
#include "training/records/WorkoutRoutineModel.h"

#include "platform/Log.h"
#include "training/programs/data/RecommendProgramData.h"

#include <algorithm>

namespace zelmora {
namespace {

std::shared_ptr<WorkoutRoutineModel> userRoutine(int routineID)
{
    for (const auto& routine : WorkoutRoutineModel::workoutRoutineModels) {
        // A routine without a proper ID is only logged; the search goes on and can still return
        // it.
        if (routine->ID == kUnset || routine->ID == 0)
            logError("WorkoutRoutineModel ID is null or -1: ", routine->ID);
        if (routine->ID == routineID)
            return routine;
    }
    return nullptr;
}

std::shared_ptr<WorkoutRoutineModel> bodyPartRoutine(int routineID)
{
    const auto& routines = WorkoutRoutineModel::bodyPartWorkoutRoutineModels;
    return routines.contains(routineID) ? routines.at(routineID) : nullptr;
}

std::shared_ptr<WorkoutRoutineModel> programRoutine(int routineID)
{
    const RecommendProgram* program = RecommendProgramData::find(routineID);
    if (!program)
        return nullptr;
    // The caller gets an object of its own, so changes to it reach neither the program nor a later
    // lookup.
    return std::make_shared<WorkoutRoutineModel>(WorkoutRoutineModel{.ID = routineID,
                                                                     .goal = program->Goal,
                                                                     .rate = program->RatePerWeek,
                                                                     .sceneVersion = program->SceneVersion,
                                                                     .gender = kUnset,
                                                                     .age = kUnset,
                                                                     .title = program->GetName(false),
                                                                     .description = program->GetShortDescription()});
}

template <class Predicate>
RoutineEntries filtered(RoutineEntries entries, Predicate keep)
{
    // `entries` is a copy of the list, so erasing leaves the routine's list whole, while the
    // entries themselves stay shared with it.
    std::erase_if(entries, [&](const RoutineEntry& entry) { return !keep(*entry); });
    return entries;
}

} // namespace

std::shared_ptr<WorkoutRoutineModel> WorkoutRoutineModel::GetWorkoutRoutineModel(int routineID)
{
    switch (routineKind(routineID)) {
    case RoutineKind::User:
        return userRoutine(routineID);
    case RoutineKind::BodyPart:
        return bodyPartRoutine(routineID);
    case RoutineKind::Program:
        return programRoutine(routineID);
    }
    Q_UNREACHABLE();
}

RoutineBodyPart* WorkoutRoutineModel::GetRoutineBodypart(int routineIndex)
{
    // Casting const away is allowed here because this overload runs only on a routine that is not
    // const.
    return const_cast<RoutineBodyPart*>(std::as_const(*this).GetRoutineBodypart(routineIndex));
}

const RoutineBodyPart* WorkoutRoutineModel::GetRoutineBodypart(int routineIndex) const
{
    const auto day = std::ranges::find(routineBodyParts, routineIndex, &RoutineBodyPart::index);
    return day == routineBodyParts.end() ? nullptr : &*day;
}

int WorkoutRoutineModel::GetRoutineExercisesCount(const RoutineBodyPart& day) const
{
    return entriesOf(day).size();
}

int WorkoutRoutineModel::GetRoutineTotalSetsCount(const RoutineBodyPart& day) const
{
    int sets = 0;
    for (const RoutineEntry& entry : entriesOf(day))
        sets += entry->sets;
    return sets;
}

RoutineEntry WorkoutRoutineModel::GetExercise(const QString& bodyPart, int exerciseID, int routineID,
                                              int routineIndex) const
{
    const auto found = std::ranges::find_if(routineBodyPartExercises, [&](const RoutineEntry& entry) {
        // An every-day entry matches whatever `routineIndex` is, even a day that does not train
        // the body part.
        return entry->exerciseID == exerciseID && entry->bodyPart == bodyPart && entry->routineID == routineID
               && (entry->isEveryDay() || entry->routineIndex == routineIndex);
    });
    return found == routineBodyPartExercises.end() ? nullptr : *found;
}

RoutineEntries WorkoutRoutineModel::GetRoutineBodypartExercises(const QString& bodyPartKey, int routineIndex) const
{
    const RoutineBodyPart* day = GetRoutineBodypart(routineIndex);
    if (!day || !day->bodyParts.contains(bodyPartKey))
        return {};
    const RoutineEntries all =
        filtered(entriesOf(*day), [&](const auto& entry) { return entry.bodyPart == bodyPartKey; });
    // Own entries replace the every-day ones and are not added to them: with every-day entries A
    // and B and an own entry C for the body part, the answer is C alone. The counts above go by
    // entriesOf and include all three.
    const RoutineEntries own = filtered(all, [](const auto& entry) { return !entry.isEveryDay(); });
    return own.empty() ? all : own;
}

void WorkoutRoutineModel::proposeNextDay()
{
    // Day 1 may have been left out of the records as damaged.
    currentDoingRoutineBodyPartIndex =
        firstOpenDay().value_or(routineBodyParts.empty() ? 1 : routineBodyParts.front().index);
}

void WorkoutRoutineModel::markDayDone(int routineIndex)
{
    // A day done twice in a week is listed once, and repeating it leaves the proposed day as it
    // was.
    if (currentWeekDoneRoutineIndexList.contains(routineIndex))
        return;
    currentWeekDoneRoutineIndexList += routineIndex;
    // With days 1 to 3 and day 1 done, finishing day 3 proposes day 2. Finishing day 2 then leaves
    // no open day, so the index stays at 2 until proposeNextDay returns it to the first day.
    currentDoingRoutineBodyPartIndex = firstOpenDay().value_or(currentDoingRoutineBodyPartIndex);
}

RoutineEntries WorkoutRoutineModel::entriesOf(const RoutineBodyPart& day) const
{
    return filtered(routineBodyPartExercises, [&](const RoutineBodyPartExercise& entry) {
        // An every-day entry counts for a day only while that day trains its body part; any other
        // entry belongs to the day by index alone.
        return entry.isEveryDay() ? day.bodyParts.contains(entry.bodyPart) : entry.routineIndex == day.index;
    });
}

std::optional<int> WorkoutRoutineModel::firstOpenDay() const
{
    // Goes by the order of the list, not by the lowest index.
    for (const RoutineBodyPart& day : routineBodyParts) {
        if (!currentWeekDoneRoutineIndexList.contains(day.index))
            return day.index;
    }
    return std::nullopt;
}

} // namespace zelmora
