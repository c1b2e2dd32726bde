#pragma once

#include "training/records/RoutineCodes.h"

#include <QStringList>

namespace zelmora {

/// The plan of one workout, which is one training day of one routine.
struct WorkoutPlan {
    int routineID = 0;
    /// The training day, from 1.
    int routineBodyPartIndex = 0;
    QString planShortDescription;
    QString planDetailDescriptionHtmlFile;
    QStringList bodyParts;
    QString weightUnit = kWeightUnit;
    bool done = false;
    /// Seconds between sets; 0 stands for kDefaultRestSeconds.
    int restingTime = 0;

    /// The names of the body parts, joined by "--".
    QString GetRawTitle() const;
    /// The same as rich text, in which the body part being trained stands out from the others.
    QString GetTitle(const QString& currentBodyPart) const;

    bool operator==(const WorkoutPlan&) const = default;
};

} // namespace zelmora
