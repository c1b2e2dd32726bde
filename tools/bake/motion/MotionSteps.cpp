/*
 * Bakes one animation file per body part. All exercises are rehearsed first, and a single fault
 * stops the step before anything is written. Each controller then gets the idle clip, followed by
 * the clips of its exercises.
 */
#include "motion/MotionSteps.h"

#include "BakeError.h"
#include "Folders.h"
#include "catalogue/data/Tables.h"
#include "motion/ControllerWriter.h"
#include "motion/Rehearsal.h"

namespace zelmora::bake {

void bakeControllers(const QStringList&)
{
    const MotionBook book = MotionBook::fromSources();
    const Performer& performer = Performer::male();

    const std::vector<Rehearsal> rehearsals = rehearse(book, performedExercises());
    QStringList faults;
    for (const Rehearsal& rehearsal : rehearsals)
        faults << rehearsal.report();
    if (!faults.isEmpty())
        throw BakeError("some clips fail their checks\n" + faults.join('\n'));

    // The idle figure stays where its tap regions are.
    Clip idle = performer.perform(book.motion("Default"));
    idle.placement = {};

    std::map<QString, ControllerWriter> controllers;
    // This goes through all rows, aliases included, so every body part in the catalogue gets a
    // controller, even one without a clip of its own. The idle clip is added only when the
    // controller is new.
    for (const Exercise& exercise : exerciseRows()) {
        if (const auto [entry, isNew] = controllers.try_emplace(exercise.bodyPart, performer.rig().skeleton); isNew)
            entry->second.addClip("Default", idle);
    }
    // Each clip is present here, because a rehearsal without one carries a fault and would have
    // thrown above. The controller exists too, since the performed exercises come from the same
    // rows.
    for (const Rehearsal& rehearsal : rehearsals)
        controllers.at(rehearsal.exercise.bodyPart)
            .addClip(QString::number(rehearsal.exercise.ExerciseID), *rehearsal.clip);
    for (const auto& [bodyPart, controller] : controllers)
        controller.write(assetPath("controllers/" + bodyPart + ".glb"));
}

} // namespace zelmora::bake
