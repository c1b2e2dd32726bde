#pragma once

#include <QJsonObject>

namespace zelmora {

class Driver;

/// Carries out one line of a script. The answer has "ok", and then either the command's results or "error".
QJsonObject runCommand(Driver& driver, const QString& line);

} // namespace zelmora
