/*
 * Builds a Motion from a lineage of blocks in two passes. The first gathers what concerns the
 * motion as a whole: the keys and what they derive from, their sequence, the icon, view, cables
 * and exemptions. The second builds each played key by running through the lineage again and
 * handing the remaining statements to applyStatement. The passes cannot be joined, because a later
 * block may still change the sequence or add keys.
 */
#include "motion/format/MotionReader.h"

#include "motion/format/Attributes.h"
#include "motion/format/KeyReader.h"

#include <algorithm>

namespace zelmora::bake {
namespace {

/// Follows a prop to the one it is placed on, and so on. More steps than there are props must have gone in a circle.
bool restsOnItself(const Key& key, const PropKey& start)
{
    const PropKey* prop = &start;
    for (std::size_t step = 0; step < key.props.size(); ++step) {
        // The added dots make whole names match: a point `bar.end` rests on `bar`, but
        // `barrel.end` does not.
        const auto carrier = std::ranges::find_if(
            key.props, [&](const auto& other) { return (prop->place.point + '.').startsWith(other.first + '.'); });
        if (carrier == key.props.end())
            return false;
        prop = &carrier->second;
    }
    return true;
}

class MotionReader {
public:
    // The lineage must not be empty, and its last block is the one whose motion is read. Only
    // references are kept, so it has to outlive the reader.
    explicit MotionReader(const std::vector<const SourceLine*>& lineage) : m_lineage(lineage), m_block(*lineage.back())
    {
    }

    Motion read();

private:
    /// A key that starts out as another, or as its mirror image.
    struct Derivation {
        QString source;
        bool isMirrored = false;
    };

    static bool isAboutMotion(const SourceLine& line);
    void readMotionLine(const SourceLine& line, bool isOwn);
    void declareKey(WordReader& words);
    void readCable(WordReader& words);
    Key build(const QString& name) const;
    void applyKeyLines(const SourceLine& block, const QString& name, Key& key) const;
    void checkProps() const;

