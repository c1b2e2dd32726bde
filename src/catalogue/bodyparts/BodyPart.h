#pragma once

#include <QString>

namespace zelmora {

/// One of the twelve body parts under which exercises are listed.
struct BodyPart {
    QString key;
    QString NameEN;
    QString NameCN;
    /// The id of the body part's built-in routine.
    int routineID = 0;
    /// How many exercises that routine takes.
    int PlanExerciseCount = 4;
    QString ShortContentCN;
    QString ShortContentEN;
};

} // namespace zelmora
