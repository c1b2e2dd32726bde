#pragma once

#include <QString>

namespace zelmora {

/// WeChat gives a person an open id for each app, and one union id across a company's apps.
inline QString unionIdOf(const QString& openId)
{
    return "union-" + openId;
}

} // namespace zelmora
