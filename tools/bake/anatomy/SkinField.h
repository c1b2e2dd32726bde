#pragma once

#include "figure/Surface.h"

#include <array>
#include <optional>
#include <vector>

namespace zelmora::bake {

/// How deep every place lies under the skin of a symmetrical body, smoothed over about a centimetre.
class SkinField {
public:
    explicit SkinField(const Surface& skin);

    /// In metres; negative outside the body.
    float depthAt(const QVector3D& place) const;

    /// The way to the nearest skin from inside, and away from it outside.
    QVector3D outwardAt(const QVector3D& place) const { return slopeAt(place).normalized(); }

    /// The nearest place on the skin.
    QVector3D onSkin(QVector3D place) const;

    /// The place `distance` further in (or out, if negative). It stops short in the middle of a thin limb or of a
    /// narrow gap, so the paths from two places never cross.
    QVector3D sunk(QVector3D place, float distance) const;

    /// Where a ray first passes through the skin, either way, within `reach`.
    std::optional<QVector3D> crossing(const QVector3D& from, const QVector3D& direction, float reach) const;

private:
    using Cell = std::array<int, 3>;
    struct Seed {
        QVector3D position;
        QVector3D normal;
    };

    int indexOf(const Cell& cell) const { return (cell[2] * m_cells[1] + cell[1]) * m_cells[0] + cell[0]; }
    QVector3D centreOf(const Cell& cell) const;
    QVector3D slopeAt(const QVector3D& place) const;

    static std::vector<Seed> scatterSeeds(const Surface& skin);
    void measure(const std::vector<Seed>& seeds);
    void blur();

    QVector3D m_corner;
    Cell m_cells;
    std::vector<float> m_depths;
};

} // namespace zelmora::bake
