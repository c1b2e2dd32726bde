#pragma once

#include <QString>

namespace zelmora {

/// The locale the user asks for, such as "zh_CN.UTF-8", whether or not the machine has it installed.
QString systemLocaleName();

/// Whether the system language is Chinese, Simplified or Traditional. Never cached, and cheap.
bool isChinese();

/// The text for the system language.
inline QString localized(const QString& chinese, const QString& english)
{
    return isChinese() ? chinese : english;
}

} // namespace zelmora
