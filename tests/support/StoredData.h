#pragma once

#include <QStringList>

namespace zelmora {

/// What is damaged or half-written in the data folder of the current settings; nothing when all is sound.
QStringList damageInStoredData();

/// For the length and the seed of a run that tries to do such damage.
inline int numberFromEnvironment(const char* variable, int usually)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : usually;
}

} // namespace zelmora
