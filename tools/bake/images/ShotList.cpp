/*
 * Keeps the blocks as they were read and turns them into shots on request. The constructor refuses
 * unknown keywords, so a misspelt kind fails at once instead of being passed over by the lookups.
 */
#include "images/ShotList.h"

#include "Folders.h"
#include "source/WordReader.h"

namespace zelmora::bake {

ShotList::ShotList(std::vector<SourceLine> blocks) : m_blocks(std::move(blocks))
{
    static const QStringList kinds{"icons", "icon", "tile", "card", "shortcut", "logo"};
    for (const SourceLine& block : m_blocks) {
        if (!kinds.contains(block.keyword()))
            WordReader(block, 0).failExpecting("one of " + kinds.join(", "));
    }
}

ShotList ShotList::fromSources()
{
    return ShotList(readSources(sourcePath("images"), "*.shots"));
}

std::map<QString, Shot> ShotList::shotsOf(const QString& kind) const
{
    std::map<QString, Shot> shots;
    for (const SourceLine& block : m_blocks) {
        // Each block starts from a blank shot, so of two blocks with the same kind and name the
        // later one replaces the earlier.
        if (block.keyword() == kind)
            shots[WordReader(block).word()] = Shot().amendedBy(block);
    }
    return shots;
}

Shot ShotList::iconShot(int exerciseId, const QString& bodyPart) const
{
    Shot shot{.motion = QString::number(exerciseId)};
    // All matching `icons` blocks are applied before any `icon` block, so the exercise's own
    // values win wherever they stand in the sources. Both names are fixed before the first block
    // is applied.
    for (const auto& [kind, name] : {std::pair{"icons", bodyPart}, {"icon", shot.motion}}) {
        for (const SourceLine& block : m_blocks) {
            if (block.keyword() == kind && block.words.contains(name))
                shot = shot.amendedBy(block);
        }
    }
    return shot;
}

} // namespace zelmora::bake
