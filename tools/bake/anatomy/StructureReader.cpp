/*
 * Parses a muscle or body block into a Structure. readStructure takes the head line and sends each
 * child block to readExtremity or readParts. readParts reads the options of its own first line
 * before any fibre, because every fibre starts as a copy of the pattern they fill, and every part
 * as a copy of the blank they set up.
 */
#include "anatomy/StructureReader.h"

namespace zelmora::bake {
namespace {

/// Takes `tendons ORIGIN INSERTION`, both in percent, if that comes next.
bool acceptTendons(WordReader& words, Fibre& fibre)
{
    if (!words.accept("tendons"))
        return false;
    // Kept as shares: `tendons 20 35` gives 0.2 and 0.35.
    fibre.originTendon = words.number() / 100;
    fibre.insertionTendon = words.number() / 100;
    return true;
}

/// Reads a part's first line, and returns what it says of all its fibres.
Fibre readOptions(const SourceLine& line, TissuePart& part)
{
    // Only the tendons go into the pattern; the other options are set on the part itself. They may
    // come in any order, and a repeated one overwrites the earlier.
    Fibre pattern;
    WordReader words(line);
    while (!words.atEnd()) {
        if (words.accept("bone"))
            part.tissue = Tissue::Bone;
        else if (words.accept("tendon"))
            part.tissue = Tissue::Tendon;
        else if (words.accept("bare"))
            part.showsOnCloth = false;
        else if (words.accept("depth"))
            part.depth = words.number() * kCentimetre;
        else if (words.accept("thick"))
            part.thickness = words.number() * kCentimetre;
        else if (words.accept("facing"))
            part.facing = words.vector();
        else if (words.accept("segments"))
            part.segments = words.integer();
        else if (!acceptTendons(words, pattern))
            words.failExpecting("bone, tendon, bare, depth, thick, tendons, facing or segments");
    }
    return pattern;
}

void addStrapSections(const SourceLine& line, PlaceReader& places, const Fibre& pattern, TissuePart& part)
{
    // Starts at word 0, since these lines open with places and have no keyword to skip.
    WordReader words(line, 0);
    const std::vector<std::vector<Station>> fibres = places.sections(words);
    words.expectEnd();
    // The first line creates the fibres from the pattern. A later line with as many fibres leaves
    // them alone here, and its stations are added to the end of each.
    part.fibres.resize(fibres.size(), pattern);
    for (size_t i = 0; i < fibres.size(); ++i)
        std::ranges::copy(fibres[i], std::back_inserter(part.fibres[i].stations));
}

Fibre readFibre(const SourceLine& line, PlaceReader& places, Fibre fibre)
{
    WordReader words(line, 0);
    fibre.stations = places.stations(words);
    // Tendons given on the line replace those of the pattern, for this fibre only.
    acceptTendons(words, fibre);
    words.expectEnd();
    return fibre;
}

/// A block is one part, except that `bands` and `cords` have one on each line.
std::vector<TissuePart> readParts(const SourceLine& block, PlaceReader& places)
{
    const QString& form = block.keyword();
    // The message names `skin` as well, because readStructure handles that keyword before it calls
    // this.
    if (!QStringList{"sheet", "strap", "bands", "plate", "cords"}.contains(form))
        block.fail("expected sheet, strap, bands, plate, cords or skin");
    const bool onePerLine = form == "bands" || form == "cords";

    // The form alone decides draping; no option changes it.
    TissuePart blank{.draped = form != "plate" && form != "cords"};
    const Fibre pattern = readOptions(block, blank);
    std::vector<TissuePart> parts;
    for (const SourceLine& line : block.children) {
        // Three lines of `cords` make three parts of one fibre, while three lines of `sheet` make
        // one part of three. A block without lines makes none.
        if (parts.empty() || onePerLine)
            parts.push_back(blank);
        if (form == "strap")
            addStrapSections(line, places, pattern, parts.back());
        else
            parts.back().fibres.push_back(readFibre(line, places, pattern));
    }

    // Checked only now, because the fibres of a strap grow from line to line. The count of
    // stations comes first, as the width is read from the first station.
    for (const TissuePart& part : parts) {
        if (std::ranges::any_of(part.fibres, [](const Fibre& fibre) { return fibre.stations.size() < 2; }))
            block.fail("a fibre needs an origin and an insertion");
        if (part.fibres.size() == 1 && part.fibres.front().stations.front().width <= 0)
            block.fail("a lone fibre must say how wide it is");
    }
    return parts;
}

// Unlike the options of a part, these words have one fixed order: joint, `beyond` a place,
// `facing` a direction, `triangles` and a count.
Extremity readExtremity(const SourceLine& line, PlaceReader& places, const Skeleton& skeleton)
{
    WordReader words(line);
    Extremity extremity{.joint = skeleton.indexOf(words.word())};
    words.expect("beyond");
    extremity.cut = places.place(words);
    words.expect("facing");
    extremity.direction = words.vector().normalized();
    words.expect("triangles");
    extremity.triangles = words.integer();
    words.expectEnd();
    return extremity;
}

} // namespace

Structure readStructure(const SourceLine& block, PlaceReader& places, const Skeleton& skeleton)
{
    using enum Structure::Kind;
    WordReader words(block);
    Structure structure{.key = words.word()};
    // Without `single` a muscle is Paired, and without `loose` a body is Fixed.
    if (block.keyword() == "muscle")
        structure.kind = words.accept("single") ? Single : Paired;
    else if (block.keyword() == "body")
        structure.kind = words.accept("loose") ? Loose : Fixed;
    else
        block.fail("expected limb, landmark, muscle, body, group, region or texture");
    words.expectEnd();

    for (const SourceLine& child : block.children) {
        // Parts add up in the order of the blocks, whereas a second `skin` would replace the
        // first.
        if (child.keyword() == "skin")
            structure.extremity = readExtremity(child, places, skeleton);
        else
            std::ranges::move(readParts(child, places), std::back_inserter(structure.parts));
    }
    return structure;
}

} // namespace zelmora::bake