    const std::vector<const SourceLine*>& m_lineage;
    const SourceLine& m_block;
    Motion m_motion;
    QStringList m_declared;
    std::map<QString, Derivation> m_derivations;
    QStringList m_sequence;
    QString m_icon;
    bool m_alternates = false;
};

Motion MotionReader::read()
{
    // A family's name is not a number, so toInt gives it the id 0.
    m_motion.id = m_block.words[1].toInt();
    m_motion.origin = QStringLiteral("%1:%2").arg(m_block.file).arg(m_block.number);
    for (const SourceLine* block : m_lineage) {
        for (const SourceLine& line : block->children)
            readMotionLine(line, block == &m_block);
    }
    // A motion without keys still gets one, made from the statements that hold for all keys.
    if (m_declared.isEmpty())
        m_declared << "still";

    const QStringList order = m_sequence.isEmpty() ? m_declared : m_sequence;
    for (const QString& name : order)
        m_motion.keys.push_back(build(name));
    // The keys `a b` become `a b` and then both again, mirrored. The loop counts over `order`,
    // since the list of keys grows as it runs.
    for (qsizetype index = 0; m_alternates && index < order.size(); ++index)
        m_motion.keys.push_back(m_motion.keys[index].mirrored());
    checkProps();

    if (!m_icon.isEmpty() && !order.contains(m_icon))
        m_block.fail("the icon's key " + m_icon + " is not played");
    // Without an icon the second key is taken, or the first if there is only one. A key that is
    // played more than once counts where it first appears.
    m_motion.iconKey = m_icon.isEmpty() ? std::min<qsizetype>(1, order.size() - 1) : order.indexOf(m_icon);
    return m_motion;
}

bool MotionReader::isAboutMotion(const SourceLine& line)
{
    static const QStringList kKeywords{"like", "key", "sequence", "alternate", "icon", "view", "cable", "exempt"};
    return kKeywords.contains(line.keyword());
}

// Inherited lines come through here first, so a later `sequence`, `icon` or `view` replaces them
// and `alternate off` cancels an earlier `alternate`. Exemptions are not inherited: they count
// only in the block itself.
void MotionReader::readMotionLine(const SourceLine& line, bool isOwn)
{
    WordReader words(line);
    const QString& keyword = line.keyword();
    if (keyword == "key") {
        declareKey(words);
    } else if (keyword == "sequence") {
        m_sequence = line.words.mid(1);
        m_sequence.removeAll(",");
    } else if (keyword == "alternate") {
        m_alternates = !words.accept("off");
    } else if (keyword == "icon") {
        m_icon = words.word();
    } else if (keyword == "view") {
        m_motion.view = words.number();
    } else if (keyword == "cable") {
        readCable(words);
    } else if (keyword == "exempt" && isOwn) {
        if (m_block.keyword() != "exercise")
            line.fail("only an exercise can be exempt");
        // Braces evaluate from left to right, so the check is read before its reason.
        m_motion.exemptions.push_back({.check = words.word(), .reason = words.word()});
        words.expectEnd();
    }
}

void MotionReader::declareKey(WordReader& words)
{
    const QString name = words.word();
    const bool isMirrored = words.accept("mirror");
    if (isMirrored || words.accept("from")) {
        const QString source = words.word();
        // Blocks may repeat a key to add to it, but only its first mention can name a source. As
        // the source is already declared by then, derivations cannot form a circle, and the
        // recursion in build and applyKeyLines ends.
        if (m_declared.contains(name) || !m_declared.contains(source))
            words.line().fail("only a new key can start from another, which must come before it");
        m_derivations[name] = {source, isMirrored};
    }
    if (!m_declared.contains(name))
        m_declared << name;
}

void MotionReader::readCable(WordReader& words)
{
    // Drops the cables of earlier blocks as well as those above in this one.
    if (words.accept("off")) {
        m_motion.cables.clear();
        return;
    }
    Cable cable{.from = words.word(), .to = words.word()};
    Attributes(words).action("lifts", [&] { cable.stack = words.word(); }).read();
    m_motion.cables.push_back(cable);
}

Key MotionReader::build(const QString& name) const
{
    if (!m_declared.contains(name))
        m_block.fail("there is no key called " + name);

    const auto derivation = m_derivations.find(name);
    const bool isMirrored = derivation != m_derivations.end() && derivation->second.isMirrored;
    // A mirrored key starts from its finished source, which already holds the statements for all
    // keys. Applying those again would put their sides back, so the loop adds only the key's own
    // lines.
    Key key = isMirrored ? build(derivation->second.source).mirrored() : Key();
    key.name = name;
    // Goes block by block, with the statements for all keys before the key's own. A general
    // statement in an exercise therefore overrides even a key's line in its family.
    for (const SourceLine* block : m_lineage) {
        for (const SourceLine& line : block->children) {
            if (!isMirrored && !isAboutMotion(line))
                applyStatement(line, key);
        }
        applyKeyLines(*block, name, key);
    }
    return key;
}

void MotionReader::applyKeyLines(const SourceLine& block, const QString& name, Key& key) const
{
    // A key made with `from` takes its source's lines in this block first, then its own. If a
    // family bends the elbow by 40 in `down`, made from `up`, and the exercise gives `up` 60,
    // `down` gets 60 too, unless the exercise also sets it there.
    if (const auto derivation = m_derivations.find(name);
        derivation != m_derivations.end() && !derivation->second.isMirrored)
        applyKeyLines(block, derivation->second.source, key);
    for (const SourceLine& line : block.children) {
        if (line.keyword() != "key" || line.words[1] != name)
            continue;
        applyTiming(line, key);
        for (const SourceLine& statement : line.children)
            applyStatement(statement, key);
    }
}

void MotionReader::checkProps() const
{
    // Places may differ from key to key, but names and models may not. Mirrored keys added by
    // `alternate` are compared as well.
    const auto isSameProp = [](const auto& a, const auto& b) {
        return a.first == b.first && a.second.model == b.second.model;
    };
    for (const Key& key : m_motion.keys) {
        if (!std::ranges::equal(key.props, m_motion.keys.front().props, isSameProp))
            m_block.fail("every key must have the same props, and " + key.name + " has not");
        for (const auto& [name, prop] : key.props) {
            if (restsOnItself(key, prop))
                m_block.fail(name + " is placed on itself");
        }
    }
}

} // namespace

Motion readMotion(const std::vector<const SourceLine*>& lineage)
{
    return MotionReader(lineage).read();
}

} // namespace zelmora::bake
