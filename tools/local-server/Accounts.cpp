/*
 * Answers the account actions of the local server from its user table. Each way of signing in
 * first settles an identity, from a device identifier or from a token that LocalProof reads, and
 * then shares one function that finds or makes the row and builds the reply. A refusal is an
 * ordinary reply with "success" false. The table is created before the handlers are registered,
 * and they all work on the server's one database.
 */
#include "ExerciseCounters.h"
#include "LocalServer.h"
#include "Secrets.h"
#include "Topics.h"
#include "WeChat.h"
#include "platform/net/LocalProof.h"

#include <QCryptographicHash>

namespace zelmora {
namespace {

const QJsonObject kRefusal{{"success", false}};

/// Finds or makes the user with this identity. The name is kept from the first sign-in.
QJsonObject signIn(SqlDatabase& database, const QString& kind, const QString& identity, const QString& name)
{
    // Otherwise everyone without an identity would share one row.
    if (identity.isEmpty())
        return kRefusal;
    // Relies on the table's UNIQUE (kind, identity): a second sign-in inserts nothing, so the
    // count is 0 and the user is not new.
    const bool isNew =
        database.run("INSERT OR IGNORE INTO user (kind, identity, name) VALUES (?, ?, ?)", {kind, identity, name}) > 0;

    // Looked up in either case, since an ignored insert yields no id.
    const qint64 id =
        database.value("SELECT id FROM user WHERE kind = ? AND identity = ?", {kind, identity}).toLongLong();
    // The marks form the base of the reply, and the account's members are then set on top of them.
    QJsonObject reply = exerciseMarksOf(database, id);
    reply["success"] = true;
    reply["is_user_exist"] = !isNew;
    reply["user_id"] = id;
    reply["fullname"] = database.value("SELECT name FROM user WHERE id = ?", {id}).toString();
    return reply;
}

QJsonObject signInWithWeChat(SqlDatabase& database, const QJsonObject& body)
{
    const auto openId = LocalProof{LocalProof::kWeChatToken, weChatSecret()}.subjectOf(body["access_token"].toString());
    if (!openId || body["openid"] != *openId || body["unionid"] != unionIdOf(*openId))
        return kRefusal;
    // The row is keyed by the union id, not the open id, so changing this would cut existing users
    // off from their rows.
    return signIn(database, "wechat", unionIdOf(*openId), body["nickname"].toString());
}

QJsonObject signInWithApple(SqlDatabase& database, const QJsonObject& body)
{
    const auto user = LocalProof{LocalProof::kAppleToken, apiKey()}.subjectOf(body["identity_token"].toString());
    if (!user || body["openid"] != *user)
        return kRefusal;
    return signIn(database, "apple", *user, body["fullname"].toString());
}

QJsonObject deactivate(SqlDatabase& database, const QJsonObject& body)
{
    const QString id = body["user_id"].toString();
    // For id "7" and time "T" the hashed text is "7T" followed by the key. The comparison is
    // exact, so the digest has to come in lowercase hex.
    const QString signedText = id + body["deactivate_time"].toString() + apiKey();
    if (body["user_key"] != QString(QCryptographicHash::hash(signedText.toLatin1(), QCryptographicHash::Md5).toHex()))
        return kRefusal;

    bool wasKnown = false;
    // Both deletions belong together, so that no marks outlive their user.
    database.transaction([&] {
        wasKnown = database.run("DELETE FROM user WHERE id = ?", {id}) > 0;
        database.run("DELETE FROM exercise_mark WHERE user_id = ?", {id});
    });
    return {{"success", wasKnown}};
}

} // namespace

void registerAccounts(LocalServer& server)
{
    SqlDatabase& database = server.database();
    // AUTOINCREMENT keeps the id of a deleted user from being given to a later one.
    database.run(
        "CREATE TABLE IF NOT EXISTS user "
        "(id INTEGER PRIMARY KEY AUTOINCREMENT, kind TEXT, identity TEXT, name TEXT, UNIQUE (kind, identity))");

    server.onAction("deviceuniqueidentifier_login", [&database](const QJsonObject& body) {
        return signIn(database, "device", body["device_unique_identifier"].toString(), "");
    });
    // std::ref is needed because bind_front would otherwise store a copy of the database.
    server.onAction("wechat_login", std::bind_front(signInWithWeChat, std::ref(database)));
    server.onAction("apple_login", std::bind_front(signInWithApple, std::ref(database)));
    server.onAction("deactivate_user", std::bind_front(deactivate, std::ref(database)));
    server.keepReports("feedback", {"user_id", "email", "feedback"});
}

} // namespace zelmora
