#pragma once

#include "motion/format/Key.h"

#include <QStringList>

#include <vector>

namespace zelmora::bake {

/// A cable from a pulley to whatever pulls it.
struct Cable {
    QString from;
    QString to;
    QString stack; ///< The moving part that the cable lifts, if any.
};

/// A check that one exercise need not pass.
struct Exemption {
    QString check;
    QString reason;
};

/// An exercise's movement as its source states it, with all that it inherits.
struct Motion {
    int id = 0;
    QString origin; ///< File and line, for errors.

    std::vector<Key> keys;   ///< In the order they are played.
    std::size_t iconKey = 0; ///< The most telling one.
    std::vector<Cable> cables;

    /// Where the app's camera should stand, in degrees round the scene: 0 in front, 90 to the figure's left.
    std::optional<float> view;
    std::vector<Exemption> exemptions;
};

} // namespace zelmora::bake
