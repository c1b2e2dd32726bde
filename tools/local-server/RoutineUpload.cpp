#include "LocalServer.h"
#include "Topics.h"

#include <QJsonDocument>

namespace zelmora {

void registerRoutineUpload(LocalServer& server)
{
    SqlDatabase& database = server.database();
    database.run("CREATE TABLE IF NOT EXISTS workoutroutine (id INTEGER PRIMARY KEY, user_id, local_id, routine)");

    server.onAction("send_workoutroutine", [&database](const QJsonObject& routine) {
        const QVariantList owner{routine["user_id"].toString(), routine["local_id"].toString()};
        const QVariant knownId =
            database.value("SELECT id FROM workoutroutine WHERE user_id = ? AND local_id = ?", owner);
        const QString text = QJsonDocument(routine).toJson(QJsonDocument::Compact);
        const qint64 id =
            database.insert("REPLACE INTO workoutroutine (user_id, local_id, id, routine) VALUES (?, ?, ?, ?)",
                            owner + QVariantList{knownId, text});
        return QJsonObject{{"success", true}, {"workoutroutine_exist", knownId.isValid()}, {"workoutroutine_id", id}};
    });
}

} // namespace zelmora
