#include "platform/net/JsonBody.h"

#include <QByteArrayList>
#include <QJsonDocument>
#include <QJsonObject>

namespace zelmora {

QByteArray toJsonBody(const JsonFields& fields)
{
    // QJsonObject sorts its keys, so each member is written as an object of its own and loses its braces.
    QByteArrayList members;
    for (const auto& [name, value] : fields) {
        const QJsonObject member{{name, value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null)}};
        members += QJsonDocument(member).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
    }
    return '{' + members.join(',') + '}';
}

} // namespace zelmora
