#pragma once

#include "motion/format/Motion.h"
#include "source/SourceLine.h"

namespace zelmora::bake {

/// The `family` and `exercise` blocks of the motion sources. A block is only read when a motion needs it, so a mistake
/// in one does not keep the others from being looked at.
class MotionBook {
public:
    explicit MotionBook(std::vector<SourceLine> blocks);

    /// All of assets/motions/.
    static MotionBook fromSources();

    bool contains(const QString& name) const { return m_blocks.contains(name); }

    /// The motion of an exercise's id or a family's name. Throws `BakeError`.
    Motion motion(const QString& name) const;

    /// The ids of the exercise blocks.
    std::vector<int> exercises() const;

private:
    /// Appends the blocks that `block` is like, and then itself.
    void collect(const SourceLine& block, std::vector<const SourceLine*>& lineage, int depth) const;

    std::map<QString, SourceLine> m_blocks;
};

} // namespace zelmora::bake
