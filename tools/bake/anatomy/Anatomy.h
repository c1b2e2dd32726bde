#pragma once

#include "anatomy/SkinField.h"
#include "anatomy/TissuePart.h"
#include "figure/Figure.h"
#include "source/SourceLine.h"

#include <QStringList>

#include <map>

namespace zelmora::bake {

/// The skin beyond a plane, as far as it hangs from one joint: the head, a hand, a foot.
struct Extremity {
    int joint = 0;
    QVector3D cut;
    QVector3D direction;
    int triangles = 0;
};

/// A muscle, or a named piece of the rest of the body, described on the figure's left side.
struct Structure {
    enum class Kind {
        Paired, ///< A muscle with an object on each side.
        Single, ///< A muscle whose two halves are one object.
        Loose,  ///< Not selectable, but with an object on each side that can move.
        Fixed,  ///< Merged into the rest of the body.
    };

    QString key;
    Kind kind = Kind::Paired;
    std::vector<TissuePart> parts;
    std::optional<Extremity> extremity;
};

/// The skin over some structures, which a tap takes for one body part.
struct TapRegion {
    QString bodyPart;
    bool sided = false;
    float margin = 0;              ///< How far it stands proud of the skin.
    float allAbove = Bounds::kFar; ///< It also takes whatever is higher than this.
    QStringList structures;
};

/// Some muscles to light on the figure.
struct Highlight {
    enum class Side { Both, Left, Right };

    QStringList muscles;
    Side side = Side::Both;
    float strength = 1; ///< Less for the muscles that only assist.
};

/// What `assets/anatomy/` says of a figure.
struct Anatomy {
    /// Of the male figure. Read on first use.
    static const Anatomy& standard();

    Anatomy(const Figure& figure, const std::vector<SourceLine>& source);

    /// Throws when there is none of that key.
    const Structure& structure(const QString& key) const;

    const Figure& figure;
    SkinField skin;
    std::vector<Structure> structures;
    std::vector<TapRegion> tapRegions;
    std::map<QString, std::vector<Highlight>> textures;
};

} // namespace zelmora::bake
