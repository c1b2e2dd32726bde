/*
 * Answers questions about one training day from the entries of its routine. The day holds no
 * entries itself: they are fetched through WorkoutRoutineModel on each call and filtered by the
 * day's number, and a routine that is not found counts as having none.
 */
#include "training/records/RoutineBodyPart.h"

#include "catalogue/bodyparts/BodyPartTable.h"
#include "training/records/TrainingTime.h"
#include "training/records/WorkoutRoutineModel.h"

#include <cmath>

namespace zelmora {
namespace {

RoutineEntries entriesOfRoutine(int routineID)
{
    const auto routine = WorkoutRoutineModel::GetWorkoutRoutineModel(routineID);
    return routine ? routine->routineBodyPartExercises : RoutineEntries();
}

} // namespace

QString RoutineBodyPart::GetBodyPartsName() const
{
    constexpr qsizetype kMostNames = 5;
    QStringList names;
    for (const QString& key : bodyParts)
        names += BodyPartTable::getBodyPartName(key);
    // Empty names go first, so that they neither use up one of the five places nor leave a stray
    // separator.
    names.removeAll(QString());
    return names.mid(0, kMostNames).join(localized("、", "/")) + (names.size() >= kMostNames ? "..." : "");
}

RoutineEntries RoutineBodyPart::GetBodyPartExercises(const QString& bodyPart) const
{
    // This list is a copy, so erasing from it leaves the routine's own list whole, but the entries
    // in it are still shared.
    RoutineEntries entries = entriesOfRoutine(routineID);
    std::erase_if(entries, [&](const RoutineEntry& entry) {
        return entry->bodyPart != bodyPart || !(entry->isEveryDay() || entry->routineIndex == index);
    });
    return entries;
}

QString RoutineBodyPart::GetTime() const
{
    float minutes = 0;
    for (const RoutineEntry& entry : entriesOfRoutine(routineID)) {
        if (entry->routineIndex == index)
            minutes += estimatedMinutes(entry->sets, entry->reps);
    }
    // Part of a minute is dropped only from the sum: 10.6 and 10.6 give 21, not 20.
    return estimatedTimeText(std::trunc(minutes));
}

} // namespace zelmora
