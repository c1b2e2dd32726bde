/*
 * Uploads the user's routines and stores the ids that the server gives them. The send goes through
 * the loaded routines, passes over those of another kind or with a remoteID, and posts the others;
 * each answer goes to onUploaded(), which takes the id into the routine and its row. A remoteID of
 * 0 means not yet uploaded, so a routine whose upload or store fails is sent again by the next
 * call.
 */
#include "training/database/LocalRemoteDBManager.h"

#include "app/FitnessApplication.h"
#include "app/server/Server.h"
#include "platform/Log.h"
#include "training/records/WorkoutRoutineModel.h"

namespace zelmora {
namespace {

// Tells a null text from an empty one: null gives no value, while an empty text that is not null
// is passed on.
std::optional<QString> unlessUnset(const QString& text)
{
    return text.isNull() ? std::nullopt : std::optional(text);
}

JsonFields uploadBody(const WorkoutRoutineModel& routine)
{
    return {{"user_id", FitnessApplication::signedInUserID()},
            {"local_id", toText(routine.ID)},
            {"goal", toText(routine.goal)},
            {"rate", toText(routine.rate)},
            {"sceneVersion", toText(routine.sceneVersion)},
            {"gender", toText(routine.gender)},
            {"age", toText(routine.age)},
            {"weightUnit", routine.weightUnit},
            {"title", unlessUnset(routine.title)},
            {"notes", unlessUnset(routine.notes)},
            {"description", unlessUnset(routine.description)},
            {"createTimestamp", toText(routine.createTimestamp)},
            {"placeholder1", toText(routine.isDelete)},
            {"placeholder2", toText(routine.restingTime)},
            {"placeholder3", toText(routine.RecommendProgramID)}};
}

void onUploaded(WorkoutRoutineModel& routine, const HttpResult& result)
{
    if (!server::succeeded(result, server::UrlInLog::Always))
        return;
    logInfo(result.url, ", request: ", result.requestBody, ", Finished!, response: ", result.body,
            ", workoutRoutineModel.remoteID: ", routine.remoteID);

    // An answer that is no JSON object reads as an empty one, so the id becomes 0 and the answer
    // counts as incomplete.
    const QJsonObject answer = result.json().value_or(QJsonObject());
    const qint64 remoteID = answer["workoutroutine_id"].toInteger();
    const bool isComplete = answer.contains("success") && answer.contains("workoutroutine_exist") && remoteID > 0;
    if (!isComplete || routine.remoteID != 0)
        return;
    // Set before the store, which writes the member's value.
    routine.remoteID = remoteID;
    if (!routine.SaveRemoteIDToLocalDB())
        routine.remoteID = 0; // So that the next upload asks for it again.
}

} // namespace

void LocalRemoteDBManager::SendWorkoutroutineToRemoteDB() const
{
    if (!FitnessApplication::signedInUser()) {
        logInfo("SendWorkoutroutineToRemoteDB, user not login.");
        return;
    }
    for (const auto& routine : WorkoutRoutineModel::workoutRoutineModels) {
        if (routineKind(routine->ID) != RoutineKind::User) {
            logInfo("SendWorkoutroutineToRemoteDB Skip, RoutineID: ", routine->ID);
        } else if (routine->remoteID != 0) {
            logInfo("SendWorkoutroutineToRemoteDB Skip, RoutineID: ", routine->ID, ", remoteID: ", routine->remoteID);
        } else {
            logInfo("SendWorkoutroutineToRemoteDB, RoutineID: ", routine->ID);
            // The lambda holds its own shared pointer, so the routine lives until the answer even
            // if the list is cleared by then.
            server::post("send_workoutroutine", uploadBody(*routine),
                         [routine](const HttpResult& result) { onUploaded(*routine, result); });
        }
    }
}

} // namespace zelmora
