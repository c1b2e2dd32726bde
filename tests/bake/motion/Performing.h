#pragma once

#include "motion/Performer.h"
#include "motion/format/MotionBook.h"

namespace zelmora::bake {

/// The motion of exercise 1 in a source that also knows the family `standing`.
inline Motion motionOf(const QString& source)
{
    return MotionBook(parseSource("family standing\n  fit y until knee 6\n" + source, "test.motion")).motion("1");
}

/// Performs an exercise made of these statements, one a line.
inline Clip perform(QString statements, const Exercise& exercise = {})
{
    return Performer::male().perform(motionOf("exercise 1\n  " + statements.replace('\n', "\n  ")), exercise);
}

inline QVector3D pointOf(const Clip::Frame& frame, const QString& point)
{
    return Performer::male().landmarks().find(point, frame.posture).value().translation;
}

} // namespace zelmora::bake
