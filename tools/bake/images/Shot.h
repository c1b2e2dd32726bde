#pragma once

#include "source/SourceLine.h"

#include <QColor>
#include <QVector3D>

#include <optional>

namespace zelmora::bake {

/// What one picture shows. assets/images/pictures.shots explains each value.
struct Shot {
    /// Frames so many metres around a point of the body, instead of the whole figure.
    struct CloseUp {
        QString landmark;
        float size = 0;
        QVector3D offset;
    };

    QString motion; ///< An exercise's id or a family's name.
    QString key;    ///< Empty for the motion's most telling one.
    QString piece;  ///< A piece of equipment to show alone, instead of a motion.
    bool isFemale = false;
    bool isMuscleModel = false;
    QStringList lit; ///< A body part or some muscles; empty for the exercise's own.
    bool mayTurnRound = false;
    std::optional<float> yaw;
    std::optional<float> pitch;
    QString cropBelow;
    std::optional<CloseUp> closeUp;
    QColor colour;

    /// This shot with what the lines under `block` change.
    Shot amendedBy(const SourceLine& block) const;
};

} // namespace zelmora::bake
