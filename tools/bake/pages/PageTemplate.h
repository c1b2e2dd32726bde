#pragma once

#include <QHash>
#include <QString>

namespace zelmora::bake {

/// Fills a page in for the language "CN" or "EN": `{{name}}` becomes that field, as it stands, and `{{中文|English}}`
/// the language's half. Throws `BakeError` for a field that is not given.
QString fillTemplate(const QString& pageTemplate, const QString& language, const QHash<QString, QString>& fields);

} // namespace zelmora::bake
