#pragma once

#include "platform/ui/Textures.h"

namespace zelmora {

/// The texture caches, which fill during the run and are never emptied.
struct GlobalDataManager {
    /// The human model's plain texture.
    QImage QuarbitMan_BaseColor;

    /// Exercise icons and program pictures, by asset address.
    static inline TextureCache exerciseImageDict;
    /// By body-part key.
    static inline TextureCache bodyPartTexturesDict;
    /// By asset address.
    static inline TextureCache quarbitManMuscleTextureDict;
};

} // namespace zelmora
