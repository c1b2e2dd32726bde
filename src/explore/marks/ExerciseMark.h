#pragma once

#include "app/User.h"
#include "catalogue/exercises/ExerciseManager.h"

#include <QColor>

namespace zelmora {

/// A mark that a user puts on exercises: where the user keeps it, where an exercise counts it, how the server hears.
struct ExerciseMark {
    QString User::*idList;
    qint64 Exercise::*count;
    void (*record)(int exerciseID, const QString& cancel);

    /// False when signed out.
    bool isOn(int exerciseID) const;
    QColor colorOn(int exerciseID) const;
    qint64& countOn(int exerciseID) const;

    // Each changes the signed-in user's list and the count, tells the server and saves the user.
    void add(int exerciseID) const;
    void remove(int exerciseID) const;

private:
    void store(const QStringList& ids) const;
};

inline constexpr ExerciseMark kLike{&User::likedExercises, &Exercise::likeCount, ExerciseManager::RecordLikeCount};
inline constexpr ExerciseMark kDislike{&User::dislikedExercises, &Exercise::dislikeCount,
                                       ExerciseManager::RecordDisLikeCount};
inline constexpr ExerciseMark kFavorite{&User::favoriteExercises, &Exercise::favoriteCount,
                                        ExerciseManager::RecordFavoriteCount};

} // namespace zelmora
