#pragma once

#include "equipment/Equipment.h"
#include "motion/solver/Landmarks.h"
#include "motion/solver/Timeline.h"

namespace zelmora::bake {

/// What the fits add to the values that the keys state, by `Freedom`.
struct Adjustment {
    std::array<float, kFreedomCount> amounts{};

    float& operator[](Freedom freedom) { return amounts[std::size_t(freedom)]; }
    float operator[](Freedom freedom) const { return amounts[std::size_t(freedom)]; }
};

/// The figure and its props at one moment, while they are being posed. It finds whatever a motion can name.
struct Situation {
    const Landmarks& landmarks;
    const Equipment& equipment;
    Moment moment;
    Adjustment adjustment;
    Posture posture;

    /// A point of the body, a prop or an anchor. A limb's side completes the name of a paired one. Throws `BakeError`.
    Transform frameOf(const QString& point, std::optional<Side> side = {}) const;

    QVector3D positionOf(const Place& place, std::optional<Side> side = {}) const;
    QQuaternion axesOf(const Place& place, std::optional<Side> side = {}) const;

    /// The way the body is turned about the vertical.
    QQuaternion heading() const;

    /// The prop that the motion knows by that name. Throws `BakeError` when there is no such model.
    const Piece& pieceOf(const QString& prop) const;
    Transform propFrame(const QString& prop) const;

    /// How far a part of a prop has moved along its rails or about its hinge.
    float travelOf(const QString& prop, const Part& part) const;

private:
    std::optional<Transform> find(const QString& point) const;
};

/// The name of a prop's part or anchor as a motion writes it: with the prop's own name in place of its model's.
QString nameWithin(const QString& prop, const Piece& piece, const QString& fullName);

} // namespace zelmora::bake
