/*
 * Builds the anatomy in a single pass over the blocks of its source. Limbs and landmarks go into a
 * PlaceReader, which is then used to read the structures. Groups name lists of structures, and
 * regions and textures refer to structures or groups by name. Names are looked up in what has been
 * read so far, so a block must come after whatever it mentions.
 */
#include "anatomy/Anatomy.h"

#include "BakeError.h"
#include "Folders.h"
#include "anatomy/StructureReader.h"

namespace zelmora::bake {
namespace {

/// Names for lists of structures.
using Groups = std::map<QString, QStringList>;

QStringList readKeys(WordReader words, const Groups& groups, const Anatomy& anatomy)
{
    QStringList keys;
    while (!words.atEnd()) {
        const QString name = words.word();
        // A group is tried first, so it wins over a structure of the same name. Its list already
        // holds plain structure keys, even where it was built from other groups.
        if (groups.contains(name))
            keys += groups.at(name);
        else if (std::ranges::count(anatomy.structures, name, &Structure::key) > 0)
            keys += name;
        else
            words.line().fail("no structure or group is called " + name);
    }
    return keys;
}

QStringList readKeysUnder(const SourceLine& block, const Groups& groups, const Anatomy& anatomy)
{
    QStringList keys;
    for (const SourceLine& line : block.children)
        keys += readKeys(WordReader(line, 0), groups, anatomy);
    return keys;
}

TapRegion readTapRegion(const SourceLine& block, const Groups& groups, const Anatomy& anatomy)
{
    WordReader words(block);
    // The initialisers run in the order written, so the name is taken before the optional word
    // "sided".
    TapRegion region{.bodyPart = words.word(), .sided = words.accept("sided")};
    words.expect("margin");
    region.margin = words.number() * kCentimetre;
    if (words.accept("above"))
        region.allAbove = anatomy.figure.skeleton().positionOf(words.word()).y();
    words.expectEnd();
    region.structures = readKeysUnder(block, groups, anatomy);
    return region;
}

Highlight readHighlight(const SourceLine& line, const Groups& groups, const Anatomy& anatomy)
{
    constexpr float kAssistingStrength = 0.45f;
    WordReader words(line, 0);
    Highlight highlight;
    // The order of the words is fixed: "assisting", then a side, then the muscles. In "left
    // assisting" the second word would be looked up as a structure.
    if (words.accept("assisting"))
        highlight.strength = kAssistingStrength;
    if (words.accept("left"))
        highlight.side = Highlight::Side::Left;
    else if (words.accept("right"))
        highlight.side = Highlight::Side::Right;
    highlight.muscles = readKeys(words, groups, anatomy);
    return highlight;
}

} // namespace

const Anatomy& Anatomy::standard()
{
    static const Anatomy anatomy = [] {
        // Each kind of file uses names that the kinds before it define.
        std::vector<SourceLine> source;
        for (const char* pattern : {"*.landmarks", "*.anatomy", "*.regions", "*.textures"})
            std::ranges::move(readSources(sourcePath("anatomy"), pattern), std::back_inserter(source));
        return Anatomy(Figure::male(), source);
    }();
    return anatomy;
}

// Keeps a reference to the figure, which must therefore outlive this object.
Anatomy::Anatomy(const Figure& figure, const std::vector<SourceLine>& source) : figure(figure), skin(figure.body().skin)
{
    PlaceReader places(figure.skeleton(), skin);
    Groups groups;
    for (const SourceLine& block : source) {
        if (block.keyword() == "limb") {
            places.defineLimb(block);
        } else if (block.keyword() == "landmark") {
            places.defineLandmark(block);
        } else if (block.keyword() == "group") {
            // If a group's name comes twice, emplace keeps the first list.
            groups.emplace(WordReader(block).word(), readKeysUnder(block, groups, *this));
        } else if (block.keyword() == "region") {
            tapRegions.push_back(readTapRegion(block, groups, *this));
        } else if (block.keyword() == "texture") {
            for (const SourceLine& line : block.children) {
                // The words after the keyword are texture names, and each of them gets all the
                // lines of the block. A name that comes again in a later block adds to its list.
                for (const QString& name : block.words.mid(1))
                    textures[name].push_back(readHighlight(line, groups, *this));
            }
        } else {
            // Whatever has no case above is read as a structure, so a new kind of block needs its
            // own case.
            structures.push_back(readStructure(block, places, figure.skeleton()));
        }
    }
}

const Structure& Anatomy::structure(const QString& key) const
{
    const auto found = std::ranges::find(structures, key, &Structure::key);
    if (found == structures.end())
        throw BakeError("the anatomy has no structure named " + key);
    // The reference points into the vector, so it holds only until structures grows.
    return *found;
}

} // namespace zelmora::bake
