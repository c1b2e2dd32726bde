/*
 * Filters the finished workouts by routine and derives a repeatable identity for those that were
 * given none.
 */
#include "training/records/WorkoutRoutineResult.h"

#include <QUuid>

#include <algorithm>

namespace zelmora {

std::vector<WorkoutRoutineResult> WorkoutRoutineResult::workoutRoutineResults;

std::vector<WorkoutRoutineResult> WorkoutRoutineResult::GetWorkoutRoutineResults(int routineID)
{
    std::vector<WorkoutRoutineResult> workouts;
    // Copies keep the list's order, and changing them leaves the list alone.
    std::ranges::copy_if(workoutRoutineResults, std::back_inserter(workouts),
                         [&](const WorkoutRoutineResult& workout) { return workout.routineID == routineID; });
    return workouts;
}

QString WorkoutRoutineResult::earlierIdentity(int routineID, const WorkoutPlanActionSetResult& firstSet)
{
    // A name-based identity, which a random one never equals.
    static const QUuid kEarlierWorkouts("{5b0e8f3c-2a41-4c8e-9d63-7f1a2c9e4b10}");
    // The same fields in the same order always give the same identity, so any change to this text
    // or to the namespace id would make a stored workout look like a new one. The time is cut to
    // whole seconds, so a fraction makes no difference.
    const QString name = QString("%1 %2 %3 %4 %5 %6 %7")
                             .arg(routineID)
                             .arg(qint64(firstSet.createTimestamp))
                             .arg(firstSet.exerciseID)
                             .arg(firstSet.setNumber)
                             .arg(firstSet.bodyPartKey)
                             .arg(firstSet.reps)
                             .arg(firstSet.weight);
    return QUuid::createUuidV5(kEarlierWorkouts, name).toString(QUuid::WithoutBraces);
}

} // namespace zelmora
