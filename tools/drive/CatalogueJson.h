#pragma once

#include <QJsonArray>

namespace zelmora {

/// The exercise index in order, with every field of every record under its own name.
QJsonArray catalogueJson();

} // namespace zelmora
