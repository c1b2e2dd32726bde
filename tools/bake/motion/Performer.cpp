/*
 * Performs a motion by solving it at even time steps and recording the posture and props of each.
 * Once the frames are complete, the stacks are lifted and the placement is worked out from the
 * result.
 */
#include "motion/Performer.h"

#include "BakeError.h"
#include "catalogue/data/Tables.h"
#include "motion/Staging.h"
#include "motion/solver/Solver.h"

namespace zelmora::bake {
namespace {

constexpr float kFramesPerSecond = 24;

void record(const Solver& solver, Clip& clip)
{
    const Timeline& timeline = solver.timeline();
    for (std::size_t key = 0; key < clip.motion.keys.size(); ++key) {
        clip.keyTimes.push_back(timeline.arrivalAt(key));
        clip.misfits.push_back(solver.misfitOf(key));
    }

    // Rounding up keeps the steps no longer than 1/24 s, and dividing the duration evenly puts the
    // last frame exactly at its end. A motion of 2.51 s gives 61 steps and 62 frames, about 0.041
    // s apart.
    const int steps = int(std::ceil(timeline.duration() * kFramesPerSecond));
    for (int step = 0; step <= steps; ++step) {
        const float time = timeline.duration() * float(step) / float(steps);
        const Situation situation = solver.at(time);
        clip.frames.push_back({time, situation.posture, placeProps(situation, clip.motion.cables)});
    }

    // The stacks are handled for all frames together, so this waits until recording is done. The
    // pointers also need that, since a growing `frames` could move its elements.
    std::vector<std::vector<PlacedPart>*> parts;
    for (Clip::Frame& frame : clip.frames)
        parts.push_back(&frame.parts);
    liftStacks(parts, clip.motion.cables);
}

} // namespace

const Performer& Performer::male()
{
    // Built on the first call and then shared. The language makes this initialisation happen once,
    // even when several threads call.
    static const Performer performer(Figure::male());
    return performer;
}

// The landmarks are built from the rig, so `m_rig` must stay declared before `m_landmarks`. The
// equipment is held by reference and must outlive the performer.
Performer::Performer(const Figure& figure, const Equipment& equipment)
    : m_rig(figure), m_landmarks(m_rig), m_equipment(equipment)
{
}

Clip Performer::perform(const Motion& motion, const Exercise& exercise) const
{
    Clip clip{.motion = motion, .camera = {exercise.CameraOffsetY, exercise.cameraRotate, exercise.cameraPos}};
    try {
        record(Solver(motion, m_rig, m_landmarks, m_equipment), clip);
    } catch (const BakeError& error) {
        // Adds the motion's origin, so that the message tells which source to look at.
        throw BakeError(motion.origin + ": " + error.what());
    }
    // Staging reads the recorded frames and the camera, so it has to come last.
    clip.placement = stage(clip);
    return clip;
}

std::vector<Exercise> performedExercises()
{
    std::vector<Exercise> exercises = exerciseRows();
    std::erase_if(exercises, [](const Exercise& exercise) { return exercise.isAlias(); });
    return exercises;
}

} // namespace zelmora::bake
