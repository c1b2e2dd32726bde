/*
 * Performs and inspects many exercises in parallel. A mistake in one becomes a fault in its own
 * record and does not stop the rest.
 */
#include "motion/Rehearsal.h"

#include "BakeError.h"
#include "motion/checks/Inspector.h"

#include <QtConcurrent>

namespace zelmora::bake {

QStringList Rehearsal::report() const
{
    QStringList lines;
    // The two strings are filled in by one `arg` call, so a `%3` inside a name would not be taken
    // for a placeholder.
    for (const QString& fault : faults)
        lines << QStringLiteral("%1 %2: %3").arg(exercise.ExerciseID).arg(exercise.NameEN, fault);
    return lines;
}

std::vector<Rehearsal> rehearse(const MotionBook& book, const std::vector<Exercise>& exercises)
{
    const Performer& performer = Performer::male();
    const Inspector inspector(performer);

    std::vector<Rehearsal> rehearsals;
    // The list is complete before the workers start. Each then changes only its own element, which
    // keeps the order and needs no lock.
    for (const Exercise& exercise : exercises)
        rehearsals.push_back({exercise});
    QtConcurrent::blockingMap(rehearsals, [&](Rehearsal& rehearsal) {
        try {
            rehearsal.clip =
                performer.perform(book.motion(QString::number(rehearsal.exercise.ExerciseID)), rehearsal.exercise);
            rehearsal.faults = inspector.faultsOf(*rehearsal.clip);
        } catch (const BakeError& error) {
            // When `perform` throws, the assignment never happens and `clip` stays empty.
            // Exceptions of other types leave through `blockingMap` and end the whole rehearsal.
            rehearsal.faults << error.what();
        }
    });
    return rehearsals;
}

} // namespace zelmora::bake
