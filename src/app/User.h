#pragma once

#include <QJsonObject>
#include <QString>

namespace zelmora {

/// The signed-in user.
struct User {
    enum LoginKind { kNoLogin, kWeChatLogin, kDeviceLogin, kAppleLogin };

    /// Its key in the encrypted save file.
    static constexpr auto kSaveKey = "user";

    qint64 user_id = -1;
    QString open_id;
    int open_id_type = kNoLogin;
    QString nickname;
    QString headimgurl;
    QString sex;

    /// Exercise ids joined by commas, as the server sends them.
    QString likedExercises;
    QString dislikedExercises;
    QString favoriteExercises;

    QJsonObject toJson() const;
    static User fromJson(const QJsonObject& json);
};

} // namespace zelmora
