#pragma once

#include <QVector3D>

#include <vector>

namespace zelmora::bake {

enum class Tissue { Muscle, Tendon, Bone };

/// A place that a fibre passes. Lengths are in metres.
struct Station {
    QVector3D position;
    float under = 0; ///< How much deeper than the rest of its part the fibre runs here.
    float width = 0; ///< Of a part that has only its middle fibre.
    float flesh = 0; ///< How far into the red belly this is; negative in a tendon. The loft works it out.

    Station operator+(const Station& other) const
    {
        return {position + other.position, under + other.under, width + other.width, flesh + other.flesh};
    }
    Station operator*(float factor) const
    {
        return {position * factor, under * factor, width * factor, flesh * factor};
    }
};

/// A line from origin to insertion, and the shares of its length that are tendon at either end.
struct Fibre {
    std::vector<Station> stations;
    float originTendon = 0;
    float insertionTendon = 0;
};

/// One solid on the figure's left side: a muscle, one of its heads or slips, a tendon or a bone.
struct TissuePart {
    Tissue tissue = Tissue::Muscle;

    /// A draped part follows the skin at `depth` and thickens inwards. Any other runs straight between its stations,
    /// thickens to both sides and only keeps `depth` clear of the skin.
    bool draped = true;
    float depth = 0;
    float thickness = 0.01f;

    /// From one edge of the part to the other, or its middle fibre alone.
    std::vector<Fibre> fibres;

    /// The way that the flat side of a part with one fibre faces, unless it is draped.
    QVector3D facing{0, 0, 1};

    /// Whether a muscle texture shows it through the shorts too.
    bool showsOnCloth = true;

    /// More than one parts it into a row of solids, like the vertebrae.
    int segments = 1;
};

} // namespace zelmora::bake
