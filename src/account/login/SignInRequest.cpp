/*
 * Holds what sign-in requests have in common: the fields added to each body and the strict reading
 * of the reply.
 */
#include "account/login/SignInRequest.h"

#include "app/FitnessApplication.h"
#include "platform/device/Device.h"

namespace zelmora {

JsonFields withDeviceAndCountry(JsonFields body)
{
    body.emplace_back("device", Device::model());
    body.emplace_back("country", App::country);
    return body;
}

std::optional<User> userFromReply(const HttpResult& result)
{
    // A body that is not JSON becomes an empty object, so every check below fails and no user is
    // returned.
    const QJsonObject reply = result.json().value_or(QJsonObject());
    const QJsonValue liked = reply["liked_exercises"];
    const QJsonValue disliked = reply["disliked_exercises"];
    const QJsonValue favorite = reply["favorite_exercises"];
    // A missing or non-numeric id becomes -1, which isWhole rejects.
    const qint64 id = reply["user_id"].toInteger(-1);

    const bool isWhole =
        reply["is_user_exist"].isBool() && id != -1 && liked.isString() && disliked.isString() && favorite.isString();
    if (!reply["success"].toBool() || !isWhole)
        return {};
    // The reply fills only these fields; the caller adds the rest, as signInByDevice() does with
    // open_id.
    return User{
        .user_id = id,
        .likedExercises = liked.toString(),
        .dislikedExercises = disliked.toString(),
        .favoriteExercises = favorite.toString(),
    };
}

} // namespace zelmora
