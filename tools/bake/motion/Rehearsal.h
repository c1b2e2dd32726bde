#pragma once

#include "motion/Performer.h"
#include "motion/format/MotionBook.h"

namespace zelmora::bake {

/// An exercise, performed and checked.
struct Rehearsal {
    Exercise exercise;
    std::optional<Clip> clip; ///< None when its source has a mistake.
    QStringList faults;

    /// A line for each fault, naming the exercise.
    QStringList report() const;
};

/// Rehearses the exercises on all cores, and returns them in the order given.
std::vector<Rehearsal> rehearse(const MotionBook& book, const std::vector<Exercise>& exercises);

} // namespace zelmora::bake
