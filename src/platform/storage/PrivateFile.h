#pragma once

#include <QByteArray>
#include <QString>

namespace zelmora {

/// Replaces the file in one step, readable by the user alone. On failure it logs why and leaves the old file whole.
bool writePrivateFile(const QString& path, const QByteArray& contents);

} // namespace zelmora
