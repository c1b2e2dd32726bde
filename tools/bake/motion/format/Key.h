#pragma once

#include <QString>
#include <QVector3D>

#include <array>
#include <map>
#include <optional>

namespace zelmora::bake {

// What a motion's source says about one key pose. Lengths are metres and angles degrees. Limbs are written as if they
// were on the left, with x pointing outwards. assets/motions/README.md explains each value.

enum Side { Left, Right };
inline constexpr std::array kSides{Left, Right};

inline QString suffixOf(Side side)
{
    return side == Left ? QStringLiteral(".L") : QStringLiteral(".R");
}

/// An offset from a point of the body or of the equipment, or from the middle of the floor when none is named.
struct Place {
    QString point;
    QVector3D offset;
    bool ownAxes = true; ///< Whether the offset turns with the point, or keeps the room's axes.

    bool operator==(const Place&) const = default;
};

/// Applied to the thing itself in the order spin, roll, pitch, turn.
struct Attitude {
    float turn = 0;
    float pitch = 0;
    float roll = 0;
    float spin = 0;
};

struct Curve {
    float bend = 0;
    float side = 0;
    float twist = 0;
    float lower = 0; ///< Further bend of the lower joints alone,
    float upper = 0; ///< and of the upper ones.
};

/// A limb spoken of in joint angles.
struct LimbAngles {
    float forward = 0;
    float out = 0;
    float sweep = 0;
    float rotate = 0;
    float bend = 0;
    bool fromRoom = false; ///< Measured as if the trunk stood upright.
};

enum class HandShape { Relaxed, Grip, Flat, Fist, Cup };
enum class Grip { None, Over, Under, Neutral };

struct ArmKey {
    bool isPlaced = false;
    LimbAngles angles{.forward = 0, .out = 11, .bend = 12};
    Place place;
    QVector3D elbowToward{0.5f, -0.6f, -0.6f};
    std::optional<float> reach; ///< The elbow's bend, when the place only gives the direction.
    std::optional<float> apart; ///< Keeps hands that move by angles this far from each other.

    float shoulderUp = 0;
    float shoulderForward = 0;

    HandShape shape = HandShape::Relaxed;
    Grip grip = Grip::None;
    float turn = 0;
    float flex = 0;
    float tilt = 0;
    std::optional<QVector3D> thumb;
    std::optional<QVector3D> palm;
    std::optional<QVector3D> fingers;
};

struct LegKey {
    bool isPlaced = true;
    LimbAngles angles{.out = 2};
    Place place{.offset{0.13f, 0, 0}};
    float kneeOut = 0;

    /// Whether `attitude` and `heel` set the foot against the room (or its place), rather than `point` against the
    /// shin.
    bool isLevel = true;
    Attitude attitude{.turn = 8};
    float heel = 0;
    float point = 0;
    float toes = 0;
};

/// What a fit may change. `Travel` is that of a moving part.
enum class Freedom { X, Y, Z, Pitch, Roll, Travel };
inline constexpr int kFreedomCount = 6;

/// Changes one freedom until a joint has a given bend, or a point a given coordinate.
struct Fit {
    enum class Measure { Elbow, Knee, Coordinate };

    Measure measure = Measure::Coordinate;
    std::optional<Side> side; ///< Of the elbow or knee; otherwise the straighter of the two.
    QString point;
    int axis = 0;
    QString part; ///< The part whose travel is fitted.
    float value = 0;

    bool measuresAs(const Fit& other) const
    {
        return measure == other.measure && side == other.side && point == other.point && axis == other.axis;
    }
};

struct PropKey {
    QString model; ///< A root node of the equipment.
    Place place;
    Attitude attitude;
};

struct Key {
    QString name;
    float seconds = 1.2f; ///< How long it takes to get here.
    float hold = 0.15f;
    bool through = false; ///< Passed without stopping.

    QString pin = QStringLiteral("hips");
    Place place{.offset{0, 0.9f, 0}};
    Attitude attitude;
    Curve spine;
    Curve neck;
    std::array<ArmKey, 2> arms;
    std::array<LegKey, 2> legs;
    std::map<Freedom, Fit> fits;

    std::map<QString, PropKey> props; ///< By the name that the motion knows each by.
    std::map<QString, float> travels; ///< Of moving parts, along their rails or about their hinges.

    /// The body's pose with left and right exchanged. The props stay as they are.
    Key mirrored() const;
};

} // namespace zelmora::bake
