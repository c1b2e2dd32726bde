#pragma once

#include "figure/Body.h"

#include <functional>
#include <vector>

namespace zelmora::bake {

/// A close-fitting piece of clothing: the trunk and legs between two heights, less any openings.
struct Garment {
    /// An ellipsoid that the cloth leaves bare, on both sides of the body: a neckline or an armhole.
    struct Opening {
        QVector3D centre;
        QVector3D radii;
    };

    Colour colour;
    float bottom = 0;
    float top = 0;
    float thickness = 0;
    std::vector<Opening> openings;
    bool isTrim = false; ///< A band over the edge of another garment. No texture changes its colour.

    /// For each point of the skin, roughly how far inside the garment's edge it lies; negative outside.
    std::vector<float> coverage(const Body& body) const;

    /// The cloth: cut from the skin, lifted off it, drawn taut across its hollows and turned in at the edges.
    Surface cutFor(const Body& body) const;

private:
    /// How far inside one of the garment's edges a point lies.
    using Edge = std::function<float(const Surface::Point&)>;
    std::vector<Edge> edges(const Skeleton& skeleton) const;
};

} // namespace zelmora::bake
