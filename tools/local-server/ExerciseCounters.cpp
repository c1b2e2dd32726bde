#include "ExerciseCounters.h"

#include "LocalServer.h"
#include "Topics.h"

namespace zelmora {
namespace {

const QStringList kMarks{"like", "dislike", "favorite"};

/// A user has a mark on an exercise or has not, so a repeated request cannot count twice or below zero.
QJsonObject changeMark(SqlDatabase& database, const QString& mark, const QJsonObject& body)
{
    bool hasUser = false;
    bool hasExercise = false;
    const QVariantList row{body["user_id"].toString().toLongLong(&hasUser),
                           body["exercise_id"].toString().toInt(&hasExercise), mark};
    const bool isAdded = body["cancel"] == "1";
    if (!hasUser || !hasExercise || !(isAdded || body["cancel"] == "2"))
        return {{"success", false}};

    database.run(isAdded ? "INSERT OR IGNORE INTO exercise_mark VALUES (?, ?, ?)"
                         : "DELETE FROM exercise_mark WHERE user_id = ? AND exercise_id = ? AND mark = ?",
                 row);
    return {{"success", true}};
}

QJsonObject statistics(SqlDatabase& database)
{
    QJsonObject totals;
    database.forEachRow("SELECT exercise_id, SUM(mark = 'like'), SUM(mark = 'dislike'), SUM(mark = 'favorite') "
                        "FROM exercise_mark GROUP BY exercise_id",
                        {}, [&](const QSqlQuery& row) {
                            totals[row.value(0).toString()] = QJsonObject{{"like_count", row.value(1).toInt()},
                                                                          {"dislike_count", row.value(2).toInt()},
                                                                          {"favorite_count", row.value(3).toInt()}};
                        });
    return totals;
}

QString markedExercises(SqlDatabase& database, qint64 userID, const QString& mark)
{
    QStringList ids;
    database.forEachRow("SELECT exercise_id FROM exercise_mark WHERE user_id = ? AND mark = ? ORDER BY rowid",
                        {userID, mark}, [&](const QSqlQuery& row) { ids += row.value(0).toString(); });
    return ids.join(u',');
}

} // namespace

void registerExerciseCounters(LocalServer& server)
{
    SqlDatabase& database = server.database();
    database.run("CREATE TABLE IF NOT EXISTS exercise_mark "
                 "(user_id INTEGER, exercise_id INTEGER, mark TEXT, UNIQUE (user_id, exercise_id, mark))");

    server.keepReports("exercise_dislike_reason", {"exercise_id", "user_id", "reasons", "reason_details"});
    server.keepReports("exercise_record_view_count", {"exercise_id", "country", "device"});
    for (const QString& mark : kMarks) {
        server.onAction("exercise_record_" + mark + "_count",
                        [&database, mark](const QJsonObject& body) { return changeMark(database, mark, body); });
    }
    server.onGet("/quarbit/exercise_statistics", [&database](const QUrlQuery&) { return statistics(database); });
}

QJsonObject exerciseMarksOf(SqlDatabase& database, qint64 userID)
{
    return {{"liked_exercises", markedExercises(database, userID, "like")},
            {"disliked_exercises", markedExercises(database, userID, "dislike")},
            {"favorite_exercises", markedExercises(database, userID, "favorite")}};
}

} // namespace zelmora
