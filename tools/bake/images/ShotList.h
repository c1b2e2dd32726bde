#pragma once

#include "images/Shot.h"

#include <map>

namespace zelmora::bake {

/// The blocks of the picture sources, by kind and by name.
class ShotList {
public:
    explicit ShotList(std::vector<SourceLine> blocks);

    /// All of assets/images/.
    static ShotList fromSources();

    /// The shots of the blocks that start with `kind`, by the name that follows it.
    std::map<QString, Shot> shotsOf(const QString& kind) const;

    /// What the body part's `icons` block says, and then the exercise's own `icon` block.
    Shot iconShot(int exerciseId, const QString& bodyPart) const;

private:
    std::vector<SourceLine> m_blocks;
};

} // namespace zelmora::bake
