#pragma once

#include "catalogue/KeyedTable.h"
#include "catalogue/data/MuscleGroups.h"
#include "catalogue/muscles/Muscle.h"

#include <QVector3D>

#include <map>

namespace zelmora {

/// The muscles and the lookups over them. The muscle explorer's component, `Musculo`, inherits them.
/// Every lookup takes a muscle's key or the name of one of its objects, and goes by the language.
class MuscleTable : public MuscleGroups {
public:
    static KeyedTable<Muscle, &Muscle::key> musculoInformations;
    /// The pull-apart offsets by object name, in left-handed space. A few objects have none.
    static const std::map<QString, QVector3D> musculoPos;

    /// Adds the ten muscles that have an article. The muscle explorer does this when it starts.
    static void addArticleMuscles();
    /// The key behind an object name such as "L_trapezius". A key is its own key.
    static QString muscleKey(const QString& muscle);

    /// Logs an unknown muscle and gives it an empty name.
    static QString getMuscleName(const QString& muscle);

    // These are empty for a muscle that has no such link or page, and throw for an unknown muscle.
    static QString getMuscleBlog(const QString& muscle);
    static QString getMuscleVideo(const QString& muscle);
    /// The path and query of the muscle's page, relative to the packaged pages.
    static QString getMuscleInfo(const QString& muscle);

    /// The keys of the first three muscles whose name or search words contain the text.
    static QStringList searchMuscleByName(const QString& muscleName);
};

} // namespace zelmora
