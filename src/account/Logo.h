#pragma once

#include "app/GlobalDataManager.h"
#include "platform/ui/controls/Picture.h"

namespace zelmora {

/// Shows the app's logo, which is also the avatar of a user who has none.
inline void showLogo(Picture* picture)
{
    picture->load("Logo", GlobalDataManager::exerciseImageDict);
}

} // namespace zelmora
