#pragma once

#include "catalogue/KeyedTable.h"
#include "catalogue/bodyparts/BodyPart.h"
#include "catalogue/exercises/Exercise.h"

#include <map>

namespace zelmora {

/// The twelve body parts and the lookups over them. The figure's component, `Man`, inherits them.
class BodyPartTable {
public:
    static const KeyedTable<BodyPart, &BodyPart::key> body_Parts_Data;
    /// The exercises picked for each body part's routine so far, by body-part key.
    static inline std::map<QString, ExerciseList> exercisePlansData;

    /// Logs an unknown key and gives it an empty name.
    static QString getBodyPartName(const QString& bodyPartKey);
    /// Empty when no body part has that name in the current language.
    static QString getBodyPartKey(const QString& bodyPartName);

    // These throw for an unknown key.
    static int getBodyPartRoutineID(const QString& bodyPartKey);
    static QString getBodyPartShortContent(const QString& bodyPartKey);
    static int getBodyPartExerciseCount(const QString& bodyPartKey);
};

} // namespace zelmora
