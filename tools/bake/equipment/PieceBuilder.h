#pragma once

#include "equipment/MeasureReader.h"
#include "equipment/PieceParts.h"

#include <QSet>

namespace zelmora::bake {

/// Carries out the lines of one `piece` block.
class PieceBuilder {
public:
    /// Every `piece` and `shape` block by name, for `use`.
    using Library = std::map<QString, const SourceLine*>;

    static Piece build(const SourceLine& block, const Library& library);

private:
    PieceBuilder(const QString& name, const Library& library);

    void runBlock(const SourceLine& block, Scope scope);
    void runLine(const SourceLine& line, Scope& scope);

    void let(MeasureReader& words, Scope& scope);
    void point(MeasureReader& words, Scope& scope);
    void group(MeasureReader& words, Scope& scope);
    void mirror(MeasureReader& words, Scope& scope);
    void repeat(MeasureReader& words, Scope& scope);
    void trim(MeasureReader& words, Scope& scope);
    void use(MeasureReader& words, Scope& scope);
    void part(MeasureReader& words, Scope& scope);
    void anchor(MeasureReader& words, Scope& scope);
    void element(MeasureReader& words, Scope& scope);

    /// Reads the name of a new part or anchor, and returns it in full.
    QString claimName(MeasureReader& words, const Scope& scope);
    Transform placeInPart(const Transform& local, const Scope& scope) const;

    const Library& m_library;
    Piece m_piece;
    QSet<QString> m_names;
    QSet<QString> m_shapesInUse;
};

} // namespace zelmora::bake
