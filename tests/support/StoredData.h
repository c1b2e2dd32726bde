#pragma once

#include <QStringList>

namespace zelmora {

/// What is damaged or half-written in the data folder of the current settings; nothing when all is sound.
QStringList damageInStoredData();

} // namespace zelmora
