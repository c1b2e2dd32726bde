#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace zelmora {

/// The members of a request body, in order. An absent value is written as null.
using JsonFields = std::vector<std::pair<QString, std::optional<QString>>>;

/// One compact JSON object in UTF-8, with its members in the order given and nothing outside ASCII escaped.
QByteArray toJsonBody(const JsonFields& fields);

} // namespace zelmora
