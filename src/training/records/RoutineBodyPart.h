#pragma once

#include "training/records/RoutineBodyPartExercise.h"

#include <QStringList>

namespace zelmora {

class SqlDatabase;

/// One training day of a routine.
struct RoutineBodyPart {
    /// The key of its row; 0 until it is stored.
    int ID = 0;
    int remoteID = 0;
    int routineID = 0;
    /// The day's number, from 1.
    int index = 0;
    /// The keys of the body parts trained, in the order in which they are shown and done.
    QStringList bodyParts;

    /// The names of the first five body parts.
    QString GetBodyPartsName() const;
    /// The day's own entries of the body part together with its every-day entries.
    RoutineEntries GetBodyPartExercises(const QString& bodyPart) const;
    /// The estimated time of the day's own entries, as rich text.
    QString GetTime() const;

    /// A step of the routine's edits. Throws a Failure when the day's row cannot be changed.
    void UpdateRoutineBodyPartDataInDB(SqlDatabase& database) const;

    bool operator==(const RoutineBodyPart&) const = default;
};

} // namespace zelmora
