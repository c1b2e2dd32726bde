#pragma once

#include <QStringList>

namespace zelmora {

// The rows that the loaders leave out as damaged, so that the user can be told that part of the records is not shown.
// Each is named by its table and key, which stay the same from start to start while the file does. Any thread.

void noteLeftOut(const char* table, qint64 key);
/// What was noted since the last take, in order and each once.
QStringList takeLeftOutRows();

} // namespace zelmora
