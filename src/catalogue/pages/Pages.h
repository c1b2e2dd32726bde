#pragma once

#include <QString>

namespace zelmora {

/// How every page that is built in code begins, up to and including the line "<body>".
QString htmlPageHead(const QString& beforeStyle = {});

/// A heading over its content, or nothing when there is no content.
QString htmlSection(const QString& heading, const QString& content);

/// The path and query of the packaged page `name` in the current language. The query says which links it shows.
QString packagedPagePath(const QString& name, const QString& blog, const QString& video);

} // namespace zelmora
