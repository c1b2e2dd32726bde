#pragma once

#include "catalogue/exercises/Exercise.h"
#include "motion/Clip.h"

namespace zelmora::bake {

/// A figure that performs motions. It may perform several at once, and must outlive its clips.
class Performer {
public:
    /// The man whom the app shows.
    static const Performer& male();

    explicit Performer(const Figure& figure, const Equipment& equipment = Equipment::standard());
    Performer(const Performer&) = delete;

    const Rig& rig() const { return m_rig; }
    const Landmarks& landmarks() const { return m_landmarks; }

    /// Throws `BakeError`, naming the motion's source, when it names something that is not there.
    Clip perform(const Motion& motion, const Exercise& exercise = {}) const;

private:
    Rig m_rig;
    Landmarks m_landmarks;
    const Equipment& m_equipment;
};

/// The catalogue's exercises that are no aliases, and so have a clip of their own.
std::vector<Exercise> performedExercises();

} // namespace zelmora::bake
