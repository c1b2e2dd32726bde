#pragma once

#include "equipment/PieceParts.h"
#include "geometry/Material.h"
#include "render/Scene.h"
#include "source/SourceLine.h"

namespace zelmora::bake {

/// All pieces of equipment and small props. assets/equipment/README.md describes them and their source format.
class Equipment {
public:
    /// An anchor and the part that carries it.
    struct MountedAnchor {
        const Part& part;
        const Anchor& anchor;
    };

    /// What `assets/equipment/` describes. Read on first use.
    static const Equipment& standard();

    /// The one material of all parts; their colours are in their vertices.
    static Material material();

    explicit Equipment(const std::vector<SourceLine>& source);

    const std::vector<Piece>& pieces() const { return m_pieces; }

    // Each takes a full name, and finds nothing when there is no such thing.
    const Piece* findPiece(const QString& name) const;
    const Part* findPart(const QString& name) const;
    std::optional<MountedAnchor> findAnchor(const QString& name) const;

private:
    std::vector<Piece> m_pieces;
};

/// The piece as drawn, its moving parts at rest.
Scene sceneOf(const Piece& piece);

} // namespace zelmora::bake
