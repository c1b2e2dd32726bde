#pragma once

#include "anatomy/SkinField.h"
#include "anatomy/TissuePart.h"
#include "figure/Skeleton.h"
#include "source/WordReader.h"

#include <map>

namespace zelmora::bake {

/// The anatomy's sources measure in centimetres.
inline constexpr float kCentimetre = 0.01f;

/// Finds the places on and in the figure that the anatomy's sources name; `assets/anatomy/README.md` lists the forms.
class PlaceReader {
public:
    PlaceReader(const Skeleton& skeleton, const SkinField& skin);

    void defineLimb(const SourceLine& line);
    void defineLandmark(const SourceLine& line);

    QVector3D place(WordReader& words);

    /// Places parted by commas, each with its `under` and `wide`.
    std::vector<Station> stations(WordReader& words);

    /// Sections of a limb parted by commas, as the stations of a few fibres side by side.
    std::vector<std::vector<Station>> sections(WordReader& words);

private:
    struct Limb {
        QVector3D from;
        QVector3D to;
        float radius;
    };

    /// The word that says how to read the numbers after it; left out, the last one holds.
    QString form(WordReader& words);
    QVector3D onTrunk(const QString& side, WordReader& words) const;
    QVector3D onLimb(const Limb& limb, float percent, float degrees) const;

    const Skeleton& m_skeleton;
    const SkinField& m_skin;
    QVector3D m_origin;
    std::map<QString, Limb> m_limbs;
    std::map<QString, QVector3D> m_landmarks;
    QString m_lastForm;
};

} // namespace zelmora::bake
