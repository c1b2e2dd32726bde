/*
 * Turns a User into JSON and back, with one table of text fields driving both directions, so that
 * a row added to it is both written and read.
 */
#include "app/User.h"

#include <utility>

namespace zelmora {

namespace {

constexpr std::pair<const char*, QString User::*> kTextFields[] = {
    {"open_id", &User::open_id},
    {"nickname", &User::nickname},
    {"headimgurl", &User::headimgurl},
    {"sex", &User::sex},
    {"likedExercises", &User::likedExercises},
    {"dislikedExercises", &User::dislikedExercises},
    {"favoriteExercises", &User::favoriteExercises},
};

} // namespace

QJsonObject User::toJson() const
{
    QJsonObject json{{"user_id", user_id}, {"open_id_type", open_id_type}};
    for (const auto& [name, field] : kTextFields)
        json.insert(name, this->*field);
    return json;
}

User User::fromJson(const QJsonObject& json)
{
    // A missing or non-numeric user_id becomes -1, and a missing open_id_type becomes 0, which is
    // kNoLogin.
    User user{.user_id = json["user_id"].toInteger(-1), .open_id_type = json["open_id_type"].toInt()};
    for (const auto& [name, field] : kTextFields)
        user.*field = json[name].toString();
    return user;
}

} // namespace zelmora
