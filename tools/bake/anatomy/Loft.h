#pragma once

#include "anatomy/SkinField.h"
#include "anatomy/Spline.h"
#include "anatomy/TissuePart.h"

#include <span>

namespace zelmora::bake {

/// The sheet that a part's fibres span: its outline on the skin if it is draped, else its middle surface.
class Loft {
public:
    struct Point : Station {
        float across = 0;   ///< From 0 at the first fibre to 1 at the last.
        float fromSide = 0; ///< The distance to the nearer of those two,
        float fromEnd = 0;  ///< and to the nearer of origin and insertion.
    };

    Loft(const TissuePart& part, const SkinField& skin);

    float length() const { return m_length; }
    float widest() const { return m_widest; }
    float meanWidth() const;

    /// The points across the sheet at the share `along` of the way from origin to insertion.
    std::vector<Point> row(float along, std::span<const float> across) const;

private:
    /// A fibre as evenly spaced stations.
    using Guide = std::vector<Station>;

    Guide trace(const Fibre& fibre) const;
    std::vector<Guide> widen(const Guide& middle, QVector3D facing) const;
    QVector3D settled(const QVector3D& position) const { return m_draped ? m_skin.onSkin(position) : position; }
    void measure();

    const SkinField& m_skin;
    bool m_draped;
    std::vector<Guide> m_guides;
    std::vector<float> m_gaps;
    float m_length = 0;
    float m_widest = 0;
};

/// `steps` + 1 evenly spaced shares from 0 to 1.
std::vector<float> evenShares(int steps);

} // namespace zelmora::bake
