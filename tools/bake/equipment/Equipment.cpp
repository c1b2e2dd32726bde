/*
 * Builds all pieces from the source lines once and then answers lookups by full name. The
 * constructor goes over the lines twice: first it collects every block by name, then it has
 * PieceBuilder build the pieces, so a piece can use a shape that is defined further down. The
 * lookups return pointers and references into m_pieces, which hold only as long as this Equipment
 * does.
 */
#include "equipment/Equipment.h"

#include "Folders.h"
#include "equipment/PieceBuilder.h"
#include "source/WordReader.h"

namespace zelmora::bake {

namespace {

template <typename T>
const T* findNamed(const std::vector<T>& list, const QString& name)
{
    const auto found = std::ranges::find(list, name, &T::name);
    return found == list.end() ? nullptr : &*found;
}

// "Bench.pad" gives "Bench"; a name without a dot is returned whole, which is how findPart() also
// finds the fixed part.
QString pieceNameOf(const QString& fullName)
{
    return fullName.section('.', 0, 0);
}

} // namespace

const Equipment& Equipment::standard()
{
    static const Equipment equipment(readSources(sourcePath("equipment"), "*.equipment"));
    return equipment;
}

Material Equipment::material()
{
    return {.name = "Equipment", .roughness = 0.45f};
}

Equipment::Equipment(const std::vector<SourceLine>& source)
{
    // The library points into `source`, so it must not outlive this constructor.
    PieceBuilder::Library library;
    for (const SourceLine& line : source) {
        if (line.keyword() != "piece" && line.keyword() != "shape")
            WordReader(line, 0).failExpecting("\"piece\" or \"shape\"");
        WordReader words(line);
        const QString name = words.word();
        words.expectEnd();
        if (!library.emplace(name, &line).second)
            line.fail(name + " is defined twice");
    }
    for (const SourceLine& line : source) {
        if (line.keyword() == "piece")
            m_pieces.push_back(PieceBuilder::build(line, library));
    }
}

const Piece* Equipment::findPiece(const QString& name) const
{
    return findNamed(m_pieces, name);
}

const Part* Equipment::findPart(const QString& name) const
{
    const Piece* piece = findPiece(pieceNameOf(name));
    return piece ? findNamed(piece->parts, name) : nullptr;
}

std::optional<Equipment::MountedAnchor> Equipment::findAnchor(const QString& name) const
{
    if (const Piece* piece = findPiece(pieceNameOf(name))) {
        // An anchor's name does not tell which part carries it, so all parts of the piece are
        // searched.
        for (const Part& part : piece->parts) {
            if (const Anchor* anchor = findNamed(part.anchors, name))
                return MountedAnchor{part, *anchor};
        }
    }
    return std::nullopt;
}

Scene sceneOf(const Piece& piece)
{
    Scene scene;
    for (const Part& part : piece.parts)
        scene.push_back({part.mesh.transformed(part.placement()), Equipment::material()});
    return scene;
}

} // namespace zelmora::bake
