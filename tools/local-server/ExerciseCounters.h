#pragma once

#include "platform/storage/SqlDatabase.h"

#include <QJsonObject>

namespace zelmora {

/// The members `liked_exercises`, `disliked_exercises` and `favorite_exercises` of a sign-in reply: the ids that the
/// user has marked, oldest first and joined by commas.
QJsonObject exerciseMarksOf(SqlDatabase& database, qint64 userID);

} // namespace zelmora
