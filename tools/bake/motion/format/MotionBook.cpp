/*
 * Keeps the family and exercise blocks by name and puts together the motion of any one of them.
 * The constructor flattens each block into one statement per line, which the later steps rely on.
 * To give a motion, collect follows the `like` lines and lists the blocks from the most general to
 * the one asked for, and readMotion applies them in that order.
 */
#include "motion/format/MotionBook.h"

#include "BakeError.h"
#include "Folders.h"
#include "motion/format/MotionReader.h"
#include "source/WordReader.h"

namespace zelmora::bake {
namespace {

constexpr int kDeepestLineage = 16;

/// Makes a line of each statement between semicolons. Those that follow a `key` on its line belong to that key.
std::vector<SourceLine> splitStatements(const std::vector<SourceLine>& lines)
{
    std::vector<SourceLine> statements;
    for (const SourceLine& line : lines) {
        std::vector<SourceLine> parts;
        for (qsizetype index = 0; index < line.words.size(); ++index) {
            if (line.words[index] == ";")
                continue;
            // A part begins only at a word that comes first or follows a semicolon, so doubled or
            // trailing semicolons make no empty statements. Each part keeps the file and number of
            // its line, for errors.
            if (index == 0 || line.words[index - 1] == ";")
                parts.push_back({.file = line.file, .number = line.number, .text = line.text});
            parts.back().words << line.words[index];
        }
        if (line.keyword() == "key") {
            // For `key down 1; arm forward 90`, the arm statement becomes the key's first child.
            // Indented statements come after it, so they win where both set the same thing.
            std::vector<SourceLine> children(parts.begin() + 1, parts.end());
            std::ranges::move(splitStatements(line.children), std::back_inserter(children));
            parts.resize(1);
            parts.front().children = std::move(children);
        } else if (!line.children.empty()) {
            line.children.front().fail("only a key has statements indented under it");
        }
        std::ranges::move(parts, std::back_inserter(statements));
    }
    return statements;
}

} // namespace

MotionBook::MotionBook(std::vector<SourceLine> blocks)
{
    for (SourceLine& block : blocks) {
        if (block.keyword() != "family" && block.keyword() != "exercise")
            block.fail("expected a family or an exercise");
        const QString name = WordReader(block).word();
        // Families and exercises share one set of names, so a family cannot be called by an
        // exercise's id.
        if (const auto earlier = m_blocks.find(name); earlier != m_blocks.end())
            block.fail(
                QStringLiteral("%1 is already in %2:%3").arg(name, earlier->second.file).arg(earlier->second.number));
        block.children = splitStatements(block.children);
        m_blocks.emplace(name, std::move(block));
    }
}

MotionBook MotionBook::fromSources()
{
    return MotionBook(readSources(sourcePath("motions"), "*.motion"));
}

Motion MotionBook::motion(const QString& name) const
{
    if (!contains(name))
        throw BakeError("no motion is written for " + name);
    // The lineage points into m_blocks, which stays unchanged while the motion is read.
    std::vector<const SourceLine*> lineage;
    collect(m_blocks.at(name), lineage, 0);
    return readMotion(lineage);
}

std::vector<int> MotionBook::exercises() const
{
    // The map sorts names as text, so the ids come as 10 before 2.
    std::vector<int> ids;
    for (const auto& [name, block] : m_blocks) {
        if (block.keyword() == "exercise")
            ids.push_back(WordReader(block).integer());
    }
    return ids;
}

void MotionBook::collect(const SourceLine& block, std::vector<const SourceLine*>& lineage, int depth) const
{
    // Blocks that are like each other in a circle would recurse without end; the depth limit stops
    // them.
    if (depth > kDeepestLineage)
        block.fail("this block is like itself");
    for (const SourceLine& line : block.children) {
        if (line.keyword() != "like")
            continue;
        for (const QString& name : line.words.mid(1)) {
            if (name == ",")
                continue;
            if (!contains(name))
                line.fail("there is no family or exercise called " + name);
            collect(m_blocks.at(name), lineage, depth + 1);
        }
    }
    // A block is added after all that it is like, and once only. If A is like B and C, and both
    // are like D, the order is D, B, C, A. The block asked for is therefore last, as MotionReader
    // expects.
    if (std::ranges::find(lineage, &block) == lineage.end())
        lineage.push_back(&block);
}

} // namespace zelmora::bake
