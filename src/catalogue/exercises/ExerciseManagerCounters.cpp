/*
 * Reports views and marks to the server and brings its totals back into the exercise index.
 * Reports share the body made by `counterBody`; marks add the user and the cancel flag, and so
 * need somebody signed in. In the other direction, `GetStatistics` hands `onStatistics` to the
 * request, which checks the whole answer before `updateCounts` writes any of it. An answer refused
 * there leaves the earlier counts standing.
 */
#include "catalogue/exercises/ExerciseManager.h"

#include "app/FitnessApplication.h"
#include "app/server/Server.h"
#include "platform/Failure.h"
#include "platform/Log.h"
#include "platform/device/Device.h"

#include <algorithm>

namespace zelmora {
namespace {

JsonFields counterBody(int exerciseID)
{
    return {{"exercise_id", QString::number(exerciseID)}, {"country", App::country}, {"device", Device::model()}};
}

void recordMark(const QString& action, int exerciseID, const QString& cancel)
{
    // Throws before the body is built, so nothing is reported without a user and `signedInUserID`
    // is read only when there is one.
    if (!App::signedInUser())
        throw Failure(action + " needs a signed-in user");
    JsonFields body = counterBody(exerciseID);
    body.emplace_back("cancel", cancel);
    body.emplace_back("user_id", App::signedInUserID());
    server::report(action, body);
}

bool isObjectOfIntegers(const QJsonValue& entry)
{
    // `toInt` falls back on its argument for anything but a whole number of 32 bits.
    const auto isInteger = [](const QJsonValue& value) { return value.toInt(0) == value.toInt(1); };
    const QJsonObject counts = entry.toObject();
    // The `isObject` test is needed because `toObject` turns anything else into an empty object,
    // for which `all_of` is true.
    return entry.isObject() && std::all_of(counts.begin(), counts.end(), isInteger);
}

void updateCounts(const QJsonObject& statistics)
{
    for (Exercise& exercise : ExerciseManager::exerciseDataList) {
        const QJsonValue entry = statistics[QString::number(exercise.ExerciseID)];
        // An exercise that the server does not list keeps the counts it has.
        if (entry.isUndefined())
            continue;
        const QJsonValue likes = entry["like_count"];
        const QJsonValue dislikes = entry["dislike_count"];
        const QJsonValue favourites = entry["favorite_count"];
        if (likes.isUndefined() || dislikes.isUndefined() || favourites.isUndefined()) {
            logWarning("The statistics lack a count of exercise ", exercise.ExerciseID);
            // Ends the whole update: records earlier in the index have their new counts by now,
            // later ones keep the old.
            return;
        }
        exercise.likeCount = likes.toInt();
        exercise.dislikeCount = dislikes.toInt();
        exercise.favoriteCount = favourites.toInt();
    }
}

void onStatistics(const HttpResult& result)
{
    if (!server::succeeded(result, server::UrlInLog::WhenUnanswered))
        return;
    const std::optional<QJsonObject> statistics = result.json();
    // One entry of the wrong form rejects the entire answer, even if its id is not in the index.
    // `updateCounts` relies on this when it calls `toInt` without a fallback.
    if (statistics && std::all_of(statistics->begin(), statistics->end(), isObjectOfIntegers))
        updateCounts(*statistics);
    else
        logWarning("The statistics are not the expected JSON, url: ", result.url);
}

} // namespace

void ExerciseManager::RecordViewCount(int exerciseID)
{
    server::report("exercise_record_view_count", counterBody(exerciseID));
}

void ExerciseManager::RecordLikeCount(int exerciseID, const QString& cancel)
{
    recordMark("exercise_record_like_count", exerciseID, cancel);
}

void ExerciseManager::RecordDisLikeCount(int exerciseID, const QString& cancel)
{
    recordMark("exercise_record_dislike_count", exerciseID, cancel);
}

void ExerciseManager::RecordFavoriteCount(int exerciseID, const QString& cancel)
{
    recordMark("exercise_record_favorite_count", exerciseID, cancel);
}

void ExerciseManager::GetStatistics()
{
    // The start-up task goes on to its next step whatever becomes of this one.
    try {
        server::get("exercise_statistics", onStatistics);
    } catch (const std::exception& failure) {
        logError("Exception Message: ", failure.what(), ", GetStatistics");
    }
}

} // namespace zelmora
